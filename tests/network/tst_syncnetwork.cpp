// Two BibleSync sessions of this program on the network, inside the test's own network
// namespace: one follows the other, privacy holds from the very first packet, and a sync
// from a sender that never beaconed moves nothing.

#include "sync/synclink.h"
#include "sync/syncpacket.h"

#include "support/netnamespace.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace
{

// A session of this program with the events it heard.
struct TTestLink {
    TSyncLink link;
    QList<TSyncEvent> events;

    // Listens from construction on, before a test can call Open, so the first events are recorded
    // too. The lambda holds this, so the object must stay where it was built.
    TTestLink(const QString& user, TSyncMode mode, bool privateToMachine)
        : link({{u"사로벨"_s, u"3.7.7"_s, u"Linux"_s, u"test"_s, user, {}}, mode, privateToMachine})
    {
        link.Session().SetEventListener([this](const TSyncEvent& event) { events.append(event); });
    }
    // Without a verse, one event of the kind is enough; with one, the same event must also carry
    // exactly that verse.
    bool Heard(TSyncEventKind kind, const QString& verse = {}) const
    {
        return std::any_of(events.cbegin(), events.cend(), [&](const TSyncEvent& e) {
            return e.kind == kind && (verse.isEmpty() || e.packet.verse == verse);
        });
    }
};

// A plain member of the group, which sees each packet's time-to-live.
struct TGroupListener {
    QUdpSocket socket;
    bool Open()
    {
        // The sessions under test use the same port on this machine, hence the shared address. The
        // socket has to be bound before it can join the group.
        return socket.bind(QHostAddress::AnyIPv4, SyncWire::Port, QUdpSocket::ShareAddress) &&
               socket.joinMulticastGroup(QHostAddress(SyncWire::Group));
    }
};

} // namespace

class tst_syncnetwork : public QObject
{
    Q_OBJECT
private slots:
    void init() { REQUIRE_PRIVATE_NETWORK(); }

    void audience_followsAPersonalSession()
    {
        TTestLink leader(u"목사"_s, TSyncMode::Personal, true);
        TTestLink student(u"학생"_s, TSyncMode::Audience, true);
        // The follower opens first so that it is already there for the leader's first beacon.
        QCOMPARE(student.link.Open(), QString());
        QCOMPARE(leader.link.Open(), QString());
        // The verse has to wait for this event, because a sync from a sender without a beacon is
        // ignored.
        QTRY_VERIFY(student.Heard(TSyncEventKind::NewSpeaker));
        QVERIFY(leader.link.Session().SendVerse(u"KJV"_s, u"John.3.16"_s, u"요 3:16"_s));
        QTRY_VERIFY(student.Heard(TSyncEventKind::Navigation, u"John.3.16"_s));
        QCOMPARE(student.events.last().packet.altVerse, u"요 3:16"_s);
        QCOMPARE(student.events.last().packet.user, u"목사"_s);
    }

    void privacy_holdsFromTheFirstPacket_data()
    {
        QTest::addColumn<bool>("privateToMachine");
        QTest::addColumn<int>("ttl");
        // A multicast packet with a time-to-live of 0 does not leave the machine; with 1 it stops
        // at the first router.
        QTest::newRow("private: this machine only") << true << 0;
        QTest::newRow("network: the local network") << false << 1;
    }
    void privacy_holdsFromTheFirstPacket()
    {
        QFETCH(bool, privateToMachine);
        QFETCH(int, ttl);
        TGroupListener listener;
        // The listener has to be in the group before the leader opens, otherwise it could miss the
        // first packet.
        QVERIFY(listener.Open());
        TTestLink leader(u"목사"_s, TSyncMode::Personal, privateToMachine);
        QCOMPARE(leader.link.Open(), QString());
        QCOMPARE(leader.link.Transport().MulticastTtl(), ttl);
        QTRY_VERIFY(listener.socket.hasPendingDatagrams());
        const QNetworkDatagram first = listener.socket.receiveDatagram();
        QCOMPARE(DecodeSyncPacket(first.data()).packet->kind, TSyncKind::Announce);
        // Read from the received packet itself, so it shows that the limit was already set when
        // the first one went out, not merely some time after Open.
        QCOMPARE(first.hopLimit(), ttl);
    }

    void aSyncWithoutBeacon_movesNothing()
    {
        TTestLink student(u"학생"_s, TSyncMode::Audience, true);
        QCOMPARE(student.link.Open(), QString());
        TSyncPacket sync;
        sync.kind = TSyncKind::Sync;
        // A fresh id, so the student cannot have heard a beacon from this sender.
        sync.uuid = QUuid::createUuid();
        sync.user = u"낯선이"_s;
        sync.verse = u"Rev.22.21"_s;
        QUdpSocket stranger;
        stranger.writeDatagram(EncodeSyncPacket(sync).value(), QHostAddress(SyncWire::Group),
                               SyncWire::Port);
        // Waiting for the Ignored event proves that the packet arrived. Without it the last check
        // would also pass when nothing had come in yet.
        QTRY_VERIFY(student.Heard(TSyncEventKind::Ignored));
        QCOMPARE(student.events.last().reason, u"no beacon from this sender"_s);
        QVERIFY(!student.Heard(TSyncEventKind::Navigation));
    }
};

QTEST_GUILESS_MAIN(tst_syncnetwork)
#include "tst_syncnetwork.moc"
