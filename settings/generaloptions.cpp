/*
 * Turns the stored strings of one settings section into the values the output code uses. Bracket
 * settings pass through one splitter, so each pair is read from a single key, and the HWP version
 * is reduced to its year. Each read passes its own default, so a missing key needs no handling by
 * callers. Only the save folder is written here.
 */
#include "settings/generaloptions.h"

#include "settings/settingsfile.h"

#include <QDir>
#include <QFileInfo>

#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

constexpr int DefaultHwpYear = 2010;

std::pair<QString, QString> ReadBrackets(const TSettingsFile& ini, const QString& key,
                                         const QString& def)
{
    return ApplyBracketSetting(ini.ReadString(GeneralKeys::Section, key, def));
}

} // namespace

std::pair<QString, QString> ApplyBracketSetting(const QString& value)
{
    if (value == u"없음"_s)
        return {};
    // Characters after the second are ignored: "<<>>" gives "<" and "<". left and mid return an
    // empty string past the end, so "(" alone gives no closing bracket.
    return {value.left(1), value.mid(1, 1)};
}

// A hand-edited value must not stop the start-up; the dialog only ever stores one of the five
// versions, so the newest of them is the sound reading of anything else.
int HwpVersionYear(const QString& value)
{
    bool ok = false;
    // "한글 2007" has its digits from index 3. A shorter number is kept as it stands, so "한글 97"
    // gives 97; an empty remainder fails the conversion and takes the default.
    const int year = value.mid(3, 4).trimmed().toInt(&ok, 10);
    return ok ? year : DefaultHwpYear;
}

TGeneralOptions ReadGeneralOptions(const TSettingsFile& ini)
{
    using namespace GeneralKeys;
    namespace Defaults = GeneralDefaults;
    TGeneralOptions options;
    // Every field is assigned below, so the zero and false initial values of the struct do not
    // reach the caller.
    options.FCiteFirst = ini.ReadBool(Section, CiteFirst, Defaults::CiteFirst);
    options.FOutputFormat = ini.ReadInteger(Section, OutputFormat, Defaults::OutputFormat);
    std::tie(options.FBodyOpen, options.FBodyClose) =
        ReadBrackets(ini, BodyBrackets, Defaults::BodyBrackets);
    std::tie(options.FCiteOpen, options.FCiteClose) =
        ReadBrackets(ini, CiteBrackets, Defaults::CiteBrackets);
    std::tie(options.FVerseOpen, options.FVerseClose) =
        ReadBrackets(ini, VerseBrackets, Defaults::VerseBrackets);
    std::tie(options.FViewCiteOpen, options.FViewCiteClose) =
        ReadBrackets(ini, ViewCiteBrackets, Defaults::ViewCiteBrackets);
    std::tie(options.FViewBodyOpen, options.FViewBodyClose) =
        ReadBrackets(ini, ViewBodyBrackets, Defaults::ViewBodyBrackets);
    options.FHWPVersion = HwpVersionYear(ini.ReadString(Section, HWPVersion, Defaults::HWPVersion));
    return options;
}

QString HomePageAddress(const TSettingsFile& ini)
{
    return ini.ReadString(GeneralKeys::Section, GeneralKeys::HomePage, GeneralDefaults::HomePage);
}

QString LastSaveFolder(const TSettingsFile& ini)
{
    return ini.ReadString(GeneralKeys::Section, GeneralKeys::SaveFolder, QString());
}

void RememberSaveFolder(TSettingsFile& ini, const QString& savedFile)
{
    // absolutePath drops the file name and resolves a relative path against the current directory,
    // so the stored folder does not depend on where the program starts next.
    ini.WriteString(GeneralKeys::Section, GeneralKeys::SaveFolder,
                    QDir::toNativeSeparators(QFileInfo(savedFile).absolutePath()));
}
