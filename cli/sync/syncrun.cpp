/*
 * Joins a BibleSync group, sends one verse if asked, and prints each reported event as a line of
 * tab-separated fields. RunSyncCommand settles the arguments and the reference first, so a refused
 * command line never opens the link. It then merges the options with the stored settings, sets the
 * listener before opening the link, and keeps an event loop running for the wanted time.
 * RunSrvlSync turns the two expected kinds of error into a message and SrvlFailed.
 */
#include "cli/sync/syncrun.h"

#include "base/errors.h"
#include "cli/commandline.h"
#include "cli/synccommand.h"
#include "settings/sharedsettings.h"
#include "store/catalogue.h"
#include "sync/synclink.h"
#include "view/viewnavigation.h"
#include "view/viewsync.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSysInfo>
#include <QTextStream>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// The event as one line: what, who (name@address), their program, and what it says.
QString EventLine(const TSyncEvent& event)
{
    // The words are indexed by the number of event.kind, so their order must follow the
    // enumerators of TSyncEventKind, and a new enumerator needs a word here.
    static const QStringList kinds = {u"presence"_s, u"speaker"_s, u"gone"_s,   u"sync"_s,
                                      u"chat"_s,     u"ignored"_s, u"dropped"_s};
    const TSyncPacket& packet = event.packet;
    QString detail;
    switch (event.kind) {
    case TSyncEventKind::Navigation:
        detail = packet.bibleAbbrev + u' ' + packet.verse + u' ' + packet.altVerse;
        break;
    case TSyncEventKind::Chat:
        detail = packet.chat;
        break;
    case TSyncEventKind::Ignored:
    case TSyncEventKind::Dropped:
        detail = event.reason;
        if (!packet.verse.isEmpty())
            detail += u' ' + packet.verse;
        break;
    // Presence, speaker and gone carry no detail; their line still ends with the tab of the empty
    // last field, so the fields keep their places.
    default:
        break;
    }
    return kinds[int(event.kind)] + u'\t' + packet.user + u'@' + event.address + u'\t' +
           packet.appName + u'\t' + detail.trimmed();
}

// The verse is built even from a refused reference, so the caller must look at refused before
// using it. The reason has then gone to err through the callback.
TSyncVerse VerseToSend(const QString& reference, QTextStream& err, bool& refused)
{
    const TViewReference ref =
        ParseViewReference(reference, [&](const QString& message) { err << message << u'\n'; });
    refused = ref.FOutcome != TViewEntry::Accepted;
    return SyncVerseOf(ref.FPlace, ref.FViewVerse);
}

// The label of a translation ("개역", "KJV") goes out as its abbreviation; any other name as
// it is written.
QString BibleAbbrevOf(const QString& bible)
{
    for (const TVersionInfo& info : VersionTable())
        if (info.label.compare(bible, Qt::CaseInsensitive) == 0)
            return SyncBibleAbbrev(info.viewName);
    return bible;
}

void Wait(int seconds)
{
    // A local event loop keeps events and timers coming during the wait, which a plain sleep would
    // block. MaxSeconds gives 86,400,000 milliseconds, which still fits an int.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

int RunSyncCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const TSyncArguments parsed = ParseSyncArguments(arguments);
    if (parsed.help) {
        out << SrvlSyncHelp();
        return SrvlFound;
    }
    bool refused = false;
    // A value here also stands for "sending" further down: it chooses the mode, the send step and
    // the default waiting time.
    const std::optional<TSyncVerse> verse =
        parsed.send ? std::optional(VerseToSend(*parsed.send, err, refused)) : std::nullopt;
    if (refused)
        return SrvlFailed;

    const TViewSyncSettings settings = ReadViewSyncSettings(SettingsFile());
    // An empty name, from --name or from the settings, ends as the system user name. An empty
    // --passphrase, by contrast, replaces the stored one.
    const QString name = parsed.name.value_or(settings.userName);
    const TSyncIdentity identity{u"srvl"_s,
                                 QCoreApplication::applicationVersion(),
                                 QSysInfo::productType(),
                                 QSysInfo::machineHostName(),
                                 name.isEmpty() ? SystemUserName() : name,
                                 parsed.passphrase.value_or(settings.passphrase)};
    // --network and --private override the setting in either direction; with neither,
    // parsed.network is unset and the setting decides.
    const bool privateToMachine = parsed.network ? !*parsed.network : settings.privateToMachine;
    // Sending takes a speaker's part, whose beacon comes first; listening only listens.
    TSyncLink link({identity, verse ? TSyncMode::Personal : TSyncMode::Audience, privateToMachine});
    // A listener on the command line reports every speaker's navigation.
    link.Session().SetFollow(TSyncFollow::AnySpeaker);
    link.Session().SetEventListener([&](const TSyncEvent& event) {
        // The flush after each event lets a script that reads a pipe see the line at once instead
        // of when the buffer fills.
        out << EventLine(event) << u'\n';
        out.flush();
    });
    const QString problem = link.Open();
    if (!problem.isEmpty()) {
        err << u"srvl sync: BibleSync 모임에 들 수 없습니다 (cannot join the group): "_s << problem
            << u'\n';
        return SrvlFailed;
    }
    if (verse) {
        link.Session().SendVerse(BibleAbbrevOf(parsed.bible), verse->osis, verse->korean);
        // The same four fields as in EventLine, with the program left empty and the user without
        // an address.
        out << u"sent\t"_s << identity.user << u"\t\t"_s << BibleAbbrevOf(parsed.bible) << u' '
            << verse->osis << u' ' << verse->korean << u'\n';
        out.flush();
    }
    // Without --seconds a sender gets 0 and leaves at the first turn of the loop, while a listener
    // gets MaxSeconds, one day.
    Wait(parsed.seconds.value_or(verse ? 0 : MaxSeconds));
    return SrvlFound;
}

} // namespace

int RunSrvlSync(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    try {
        return RunSyncCommand(arguments, out, err);
    } catch (const TUsageError& error) {
        err << error.Message() << u'\n';
    } catch (const ConvertError& error) {
        err << error.message() << u'\n';
    }
    return SrvlFailed;
}
