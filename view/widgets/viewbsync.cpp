/*
 * Turns the settings into a running link and carries verses both ways. Apply opens or drops FLink,
 * and while that is null nothing is sent, heard or followed. SendVerse passes the view's moves to
 * the session; the session's events come back through Heard, where a single verse goes to the
 * follow hook and several are offered through ChoiceOffered. FFollowing joins the two paths: it is
 * set while the hook runs, so a followed move is not sent out again. Changes of the link or the
 * speakers end in Refresh, which updates the word and emits Changed.
 */
#include "view/widgets/viewbsync.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace
{

TSyncIdentity IdentityOf(const TViewSyncSettings& settings)
{
    const QString user = settings.userName.isEmpty() ? SystemUserName() : settings.userName;
#ifdef Q_OS_WIN
    const QString os = u"Windows"_s;
#else
    const QString os = u"Linux"_s;
#endif
    return {u"사로벨"_s, QCoreApplication::applicationVersion(),
            os,          QSysInfo::machineHostName(),
            user,        settings.passphrase};
}

QString SpeakerName(const TSyncSpeaker& speaker)
{
    return speaker.user.isEmpty() ? speaker.appName : speaker.user;
}

} // namespace

TViewBSync::TViewBSync(THooks hooks, QObject* parent) : QObject(parent), FHooks(std::move(hooks)) {}

TViewBSync::~TViewBSync() = default;

void TViewBSync::Apply(const TViewSyncSettings& settings)
{
    // Compared before FSettings is overwritten. A new follow rule alone keeps the link, since
    // SetFollow changes it on the running session; after a failed Open there is no link, so
    // applying the same settings tries again.
    const bool restart = !FLink || settings.mode != FSettings.mode ||
                         settings.passphrase != FSettings.passphrase ||
                         settings.userName != FSettings.userName ||
                         settings.privateToMachine != FSettings.privateToMachine;
    FSettings = settings;
    if (!settings.enabled) {
        FLink.reset();
        FProblem.clear();
    } else if (restart) {
        // The old link is gone before the new one opens, so the two never run side by side.
        FLink.reset();
        auto link = std::make_unique<TSyncLink>(
            TSyncLinkOptions{IdentityOf(settings), settings.mode, settings.privateToMachine});
        link->Session().SetEventListener([this](const TSyncEvent& event) { Heard(event); });
        FProblem = link->Open();
        if (FProblem.isEmpty())
            FLink = std::move(link);
    }
    if (FLink)
        FLink->Session().SetFollow(settings.follow);
    Refresh();
}

void TViewBSync::SendVerse(const QString& viewName, const TViewPlace& place, int verse)
{
    if (!FLink || FFollowing)
        return;
    const TSyncVerse sent = SyncVerseOf(place, verse);
    FLink->Session().SendVerse(SyncBibleAbbrev(viewName), sent.osis, sent.korean);
}

QList<TSyncSpeaker> TViewBSync::Speakers() const
{
    return FLink ? FLink->Session().Speakers() : QList<TSyncSpeaker>();
}

QUuid TViewBSync::FollowedSpeaker() const
{
    const TSyncSpeaker* followed = FLink ? FLink->Session().Followed() : nullptr;
    return followed ? followed->uuid : QUuid();
}

QUuid TViewBSync::ChosenSpeaker() const
{
    // Under the first-speaker rule a speaker may be followed too, but nobody picked it, so the
    // result stays null.
    const bool chosen = FLink && FLink->Session().Follow() == TSyncFollow::ChosenSpeaker;
    return chosen ? FollowedSpeaker() : QUuid();
}

void TViewBSync::FollowSpeaker(const QUuid& speaker)
{
    if (!FLink)
        return;
    FLink->Session().SetFollow(TSyncFollow::ChosenSpeaker, speaker);
    Refresh();
}

QString TViewBSync::Word() const
{
    if (!FSettings.enabled)
        return {};
    if (!FLink)
        return u"BibleSync: 연결 안 됨"_s;
    const TSyncSession& session = FLink->Session();
    // Speaker mode comes first, as its word stands whatever the follow rule is.
    if (session.Mode() == TSyncMode::Speaker)
        return u"BibleSync: 인도함"_s;
    if (session.Follow() == TSyncFollow::AnySpeaker)
        return u"BibleSync: 모든 인도자"_s;
    if (const TSyncSpeaker* followed = session.Followed())
        return u"BibleSync: "_s + SpeakerName(*followed) + u" 따라감"_s;
    return u"BibleSync: 인도자 기다림"_s;
}

void TViewBSync::Heard(const TSyncEvent& event)
{
    switch (event.kind) {
    case TSyncEventKind::NewSpeaker:
    case TSyncEventKind::SpeakerGone:
        Refresh();
        return;
    case TSyncEventKind::Navigation:
        HeardNavigation(event);
        return;
    default:
        return;
    }
}

void TViewBSync::HeardNavigation(const TSyncEvent& event)
{
    const std::optional<QList<TOsisVerse>> verses = ParseOsisReferences(event.packet.verse);
    // A verse the Bible lacks or a reference of no form we know moves nothing.
    if (!verses || verses->isEmpty())
        return;
    const QString speaker = event.packet.user.isEmpty() ? event.packet.appName : event.packet.user;
    if (verses->size() > 1) {
        emit ChoiceOffered(speaker, *verses);
        return;
    }
    // Set back when follow returns, so only a SendVerse made within that call is held back; a move
    // put off until later would go out.
    const QScopedValueRollback following(FFollowing, true);
    FHooks.follow(verses->first());
}

void TViewBSync::Refresh()
{
    FHooks.showWord(Word());
    emit Changed();
}
