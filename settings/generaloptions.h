#pragma once

// The output options of section "기타" that the main window holds: read when it is shown and
// again after the configuration dialog saves; the command-line tool reads them the same way.

#include <QString>

#include <array>

#include <tuple>
#include <utility>

class TSettingsFile;

// Section "기타": every key with the default that each read passes. The configuration dialog
// writes them; the window, the modes and srvl read them.
namespace GeneralKeys
{
inline const QString Section = QStringLiteral("기타");
inline const QString CiteFirst = QStringLiteral("장절앞");
inline const QString OutputFormat = QStringLiteral("출력형식");
inline const QString BodyBrackets = QStringLiteral("본문괄호");
inline const QString CiteBrackets = QStringLiteral("장절괄호");
inline const QString VerseBrackets = QStringLiteral("절괄호");
inline const QString ViewCiteBrackets = QStringLiteral("보기장절괄호");
inline const QString ViewBodyBrackets = QStringLiteral("보기본문괄호");
inline const QString HWPVersion = QStringLiteral("HWPVersion");
inline const QString StayOnTop = QStringLiteral("항상위에");
inline const QString WordSNameLine = QStringLiteral("성구줄판명");
inline const QString ClaSNameLine = QStringLiteral("성경절줄판명");
inline const QString HomePage = QStringLiteral("홈페이지");
inline const QString SaveFolder = QStringLiteral("저장폴더"); // written by the window's save
} // namespace GeneralKeys

namespace GeneralDefaults
{
constexpr bool CiteFirst = true;
constexpr int OutputFormat = 1;
inline const QString BodyBrackets = QStringLiteral("『』");
inline const QString CiteBrackets = QStringLiteral("()");
inline const QString VerseBrackets = QStringLiteral("[]");
inline const QString ViewCiteBrackets = QStringLiteral("()");
inline const QString ViewBodyBrackets = QStringLiteral("없음");
inline const QString HWPVersion = QStringLiteral("한글 2010");
constexpr bool StayOnTop = false;
constexpr bool WordSNameLine = false;
constexpr bool ClaSNameLine = false;
inline const QString HomePage = QStringLiteral("https://sarovel.kr/");
} // namespace GeneralDefaults

// The highlight colours of the three search words live in "성구찾기"; the configuration dialog
// edits them and the word search reads them.
namespace HighlightKeys
{
inline const QString Section = QStringLiteral("성구찾기");
inline const std::array<QString, 3> Words = {QStringLiteral("낱말1"), QStringLiteral("낱말2"),
                                             QStringLiteral("낱말3")};
} // namespace HighlightKeys

namespace HighlightDefaults
{
constexpr std::array<int, 3> Words = {255, 16711680, 32768}; // red, blue, green
} // namespace HighlightDefaults

// "없음" gives two empty strings; any other value its first character as the opening and its
// second as the closing bracket, an empty string for each that is missing.
std::pair<QString, QString> ApplyBracketSetting(const QString& value);

// The year in characters 4 to 7 of a value such as "한글 2007"; 2010 when they are not a number.
int HwpVersionYear(const QString& value);

struct TGeneralOptions {
    bool FCiteFirst = false;
    int FOutputFormat = 0;
    QString FBodyOpen, FBodyClose;
    QString FCiteOpen, FCiteClose;
    QString FVerseOpen, FVerseClose;
    QString FViewCiteOpen, FViewCiteClose;
    QString FViewBodyOpen, FViewBodyClose;
    int FHWPVersion = 0;
};

// Every key with its default: a missing file gives "『』", "()", "[]", "()", no view body
// brackets, the reference first, output format 1 and HWP 2010.
TGeneralOptions ReadGeneralOptions(const TSettingsFile& ini);

// The home-page address of "기타"/"홈페이지".
QString HomePageAddress(const TSettingsFile& ini);

// The folder of the last saved result file, "기타"/"저장폴더"; empty before the first save.
QString LastSaveFolder(const TSettingsFile& ini);
// Keeps the folder of savedFile as the one the next save dialog opens in. Throws
// FileWriteError when the settings file refuses the write.
void RememberSaveFolder(TSettingsFile& ini, const QString& savedFile);
