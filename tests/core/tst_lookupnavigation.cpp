/*
 * Checks stepping through the Bible by verse, chapter and book, and the list of past lookups
 * behind the back and forward moves. The step rows go from reference to position and back: At()
 * parses the text, SteppedPosition() moves it and PositionReference() writes the result, so a
 * fault in any of the three fails a row. The history tests drive one TClaSHistory in the order a
 * lookup does: a move or click, then AddFound(), then EndLookup(). Slots ending in _data fill the
 * table that Qt Test feeds, row by row, to the slot of the same name.
 */
#include "lookup/lookupnavigation.h"
#include "lookup/referenceparser.h"
#include "store/catalogue.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Returns the position parsing leaves behind; the parsed reference itself is dropped.
TClaSPosition At(const QString& reference)
{
    TReference ref;
    TClaSPosition position{NoPosition, 0, 0};
    // QFAIL leaves only the lambda, so a parser message fails the row while At() still returns a
    // position.
    if (!reference.isEmpty())
        ParseReference(reference, ref, position,
                       [](const QString& text) { QFAIL(qPrintable(text)); });
    return position;
}

} // namespace

// The test table stores the step column by its meta-type, which addColumn and QFETCH look up.
Q_DECLARE_METATYPE(TClaSStep)

class tst_lookupnavigation : public QObject
{
    Q_OBJECT
private slots:
    // from: a reference whose end is the position; empty for no position (book −1).
    void step_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<TClaSStep>("step");
        QTest::addColumn<QString>("to");
        using S = TClaSStep;
        // 창 1 ends at verse 31, so the step carries into the next chapter.
        QTest::newRow("next verse 창 1:31") << u"창 1:31"_s << S::VerseNext << u"창 2:1"_s;
        QTest::newRow("next verse at a book's end") << u"창 50:26"_s << S::VerseNext << u"출 1:1"_s;
        QTest::newRow("next verse wraps at 계 22:21")
            << u"계 22:21"_s << S::VerseNext << u"창 1:1"_s;
        QTest::newRow("previous verse 창 2:1") << u"창 2:1"_s << S::VersePrior << u"창 1:31"_s;
        QTest::newRow("previous verse at a book's start")
            << u"출 1:1"_s << S::VersePrior << u"창 50:26"_s;
        QTest::newRow("previous verse wraps at 창 1:1")
            << u"창 1:1"_s << S::VersePrior << u"계 22:21"_s;
        // Backward chapter and book steps drop the verse they start from and land on the last
        // verse of the target; forward ones land on verse 1.
        QTest::newRow("previous chapter lands on its last verse")
            << u"창 2:5"_s << S::ChapPrior << u"창 1:31"_s;
        QTest::newRow("previous chapter wraps at 창 1")
            << u"창 1:5"_s << S::ChapPrior << u"계 22:21"_s;
        QTest::newRow("previous chapter into the previous book")
            << u"출 1:9"_s << S::ChapPrior << u"창 50:26"_s;
        QTest::newRow("next chapter") << u"창 1:5"_s << S::ChapNext << u"창 2:1"_s;
        QTest::newRow("next chapter into the next book")
            << u"창 50:3"_s << S::ChapNext << u"출 1:1"_s;
        QTest::newRow("next chapter wraps at 계 22") << u"계 22:3"_s << S::ChapNext << u"창 1:1"_s;
        QTest::newRow("previous book lands on its last verse")
            << u"출 3:1"_s << S::BookPrior << u"창 50:26"_s;
        QTest::newRow("previous book wraps at 창") << u"창 3:1"_s << S::BookPrior << u"계 22:21"_s;
        QTest::newRow("next book") << u"창 3:1"_s << S::BookNext << u"출 1:1"_s;
        QTest::newRow("next book wraps at 계") << u"계 3:1"_s << S::BookNext << u"창 1:1"_s;
        QTest::newRow("one-chapter book 옵") << u"옵 1:21"_s << S::VerseNext << u"욘 1:1"_s;
        // A whole chapter leaves the position on its verse 1, hence 23:2 and not 24:1.
        QTest::newRow("after 시 23 the next verse is 23:2")
            << u"시 23"_s << S::VerseNext << u"시 23:2"_s;
        QTest::newRow("after 창 12:1-5 the next verse is 12:6")
            << u"창 12:1-5"_s << S::VerseNext << u"창 12:6"_s;
        QTest::newRow("after 창 5-7 the next verse is 7:2")
            << u"창 5-7"_s << S::VerseNext << u"창 7:2"_s;
        // The item written last sets the position, not the highest verse: 12:3,1 ends on 12:1, so
        // the next is 12:2.
        QTest::newRow("after 창 12:3,1 the next verse is 12:2")
            << u"창 12:3,1"_s << S::VerseNext << u"창 12:2"_s;
        // Without a position the unit makes no difference: backward steps give the last verse of
        // all, forward steps the first.
        QTest::newRow("no position: previous book") << QString() << S::BookPrior << u"계 22:21"_s;
        QTest::newRow("no position: previous chapter")
            << QString() << S::ChapPrior << u"계 22:21"_s;
        QTest::newRow("no position: previous verse") << QString() << S::VersePrior << u"계 22:21"_s;
        QTest::newRow("no position: next verse") << QString() << S::VerseNext << u"창 1:1"_s;
        QTest::newRow("no position: next chapter") << QString() << S::ChapNext << u"창 1:1"_s;
        QTest::newRow("no position: next book") << QString() << S::BookNext << u"창 1:1"_s;
        // positions of references that found nothing
        QTest::newRow("창 99:1, next verse leaves the book")
            << u"창 99:1"_s << S::VerseNext << u"출 1:1"_s;
        QTest::newRow("창 99:1, previous verse is the book's last")
            << u"창 99:1"_s << S::VersePrior << u"창 50:26"_s;
        // An out-of-range chapter is pulled back to the real end of the book, not counted down to
        // 199.
        QTest::newRow("창 200:1, previous chapter is the book's last")
            << u"창 200:1"_s << S::ChapPrior << u"창 50:26"_s;
        QTest::newRow("창 0:1, next chapter is the first")
            << u"창 0:1"_s << S::ChapNext << u"창 1:1"_s;
        QTest::newRow("창 0:1, next verse is 창 1:1") << u"창 0:1"_s << S::VerseNext << u"창 1:1"_s;
        // Chapter 0 lies before the first verse of the first book, so going back wraps to the end.
        QTest::newRow("창 0:1, previous verse wraps")
            << u"창 0:1"_s << S::VersePrior << u"계 22:21"_s;
        // Verse 40 is past the end of the chapter; the step gives 31, not 39.
        QTest::newRow("창 1:40, previous verse is the chapter's last")
            << u"창 1:40"_s << S::VersePrior << u"창 1:31"_s;
        QTest::newRow("창 1:40, next verse") << u"창 1:40"_s << S::VerseNext << u"창 2:1"_s;
    }
    void step()
    {
        QFETCH(QString, from);
        QFETCH(TClaSStep, step);
        QTEST(PositionReference(SteppedPosition(At(from), step)), "to");
    }

    void positionReference()
    {
        QCOMPARE(PositionReference({45, 13, 4}), u"고전 13:4"_s);
        QCOMPARE(PositionReference({14, 1, 1}), u"라 1:1"_s);
        // Book numbers outside 0 to BookCount - 1 give an empty string; BookCount itself is
        // already one too many.
        QCOMPARE(PositionReference({NoPosition, 1, 1}), QString());
        QCOMPARE(PositionReference({BookCount, 1, 1}), QString());
    }

    void historyMovesStayInsideTheList()
    {
        TClaSHistory history;
        // Moves on an empty history return nothing and must not leave the history-move flag set.
        QCOMPARE(history.Back(), std::nullopt);
        QCOMPARE(history.Forward(), std::nullopt);
        QVERIFY(!history.IsHistoryMove());

        for (const QString& item : {u"A"_s, u"B"_s, u"C"_s}) {
            history.AddFound(item);
            history.EndLookup();
        }
        QCOMPARE(history.Index(), 2);
        // From index 2 the moves go to 1, 0, 0 and 1: a move past the start repeats the first item
        // instead of returning nothing.
        const QStringList moves{u"back"_s, u"back"_s, u"back"_s, u"forward"_s};
        const QStringList expected{u"B"_s, u"A"_s, u"A"_s, u"B"_s};
        for (int i = 0; i < moves.size(); ++i) {
            const auto item = moves[i] == u"back" ? history.Back() : history.Forward();
            QCOMPARE(item, expected[i]);
            QVERIFY(history.IsHistoryMove());
            history.AddFound(*item); // the lookup it runs finds the verse but adds nothing
            // Ends the move. Without it the flag would still be set and AddFound(D) below would
            // add nothing.
            history.EndLookup();
        }
        // The index is on B here, yet C is kept: a new item goes to the end of the list and
        // becomes the current one.
        history.AddFound(u"D"_s);
        QCOMPARE(history.Items(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        QCOMPARE(history.Index(), 3);
        QCOMPARE(history.Forward(), u"D"_s);
    }

    void historyRepeatsAReferenceTypedAgain()
    {
        // Only a history move keeps AddFound() from adding; an equal neighbour does not.
        TClaSHistory history;
        history.AddFound(u"창 1:1"_s);
        history.AddFound(u"창 1:1"_s);
        QCOMPARE(history.Items().size(), 2);
    }

    void listClick_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("arrowKey");
        QTest::addColumn<QString>("lookedUp");
        // Index after the click. Each row starts at 1, so rows that look nothing up expect 1
        // again.
        QTest::addColumn<int>("index");
        QTest::newRow("first row") << 0 << false << u"A"_s << 0;
        QTest::newRow("middle row") << 1 << false << u"B"_s << 1;
        QTest::newRow("last row") << 2 << false << u"C"_s << 2;
        QTest::newRow("an arrow key looks nothing up") << 0 << true << QString() << 1;
        QTest::newRow("no row selected") << -1 << false << QString() << 1;
    }
    void listClick()
    {
        QFETCH(int, selected);
        QFETCH(bool, arrowKey);
        TClaSHistory history;
        for (const QString& item : {u"A"_s, u"B"_s, u"C"_s})
            history.AddFound(item);
        // Moves from C to B, and EndLookup() then clears the flag, so the IsHistoryMove() check
        // below sees the effect of the click alone.
        history.Back();
        history.EndLookup();
        // The arrow key mutes one ListClick() only; the second click at the end returns A.
        if (arrowKey)
            history.ListArrowKey();
        const auto item = history.ListClick(selected);
        QTEST(item.value_or(QString()), "lookedUp");
        QTEST(history.Index(), "index");
        QCOMPARE(history.IsHistoryMove(), item.has_value());
        if (arrowKey)
            QCOMPARE(history.ListClick(selected), u"A"_s); // the next click runs again
    }

    void listClickOnOneItem()
    {
        TClaSHistory history;
        QCOMPARE(history.ListClick(0), std::nullopt);
        history.AddFound(u"A"_s);
        // Clicking the item that is already current still looks it up.
        QCOMPARE(history.ListClick(0), u"A"_s);
        QCOMPARE(history.Index(), 0);
    }

    void historyListHeight_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("height");
        // Short lists share a minimum of 34 and long ones a maximum of 285. Between them, 47 and
        // 285 both fit 14 an item plus 5: 3 × 14 + 5 and 20 × 14 + 5.
        QTest::newRow("empty") << 0 << 34;
        QTest::newRow("1 item") << 1 << 34;
        QTest::newRow("3 items") << 3 << 47;
        QTest::newRow("20 items") << 20 << 285;
        QTest::newRow("30 items") << 30 << 285;
    }
    void historyListHeight()
    {
        QFETCH(int, items);
        QTEST(HistoryListHeight(items), "height");
    }
};

QTEST_GUILESS_MAIN(tst_lookupnavigation)
#include "tst_lookupnavigation.moc"
