// The real main window's Bible view in a BibleSync group, inside the test's own network
// namespace: a speaker's sync moves it as a typed reference would and goes no further, the
// view's own moves go out as the active pane's verse, and a list waits as a choice.

#include "app/widgets/fsarovel.h"
#include "support/datafolder.h"
#include "support/netnamespace.h"
#include "support/widgets/controls.h"
#include "support/widgets/typetext.h"
#include "support/widgets/windowfixture.h"
#include "sync/synclink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace
{

// The leader's program: another session on this machine.
struct TLeader {
    // Personal mode lets this one link play both parts: it sends verses to the window and hears
    // the window's own moves.
    TSyncLink link{{{u"Xiphos"_s, u"4.2.1"_s, u"Linux"_s, u"leader"_s, u"목사"_s, u"BibleSync"_s},
                    TSyncMode::Personal,
                    true}};
    QList<TSyncEvent> navigations;

    // The listener captures this, so a TLeader has to stay where it was built; the tests keep it
    // as a local variable. Events of other kinds are ignored, which lets navigations.size() count
    // verse moves alone.
    TLeader()
    {
        link.Session().SetEventListener([this](const TSyncEvent& event) {
            if (event.kind == TSyncEventKind::Navigation)
                navigations.append(event);
        });
    }
};

struct TSyncWindow {
    TWindowFixture fixture;
    TfrmSarovel* w = nullptr;

    // Files and settings are put in place before the fixture starts the window. With on false the
    // 사용 setting is left unwritten rather than set to 0. The result is true only if the window
    // exists and F5 has brought it to ViewB.
    bool Start(bool on = true)
    {
        const QString dir = QFileInfo(fixture.SettingsPath()).absolutePath() + u'/';
        PlaceBundledFiles(dir, BundledFileNames(), TDataFolder::TMode::Link);
        // This version is behind the "KRV" that viewMoves_goOutAsTheActivePanesVerse expects in
        // the packet; the KJV is the second version.
        fixture.Write(u"성경보기"_s, u"번역판0"_s, u"개역한글판"_s);
        fixture.Write(u"성경보기"_s, u"번역판1"_s, u"영문KJV"_s);
        // The lookup looks up in the KJV alone.
        for (const QString& version : {u"바른성경"_s, u"바른국한문"_s})
            fixture.Write(u"성경절찾기"_s, version, u"0"_s);
        fixture.Write(u"성경절찾기"_s, u"영문KJV"_s, u"1"_s);
        if (on)
            fixture.Write(u"BibleSync"_s, u"사용"_s, u"1"_s);
        w = fixture.Start();
        if (!w)
            return false;
        w->resize(1000, 700);
        QTest::keyClick(w, Qt::Key_F5);
        return w->CurrentMode() == TMode::ViewB;
    }
    // The verse label of the line at the top of pane RE1 ("(요 3:16, ...").
    QString TopLine() const
    {
        // The position is in viewport coordinates, a few pixels inside the corner, so it finds the
        // line now scrolled to the top, not the first line of the text. Twelve characters are
        // enough to hold a label such as "(요 3:16,".
        QTextEdit* pane = Control<QTextEdit>(w, "RE1");
        return pane->cursorForPosition(QPoint(8, 8)).block().text().left(12);
    }
    QString Word() const { return Control<QLabel>(w, "sb1Sync")->text(); }
    // The leader joins after the window and leads it from its first beacon.
    bool FollowLeader(TLeader& leader)
    {
        // Open() gives an empty string on success. Waiting for the word to name 목사 means that a
        // verse sent after this returns true comes from a speaker the window already follows.
        return leader.link.Open().isEmpty() &&
               QTest::qWaitFor([&] { return Word() == u"BibleSync: 목사 따라감"_s; });
    }
};

} // namespace

class tst_syncview : public QObject
{
    Q_OBJECT
private slots:
    void init() { REQUIRE_PRIVATE_NETWORK(); }

    void followedSync_movesTheViewAndGoesNoFurther()
    {
        TSyncWindow view;
        QVERIFY(view.Start());
        QCOMPARE(view.Word(), u"BibleSync: 인도자 기다림"_s);
        TLeader leader;
        QVERIFY(view.FollowLeader(leader));
        QVERIFY(leader.link.Session().SendVerse(u"KJV"_s, u"John.3.16"_s, u"John 3:16"_s));
        // The sync arrives through the event loop, so the entry is polled; once it shows the
        // reference, the pane is checked directly.
        QTRY_COMPARE(Control<QLineEdit>(view.w, "edClause")->text(), u"요 3:16"_s);
        QVERIFY2(view.TopLine().contains(u"3:16"_s), qPrintable(view.TopLine()));
        // A verse echoed back to the leader would need time to arrive. Without this wait the empty
        // list below would prove nothing.
        QTest::qWait(300);
        QVERIFY(leader.navigations.isEmpty());
        QVERIFY(view.fixture.Messages.isEmpty());
    }

    void viewMoves_goOutAsTheActivePanesVerse()
    {
        // The leader hears the view's first beacon.
        TLeader leader;
        QCOMPARE(leader.link.Open(), QString());
        TSyncWindow view;
        QVERIFY(view.Start());
        // The view has to be known to the leader as a speaker before it moves, so that the typed
        // verse is not sent too early to be heard.
        QTRY_VERIFY(!leader.link.Session().Speakers().isEmpty());
        QLineEdit* entry = Control<QLineEdit>(view.w, "edClause");
        entry->clear();
        TypeText(entry, u"시 23:1"_s);
        QTest::keyClick(entry, Qt::Key_Return);
        // The exact count also catches a move sent twice, provided the second copy has arrived by
        // then.
        QTRY_COMPARE(leader.navigations.size(), 1);
        QCOMPARE(leader.navigations[0].packet.verse, u"Ps.23.1"_s);
        QCOMPARE(leader.navigations[0].packet.altVerse, u"시 23:1"_s);
        QCOMPARE(leader.navigations[0].packet.bibleAbbrev, u"KRV"_s);
        // The next chapter's key sends its first verse.
        QTest::keyClick(view.w, Qt::Key_F9);
        QTRY_COMPARE(leader.navigations.size(), 2);
        QCOMPARE(leader.navigations[1].packet.verse, u"Ps.24.1"_s);
    }

    void aListOfVerses_waitsAsAChoice()
    {
        TSyncWindow view;
        QVERIFY(view.Start());
        TLeader leader;
        QVERIFY(view.FollowLeader(leader));
        // Taken before the list is sent, so the later comparison shows that the list by itself
        // leaves the text where it was.
        const QString before = view.TopLine();
        leader.link.Session().SendVerse(u"KJV"_s, u"John.3.16;Rom.8.28"_s, {});
        QListWidget* choices = nullptr;
        // The list widget may not exist until the sync arrives, so each try looks it up again. The
        // two references joined by a semicolon become two rows: John 3:16 in row 0 and Romans 8:28
        // in row 1.
        QTRY_VERIFY((choices = view.w->findChild<QListWidget*>(u"lbSyncChoices"_s)) &&
                    choices->count() == 2);
        QCOMPARE(choices->item(1)->text(), u"롬 8:28"_s);
        QCOMPARE(view.TopLine(), before);
        choices->setCurrentRow(1);
        // Setting the current row from code does not emit itemClicked, so the signal is sent by
        // hand to stand for the user's click.
        emit choices->itemClicked(choices->item(1));
        QCOMPARE(Control<QLineEdit>(view.w, "edClause")->text(), u"롬 8:28"_s);
        QVERIFY(view.fixture.Messages.isEmpty());
    }

    void aListOfVerses_isLookedUpWhenTheLookupIsShown()
    {
        TSyncWindow view;
        QVERIFY(view.Start());
        TLeader leader;
        QVERIFY(view.FollowLeader(leader));
        // The lookup must be on show before the list arrives; in the Bible view the same list
        // would wait as a choice instead.
        QTest::keyClick(view.w, Qt::Key_F3);
        QCOMPARE(view.w->CurrentMode(), TMode::ClaS);
        leader.link.Session().SendVerse(u"KJV"_s, u"John.3.16;Rom.8.28"_s, {});
        QTextEdit* results = Control<QTextEdit>(view.w, "ClaSRE1");
        QTRY_VERIFY(results->toPlainText().contains(u"롬 8:28"_s));
        QVERIFY(results->toPlainText().contains(u"요 3:16"_s));
        // With the lookup on show the verses go straight into its results, and no BibleSync window
        // is opened for them.
        QVERIFY(!view.w->findChild<QWidget*>(u"frmBibleSync"_s));
        // A stranger's Bible name moves the view by the reference, without a word about it.
        leader.link.Session().SendVerse(u"Luther1912"_s, u"Rev.22.21"_s, {});
        QTRY_COMPARE(Control<QLineEdit>(view.w, "edClause")->text(), u"계 22:21"_s);
        QVERIFY(view.fixture.Messages.isEmpty());
    }

    void theWindow_switchesItOnAndPicksWhomToFollow()
    {
        TSyncWindow view;
        // Starts without the 사용 setting, so BibleSync has to be switched on through its window.
        QVERIFY(view.Start(false));
        QTest::keyClick(view.w, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget* window = view.w->findChild<QWidget*>(u"frmBibleSync"_s);
        QVERIFY(window);
        Control<QCheckBox>(window, "cbSyncOn")->click();
        // The click takes effect at once: the status word and both settings are checked without a
        // wait or a restart.
        QCOMPARE(view.Word(), u"BibleSync: 인도자 기다림"_s);
        QVERIFY(!Control<QLabel>(view.w, "sb1Sync")->isHidden());
        QCOMPARE(view.fixture.Read(u"BibleSync"_s, u"사용"_s), u"1"_s);
        QCOMPARE(view.fixture.Read(u"BibleSync"_s, u"이컴퓨터만"_s), u"1"_s);

        TLeader first;
        QCOMPARE(first.link.Open(), QString());
        // This second speaker differs in user and computer name, which is how its entry in the
        // list is told apart. It only sends, so it needs no listener.
        TSyncLinkOptions second = {
            {u"사로벨"_s, {}, {}, u"pc2"_s, u"전도사"_s, u"BibleSync"_s}, TSyncMode::Speaker, true};
        TSyncLink helper(second);
        QCOMPARE(helper.Open(), QString());
        QComboBox* follow = Control<QComboBox>(window, "cbSyncFollow");
        // Both speakers have been heard once the list has four entries. The status word still
        // names 목사 then, so a later speaker does not take over from the one already followed.
        QTRY_COMPARE(follow->count(), 4);
        QCOMPARE(view.Word(), u"BibleSync: 목사 따라감"_s);
        QCOMPARE(follow->itemText(3), u"전도사 (pc2, 사로벨)"_s);
        // Picking a speaker from the list is the user's choice for this session only.
        follow->setCurrentIndex(3);
        // As with the choices list, changing the index from code does not emit activated, so the
        // signal is sent by hand.
        emit follow->activated(3);
        QCOMPARE(view.Word(), u"BibleSync: 전도사 따라감"_s);
        // The stored setting keeps its value 처음 although another speaker is now followed.
        QCOMPARE(view.fixture.Read(u"BibleSync"_s, u"따르기"_s), u"처음"_s);
        // The two speakers send different verses so that the entry shows whose was taken. If the
        // view still followed only 목사, it would stop at Genesis 1:1 and the wait for 계 22:21 would
        // time out.
        first.link.Session().SendVerse(u"KJV"_s, u"Gen.1.1"_s, {});
        helper.Session().SendVerse(u"KJV"_s, u"Rev.22.21"_s, {});
        QTRY_COMPARE(Control<QLineEdit>(view.w, "edClause")->text(), u"계 22:21"_s);

        // The second click on the same box switches it off again, which hides the status word and
        // stores 0.
        Control<QCheckBox>(window, "cbSyncOn")->click();
        QVERIFY(Control<QLabel>(view.w, "sb1Sync")->isHidden());
        QCOMPARE(view.fixture.Read(u"BibleSync"_s, u"사용"_s), u"0"_s);
    }
};

QTEST_MAIN(tst_syncview)
#include "tst_syncview.moc"
