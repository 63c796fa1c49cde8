// This program's BibleSync against the field's reference library (Debian's libbiblesync,
// the one Xiphos is built on), both ways, inside the test's own network namespace.

#include "sync/synclink.h"

#include "support/netnamespace.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The path is fixed at build time. When it is empty, init() skips every test before a process is
// started.
const QString Peer = QStringLiteral(SAROVEL_BIBLESYNC_PEER);

// Output is kept in lines for the whole run, so a line that arrived before anyone asked for it is
// still found later.
struct TPeerProcess {
    QProcess process;
    QStringList lines;

    void Start(const QStringList& arguments) { process.start(Peer, arguments); }
    // Never blocks: it takes only the lines already received and compares whole trimmed lines. New
    // output comes in through the event loop, so callers repeat the call inside a QTRY macro.
    bool Said(const QString& line)
    {
        while (process.canReadLine())
            lines.append(QString::fromUtf8(process.readLine()).trimmed());
        return lines.contains(line);
    }
    // A failed check returns early from a test; ending the peer here covers that path too, and
    // waiting keeps QProcess from being destroyed while its child still runs.
    ~TPeerProcess()
    {
        process.kill();
        process.waitForFinished();
    }
};

} // namespace

class tst_syncpeer : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        REQUIRE_PRIVATE_NETWORK();
        if (Peer.isEmpty())
            QSKIP("built without libbiblesync-dev: no reference peer");
    }

    void referencePeer_followsThisProgram()
    {
        TPeerProcess peer;
        peer.Start({u"listen"_s, u"20"_s});
        // The peer must be listening before the link opens, or it could miss the first beacon.
        QTRY_VERIFY(peer.Said(u"ready"_s));
        TSyncLink link({{u"사로벨"_s, u"3.7.7"_s, u"Linux"_s, u"test"_s, u"목사"_s,
                         SyncWire::DefaultPassphrase},
                        TSyncMode::Personal,
                        true});
        QCOMPARE(link.Open(), QString());
        // It takes our first beacon as its speaker's ('S'), then our navigation.
        QTRY_VERIFY_WITH_TIMEOUT(
            (peer.Said({}), !peer.lines.filter(QRegularExpression(u"^S"_s)).isEmpty()), 5000);
        QVERIFY(link.Session().SendVerse(u"KJV"_s, u"Ps.23.1"_s, u"시 23:1"_s));
        QTRY_VERIFY_WITH_TIMEOUT(peer.Said(u"N KJV Ps.23.1 시 23:1"_s), 5000);
    }

    void thisProgram_followsTheReferencePeer()
    {
        TSyncLink link({{u"사로벨"_s, u"3.7.7"_s, u"Linux"_s, u"test"_s, u"학생"_s,
                         SyncWire::DefaultPassphrase},
                        TSyncMode::Audience,
                        true});
        QList<TSyncEvent> events;
        // The listener is set before Open() so that no early event is lost.
        link.Session().SetEventListener([&](const TSyncEvent& event) { events.append(event); });
        QCOMPARE(link.Open(), QString());
        TPeerProcess peer;
        peer.Start({u"send"_s, u"3"_s, u"KJV"_s, u"John.3.16"_s, u"요 3:16"_s});
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(events.cbegin(), events.cend(),
                        [](const TSyncEvent& e) { return e.kind == TSyncEventKind::Navigation; }),
            8000);
        // The wait above has already returned from the test if no navigation came, so the iterator
        // can be dereferenced.
        const auto navigation =
            std::find_if(events.cbegin(), events.cend(),
                         [](const TSyncEvent& e) { return e.kind == TSyncEventKind::Navigation; });
        QCOMPARE(navigation->packet.verse, u"John.3.16"_s);
        QCOMPARE(navigation->packet.bibleAbbrev, u"KJV"_s);
        QCOMPARE(navigation->packet.altVerse, u"요 3:16"_s);
        QCOMPARE(navigation->packet.user, u"peer"_s);
        // The right verse alone would not show that some other packet had been turned away; the
        // count does.
        QCOMPARE(link.Session().DroppedCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_syncpeer)
#include "tst_syncpeer.moc"
