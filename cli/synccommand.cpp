#include "cli/synccommand.h"

#include "base/errors.h"
#include "cli/commandline.h"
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

// Long enough to hear every speaker's beacon once.
constexpr int MaxSeconds = 24 * 60 * 60;

struct TSyncArguments {
    std::optional<QString> send;
    QString bible = u"KJV"_s;
    std::optional<int> seconds;
    std::optional<bool> network;
    std::optional<QString> passphrase;
    std::optional<QString> name;
    bool help = false;
};

int SecondsOf(const QString& text)
{
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 0 || seconds > MaxSeconds)
        throw TUsageError(u"srvl sync: --seconds는 0에서 86400까지입니다 (--seconds takes 0 to "
                          u"86400): "_s +
                          QuotedArgument(text));
    return seconds;
}

TSyncArguments ParseSyncArguments(const QStringList& arguments)
{
    TSyncArguments parsed;
    using V = TOptionValue;
    const TSrvlArguments common = ParseSrvlArguments(
        arguments,
        {
            {u"--send"_s, V::Required, [&](const auto& value) { parsed.send = *value; }},
            {u"--bible"_s, V::Required, [&](const auto& value) { parsed.bible = *value; }},
            {u"--seconds"_s, V::Required,
             [&](const auto& value) { parsed.seconds = SecondsOf(*value); }},
            {u"--network"_s, V::None, [&](const auto&) { parsed.network = true; }},
            {u"--private"_s, V::None, [&](const auto&) { parsed.network = false; }},
            {u"--passphrase"_s, V::Required,
             [&](const auto& value) { parsed.passphrase = *value; }},
            {u"--name"_s, V::Required, [&](const auto& value) { parsed.name = *value; }},
        });
    parsed.help = common.help;
    // "--send 요 3:16": the reference may come as several arguments.
    if (parsed.send && !common.operands.isEmpty())
        *parsed.send += u' ' + common.operands.join(u' ');
    else if (!common.operands.isEmpty())
        throw TUsageError(u"srvl sync: 알 수 없는 인수 (unknown argument): "_s +
                          QuotedArgument(common.operands.first()));
    return parsed;
}

// The event as one line: what, who (name@address), their program, and what it says.
QString EventLine(const TSyncEvent& event)
{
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
    default:
        break;
    }
    return kinds[int(event.kind)] + u'\t' + packet.user + u'@' + event.address + u'\t' +
           packet.appName + u'\t' + detail.trimmed();
}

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
    const std::optional<TSyncVerse> verse =
        parsed.send ? std::optional(VerseToSend(*parsed.send, err, refused)) : std::nullopt;
    if (refused)
        return SrvlFailed;

    const TViewSyncSettings settings = ReadViewSyncSettings(SettingsFile());
    const QString name = parsed.name.value_or(settings.userName);
    const TSyncIdentity identity{u"srvl"_s,
                                 QCoreApplication::applicationVersion(),
                                 QSysInfo::productType(),
                                 QSysInfo::machineHostName(),
                                 name.isEmpty() ? SystemUserName() : name,
                                 parsed.passphrase.value_or(settings.passphrase)};
    const bool privateToMachine = parsed.network ? !*parsed.network : settings.privateToMachine;
    // Sending takes a speaker's part, whose beacon comes first; listening only listens.
    TSyncLink link({identity, verse ? TSyncMode::Personal : TSyncMode::Audience, privateToMachine});
    // A listener on the command line reports every speaker's navigation.
    link.Session().SetFollow(TSyncFollow::AnySpeaker);
    link.Session().SetEventListener([&](const TSyncEvent& event) {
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
        out << u"sent\t"_s << identity.user << u"\t\t"_s << BibleAbbrevOf(parsed.bible) << u' '
            << verse->osis << u' ' << verse->korean << u'\n';
        out.flush();
    }
    Wait(parsed.seconds.value_or(verse ? 0 : MaxSeconds));
    return SrvlFound;
}

} // namespace

QString SrvlSyncHelp()
{
    return u"srvl sync [--send 참조] [옵션]\n"
           u"  BibleSync 모임을 듣고 일마다 한 줄씩 씁니다: 무엇, 누가(이름@주소), 프로그램, "
           u"성경절.\n"
           u"  --send 참조     성경절 하나를 보냅니다 (\"요 3:16\")\n"
           u"  --bible 이름    보내는 번역판 (KJV, 개역 …; 기본 KJV)\n"
           u"  --seconds N     N초 동안 듣습니다 (기본: 들을 때는 끝없이, 보낼 때는 0)\n"
           u"  --network       로컬 네트워크로 (기본: srvl.opt의 [BibleSync])\n"
           u"  --private       이 컴퓨터 안에서만\n"
           u"  --passphrase 암호, --name 이름: 모임 암호와 보이는 이름\n"
           u"  BibleSync는 암호화되지 않습니다. 암호는 모임을 나눌 뿐입니다.\n"
           u"srvl sync [--send REFERENCE] [OPTIONS]\n"
           u"  listens to the BibleSync group and prints a line for each event: what, who\n"
           u"  (name@address), their program, the verse. Lines start with presence, speaker,\n"
           u"  gone, sync, chat, ignored, dropped or sent; fields are separated by tabs.\n"
           u"  --send REFERENCE  sends one verse (\"요 3:16\") and, without --seconds, ends\n"
           u"  --bible NAME      the translation it names (KJV, 개역, …; default KJV)\n"
           u"  --seconds N       listens for N seconds (default: for ever, or 0 after --send)\n"
           u"  --network         to the local network (default: [BibleSync] of srvl.opt)\n"
           u"  --private         this machine only\n"
           u"  --passphrase P, --name N: the group's passphrase and the name shown to others\n"
           u"  BibleSync is not encrypted; the passphrase only keeps groups apart.\n"_s;
}

int RunSrvlSync(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    try {
        return RunSyncCommand(arguments, out, err);
    } catch (const ConvertError& error) {
        err << error.message() << u'\n';
        return SrvlFailed;
    }
}
