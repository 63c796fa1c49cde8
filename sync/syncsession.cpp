/*
 * Runs the protocol's rules over a transport and a time supplied by the caller. Receive decodes a
 * datagram, sifts out our own packets, other passphrases and borrowed UUIDs, and passes the rest
 * on by kind; results reach the caller as events through Tell. Beacons build the list of speakers,
 * and a sync counts only from a speaker in that list. Tick sends our beacons and removes the
 * silent, so times passed in must come from one clock that does not run backwards.
 */
#include "sync/syncsession.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The transport is held by reference and must outlive the session. Nothing is sent until Start.
TSyncSession::TSyncSession(TSyncTransport& transport, TSyncIdentity identity, TSyncMode mode,
                           QUuid self)
    : FTransport(transport), FIdentity(std::move(identity)), FMode(mode), FSelf(self)
{
}

// Every mode announces itself, an audience too. The first beacon comes from Tick, since no beacon
// has been sent yet.
void TSyncSession::Start(qint64 now)
{
    SendPacket(Packet(TSyncKind::Announce));
    Tick(now);
}

void TSyncSession::Tick(qint64 now)
{
    // With a beacon at 5000 ms, a tick at 14999 sends nothing and one at 15000 sends the next. The
    // interval counts from the tick that sent it, so late ticks shift the schedule rather than
    // cause a burst.
    if (Speaks() && (!FLastBeacon || now - *FLastBeacon >= SyncTiming::BeaconInterval)) {
        FLastBeacon = now;
        SendPacket(Packet(TSyncKind::Beacon));
    }
    ForgetSilentSpeakers(now);
}

void TSyncSession::Receive(QByteArrayView datagram, const QString& address, qint64 now)
{
    const TSyncDecoded decoded = DecodeSyncPacket(datagram);
    if (!decoded.packet) {
        ++FDropped;
        Tell(TSyncEventKind::Dropped, address, {}, SyncDropName(decoded.drop));
        return;
    }
    const TSyncPacket& packet = *decoded.packet;
    // Our own packets come back through the multicast loop.
    if (packet.uuid == FSelf)
        return;
    // Checked before the speaker list is touched, so a beacon with another passphrase never adds
    // or refreshes a speaker.
    if (packet.passphrase != FIdentity.passphrase) {
        Tell(TSyncEventKind::Ignored, address, packet, u"another passphrase"_s);
        return;
    }
    // A speaker's UUID stays with the address it first beaconed from.
    if (const TSyncSpeaker* known = SpeakerOf(packet.uuid); known && known->address != address) {
        Tell(TSyncEventKind::Ignored, address, packet, u"speaker's UUID from another address"_s);
        return;
    }
    switch (packet.kind) {
    case TSyncKind::Announce:
        Tell(TSyncEventKind::Presence, address, packet);
        return;
    case TSyncKind::Beacon:
        HeardBeacon(packet, address, now);
        return;
    case TSyncKind::Sync:
        HeardSync(packet, address);
        return;
    case TSyncKind::Chat:
        Tell(TSyncEventKind::Chat, address, packet);
        return;
    }
}

bool TSyncSession::SendVerse(const QString& bibleAbbrev, const QString& osisVerse,
                             const QString& altVerse)
{
    if (!Speaks())
        return false;
    TSyncPacket packet = Packet(TSyncKind::Sync);
    packet.bibleAbbrev = bibleAbbrev;
    packet.verse = osisVerse;
    packet.altVerse = altVerse;
    return SendPacket(packet);
}

// Unlike SendVerse this does not ask Speaks, so an audience can chat. It fails only when the
// packet is too long.
bool TSyncSession::SendChat(const QString& text)
{
    TSyncPacket packet = Packet(TSyncKind::Chat);
    packet.chat = text;
    return SendPacket(packet);
}

void TSyncSession::SetFollow(TSyncFollow follow, const QUuid& chosen)
{
    FFollow = follow;
    // A choice is kept only while it applies; going back to ChosenSpeaker needs the UUID again.
    FChosen = follow == TSyncFollow::ChosenSpeaker ? chosen : QUuid();
}

// Null with AnySpeaker, before any beacon, and when the speaker wanted is not alive. The pointer
// leads into FSpeakers, so do not keep it past a call that may change the list.
const TSyncSpeaker* TSyncSession::Followed() const
{
    const QUuid& followed = FFollow == TSyncFollow::ChosenSpeaker ? FChosen : FFirst;
    if (FFollow == TSyncFollow::AnySpeaker || followed.isNull())
        return nullptr;
    const auto found = std::find_if(FSpeakers.cbegin(), FSpeakers.cend(),
                                    [&](const TSyncSpeaker& s) { return s.uuid == followed; });
    return found == FSpeakers.cend() ? nullptr : &*found;
}

TSyncPacket TSyncSession::Packet(TSyncKind kind) const
{
    TSyncPacket packet;
    packet.kind = kind;
    packet.uuid = FSelf;
    // Assigns only the base part, filling the six identity fields and leaving kind and UUID as set
    // above.
    static_cast<TSyncIdentity&>(packet) = FIdentity;
    return packet;
}

bool TSyncSession::SendPacket(const TSyncPacket& packet)
{
    const std::optional<QByteArray> datagram = EncodeSyncPacket(packet);
    if (!datagram)
        return false;
    FTransport.Send(*datagram);
    return true;
}

void TSyncSession::Tell(TSyncEventKind kind, const QString& address, const TSyncPacket& packet,
                        const QString& reason) const
{
    if (FListener)
        FListener({kind, address, packet, reason});
}

void TSyncSession::HeardBeacon(const TSyncPacket& packet, const QString& address, qint64 now)
{
    // Null here means a new speaker, and the pointer is used only when nothing was appended, so
    // growth of the list cannot leave it dangling.
    TSyncSpeaker* known = SpeakerOf(packet.uuid);
    if (known)
        known->lastBeacon = now;
    else
        FSpeakers.append(
            {packet.uuid, address, packet.appName, packet.user, packet.appDevice, now});
    // The first speaker heard leads until it falls silent; then the next one heard does.
    if (!SpeakerOf(FFirst))
        FFirst = packet.uuid;
    // Told once the speaker is in place, so that whoever asks whom we follow sees it.
    if (!known)
        Tell(TSyncEventKind::NewSpeaker, address, packet);
}

void TSyncSession::HeardSync(const TSyncPacket& packet, const QString& address)
{
    const TSyncSpeaker* speaker = SpeakerOf(packet.uuid);
    QString reason;
    // The order decides which reason is reported when several apply; NotFollowedReason needs a
    // speaker, so it comes last.
    if (!Listens())
        reason = u"this program only speaks"_s;
    else if (!speaker)
        reason = u"no beacon from this sender"_s;
    else if (packet.domain != SyncWire::VerseDomain)
        reason = u"not a Bible verse"_s;
    else
        reason = NotFollowedReason(*speaker);
    if (reason.isEmpty())
        Tell(TSyncEventKind::Navigation, address, packet);
    else
        Tell(TSyncEventKind::Ignored, address, packet, reason);
}

QString TSyncSession::NotFollowedReason(const TSyncSpeaker& speaker) const
{
    if (FFollow == TSyncFollow::AnySpeaker)
        return {};
    const TSyncSpeaker* followed = Followed();
    if (followed && followed->uuid == speaker.uuid)
        return {};
    return u"not the speaker followed"_s;
}

void TSyncSession::ForgetSilentSpeakers(qint64 now)
{
    // Backwards, so that removing an entry does not shift those still to be visited.
    for (qsizetype k = FSpeakers.size() - 1; k >= 0; --k) {
        if (now - FSpeakers[k].lastBeacon < SyncTiming::SpeakerTimeout)
            continue;
        // Copied out first, because the entry is gone by the time the listener hears of it. FFirst
        // may still name the removed speaker; the next beacon accepted from any speaker replaces
        // it.
        TSyncPacket named;
        named.uuid = FSpeakers[k].uuid;
        named.appName = FSpeakers[k].appName;
        named.user = FSpeakers[k].user;
        named.appDevice = FSpeakers[k].device;
        const QString address = FSpeakers[k].address;
        FSpeakers.removeAt(k);
        Tell(TSyncEventKind::SpeakerGone, address, named);
    }
}

TSyncSpeaker* TSyncSession::SpeakerOf(const QUuid& uuid)
{
    const auto found = std::find_if(FSpeakers.begin(), FSpeakers.end(),
                                    [&](const TSyncSpeaker& s) { return s.uuid == uuid; });
    return found == FSpeakers.end() ? nullptr : &*found;
}
