#pragma once

// The fixed texts of the small windows, and the little rules behind the about box,
// the help file and the home page.

#include <QString>
#include <QStringList>
#include <QUrl>

// The fifteen lines of the reference-input example.
QStringList InputExampleLines();
// The nineteen lines of the output-format example: 잠 2:13-15 in the four lookup formats.
QStringList OutputExampleLines();

// The version part of the main window's caption ("사로벨 3.7.7  [ 성구찾기 ]" → "3.7.7"),
// empty when the caption carries none.
QString VersionFromCaption(const QString& caption);

// The licence line of the about box.
QString AboutLicence();

// ExeDir() + "srvl.chm".
QString HelpFilePath();

// The address as a URL when it is a well-formed http or https address with a host, else an
// empty URL: nothing else may be handed to the desktop.
QUrl WebAddress(const QString& address);

// Whether the desktop can show a web page: a browser named in $BROWSER, or xdg-open with a
// program registered for https addresses.
bool WebBrowserAvailable();
// "웹 브라우저가 없어서 사로벨 홈페이지(" + address + ")를 열 수 없습니다."
QString NoWebBrowserMessage(const QString& address);
