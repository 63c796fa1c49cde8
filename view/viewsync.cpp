/*
 * Keeps the sync settings in the settings file and names the view's verses the way a group does.
 * Reading starts from a default TViewSyncSettings and hands each of its values to the file as the
 * fallback; writing stores the same keys again. The mode and the follow choice are stored as
 * Korean words, and one table per choice serves both directions.
 */
#include "view/viewsync.h"

#include "settings/settingsfile.h"
#include "store/catalogue.h"

#include <QtGlobal>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

// The enum value is the index, so the words must stand in the order of TSyncMode. A changed word
// no longer matches files already written, and their mode then reads as the default.
const std::array<QString, 3> ModeWords = {u"개인"_s, u"인도자"_s, u"청중"_s};
const std::array<QString, 2> FollowWords = {u"처음"_s, u"모두"_s};

// Position k of the matching word becomes the enum value: "인도자" in ModeWords gives T(1).
template <typename T, std::size_t N>
T StoredChoice(const TSettingsFile& ini, const QString& key, const std::array<QString, N>& words,
               T def)
{
    const QString stored = ini.ReadString(SyncKeys::Section, key, words[std::size_t(def)]);
    for (std::size_t k = 0; k < N; ++k)
        if (stored == words[k])
            return T(k);
    return def;
}

} // namespace

TViewSyncSettings ReadViewSyncSettings(const TSettingsFile& ini)
{
    using namespace SyncKeys;
    TViewSyncSettings settings;
    settings.enabled = ini.ReadBool(Section, Enabled, settings.enabled);
    settings.mode = StoredChoice(ini, Mode, ModeWords, settings.mode);
    settings.passphrase = ini.ReadString(Section, Passphrase, settings.passphrase);
    settings.userName = ini.ReadString(Section, UserName, settings.userName);
    settings.privateToMachine = ini.ReadBool(Section, Private, settings.privateToMachine);
    // A speaker picked from the list is gone with the session it was heard in.
    settings.follow = StoredChoice(ini, Follow, FollowWords, TSyncFollow::FirstSpeaker);
    return settings;
}

void WriteViewSyncSettings(TSettingsFile& ini, const TViewSyncSettings& settings)
{
    using namespace SyncKeys;
    ini.WriteBool(Section, Enabled, settings.enabled);
    ini.WriteString(Section, Mode, SyncModeName(settings.mode));
    ini.WriteString(Section, Passphrase, settings.passphrase);
    ini.WriteString(Section, UserName, settings.userName);
    ini.WriteBool(Section, Private, settings.privateToMachine);
    // A speaker picked from the list is written as "처음", since only AnySpeaker has the other word.
    const bool any = settings.follow == TSyncFollow::AnySpeaker;
    ini.WriteString(Section, Follow, FollowWords[any ? 1 : 0]);
}

QString SyncModeName(TSyncMode mode)
{
    return ModeWords[std::size_t(mode)];
}

QString SyncBibleAbbrev(const QString& viewName)
{
    // The check boxes are named after the translations' own abbreviations: cbKJV, cbKRV.
    for (const TVersionInfo& info : VersionTable())
        if (info.viewName == viewName)
            return info.checkBox.mid(2);
    return u"KJV"_s;
}

TSyncVerse SyncVerseOf(const TViewPlace& place, int verse)
{
    const TOsisVerse osis{place.FViewBook, place.FViewChapter, verse};
    return {OsisReference(osis), KoreanReference(osis)};
}

QString KoreanReference(const TOsisVerse& verse)
{
    return BookAbbreviation(verse.book) + u' ' + QString::number(verse.chapter) + u':' +
           QString::number(verse.verse);
}

QString SystemUserName()
{
    // An empty variable counts like an unset one, so the result is never empty.
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name.isEmpty() ? u"사로벨"_s : name;
}
