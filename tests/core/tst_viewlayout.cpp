/*
 * Checks how the view area is divided among its panes. ArrangePanes turns an arrangement, a count
 * and a size into rectangles and reports how many panes that makes, which may differ from the
 * count asked for. ShapeForCount picks the arrangement for a new count, and its result goes on to
 * ArrangePanes, since the two together decide what is shown. Stored choices that match no item are
 * checked last.
 */
#include "view/panelayout.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_viewlayout : public QObject
{
    Q_OBJECT
private slots:
    // panes: the expected rectangles as "left,top,width,height" in pane order.
    void arrangement_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("used");
        QTest::addColumn<QStringList>("panes");
        // 1000 / 3 rounds down to 333, so the panes start at 0, 333 and 666 and end at 999.
        // Rounding down keeps the last pane inside the area.
        QTest::newRow("세로, three panes in 1000 pixels leave one column free")
            << u"세로"_s << 3 << 1000 << 600 << 3
            << QStringList{u"0,0,333,600"_s, u"333,0,333,600"_s, u"666,0,333,600"_s};
        QTest::newRow("가로, three strips in 601 pixels leave one row free")
            << u"가로"_s << 3 << 800 << 601 << 3
            << QStringList{u"0,0,800,200"_s, u"0,200,800,200"_s, u"0,400,800,200"_s};
        QTest::newRow("세로, one pane fills the area")
            << u"세로"_s << 1 << 999 << 500 << 1 << QStringList{u"0,0,999,500"_s};
        // A grid is filled in whole rows. One pane needs only one row of two, but two rows are
        // shown, so four panes. 1001 and 601 halve to 500 and 300.
        QTest::newRow("2 열 with one pane shows two rows of two")
            << u"2 열"_s << 1 << 1001 << 601 << 4
            << QStringList{u"0,0,500,300"_s, u"500,0,500,300"_s, u"0,300,500,300"_s,
                           u"500,300,500,300"_s};
        // Five panes in two columns take three rows, which makes six panes of 600 / 3 = 200 pixels
        // in height.
        QTest::newRow("2 열 with five panes shows three rows")
            << u"2 열"_s << 5 << 1000 << 600 << 6
            << QStringList{u"0,0,500,200"_s,     u"500,0,500,200"_s, u"0,200,500,200"_s,
                           u"500,200,500,200"_s, u"0,400,500,200"_s, u"500,400,500,200"_s};
        // 603 / 4 rounds down to 150, leaving three rows of pixels free.
        QTest::newRow("2 열 with seven panes shows four rows")
            << u"2 열"_s << 7 << 1000 << 603 << 8
            << QStringList{u"0,0,500,150"_s,     u"500,0,500,150"_s,  u"0,150,500,150"_s,
                           u"500,150,500,150"_s, u"0,300,500,150"_s,  u"500,300,500,150"_s,
                           u"0,450,500,150"_s,   u"500,450,500,150"_s};
        QTest::newRow("3 열 with two panes shows six in two rows of three")
            << u"3 열"_s << 2 << 1000 << 601 << 6
            << QStringList{u"0,0,333,300"_s,   u"333,0,333,300"_s,   u"666,0,333,300"_s,
                           u"0,300,333,300"_s, u"333,300,333,300"_s, u"666,300,333,300"_s};
        QTest::newRow("4 열 with eight panes shows two rows of four")
            << u"4 열"_s << 8 << 1002 << 600 << 8
            << QStringList{u"0,0,250,300"_s,     u"250,0,250,300"_s,  u"500,0,250,300"_s,
                           u"750,0,250,300"_s,   u"0,300,250,300"_s,  u"250,300,250,300"_s,
                           u"500,300,250,300"_s, u"750,300,250,300"_s};
        // FPaneCount is still the 3 asked for while FPanes is empty, so the number of rectangles
        // has to be taken from FPanes.
        QTest::newRow("an arrangement that is no item places nothing")
            << u"대각선"_s << 3 << 1000 << 600 << 3 << QStringList{};
    }
    void arrangement()
    {
        QFETCH(QString, shape);
        QFETCH(int, count);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, used);
        QFETCH(QStringList, panes);
        const TPaneLayout layout = ArrangePanes(shape, count, width, height);
        QStringList placed;
        for (const QRect& pane : layout.FPanes)
            placed << u"%1,%2,%3,%4"_s.arg(pane.left())
                          .arg(pane.top())
                          .arg(pane.width())
                          .arg(pane.height());
        QCOMPARE(placed, panes);
        QCOMPARE(layout.FPaneCount, used);
    }

    // A new count corrects the arrangement; the arrangement's own count then follows from it.
    void countCorrectsArrangement_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("shown");
        // A grid would show more panes than 1, 2 or 3, as 2 열 already shows four, so these counts
        // go to 세로, which shows exactly as many as asked.
        QTest::newRow("2 while 3 열 goes 세로") << 2 << u"3 열"_s << u"세로"_s << 2;
        QTest::newRow("3 while 2 열 goes 세로") << 3 << u"2 열"_s << u"세로"_s << 3;
        QTest::newRow("1 while 4 열 goes 세로") << 1 << u"4 열"_s << u"세로"_s << 1;
        QTest::newRow("5 while 4 열 goes 2 열, which shows six")
            << 5 << u"4 열"_s << u"2 열"_s << 6;
        QTest::newRow("4 while 3 열 goes 2 열") << 4 << u"3 열"_s << u"2 열"_s << 4;
        QTest::newRow("4 while 2 열 stays") << 4 << u"2 열"_s << u"2 열"_s << 4;
        // 3 열 shows two rows for seven and for eight panes alike, so the number shown can also be
        // lower than the count chosen.
        QTest::newRow("7 while 4 열 goes 3 열, which shows six")
            << 7 << u"4 열"_s << u"3 열"_s << 6;
        QTest::newRow("6 while 3 열 stays") << 6 << u"3 열"_s << u"3 열"_s << 6;
        QTest::newRow("8 leaves 2 열 as it is") << 8 << u"2 열"_s << u"2 열"_s << 8;
        QTest::newRow("8 leaves 3 열 as it is, which shows six")
            << 8 << u"3 열"_s << u"3 열"_s << 6;
        // 가로 makes one strip for each pane, so this count needs no correction.
        QTest::newRow("2 while 가로 stays") << 2 << u"가로"_s << u"가로"_s << 2;
    }
    void countCorrectsArrangement()
    {
        QFETCH(int, count);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, shown);
        QCOMPARE(ShapeForCount(count, before), after);
        // The chosen count is passed on as it is; the number shown comes from the arrangement.
        QCOMPARE(ArrangePanes(after, count, 1000, 600).FPaneCount, shown);
    }

    // A stored value must match an item exactly. "4열" lacks the blank of "4 열" and falls back to
    // 세로; 9 and an empty value fall back to 2.
    void storedChoicesOutsideTheItemsUseTheDefaults()
    {
        QCOMPARE(StoredWinNum(u"5"_s), u"5"_s);
        QCOMPARE(StoredWinNum(u"9"_s), u"2"_s);
        QCOMPARE(StoredWinNum(QString()), u"2"_s);
        QCOMPARE(StoredWinShape(u"4 열"_s), u"4 열"_s);
        QCOMPARE(StoredWinShape(u"4열"_s), u"세로"_s);
    }
};

QTEST_APPLESS_MAIN(tst_viewlayout)
#include "tst_viewlayout.moc"
