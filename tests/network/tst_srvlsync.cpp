// srvl sync in a BibleSync group, inside the test's own network namespace: it prints what a
// speaker sends, and the verse it sends reaches a member of the group.

#include "sync/synclink.h"

#include "support/netnamespace.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Runs srvl as a separate process and talks to it through a TSyncLink in the same group. In one
// test srvl listens and the link sends a verse; in the other srvl sends and the link collects the
// navigation events. Before each test init demands the private network.
const QString Srvl = QStringLiteral(SAROVEL_BIN_DIR "srvl");

TSyncLinkOptions Member(const QString& user)
{
    return {{u"사로벨"_s, u"3.7.7"_s, u"Linux"_s, u"test"_s, user, u"BibleSync"_s},
            TSyncMode::Personal,
            true};
}

} // namespace

class tst_srvlsync : public QObject
{
    Q_OBJECT
private slots:
    void init() { REQUIRE_PRIVATE_NETWORK(); }

    void listening_printsALineForEachEvent()
    {
        QProcess srvl;
        // srvl ends by itself after these seconds, well within the ten that waitForFinished
        // allows.
        srvl.start(Srvl, {u"sync"_s, u"--seconds"_s, u"3"_s});
        QVERIFY(srvl.waitForStarted());
        // waitForStarted tells only that the process runs, not that it listens yet. A packet sent
        // before that would be lost.
        QTest::qWait(500);
        TSyncLink leader(Member(u"목사"_s));
        QCOMPARE(leader.Open(), QString());
        leader.Session().SendVerse(u"KJV"_s, u"John.3.16"_s, u"요 3:16"_s);
        QVERIFY(srvl.waitForFinished(10'000));
        QCOMPARE(srvl.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(srvl.readAllStandardOutput()).split(u'\n');
        // Whole lines are compared, so the tab at the end, with nothing after it, is part of the
        // expected text.
        QVERIFY2(lines.contains(u"speaker\t목사@127.0.0.1\t사로벨\t"_s),
                 qPrintable(lines.join(u'|')));
        QVERIFY2(lines.contains(u"sync\t목사@127.0.0.1\t사로벨\tKJV John.3.16 요 3:16"_s),
                 qPrintable(lines.join(u'|')));
    }

    void sending_reachesTheGroup()
    {
        TSyncLink member(Member(u"학생"_s));
        member.Session().SetFollow(TSyncFollow::AnySpeaker);
        QList<TSyncEvent> heard;
        member.Session().SetEventListener([&](const TSyncEvent& event) {
            if (event.kind == TSyncEventKind::Navigation)
                heard.append(event);
        });
        // The listener is set before the link opens, so no early event is missed.
        QCOMPARE(member.Open(), QString());
        QProcess srvl;
        srvl.start(Srvl, {u"sync"_s, u"--send"_s, u"시"_s, u"23:1"_s, u"--bible"_s, u"개역"_s,
                          u"--name"_s, u"목사"_s});
        QVERIFY(srvl.waitForFinished(10'000));
        QCOMPARE(srvl.exitCode(), 0);
        // Waiting for the process does not run this thread's event loop; the packet is handled
        // here.
        QTRY_COMPARE(heard.size(), 1);
        QCOMPARE(heard[0].packet.verse, u"Ps.23.1"_s);
        QCOMPARE(heard[0].packet.bibleAbbrev, u"KRV"_s);
        QCOMPARE(heard[0].packet.altVerse, u"시 23:1"_s);
        QCOMPARE(heard[0].packet.user, u"목사"_s);
    }
};

QTEST_GUILESS_MAIN(tst_srvlsync)
#include "tst_srvlsync.moc"
