/*
 * Exercises a view session without any widgets. TFakeScreen answers the session's calls from lists
 * of verse lines and logs each load; TSessionFixture brings a session with three shown panes to a
 * known place and then clears what that setup recorded; Run turns a move named in a test table
 * into the matching session call. The tests compare what is left behind: loads, places, history,
 * messages and listener calls. Screen and session refer to each other, so the screen's session
 * pointer has to be set before a pane is focused.
 */
#include "store/catalogue.h"
#include "view/viewsession.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Every line of a pane is this many pixels high and shows one verse.
constexpr int LineHeight = 10;
// The length a fake chapter has unless a test lowers a pane's FVerses, which is how a verse comes
// to be missing from some panes only.
constexpr int VersesPerChapter = 30;

// "창 3": a place as a reader names it.
QString Named(const TViewPlace& place)
{
    // Books count from 0 and chapters from 1, so {0, 3} reads "창 3" and {42, 3} reads "요 3".
    return BookAbbreviation(place.FViewBook) + u' ' + QString::number(place.FViewChapter);
}

struct TFakePane {
    QList<TPaneLine> FLines;
    int FScroll = 0; // pixels above the top
    // Read only while a chapter loads: a new value has no effect on the lines already in FLines
    // until the pane loads again.
    int FVerses = VersesPerChapter;
};

// Panes as lists of verse lines scrolled by whole lines; focusing a pane enters it, as the
// window's focus does.
class TFakeScreen final : public TViewScreen
{
public:
    int ShownPaneCount() const override { return FShown; }

    // Logs the call before looking at the outcome, so a load that fails counts in FLoads too.
    // Panes are numbered from 0 here and from 1 in the log: pane 0 is "RE1".
    TPaneChapter LoadChapter(int k, const TViewPlace& place) override
    {
        FLoads.append(u"RE%1 "_s.arg(k + 1) + Named(place));
        TPaneChapter chapter;
        chapter.FOutcome = FOutcome;
        // With any other outcome the chapter keeps no lines and default fields, which is how a
        // missing file looks to the session.
        if (FOutcome == TPaneLoad::Loaded) {
            for (int verse = 1; verse <= FPanes[k].FVerses; ++verse)
                chapter.FLines.append({QString(), place.FViewChapter, verse});
            chapter.FFields = TViewLineFields{QString(), place.FViewChapter, FPanes[k].FVerses};
        }
        // Assigned for a failed load as well, which empties the pane, so that TopVerse no longer
        // finds the lines of the chapter shown before.
        FPanes[k].FLines = chapter.FLines;
        // A fresh chapter starts at its first line; tests that expect verse 1 at the top of a pane
        // nobody aligned rely on this.
        FPanes[k].FScroll = 0;
        return chapter;
    }
    // Calls back into the session, possibly while one of the session's own methods is still
    // running, and needs FSession to be set.
    void FocusPane(int k) override { FSession->EnterPane(k); }

    int ScrollValue(int k) const override { return FPanes[k].FScroll; }
    std::optional<TVerseAnchor> TopVerse(int k) const override
    {
        return ::TopVerse(FPanes[k].FLines, FPanes[k].FScroll / LineHeight);
    }
    // Measured from the top of the chapter, not of the visible part, so the current scroll plays
    // no role.
    int LineTop(int, int line) const override { return line * LineHeight; }
    // Puts the verse's line offset pixels below the pane's top. When the pane lacks the verse it
    // returns false and leaves the scroll as it was, so such a pane stays in place.
    bool AlignTo(int k, const TVerseAnchor& anchor, int offset) override
    {
        const int line = LineOfVerse(FPanes[k].FLines, anchor.FChapter, anchor.FVerse);
        if (line < 0)
            return false;
        FPanes[k].FScroll = LineTop(k, line) - offset;
        return true;
    }

    // The verse at the top of pane k.
    int TopVerseNumber(int k) const { return TopVerse(k) ? TopVerse(k)->FVerse : 0; }
    // Stands in for the user's scrolling: verse 12 becomes 110 pixels. The session is not told, so
    // a test has to call SyncLinkedPanes itself when the other panes should follow.
    void ScrollToVerse(int k, int verse) { FPanes[k].FScroll = (verse - 1) * LineHeight; }

    // Not owned; whoever builds the screen sets it once the session exists.
    TViewSession* FSession = nullptr;
    int FShown = 3;
    // Applies to the loads of all panes from the moment it is set.
    TPaneLoad FOutcome = TPaneLoad::Loaded;
    std::array<TFakePane, MaxViewPanes> FPanes;
    // One entry per load in call order, such as "RE2 수 3", so comparing the list checks the panes,
    // their order and their places at once.
    QStringList FLoads;
};

// Three panes entered at 창 3; unlinked, RE2 and RE3 have 수 2 and 삼상 4 of their own.
class TSessionFixture final
{
public:
    explicit TSessionFixture(bool linked, const TViewPlace& start = {0, 3})
    {
        // Has to come before the restore, because FocusPane goes through this pointer.
        FScreen.FSession = &FSession;
        FSession.SetPlaceListener([this] { ++FPlaceChanges; });
        FSession.Restore(start, linked);
        // One place for each possible pane, though only the first three are shown. When linked,
        // the panes take start and the places of RE2 and RE3 go unused.
        FSession.LoadRestoredPanes({start, OwnOfRE2, OwnOfRE3, start, start, start, start, start});
        // Forgets the loads and place changes of the restore, so that a test sees only those of
        // its own moves.
        FScreen.FLoads.clear();
        FPlaceChanges = 0;
    }
    // The screen points at this object's session and the lambdas hold this, so a copy would go on
    // working with the members of the object it was made from.
    Q_DISABLE_COPY_MOVE(TSessionFixture)

    static constexpr TViewPlace OwnOfRE2{5, 2};
    static constexpr TViewPlace OwnOfRE3{8, 4};

    // The order of these members matters: the session is constructed with a reference to the
    // screen and a lambda that fills FMessages, so both stand before it and outlive it.
    TFakeScreen FScreen;
    QStringList FMessages;
    TViewSession FSession{FScreen, [this](const QString& message) { FMessages.append(message); }};
    int FPlaceChanges = 0;
};

// The moves the view's controls give the session.
enum class TMove { NextChapter, PriorChapter, PriorBook, NextBook, PickBook, PickChapter, Typed };

// Makes the one session call that belongs to the move. The picks use fixed targets, so the tables
// can state the resulting place; the steps depend on where the session stands.
void Run(TViewSession& session, TMove move)
{
    switch (move) {
    case TMove::NextChapter:
        return session.Step(TViewBStep::ChapNext);
    case TMove::PriorChapter:
        return session.Step(TViewBStep::ChapPrior);
    case TMove::PriorBook:
        return session.Step(TViewBStep::BookPrior);
    case TMove::NextBook:
        return session.Step(TViewBStep::BookNext);
    case TMove::PickBook:
        // Counted from 0, book 39 is 마.
        return session.GoToBook(39);
    case TMove::PickChapter:
        return session.GoToChapter(2);
    case TMove::Typed:
        // The outcome is dropped here; refusedReferenceLeavesTheView checks what EnterReference
        // returns.
        session.EnterReference(u"요 3:16"_s);
        return;
    }
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the type. The macro specializes a Qt template and so has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TMove)
Q_DECLARE_METATYPE(TViewPlace)

class tst_viewsession : public QObject
{
    Q_OBJECT
private slots:
    void restoredPanes_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QStringList>("loads");
        QTest::addColumn<QString>("hiddenPlace");
        QTest::newRow("linked panes all show the stored place")
            << true << QStringList{u"RE1 창 3"_s, u"RE2 창 3"_s, u"RE3 창 3"_s} << u"출 1"_s;
        QTest::newRow("unlinked panes show their own places")
            << false << QStringList{u"RE1 창 3"_s, u"RE2 수 2"_s, u"RE3 삼상 4"_s} << u"출 1"_s;
    }
    void restoredPanes()
    {
        QFETCH(bool, linked);
        QFETCH(QStringList, loads);
        QFETCH(QString, hiddenPlace);
        // Put together by hand because TSessionFixture clears the loads of its restore, and those
        // loads are what is compared here.
        TFakeScreen screen;
        TViewSession session(screen, [](const QString&) {});
        screen.FSession = &session;
        session.Restore({0, 3}, linked);
        // Pane 3 is offered book 9, chapter 9 but lies beyond the three shown, so its place has to
        // stay at 출 1 whether the panes are linked or not.
        session.LoadRestoredPanes({TViewPlace{0, 3}, TSessionFixture::OwnOfRE2,
                                   TSessionFixture::OwnOfRE3, TViewPlace{9, 9}});
        QCOMPARE(screen.FLoads, loads);
        QCOMPARE(Named(session.Place()), u"창 3"_s);
        QCOMPARE(session.ActivePane(), 0);
        // A pane not shown keeps no place of its own until it shows one.
        QCOMPARE(Named(session.PanePlace(3)), hiddenPlace);
    }

    void movesFollowTheLinkRule_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("active");
        QTest::addColumn<TMove>("move");
        QTest::addColumn<QStringList>("loads");
        QTest::addColumn<QString>("place");
        const QStringList allAt창4{u"RE1 창 4"_s, u"RE2 창 4"_s, u"RE3 창 4"_s};
        QTest::newRow("linked: every shown pane moves")
            << true << 1 << TMove::NextChapter << allAt창4 << u"창 4"_s;
        QTest::newRow("linked: a picked book loads every pane")
            << true << 2 << TMove::PickBook
            << QStringList{u"RE1 마 1"_s, u"RE2 마 1"_s, u"RE3 마 1"_s} << u"마 1"_s;
        QTest::newRow("linked: a typed reference loads every pane")
            << true << 0 << TMove::Typed << QStringList{u"RE1 요 3"_s, u"RE2 요 3"_s, u"RE3 요 3"_s}
            << u"요 3"_s;
        // RE2 stands at 수 2 while the restored view is at 창 3; the step has to give 수 3 and not 창
        // 4.
        QTest::newRow("unlinked: the active pane steps from its own place")
            << false << 1 << TMove::NextChapter << QStringList{u"RE2 수 3"_s} << u"수 3"_s;
        QTest::newRow("unlinked: a picked chapter of the active pane's book")
            << false << 2 << TMove::PickChapter << QStringList{u"RE3 삼상 2"_s} << u"삼상 2"_s;
        // A step back by a book goes to the last chapter of the one before: from 수, book 5, to 신,
        // book 4, at chapter 34.
        QTest::newRow("unlinked: the previous book of the active pane")
            << false << 1 << TMove::PriorBook << QStringList{u"RE2 신 34"_s} << u"신 34"_s;
        QTest::newRow("unlinked: a typed reference loads the active pane")
            << false << 0 << TMove::Typed << QStringList{u"RE1 요 3"_s} << u"요 3"_s;
    }
    void movesFollowTheLinkRule()
    {
        QFETCH(bool, linked);
        QFETCH(int, active);
        QFETCH(TMove, move);
        QFETCH(QStringList, loads);
        QFETCH(QString, place);
        TSessionFixture f(linked);
        // Entering a pane loads nothing, as activePaneChange checks, so FLoads holds the loads of
        // the move alone. Unlinked, it also makes the pane's own place the starting point.
        f.FSession.EnterPane(active);
        Run(f.FSession, move);
        QCOMPARE(f.FScreen.FLoads, loads);
        QCOMPARE(Named(f.FSession.Place()), place);
        // FocusPane enters a pane, so a move that focuses others on its way still has to end on
        // the one it began with.
        QCOMPARE(f.FSession.ActivePane(), active);
        QCOMPARE(Named(f.FSession.PanePlace(active)), place);
        // Unlinked, the other panes keep their own places.
        if (!linked && active != 1)
            QCOMPARE(f.FSession.PanePlace(1), TSessionFixture::OwnOfRE2);
    }

    void activePaneChange_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("takesPanePlace");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("placeChanges");
        QTest::newRow("linked: the view keeps its place") << true << false << u"창 3"_s << 0;
        QTest::newRow("unlinked: the view takes the pane's place")
            << false << true << u"수 2"_s << 1;
    }
    void activePaneChange()
    {
        QFETCH(bool, linked);
        QFETCH(bool, takesPanePlace);
        QFETCH(QString, place);
        QFETCH(int, placeChanges);
        TSessionFixture f(linked);
        // The return value tells whether the view took over the pane's place, which happens only
        // when the panes are unlinked.
        QCOMPARE(f.FSession.EnterPane(1), takesPanePlace);
        QCOMPARE(f.FSession.ActivePane(), 1);
        QCOMPARE(Named(f.FSession.Place()), place);
        QCOMPARE(f.FPlaceChanges, placeChanges);
        // The pane already shows its chapter, so a change of the active pane needs no load.
        QVERIFY(f.FScreen.FLoads.isEmpty());
    }

    // Each move records the place it leaves: the verse at the top of RE1 in the book the
    // view last showed.
    void departures_data()
    {
        QTest::addColumn<TViewPlace>("start");
        QTest::addColumn<TMove>("move");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QString>("place");
        QTest::newRow("next chapter")
            << TViewPlace{0, 3} << TMove::NextChapter << QStringList{u"창 3:5"_s} << u"창 4"_s;
        QTest::newRow("previous chapter from 출 1 to 창 50")
            << TViewPlace{1, 1} << TMove::PriorChapter << QStringList{u"출 1:5"_s} << u"창 50"_s;
        // Book steps wrap round: back from book 0 leads to the last chapter of book 65, and
        // forward from book 65 to chapter 1 of book 0.
        QTest::newRow("previous book from 창 to 계 22")
            << TViewPlace{0, 3} << TMove::PriorBook << QStringList{u"창 3:5"_s} << u"계 22"_s;
        QTest::newRow("next book from 계 to 창 1")
            << TViewPlace{65, 22} << TMove::NextBook << QStringList{u"계 22:5"_s} << u"창 1"_s;
        // 창 has 50 chapters. The step leaves 창 50:5 and then also 출 1:1, the same double
        // navigation that placeListener counts.
        QTest::newRow("next chapter past a book's last also records the new book's start")
            << TViewPlace{0, 50} << TMove::NextChapter << QStringList{u"창 50:5"_s, u"출 1:1"_s}
            << u"출 1"_s;
        QTest::newRow("previous chapter from 창 1 to 계 22")
            << TViewPlace{0, 1} << TMove::PriorChapter << QStringList{u"창 1:5"_s} << u"계 22"_s;
        QTest::newRow("picked book")
            << TViewPlace{0, 3} << TMove::PickBook << QStringList{u"창 3:5"_s} << u"마 1"_s;
        QTest::newRow("picked chapter")
            << TViewPlace{0, 3} << TMove::PickChapter << QStringList{u"창 3:5"_s} << u"창 2"_s;
        QTest::newRow("typed reference")
            << TViewPlace{0, 3} << TMove::Typed << QStringList{u"창 3:5"_s} << u"요 3"_s;
    }
    void departures()
    {
        QFETCH(TViewPlace, start);
        QFETCH(TMove, move);
        QFETCH(QStringList, history);
        QFETCH(QString, place);
        TSessionFixture f(true, start);
        // Scrolls RE1 to 40 pixels, which is where the ":5" of the first history entry comes from.
        f.FScreen.ScrollToVerse(0, 5);
        Run(f.FSession, move);
        QCOMPARE(f.FSession.History().Items(), history);
        QCOMPARE(Named(f.FSession.Place()), place);
    }

    void departureWithAnotherPaneActive()
    {
        // Unlinked, the active pane's book stands in the captions while RE1 still shows its
        // own chapter: the departure takes the one from the other.
        TSessionFixture f(false);
        f.FScreen.ScrollToVerse(0, 5);
        f.FSession.EnterPane(1);
        f.FSession.Step(TViewBStep::ChapNext);
        // 수 is the book of the active RE2, whereas 3:5 is the chapter and top verse of RE1, which
        // still shows 창 3. The entry thus joins two panes and names a place neither of them
        // showed.
        QCOMPARE(f.FSession.History().Items(), QStringList{u"수 3:5"_s});
    }

    void departureFromAPaneWithoutVerses()
    {
        // A missing file shows no verse and leaves the captions, so the next departure is
        // chapter and verse 0 of the book shown before.
        TSessionFixture f(true);
        f.FScreen.FOutcome = TPaneLoad::MissingFile;
        // This departure still finds 창 3 loaded and records 창 3:1. The load then fails and empties
        // RE1, so the next move finds neither chapter nor verse and records 창 0:0.
        f.FSession.GoToBook(1);
        f.FSession.GoToBook(2);
        QCOMPARE(f.FSession.History().Items(), (QStringList{u"창 3:1"_s, u"창 0:0"_s}));
    }

    void historyStepsRecordOnlyTheirFirstDeparture()
    {
        // A history step navigates by its entry's text, as the window puts it into edClause.
        TSessionFixture f(true);
        f.FSession.EnterReference(u"출 3:1"_s);
        f.FSession.EnterReference(u"레 5:1"_s);
        QCOMPARE(f.FSession.History().Items(), (QStringList{u"창 3:1"_s, u"출 3:1"_s}));
        // Back has to find an earlier entry, as its result is dereferenced unchecked. This first
        // step back adds 레 5:1, the place it leaves; the second one leaves 출 3 without adding
        // anything.
        f.FSession.EnterReference(*f.FSession.History().Back());
        QCOMPARE(Named(f.FSession.Place()), u"출 3"_s);
        f.FSession.EnterReference(*f.FSession.History().Back());
        QCOMPARE(Named(f.FSession.Place()), u"창 3"_s);
        QCOMPARE(f.FSession.History().Items(),
                 (QStringList{u"창 3:1"_s, u"출 3:1"_s, u"레 5:1"_s}));
        // The next normal move records again, moving the equal entry to the end.
        f.FSession.Step(TViewBStep::ChapNext);
        QCOMPARE(f.FSession.History().Items(),
                 (QStringList{u"출 3:1"_s, u"레 5:1"_s, u"창 3:1"_s}));
    }

    void refusedReferenceLeavesTheView_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<TViewEntry>("outcome");
        // Blanks alone count as empty input.
        QTest::newRow("empty") << u"  "_s << TViewEntry::Empty;
        QTest::newRow("a range") << u"창 3:1-5"_s << TViewEntry::BadForm;
        QTest::newRow("an unknown book") << u"Gen 3:1"_s << TViewEntry::UnknownBook;
        // 창 ends at chapter 50, so 51 is the first number refused.
        QTest::newRow("chapter beyond the book") << u"창 51"_s << TViewEntry::ChapterOutOfRange;
    }
    void refusedReferenceLeavesTheView()
    {
        QFETCH(QString, typed);
        QFETCH(TViewEntry, outcome);
        TSessionFixture f(true);
        QCOMPARE(f.FSession.EnterReference(typed), outcome);
        // Each refusal gives exactly one message, whatever its kind, and leaves places, loads,
        // history and the listener untouched.
        QCOMPARE(f.FMessages.size(), 1);
        QCOMPARE(Named(f.FSession.Place()), u"창 3"_s);
        QVERIFY(f.FScreen.FLoads.isEmpty());
        QVERIFY(f.FSession.History().Items().isEmpty());
        QCOMPARE(f.FPlaceChanges, 0);
    }

    void verseComesToTheTop_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("versesOfOthers");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("linked: every pane")
            << true << 30 << QList<int>{16, 16, 16} << QStringList{};
        QTest::newRow("linked: panes lacking the verse stay, with one message")
            << true << 10 << QList<int>{16, 1, 1} << QStringList{VerseMissingMessage()};
        // The other two panes lack verse 16 here as well, but no message may appear, because
        // unlinked panes take no part in the navigation.
        QTest::newRow("unlinked: only the active pane, the others are not asked")
            << false << 10 << QList<int>{16, 1, 1} << QStringList{};
    }
    void verseComesToTheTop()
    {
        QFETCH(bool, linked);
        QFETCH(int, versesOfOthers);
        QFETCH(QList<int>, tops);
        QFETCH(QStringList, messages);
        TSessionFixture f(linked);
        // The fixture has already loaded 30 verses into these panes. The new count shows only if
        // NavigateTo loads the chapter again although the place stays 창 3.
        f.FScreen.FPanes[1].FVerses = versesOfOthers;
        f.FScreen.FPanes[2].FVerses = versesOfOthers;
        f.FSession.NavigateTo({0, 3}, 16);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(f.FScreen.TopVerseNumber(k), tops[k]);
        QCOMPARE(f.FMessages, messages);
        // The session keeps the verse it was asked for, even when some panes could not show it.
        QCOMPARE(f.FSession.Verse(), 16);
    }

    void linkedPanesFollowTheActiveOne_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("active");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<int>("verse");
        QTest::newRow("linked: the others come to its verse")
            << true << 1 << QList<int>{12, 12, 12} << 12;
        QTest::newRow("linked: RE1 leads as well") << true << 0 << QList<int>{12, 12, 12} << 12;
        // The active pane stays where it was scrolled, and the session's verse remains 1, because
        // syncing does nothing for unlinked panes.
        QTest::newRow("unlinked: nobody follows") << false << 1 << QList<int>{1, 12, 1} << 1;
    }
    void linkedPanesFollowTheActiveOne()
    {
        QFETCH(bool, linked);
        QFETCH(int, active);
        QFETCH(QList<int>, tops);
        QFETCH(int, verse);
        TSessionFixture f(linked);
        f.FSession.EnterPane(active);
        // Entering RE2 unlinked already counts as a place change, so the counter starts again
        // before the scroll.
        f.FPlaceChanges = 0;
        f.FScreen.ScrollToVerse(active, 12);
        f.FSession.SyncLinkedPanes();
        for (int k = 0; k < 3; ++k)
            QCOMPARE(f.FScreen.TopVerseNumber(k), tops[k]);
        QCOMPARE(f.FSession.Verse(), verse);
        // Linked, the new verse alone counts as one change of place, though book and chapter stay
        // the same.
        QCOMPARE(f.FPlaceChanges, linked ? 1 : 0);
    }

    void followingWaitsForTheActivePaneToScroll()
    {
        TSessionFixture f(true);
        f.FScreen.ScrollToVerse(0, 12);
        f.FSession.SyncLinkedPanes();
        // Another pane moved on its own: while the leader stays, nothing is aligned anew.
        f.FScreen.ScrollToVerse(1, 20);
        f.FSession.SyncLinkedPanes();
        QCOMPARE(f.FScreen.TopVerseNumber(1), 20);
        // Now the leader moves from 12 to 13, and RE2 is brought back from 20 to join it.
        f.FScreen.ScrollToVerse(0, 13);
        f.FSession.SyncLinkedPanes();
        QCOMPARE(f.FScreen.TopVerseNumber(1), 13);
        QCOMPARE(f.FSession.Verse(), 13);
    }

    void placeListener_data()
    {
        QTest::addColumn<TMove>("move");
        QTest::addColumn<int>("changes");
        QTest::newRow("one navigation") << TMove::Typed << 1;
        QTest::newRow("a step past a book's last navigates twice") << TMove::NextChapter << 2;
    }
    void placeListener()
    {
        QFETCH(TMove, move);
        QFETCH(int, changes);
        // Starting at the last chapter of 창 makes the single NextChapter step cross into 출.
        TSessionFixture f(true, {0, 50});
        Run(f.FSession, move);
        QCOMPARE(f.FPlaceChanges, changes);
    }

    // What goes out to a BibleSync group: one verse for each of the user's moves.
    void navigationListener_data()
    {
        QTest::addColumn<TMove>("move");
        QTest::addColumn<QString>("told");
        QTest::newRow("typed reference") << TMove::Typed << u"요 3:16"_s;
        // The place listener hears this step twice, this one only once, with the final place.
        QTest::newRow("a step past a book's last, once") << TMove::NextChapter << u"출 1:1"_s;
        QTest::newRow("previous book, wrapping") << TMove::PriorBook << u"계 22:1"_s;
        QTest::newRow("book picker") << TMove::PickBook << u"마 1:1"_s;
        QTest::newRow("chapter picker") << TMove::PickChapter << u"창 2:1"_s;
    }
    void navigationListener()
    {
        QFETCH(TMove, move);
        QFETCH(QString, told);
        TSessionFixture f(true, {0, 50});
        QStringList navigations;
        // Set after the fixture's restore, so the list starts with the user's move. The verse is 1
        // unless the move names another.
        f.FSession.SetNavigationListener([&](const TViewPlace& place, int verse) {
            navigations.append(Named(place) + u':' + QString::number(verse));
        });
        Run(f.FSession, move);
        QCOMPARE(navigations, QStringList{told});
        // Scrolling the panes is no navigation.
        f.FScreen.ScrollToVerse(0, 12);
        f.FSession.SyncLinkedPanes();
        QCOMPARE(navigations.size(), 1);
    }

    void navigationFromElsewhere_tellsItsOwnSink()
    {
        TSessionFixture f(true);
        f.FScreen.FPanes[1].FVerses = 10;
        QStringList quiet;
        // A sink given with the call receives its messages in place of the session's own. It holds
        // for that call only: the same navigation without it reports to FMessages again. RE2 with
        // its 10 verses lacks verse 16 and causes the message.
        f.FSession.NavigateTo({42, 3}, 16, [&](const QString& m) { quiet.append(m); });
        QCOMPARE(quiet, QStringList{VerseMissingMessage()});
        QVERIFY(f.FMessages.isEmpty());
        f.FSession.NavigateTo({42, 3}, 16);
        QCOMPARE(f.FMessages, QStringList{VerseMissingMessage()});
    }
};

QTEST_GUILESS_MAIN(tst_viewsession)
#include "tst_viewsession.moc"
