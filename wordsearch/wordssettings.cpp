/*
 * Moves the word search settings between the settings file and TWordSSection, and derives book
 * indexes and search options from settings. WriteWordSSection and ReadWordSSection mirror each
 * other, so a key added to one belongs in the other too. The word colours are read separately and
 * are not part of the section that is written back.
 */
#include "wordsearch/wordssettings.h"

#include "base/errors.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/versionchecks.h"

void WriteWordSSection(TSettingsFile& ini, const TWordSSection& section)
{
    using namespace WordSKeys;
    ini.WriteString(Section, FindKind, section.findKind);
    ini.WriteBool(Section, ToHan, section.switches.toHan);
    ini.WriteBool(Section, ToMSWord, section.switches.toMSWord);
    ini.WriteBool(Section, OutputSwitchKeys::AfterDel, section.switches.afterDelete);
    // The appearance is written in two calls because the range keys stand between its colours and
    // its font keys.
    WritePaneAppearance(ini, Appearance, section.appearance,
                        {TAppearanceKey::FontColor, TAppearanceKey::BackColor});
    ini.WriteString(Section, Scope1, section.scope1);
    ini.WriteString(Section, Scope2, section.scope2);
    WritePaneAppearance(
        ini, Appearance, section.appearance,
        {TAppearanceKey::FontName, TAppearanceKey::FontSize, TAppearanceKey::Indent});
    ini.WriteBool(Section, OutputSwitchKeys::EmptyLine, section.switches.emptyLine);
    ini.WriteBool(Section, OutputSwitchKeys::VersionName, section.switches.versionName);
    SaveVersionChecks(ini, Section, section.checks);
    ini.WriteBool(Section, IgnoreSpaces, section.ignoreSpaces);
}

TWordSSection ReadWordSSection(const TSettingsFile& ini)
{
    using namespace WordSKeys;
    TWordSSection section;
    section.findKind = ini.ReadString(Section, FindKind, WordSDefaults::FindKind);
    // WordSSwitchKeys names the same section and sending keys that the writer uses, so both sides
    // must change together.
    section.switches = LoadOutputSwitches(ini, WordSSwitchKeys);
    section.appearance = ReadPaneAppearance(ini, Appearance, WordSDefaults::Appearance);
    section.scope1 = ini.ReadString(Section, Scope1, WordSDefaults::Scope1);
    section.scope2 = ini.ReadString(Section, Scope2, WordSDefaults::Scope2);
    section.checks = LoadVersionChecks(ini, Section);
    section.ignoreSpaces = ini.ReadBool(Section, IgnoreSpaces, WordSDefaults::IgnoreSpaces);
    return section;
}

std::array<int, MaxSearchWords> ReadWordColors(const TSettingsFile& ini)
{
    std::array<int, MaxSearchWords> colors{};
    // Each colour falls back to its own default, so one absent key leaves the others as stored.
    for (int w = 0; w < MaxSearchWords; ++w)
        colors[w] = ini.ReadInteger(WordSKeys::Section, WordSKeys::WordColors[w],
                                    WordSDefaults::WordColors[w]);
    return colors;
}

int ScopeBookIndex(const QString& scopeText)
{
    // "01 창" gives 0 and "66 계" gives 65; the text must therefore keep its two-digit number in
    // front.
    return StrToInt(scopeText.left(2)) - 1;
}

TWordSOptions WordSOptionsOf(const TGeneralOptions& general, bool nameLine, bool versionName,
                             bool emptyLine)
{
    TWordSOptions options;
    // The cast assigns only the inherited citation part; the two fields of TWordSOptions itself
    // are set afterwards. versionName goes into the citation style, while nameLine controls the
    // separate label line.
    static_cast<TCitationStyle&>(options) = CitationStyleOf(general, versionName);
    options.FWordSNameLine = nameLine;
    options.emptyLine = emptyLine;
    return options;
}
