#pragma once

// A BibleSync session: what this program says to the group (its presence, its beacons as a
// speaker, its navigation) and what it makes of what it hears (the speakers alive, whom it
// follows, the navigation it takes). It keeps no clock and no socket of its own: the caller
// passes the time with every call and gives it a transport, so that tests drive both.

#include "sync/syncpacket.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// Personal sends and receives, a speaker only sends, an audience only receives.
enum class TSyncMode { Personal, Speaker, Audience };
// Whose navigation is taken: the first speaker heard (until it falls silent), any speaker,
// or only the one chosen.
enum class TSyncFollow { FirstSpeaker, AnySpeaker, ChosenSpeaker };

namespace SyncTiming
{
constexpr qint64 BeaconInterval = 10'000; // ms
constexpr qint64 SpeakerTimeout = 30'000; // ms of silence after which a speaker is gone
} // namespace SyncTiming

class TSyncTransport
{
public:
    virtual ~TSyncTransport() = default;
    virtual void Send(const QByteArray& datagram) = 0;

protected:
    TSyncTransport() = default;
    Q_DISABLE_COPY_MOVE(TSyncTransport)
};

struct TSyncSpeaker {
    QUuid uuid;
    QString address; // of its first beacon; packets from elsewhere are not its
    QString appName;
    QString user;
    QString device;
    qint64 lastBeacon = 0;
};

enum class TSyncEventKind {
    Presence,    // an announcement
    NewSpeaker,  // a first beacon
    SpeakerGone, // silent for SpeakerTimeout
    Navigation,  // a sync taken: the caller moves to the verse
    Chat,        // a chat message
    Ignored,     // a message heard and set aside; the text says why
    Dropped,     // a datagram refused by the decoder; the text says why
};

struct TSyncEvent {
    TSyncEventKind kind = TSyncEventKind::Presence;
    QString address;
    // The sender as it names itself; empty for a dropped datagram.
    TSyncPacket packet;
    QString reason; // Ignored and Dropped
};

class TSyncSession final
{
    Q_DISABLE_COPY_MOVE(TSyncSession)

public:
    TSyncSession(TSyncTransport& transport, TSyncIdentity identity, TSyncMode mode,
                 QUuid self = QUuid::createUuid());

    void SetEventListener(std::function<void(const TSyncEvent&)> listener)
    {
        FListener = std::move(listener);
    }
    const QUuid& Self() const { return FSelf; }
    TSyncMode Mode() const { return FMode; }

    // The presence announcement, and a speaker's first beacon.
    void Start(qint64 now);
    // A beacon when one is due; speakers silent too long are gone. Call it every second or so.
    void Tick(qint64 now);
    void Receive(QByteArrayView datagram, const QString& address, qint64 now);

    // Sends a navigation; false when this mode only listens or the packet would be too long.
    bool SendVerse(const QString& bibleAbbrev, const QString& osisVerse, const QString& altVerse);
    bool SendChat(const QString& text);

    void SetFollow(TSyncFollow follow, const QUuid& chosen = {});
    TSyncFollow Follow() const { return FFollow; }
    // The speakers alive, in the order their first beacons came.
    const QList<TSyncSpeaker>& Speakers() const { return FSpeakers; }
    // The speaker whose navigation is taken now, if any.
    const TSyncSpeaker* Followed() const;
    int DroppedCount() const { return FDropped; }

private:
    bool Speaks() const { return FMode != TSyncMode::Audience; }
    bool Listens() const { return FMode != TSyncMode::Speaker; }
    TSyncPacket Packet(TSyncKind kind) const;
    bool SendPacket(const TSyncPacket& packet);
    void Tell(TSyncEventKind kind, const QString& address, const TSyncPacket& packet,
              const QString& reason = {}) const;
    void HeardBeacon(const TSyncPacket& packet, const QString& address, qint64 now);
    void HeardSync(const TSyncPacket& packet, const QString& address);
    // Why a speaker's navigation is not taken; empty when it is.
    QString NotFollowedReason(const TSyncSpeaker& speaker) const;
    void ForgetSilentSpeakers(qint64 now);
    TSyncSpeaker* SpeakerOf(const QUuid& uuid);

    TSyncTransport& FTransport;
    TSyncIdentity FIdentity;
    TSyncMode FMode;
    QUuid FSelf;
    std::function<void(const TSyncEvent&)> FListener;
    std::optional<qint64> FLastBeacon;
    QList<TSyncSpeaker> FSpeakers;
    TSyncFollow FFollow = TSyncFollow::FirstSpeaker;
    QUuid FChosen;
    // The first speaker heard, followed while it lives.
    QUuid FFirst;
    int FDropped = 0;
};
