/*
 * Tests how sync sessions choose a speaker, follow its verses and ignore others, without sockets
 * or a real clock. Each TTestPeer joins a session to a transport on a shared TTestBus; what one
 * session sends is passed at once to Receive of the other peers, and the events raised there are
 * collected and read as short strings through Heard(). Time is the bus's counter, moved by Wait(),
 * which also ticks the sessions. TClassroom sets up the usual scene of two speaking sessions and
 * one listener, and a session must be in the bus's list of peers to hear anything or to be ticked.
 */
#include "sync/syncsession.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Sessions on one make-believe network: what one sends, every other one hears, from the
// sender's address, at the time the test says.
class TTestBus;

// Keeps a copy of each datagram, so tests can count and decode what a session sent. It holds a
// reference to the bus, which therefore has to outlive it.
class TBusTransport final : public TSyncTransport
{
public:
    TBusTransport(TTestBus& bus, QString address) : FBus(bus), FAddress(std::move(address)) {}
    void Send(const QByteArray& datagram) override;
    QList<QByteArray> sent;

private:
    TTestBus& FBus;
    QString FAddress;
};

// The transport is declared before the session because members are built in that order and the
// session is given the transport when it is constructed.
struct TTestPeer {
    TBusTransport transport;
    TSyncSession session;
    QList<TSyncEvent> events;

    TTestPeer(TTestBus& bus, const QString& address, const QString& user, TSyncMode mode,
              const QString& passphrase = {})
        : transport(bus, address),
          session(transport, {u"사로벨"_s, u"3.7.7"_s, u"Linux"_s, address, user, passphrase}, mode)
    {
        // The listener captures this, so a peer must stay where it was built. A test that sets its
        // own listener replaces this one, and Heard() then stays empty.
        session.SetEventListener([this](const TSyncEvent& event) { events.append(event); });
    }

    // The kind and user of each event heard since the last call, with the verse of a
    // navigation and the reason of an ignored message.
    QStringList Heard()
    {
        QStringList heard;
        for (const TSyncEvent& event : std::as_const(events)) {
            // Indexed with the number of the event kind, so the order of the names has to follow
            // the order of TSyncEventKind.
            static const QStringList kinds = {u"presence"_s,   u"speaker"_s, u"gone"_s,
                                              u"navigation"_s, u"chat"_s,    u"ignored"_s,
                                              u"dropped"_s};
            // A dropped datagram has no decoded packet and so no user, which leaves a blank before
            // the colon: "dropped : truncated".
            QString line = kinds[int(event.kind)] + u' ' + event.packet.user;
            if (event.kind == TSyncEventKind::Navigation)
                line += u' ' + event.packet.verse;
            if (!event.reason.isEmpty())
                line += u": "_s + event.reason;
            heard.append(line);
        }
        // Each call starts afresh, so a test can clear what it does not care about by calling
        // Heard() and leaving the result.
        events.clear();
        return heard;
    }
};

class TTestBus
{
public:
    qint64 now = 0;
    QList<TTestPeer*> peers;

    // Delivery happens inside the sender's own call: when SendVerse returns, the others have
    // already handled the message. The sender is skipped, and the one test about a program's own
    // packets hands them back itself.
    void Deliver(const QByteArray& datagram, const QString& from, const TBusTransport* sender)
    {
        for (TTestPeer* peer : std::as_const(peers))
            if (&peer->transport != sender)
                peer->session.Receive(datagram, from, now);
    }
    // Time passes in one-second ticks of every session.
    void Wait(qint64 ms)
    {
        // The clock moves in whole seconds before each round of ticks, so a wait that is no
        // multiple of 1000 runs over: 1500 ms from 0 ends at 2000. Peers tick in list order, and
        // what one sends is heard by the others within the same second.
        for (const qint64 end = now + ms; now < end;) {
            now += 1000;
            for (TTestPeer* peer : std::as_const(peers))
                peer->session.Tick(now);
        }
    }
};

// Defined down here because it calls Deliver, which needs the complete TTestBus.
void TBusTransport::Send(const QByteArray& datagram)
{
    sent.append(datagram);
    FBus.Deliver(datagram, FAddress, this);
}

// The bus comes first, since the three peers take a reference to it as they are built. Leader and
// helper both act as speakers towards the student, in the modes Speaker and Personal.
struct TClassroom {
    TTestBus bus;
    TTestPeer leader{bus, u"10.0.0.1"_s, u"목사"_s, TSyncMode::Speaker};
    TTestPeer helper{bus, u"10.0.0.2"_s, u"전도사"_s, TSyncMode::Personal};
    TTestPeer student{bus, u"10.0.0.3"_s, u"학생"_s, TSyncMode::Audience};

    TClassroom()
    {
        // The bus keeps plain pointers to the members, so the classroom must not be copied or
        // moved.
        bus.peers = {&leader, &helper, &student};
        // The leader starts first; the helper's beacon follows a second later.
        leader.session.Start(bus.now);
        // Puts the start of the helper at 1 s, which keeps the beacons of the two speakers one
        // second apart and makes the leader the first one heard.
        bus.Wait(1000);
        helper.session.Start(bus.now);
        student.session.Start(bus.now);
        // Clears the events of the start, so a test sees only what it causes itself. The leader's
        // events stay, which is why its list is filtered later on.
        student.Heard();
        helper.Heard();
    }
};

QByteArray Datagram(const TSyncPacket& packet)
{
    // value() throws if the packet could not be encoded, so a mistake in a test's packet ends that
    // test instead of sending an empty datagram.
    return EncodeSyncPacket(packet).value();
}

} // namespace

class tst_syncsession : public QObject
{
    Q_OBJECT
private slots:
    void audience_followsTheFirstSpeakerHeard()
    {
        TClassroom room;
        QCOMPARE(room.student.session.Followed()->user, u"목사"_s);
        QVERIFY(room.leader.session.SendVerse(u"KJV"_s, u"John.3.16"_s, u"요 3:16"_s));
        // The helper is known through its beacon, yet the student follows only one speaker. Its
        // verse is not lost silently but reported as ignored, with the reason.
        QVERIFY(room.helper.session.SendVerse(u"KRV"_s, u"Ps.23.1"_s, u"시 23:1"_s));
        QCOMPARE(room.student.Heard(),
                 QStringList({u"navigation 목사 John.3.16"_s,
                              u"ignored 전도사: not the speaker followed"_s}));
        // The leader only speaks: it takes no navigation.
        QCOMPARE(room.leader.Heard().filter(u"ignored"_s),
                 QStringList({u"ignored 전도사: this program only speaks"_s}));
    }

    void newSpeaker_isToldOnceItLeads()
    {
        TTestBus bus;
        TTestPeer leader(bus, u"10.0.0.1"_s, u"목사"_s, TSyncMode::Speaker);
        TTestPeer student(bus, u"10.0.0.3"_s, u"학생"_s, TSyncMode::Audience);
        bus.peers = {&leader, &student};
        QString followedWhenTold;
        // Followed() is asked inside the listener, because a program that reacts to the event will
        // do the same. The session therefore has to set the speaker before it raises NewSpeaker;
        // otherwise the string stays empty and the test fails.
        student.session.SetEventListener([&](const TSyncEvent& event) {
            if (event.kind == TSyncEventKind::NewSpeaker && student.session.Followed())
                followedWhenTold = student.session.Followed()->user;
        });
        // The student's session is never started here: receiving a beacon is enough for it to
        // learn of a speaker.
        leader.session.Start(0);
        QCOMPARE(followedWhenTold, u"목사"_s);
    }

    void follow_anyOrTheChosenSpeaker()
    {
        TClassroom room;
        room.student.session.SetFollow(TSyncFollow::AnySpeaker);
        room.leader.session.SendVerse(u"KJV"_s, u"John.3.16"_s, {});
        room.helper.session.SendVerse(u"KJV"_s, u"Ps.23.1"_s, {});
        QCOMPARE(room.student.Heard(),
                 QStringList({u"navigation 목사 John.3.16"_s, u"navigation 전도사 Ps.23.1"_s}));
        // The speaker is chosen by its UUID. The choice holds at once, without waiting for another
        // beacon, and from then on the leader is the one ignored.
        room.student.session.SetFollow(TSyncFollow::ChosenSpeaker, room.helper.session.Self());
        QCOMPARE(room.student.session.Followed()->user, u"전도사"_s);
        room.leader.session.SendVerse(u"KJV"_s, u"John.3.16"_s, {});
        room.helper.session.SendVerse(u"KJV"_s, u"Ps.23.1"_s, {});
        QCOMPARE(room.student.Heard(), QStringList({u"ignored 목사: not the speaker followed"_s,
                                                    u"navigation 전도사 Ps.23.1"_s}));
    }

    void beacons_everyTenSecondsFromSpeakersOnly()
    {
        TClassroom room;
        // The counts are taken after the start, so only what is sent during the wait is compared.
        const qsizetype leaderSent = room.leader.transport.sent.size();
        const qsizetype helperSent = room.helper.transport.sent.size();
        room.bus.Wait(25'000);
        // The room goes from 1 s to 26 s. The leader started at 0 s and beacons at 10 and 20 s,
        // the helper started at 1 s and beacons at 11 and 21 s, so each sends two.
        QCOMPARE(room.leader.transport.sent.size() - leaderSent, 2);
        QCOMPARE(room.helper.transport.sent.size() - helperSent, 2);
        // The audience announced itself once and never beacons or navigates.
        QCOMPARE(room.student.transport.sent.size(), 1);
        QCOMPARE(DecodeSyncPacket(room.student.transport.sent[0]).packet->kind,
                 TSyncKind::Announce);
        // A listener's SendVerse reports failure, and the count below shows that nothing reached
        // the transport either.
        QVERIFY(!room.student.session.SendVerse(u"KJV"_s, u"John.3.16"_s, {}));
        QCOMPARE(room.student.transport.sent.size(), 1);
    }

    void deadSpeaker_isGoneAndTheNextOneLeads()
    {
        TClassroom room;
        // The leader's program ends: no more beacons from it.
        room.bus.peers.removeOne(&room.leader);
        // Its last beacon went out at 0 s; the room is at 1 s.
        room.bus.Wait(28'000);
        // It is now 29 s and the leader has been silent for 29 s, which is still tolerated. Taking
        // it out of the list also stopped its ticks, so it cannot beacon any more.
        QCOMPARE(room.student.session.Speakers().size(), 2);
        room.bus.Wait(2000);
        // At 31 s the silence has become too long. The loss is told exactly once, and the helper,
        // which kept on beaconing, remains in the list.
        QCOMPARE(room.student.Heard(), QStringList({u"gone 목사"_s}));
        QCOMPARE(room.student.session.Speakers().size(), 1);
        room.bus.Wait(10'000); // the helper's next beacon
        // By 41 s the helper has beaconed again and leads, without any call to SetFollow.
        QCOMPARE(room.student.session.Followed()->user, u"전도사"_s);
        room.helper.session.SendVerse(u"KJV"_s, u"Ps.23.1"_s, {});
        QCOMPARE(room.student.Heard(), QStringList({u"navigation 전도사 Ps.23.1"_s}));
    }

    void strangers_areIgnored_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("leadersUuid");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("reason");
        // The rows come closer to the real leader step by step: first an unknown UUID, then the
        // leader's UUID from a wrong address, then the right UUID and address with a passphrase
        // that does not match.
        QTest::newRow("never beaconed")
            << u"10.0.0.9"_s << false << QString() << u"no beacon from this sender"_s;
        QTest::newRow("the leader's UUID from another address")
            << u"10.0.0.9"_s << true << QString() << u"speaker's UUID from another address"_s;
        QTest::newRow("another passphrase")
            << u"10.0.0.1"_s << true << u"다른반"_s << u"another passphrase"_s;
    }
    void strangers_areIgnored()
    {
        QFETCH(QString, address);
        QFETCH(bool, leadersUuid);
        QFETCH(QString, passphrase);
        QFETCH(QString, reason);
        TClassroom room;
        TSyncPacket sync;
        sync.kind = TSyncKind::Sync;
        sync.uuid = leadersUuid ? room.leader.session.Self() : QUuid::createUuid();
        sync.user = u"낯선이"_s;
        sync.passphrase = passphrase;
        sync.verse = u"Rev.22.21"_s;
        // The datagram goes straight to the student and not over the bus, so the test can name
        // whatever sender address it wants.
        room.student.session.Receive(Datagram(sync), address, room.bus.now);
        // The name comes from the packet itself, even where the UUID is the leader's.
        QCOMPARE(room.student.Heard(), QStringList({u"ignored 낯선이: "_s + reason}));
    }

    void aGroupWithAPassphrase_hearsOnlyItself()
    {
        TTestBus bus;
        TTestPeer leader(bus, u"10.0.0.1"_s, u"목사"_s, TSyncMode::Speaker, u"청년부"_s);
        TTestPeer other(bus, u"10.0.0.2"_s, u"집사"_s, TSyncMode::Speaker, u"장년부"_s);
        TTestPeer student(bus, u"10.0.0.3"_s, u"학생"_s, TSyncMode::Audience, u"청년부"_s);
        // The other group's speaker starts first. If passphrases were not compared, the student
        // would follow it as the first speaker heard, and the check below would fail.
        bus.peers = {&other, &leader, &student};
        other.session.Start(bus.now);
        leader.session.Start(bus.now);
        QCOMPARE(student.session.Followed()->user, u"목사"_s);
        other.session.SendVerse(u"KJV"_s, u"Gen.1.1"_s, {});
        leader.session.SendVerse(u"KJV"_s, u"John.3.16"_s, {});
        // Only navigation is looked at, because the events about the other group are not the point
        // here.
        QCOMPARE(student.Heard().filter(u"navigation"_s),
                 QStringList({u"navigation 목사 John.3.16"_s}));
    }

    void ownPacketsAndDamagedOnes_areNotNavigation()
    {
        TClassroom room;
        // The multicast loop hands a program its own packets back.
        room.helper.session.Receive(room.helper.transport.sent.last(), u"10.0.0.2"_s, 0);
        // A session knows its own UUID and passes over its own packet without raising any event,
        // not even an ignored one.
        QCOMPARE(room.helper.Heard(), QStringList());
        // The magic is right, but 11 bytes are less than the header needs. The second datagram has
        // no magic at all and is still reported as oversized, so the length is judged first.
        room.student.session.Receive("\x40\x9c\xaf\x11garbage", u"10.0.0.9"_s, 0);
        room.student.session.Receive(QByteArray(2000, 'x'), u"10.0.0.9"_s, 0);
        QCOMPARE(room.student.Heard(),
                 QStringList({u"dropped : truncated"_s, u"dropped : oversized"_s}));
        // Damaged datagrams are counted as well as reported; the count covers both.
        QCOMPARE(room.student.session.DroppedCount(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_syncsession)
#include "tst_syncsession.moc"
