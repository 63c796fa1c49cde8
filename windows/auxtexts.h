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

// ExeDir() + "srvl.chm".
QString HelpFilePath();

// The address as a URL when it is a well-formed http or https address with a host, else an
// empty URL: nothing else may be handed to the desktop.
QUrl WebAddress(const QString& address);
