#pragma once

// The output options of section "기타" that the main window holds: read when it is shown and
// again after the configuration dialog saves; the command-line tool reads them the same way.

#include <QString>

#include <tuple>
#include <utility>

class TSettingsFile;

// Section "기타" and the keys read here; the configuration dialog writes the same keys.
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
} // namespace GeneralKeys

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
