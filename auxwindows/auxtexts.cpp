/*
 * Supplies the wording of the small windows and answers the questions behind them: which version a
 * caption names, where the help file lies, whether an address may be opened and whether a browser
 * is there to open it. The functions share no state and can be called in any order. WebAddress
 * judges only the address and WebBrowserAvailable only the desktop, so opening a page takes both.
 */
#include "auxwindows/auxtexts.h"

#include "base/exedir.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{

// xdg-mime answers at once; a hung one must not hang the window.
constexpr int BrowserQueryTimeout = 3000;

} // namespace

QStringList InputExampleLines()
{
    return {
        QString(),
        u" [창 12:1] (한 절)"_s,
        u" "_s,
        u" [창 12:1-5] (여러 절)"_s,
        QString(),
        u" [창 12:5-13:3] (장과 절을 이어서)"_s,
        QString(),
        u" [창 12:1,3,5,9] (절을 각각, 최대 5절)"_s,
        QString(),
        u" [창 12] 또는 [창 12:] (창세기 12장 전체)"_s,
        QString(),
        u" [창 5-7] 또는 [창 5:-7:] (창세기 5장부터 7장까지)"_s,
        u" "_s,
        QString(),
        u" ※ Esc 나 Enter 키를 치면 닫힙니다."_s,
    };
}

// 잠언 2:13-15 of the bundled 개역한글판 (korhrv4.bdf); the continuation lines are indented
// to the column where the text of each block's first line starts.
QStringList OutputExampleLines()
{
    // The sixteen spaces match the labels only where a Hangul syllable is as wide as two spaces:
    // the first label is 1 + 1 + 2 + 1 + 4 + 1 + 4 + 1 + 1 = 16.
    return {
        QString(),
        u" [절 번호 포함] \"(13) 이 무리는 정직한 길을 떠나 어두운 길로"_s,
        u"                행하며 (14) 행악하기를 기뻐하며 악인의 패역을"_s,
        u"                즐거워하나니 (15) 그 길은 구부러지고 그 행위는"_s,
        u"                패역하니라\"<잠 2:13-15>"_s,
        QString(),
        u" [절 줄 바꾸어] \"(13) 이 무리는 정직한 길을 떠나 어두운..."_s,
        u"                (14) 행악하기를 기뻐하며 악인의 패역을..."_s,
        u"                (15) 그 길은 구부러지고 그 행위는...\"(잠 2:13-15)"_s,
        QString(),
        u" [절 번호 없이] \"이 무리는 정직한 길을 떠나 어두운 길로 행하며"_s,
        u"                행악하기를 기뻐하며 악인의 패역을 즐거워하나니 그"_s,
        u"                길은 구부러지고 그 행위는 패역하니라\"(잠 2:13-15)"_s,
        QString(),
        u" [책장절 모두]  \"이 무리는 정직한 길을 떠나 어두운...\"(잠 2:13)"_s,
        u"                \"행악하기를 기뻐하며 악인의 패역을...\"(잠 2:14)"_s,
        u"                \"그 길은 구부러지고 그 행위는...\"(잠 2:15)"_s,
        QString(),
        u" * 장절을 뒤에 놓은 예입니다. "_s,
    };
}

QString VersionFromCaption(const QString& caption)
{
    // At least one dot is required, so a lone number in a caption is not taken for a version. The
    // first match wins.
    static const QRegularExpression version(u"\\d+(\\.\\d+)+"_s);
    return version.match(caption).captured();
}

QString AboutLicence()
{
    return u"자유 소프트웨어 · GPL-2.0-or-later"_s;
}

QString HelpFilePath()
{
    // Joined without a separator, so ExeDir() has to end with one.
    return ExeDir() + u"srvl.chm"_s;
}

QUrl WebAddress(const QString& address)
{
    // Strict mode rejects malformed input that QUrl would otherwise repair. QUrl gives the scheme
    // in lower case, so HTTP passes as well; an address without a scheme fails.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool web = scheme == u"http"_s || scheme == u"https"_s;
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

bool WebBrowserAvailable()
{
    // A value of blanks counts as unset. The program it names is not looked up.
    if (!qEnvironmentVariable("BROWSER").trimmed().isEmpty())
        return true;
    const QString xdgMime = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (QStandardPaths::findExecutable(u"xdg-open"_s).isEmpty() || xdgMime.isEmpty())
        return false;
    QProcess query;
    query.start(xdgMime, {u"query"_s, u"default"_s, u"x-scheme-handler/https"_s});
    // Blocks the caller for up to three seconds. It also returns false when xdg-mime cannot be
    // started, and the QProcess destructor kills a query still running.
    if (!query.waitForFinished(BrowserQueryTimeout))
        return false;
    // xdg-mime prints the name of the registered program's desktop entry, and nothing when there
    // is none, so the output decides and not the exit code.
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

QString NoWebBrowserMessage(const QString& address)
{
    return u"웹 브라우저가 없어서 사로벨 홈페이지("_s + address + u")를 열 수 없습니다."_s;
}
