/*
 * Checks the list of visited places behind the view's back and forward steps. TViewWalk plays the
 * window: it records the place being left, then moves, and a history step navigates to the entry
 * it was given. The history has to tell such a step from an ordinary navigation, or each step back
 * would move entries to the end of the list. Two free functions are checked as well: one writes a
 * place as an entry, the other takes a reference out of selected text.
 */
#include "view/viewhistory.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

const QString A = u"창 1:1"_s;
const QString B = u"출 3:14"_s;
const QString C = u"요 3:16"_s;

// The view's navigations as the window runs them: each records the place it leaves, and a
// history step that shows an entry navigates to it.
class TViewWalk final
{
public:
    explicit TViewWalk(QString start) : FAt(std::move(start)) {}

    // The departure is recorded before FAt changes, since the history stores the place left. A new
    // place is therefore not in the list until the view leaves it.
    void Navigate(const QString& to)
    {
        FHistory.RecordViewDeparture(FAt);
        FAt = to;
    }
    // What a history step showed; empty when it showed nothing.
    QString Show(const std::optional<QString>& entry)
    {
        // Without an entry there is no navigation, so no departure is recorded and FAt stays.
        if (!entry)
            return QString();
        Navigate(*entry);
        return *entry;
    }
    QString Back() { return Show(FHistory.Back()); }
    QString Forward() { return Show(FHistory.Forward()); }
    QString Click(int row) { return Show(FHistory.ListClick(row)); }

    TViewHistory FHistory;
    QString FAt;
};

} // namespace

class tst_viewhistory : public QObject
{
    Q_OBJECT
private slots:
    void emptyHistoryShowsNothing()
    {
        TViewHistory history;
        QCOMPARE(history.Index(), -1);
        QVERIFY(!history.Back());
        QVERIFY(!history.Forward());
        QVERIFY(!history.ListClick(0));
        // Steps that showed nothing must not leave the mark of a history move behind.
        QVERIFY(!history.IsHistoryMove());
    }

    void backAndForwardThroughABC()
    {
        TViewWalk walk(A);
        walk.Navigate(B);
        walk.Navigate(C);
        QCOMPARE(walk.FHistory.Items(), (QStringList{A, B}));
        // At C the list is A, B, so back shows B, and leaving C appends it. The later steps only
        // move the position; forward at the last entry shows C again.
        QCOMPARE(walk.Back(), B);
        QCOMPARE(walk.FHistory.Items(), (QStringList{A, B, C}));
        QCOMPARE(walk.Back(), A);
        QCOMPARE(walk.Forward(), B);
        QCOMPARE(walk.Forward(), C);
        QCOMPARE(walk.Forward(), C);
        QCOMPARE(walk.FHistory.Items(), (QStringList{A, B, C}));
    }

    void backStopsAtTheFirstEntry()
    {
        TViewWalk walk(A);
        walk.Navigate(B);
        walk.Navigate(C);
        walk.Back();
        walk.Back();
        // At the first entry, back shows that entry again instead of nothing.
        QCOMPARE(walk.Back(), A);
        QCOMPARE(walk.FHistory.Index(), 0);
    }

    void forwardRightAfterANavigationShowsNothing()
    {
        TViewWalk walk(A);
        walk.Navigate(B);
        walk.Navigate(C);
        // The last entry is B, the place just left, so nothing lies ahead. The position must not
        // move, as back still has to show B.
        QCOMPARE(walk.Forward(), QString());
        QCOMPARE(walk.FAt, C);
        QCOMPARE(walk.Back(), B);
        QCOMPARE(walk.FHistory.Items(), (QStringList{A, B, C}));
    }

    // A forward that showed nothing went nowhere: the place left next is not lost.
    void navigationAfterAnEmptyForwardIsRecorded()
    {
        TViewWalk walk(A);
        walk.Navigate(B);
        walk.Navigate(C);
        walk.Forward();
        QVERIFY(!walk.FHistory.IsHistoryMove());
        walk.Navigate(u"레 1:1"_s);
        QCOMPARE(walk.FHistory.Items(), (QStringList{A, B, C}));
        walk.Forward();
        walk.Forward();
        walk.Navigate(u"민 1:1"_s);
        QCOMPARE(walk.FHistory.Items(), (QStringList{A, B, C, u"레 1:1"_s}));
        QCOMPARE(walk.Back(), u"레 1:1"_s);
    }

    // An entry occurs only once. Leaving A and B gives A, B; leaving A again takes it out of the
    // front and appends it, giving B, A with the index on the last.
    void leavingAPlaceAgainMovesItsEntryToTheEnd()
    {
        TViewWalk walk(A);
        walk.Navigate(B);
        walk.Navigate(A);
        walk.Navigate(C);
        QCOMPARE(walk.FHistory.Items(), (QStringList{B, A}));
        QCOMPARE(walk.FHistory.Index(), 1);
    }

    void listShowsTheChosenEntryButNotOnArrowKeys()
    {
        TViewWalk walk(A);
        walk.Navigate(B);
        walk.Navigate(C);
        walk.FHistory.ListArrowKey();
        // The arrow key suppresses one click only: the same row shows A the next time.
        QCOMPARE(walk.Click(0), QString());
        QCOMPARE(walk.FAt, C);
        QCOMPARE(walk.Click(0), A);
        QCOMPARE(walk.FHistory.Index(), 0);
        // The first step after a normal navigation appended the place it left.
        QCOMPARE(walk.FHistory.Items(), (QStringList{A, B, C}));
        QCOMPARE(walk.Forward(), B);
        // The list has rows 0 to 2, so row 5 shows nothing.
        QCOMPARE(walk.Click(5), QString());
    }

    // The book counts from zero. Chapter and verse are written as given, even 0:0.
    void departureEntries()
    {
        QCOMPARE(DepartureEntry(0, 1, 1), u"창 1:1"_s);
        QCOMPARE(DepartureEntry(18, 119, 176), u"시 119:176"_s);
        QCOMPARE(DepartureEntry(8, 0, 0), u"삼상 0:0"_s);
    }

    void cleanPassedReference_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("reference");
        // What follows "(" is cut at the comma, so the label and the verse text fall away and 창
        // 1:1 remains.
        QTest::newRow("citation first with a label")
            << u"(창 1:1, 개역) 『태초에 하나님이』"_s << u"("_s << u")"_s << u"창 1:1"_s;
        QTest::newRow("citation after the text")
            << u"『태초에 하나님이』(창 1:1, 개역)"_s << u"("_s << u")"_s << u"창 1:1"_s;
        QTest::newRow("citation without a label")
            << u"(잠 2:13) 『이 무리는』"_s << u"("_s << u")"_s << u"잠 2:13"_s;
        QTest::newRow("other brackets")
            << u"[요 3:16, KJV] For God"_s << u"["_s << u"]"_s << u"요 3:16"_s;
        QTest::newRow("no brackets: the part before a comma, trimmed")
            << u"  창 1:1, 개역 태초에"_s << QString() << QString() << u"창 1:1"_s;
        QTest::newRow("a bare reference") << u" 창 3:16 "_s << u"("_s << u")"_s << u"창 3:16"_s;
        // No comma or closing bracket ends this text, so only the limit does: 60 characters become
        // 50.
        QTest::newRow("at most 50 characters after the opening bracket")
            << u"("_s + QString(60, u'가') << u"("_s << u")"_s << QString(50, u'가');
        // Taken as a bracket, the blank after 창 would start the cut there and lose the book name.
        QTest::newRow("a blank bracket counts as none")
            << u"창 1:1 (개역)"_s << u" "_s << u" "_s << u"창 1:1 (개역)"_s;
    }
    void cleanPassedReference()
    {
        QFETCH(QString, selected);
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(QString, reference);
        QCOMPARE(CleanPassedReference(selected, open, close), reference);
    }
};

QTEST_APPLESS_MAIN(tst_viewhistory)
#include "tst_viewhistory.moc"
