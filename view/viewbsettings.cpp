/*
 * Moves the view's section between the settings file and TViewBSettings, and derives from it the
 * shown translations and the display options. Reading corrects book, chapter, pane count and
 * arrangement on the way in, because later code uses them as table indexes and limits; writing
 * stores what it is given. Both directions build the numbered pane keys through PaneKey, so they
 * agree on the names. The link switch is read with the rest and decides at saving whether the
 * panes' own places are written.
 */
#include "view/viewbsettings.h"

#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "store/catalogue.h"

using namespace Qt::StringLiterals;

namespace
{

// The lowest byte is red: 15662579 is 0xEEFDF3, so red F3, green FD, blue EE. With fewer than
// eight values the rest would silently become 0, which is black.
constexpr int DefaultBackColors[MaxViewPanes] = {15662579, 16645098, 14807549, 16576510,
                                                 14810596, 14935803, 14215656, 16119279};

// Every book index reaches the catalogue's tables, so one outside them is not used.
int StoredBook(const TSettingsFile& ini, const QString& key, int def)
{
    const int book = ini.ReadInteger(ViewBKeys::Section, key, def);
    // The default is returned unchecked, so callers must pass one that is itself a valid index.
    return book >= 0 && book < BookCount ? book : def;
}

// A chapter outside the book would show an empty pane, and the steps from it count past int.
int StoredChapter(const TSettingsFile& ini, const QString& key, int book, int def)
{
    const int chapter = ini.ReadInteger(ViewBKeys::Section, key, def);
    // The book must have been through StoredBook already, as its chapter count is looked up here.
    // For a book of 50 chapters a stored 50 stays, while 0 or 51 gives the default; 1 fits every
    // book.
    return chapter >= 1 && chapter <= BookChapterCounts(book) ? chapter : def;
}

TViewBPaneSettings ReadPane(const TSettingsFile& ini, int pane, const QString& defaultFontName)
{
    using namespace ViewBKeys;
    TViewBPaneSettings settings;
    // Taken as stored, without a check against the known names; ViewBibleFilePath copes with a
    // name that is none.
    settings.FPaneVersion = ini.ReadString(Section, PaneKey(Version, pane), ViewBDefaults::Version);
    // Built anew for each pane because the background default differs from pane to pane.
    const TPaneAppearance defaults = {defaultFontName, ViewBDefaults::FontSize,
                                      ViewBDefaults::Indent, ViewBDefaults::FontColor,
                                      DefaultBackColor(pane)};
    settings.appearance = ReadPaneAppearance(ini, PaneAppearanceKeys(pane), defaults);
    settings.FPaneBook = StoredBook(ini, PaneKey(Book, pane), ViewBDefaults::PaneBook);
    // FPaneBook has to be set before this line, since it decides which chapters are valid.
    settings.FPaneChapter =
        StoredChapter(ini, PaneKey(Chapter, pane), settings.FPaneBook, ViewBDefaults::PaneChapter);
    return settings;
}

void WritePane(TSettingsFile& ini, int pane, const TViewBPaneSettings& settings, bool linked)
{
    using namespace ViewBKeys;
    ini.WriteString(Section, PaneKey(Version, pane), settings.FPaneVersion);
    WritePaneAppearance(ini, PaneAppearanceKeys(pane), settings.appearance,
                        {TAppearanceKey::FontName, TAppearanceKey::FontSize, TAppearanceKey::Indent,
                         TAppearanceKey::FontColor, TAppearanceKey::BackColor});
    // The two keys are left as they are, not erased, so places saved while the panes were unlinked
    // outlast a save made while they are linked.
    if (linked)
        return;
    ini.WriteInteger(Section, PaneKey(Book, pane), settings.FPaneBook);
    ini.WriteInteger(Section, PaneKey(Chapter, pane), settings.FPaneChapter);
}

} // namespace

QString PaneKey(const QString& key, int pane)
{
    return key + QString::number(pane);
}

TPaneAppearanceKeys PaneAppearanceKeys(int pane)
{
    using namespace ViewBKeys;
    // Filled by position, and all are strings, so two swapped entries would still compile and mix
    // up the stored values.
    return {Section,
            PaneKey(FontName, pane),
            PaneKey(FontSize, pane),
            PaneKey(Indent, pane),
            PaneKey(FontColor, pane),
            PaneKey(BackColor, pane)};
}

int DefaultBackColor(int pane)
{
    // No range check: pane must be 0..7.
    return DefaultBackColors[pane];
}

TViewBSettings ReadViewBSettings(const TSettingsFile& ini, const QString& defaultFontName)
{
    using namespace ViewBKeys;
    TViewBSettings settings;
    settings.emptyLine = ini.ReadBool(Section, EmptyLine, ViewBDefaults::EmptyLine);
    settings.FViewBook = StoredBook(ini, Book, ViewBDefaults::Book);
    // Measured against the corrected book, not the stored one: a stored book 70 becomes 0, and the
    // chapter is then checked against book 0.
    settings.FViewChapter = StoredChapter(ini, Chapter, settings.FViewBook, ViewBDefaults::Chapter);
    settings.all = ini.ReadBool(Section, All, ViewBDefaults::All);
    settings.jangJeol = ini.ReadBool(Section, JangJeol, ViewBDefaults::JangJeol);
    settings.versionName = ini.ReadBool(Section, VersionName, ViewBDefaults::VersionName);
    // Kept as text, since it is an item of cbWinNum; after the correction it is one of "1".."8",
    // so the later toInt yields a usable count.
    settings.winNum = StoredWinNum(ini.ReadString(Section, WinNum, ViewBDefaults::WinNum));
    settings.winShape = StoredWinShape(ini.ReadString(Section, WinShape, ViewBDefaults::WinShape));
    settings.connect = ini.ReadBool(Section, Connect, ViewBDefaults::Connect);
    // Hidden panes are read as well, so their settings are there when the user raises the count.
    for (int pane = 0; pane < MaxViewPanes; ++pane)
        settings.panes[pane] = ReadPane(ini, pane, defaultFontName);
    return settings;
}

void WriteViewBSettings(TSettingsFile& ini, const TViewBSettings& settings)
{
    using namespace ViewBKeys;
    // Nothing is checked on writing; a value out of range would be replaced by its default at the
    // next read.
    ini.WriteInteger(Section, Book, settings.FViewBook);
    ini.WriteInteger(Section, Chapter, settings.FViewChapter);
    ini.WriteBool(Section, All, settings.all);
    ini.WriteBool(Section, JangJeol, settings.jangJeol);
    ini.WriteBool(Section, VersionName, settings.versionName);
    ini.WriteBool(Section, EmptyLine, settings.emptyLine);
    ini.WriteString(Section, WinNum, settings.winNum);
    ini.WriteString(Section, WinShape, settings.winShape);
    ini.WriteBool(Section, Connect, settings.connect);
    // All eight panes are written whatever the count, so hidden ones keep their translation and
    // appearance. The link switch goes along to hold back their places.
    for (int pane = 0; pane < MaxViewPanes; ++pane)
        WritePane(ini, pane, settings.panes[pane], settings.connect);
}

QStringList ShownPaneVersions(const TViewBSettings& settings)
{
    // Only the count matters here, so an area of 0 × 0 will do. FPaneCount is used instead of the
    // stored number because an arrangement may use a different count.
    const int shown = ArrangePanes(settings.winShape, settings.winNum.toInt(), 0, 0).FPaneCount;
    QStringList versions;
    for (int pane = 0; pane < shown; ++pane)
        versions << settings.panes[pane].FPaneVersion;
    return versions;
}

TViewOptions ViewOptionsOf(const TGeneralOptions& general, bool all, bool jangJeol,
                           bool versionName, bool emptyLine)
{
    // The four switches are plain bool parameters in a row, so a caller that swaps two of them
    // gets no compiler error.
    TViewOptions options;
    options.FAll = all;
    options.FJangJeol = jangJeol;
    options.FVersionName = versionName;
    options.FEmptyLine = emptyLine;
    // Replaces the "(" and ")" that TViewOptions starts with, even by an empty string, so a
    // bracket the user left empty stays out of the line.
    options.FViewCiteOpen = general.FViewCiteOpen;
    options.FViewCiteClose = general.FViewCiteClose;
    options.FViewBodyOpen = general.FViewBodyOpen;
    options.FViewBodyClose = general.FViewBodyClose;
    return options;
}
