#pragma once

// The Bible view's BibleSync: the session on the network while it is switched on, the
// view's moves going out as the active pane's verse, and what the speaker followed sends
// coming back as a move of the view, a list of verses as a choice. Nothing of it ever
// brings up a message box: what the user should know goes into the status bar's word.

#include "sync/osisreference.h"
#include "sync/synclink.h"
#include "view/viewnavigation.h"
#include "view/viewsync.h"

#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>

class TViewBSync final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TViewBSync)

public:
    struct THooks {
        // Moves the view to a verse the speaker followed sent.
        std::function<void(const TOsisVerse&)> follow;
        // The status bar's word on BibleSync; empty while it is off.
        std::function<void(const QString&)> showWord;
    };
    TViewBSync(THooks hooks, QObject* parent);
    ~TViewBSync() override;

    // Starts, restarts or stops the session as the settings say.
    void Apply(const TViewSyncSettings& settings);
    const TViewSyncSettings& Settings() const { return FSettings; }
    bool IsRunning() const { return FLink != nullptr; }
    // Why the session could not join the group; empty when it did or is off.
    const QString& Problem() const { return FProblem; }

    // A move of the view: the active pane's verse goes out, except while the view follows.
    void SendVerse(const QString& viewName, const TViewPlace& place, int verse);

    // The speakers alive; the one the view follows, if any.
    QList<TSyncSpeaker> Speakers() const;
    QUuid FollowedSpeaker() const;
    // The speaker picked from the list, null while the settings' rule holds.
    QUuid ChosenSpeaker() const;
    // Follows only this speaker, for this session; applying settings again ends it.
    void FollowSpeaker(const QUuid& speaker);

    // The status bar's word as it stands.
    QString Word() const;

signals:
    // The speakers or whom the view follows changed.
    void Changed();
    // The speaker followed sent several verses: the user picks one.
    void ChoiceOffered(const QString& speaker, const QList<TOsisVerse>& verses);

private:
    void Heard(const TSyncEvent& event);
    void HeardNavigation(const TSyncEvent& event);
    void Refresh();

    THooks FHooks;
    TViewSyncSettings FSettings;
    std::unique_ptr<TSyncLink> FLink;
    QString FProblem;
    // A verse the view moves to because the speaker sent it is not sent back out.
    bool FFollowing = false;
};
