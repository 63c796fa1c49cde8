/*
 * Stores one section of the settings file and reads it back, and turns the general options into
 * those of a lookup. ReadClaSSection takes back what WriteClaSSection puts out, so a key added to
 * one needs its match in the other. LookupOptionsOf touches no file and works from its arguments
 * alone.
 */
#include "lookup/clasettings.h"

#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/versionchecks.h"

void WriteClaSSection(TSettingsFile& ini, const TClaSSection& section)
{
    using namespace ClaSKeys;
    ini.WriteBool(Section, ToHan, section.switches.toHan);
    ini.WriteBool(Section, ToMSWord, section.switches.toMSWord);
    ini.WriteBool(Section, AfterDel, section.switches.afterDelete);
    ini.WriteInteger(Section, Book, section.position.FClaSBook);
    ini.WriteInteger(Section, Chapter, section.position.FClaSChapter);
    ini.WriteInteger(Section, Verse, section.position.FClaSVerse);
    // Indent is left out here and follows after the empty-line switch; ReadPaneAppearance takes
    // the appearance back in one call.
    WritePaneAppearance(ini, Appearance, section.appearance,
                        {TAppearanceKey::FontColor, TAppearanceKey::BackColor,
                         TAppearanceKey::FontName, TAppearanceKey::FontSize});
    ini.WriteBool(Section, EmptyLine, section.switches.emptyLine);
    WritePaneAppearance(ini, Appearance, section.appearance, {TAppearanceKey::Indent});
    ini.WriteBool(Section, VersionName, section.switches.versionName);
    SaveVersionChecks(ini, Section, section.checks);
}

TClaSSection ReadClaSSection(const TSettingsFile& ini)
{
    using namespace ClaSKeys;
    TClaSSection section;
    // Read through the table ClaSSwitchKeys but written one by one above, so both must name the
    // same keys or a switch would not come back.
    section.switches = LoadOutputSwitches(ini, ClaSSwitchKeys);
    section.position = {ini.ReadInteger(Section, Book, ClaSDefaults::Book),
                        ini.ReadInteger(Section, Chapter, ClaSDefaults::Chapter),
                        ini.ReadInteger(Section, Verse, ClaSDefaults::Verse)};
    section.appearance = ReadPaneAppearance(ini, Appearance, ClaSDefaults::Appearance);
    section.checks = LoadVersionChecks(ini, Section);
    return section;
}

TLookupOptions LookupOptionsOf(const TGeneralOptions& general, bool nameLine, bool versionName,
                               bool emptyLine)
{
    TLookupOptions options;
    // Any other stored number would write every citation with an empty body.
    const bool knownFormat = general.FOutputFormat >= 1 && general.FOutputFormat <= 4;
    // 1 to 4 pass unchanged; 0 or 5 becomes 1.
    options.FOutputFormat = knownFormat ? general.FOutputFormat : 1;
    // The cast assigns the TCitationStyle part of options alone.
    static_cast<TCitationStyle&>(options) = CitationStyleOf(general, versionName);
    options.FVerseOpen = general.FVerseOpen;
    options.FVerseClose = general.FVerseClose;
    options.FNameLine = nameLine;
    options.emptyLine = emptyLine;
    return options;
}
