/*
 * Divides the view's area into equal panes for a chosen shape and count. ArrangePanes turns each
 * known shape into a columns by rows grid for GridPanes and returns the number of panes really
 * used, which can exceed the count asked for. The shape texts serve both as list items and as the
 * values compared, so they must match exactly.
 */
#include "view/panelayout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

const QString Vertical = u"세로"_s;   // strips side by side
const QString Horizontal = u"가로"_s; // strips one above the other
const QString TwoColumns = u"2 열"_s;
const QString ThreeColumns = u"3 열"_s;
const QString FourColumns = u"4 열"_s;

// Panes filled row by row in a grid of columns × rows cells.
QList<QRect> GridPanes(int columns, int rows, int count, int width, int height)
{
    // Whole pixels only: a width of 1000 in three columns gives 333 each and leaves one pixel over
    // at the right.
    const int cellWidth = width / columns;
    const int cellHeight = height / rows;
    QList<QRect> panes;
    panes.reserve(count);
    // In three columns, pane 4 lands in column 1 of row 1, both counted from 0.
    for (int i = 0; i < count; ++i)
        panes.append(
            QRect((i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth, cellHeight));
    return panes;
}

// "2 열" uses four, six or eight panes: two columns of as many rows as the count needs.
int TwoColumnCount(int count)
{
    if (count <= 4)
        return 4;
    return count <= 6 ? 6 : 8;
}

} // namespace

const QStringList& WinShapeItems()
{
    static const QStringList items = {Vertical, Horizontal, TwoColumns, ThreeColumns, FourColumns};
    return items;
}

const QStringList& WinNumItems()
{
    static const QStringList items = {u"1"_s, u"2"_s, u"3"_s, u"4"_s,
                                      u"5"_s, u"6"_s, u"7"_s, u"8"_s};
    return items;
}

TPaneLayout ArrangePanes(const QString& shape, int count, int width, int height)
{
    // At least 1, since the strip shapes divide by the count.
    count = std::clamp(count, 1, MaxViewPanes);
    if (shape == Horizontal)
        return {GridPanes(1, count, count, width, height), count};
    if (shape == Vertical)
        return {GridPanes(count, 1, count, width, height), count};
    if (shape == TwoColumns) {
        // Always even, so the rows come out whole: a count of 5 uses 6 panes in 3 rows.
        const int used = TwoColumnCount(count);
        return {GridPanes(2, used / 2, used, width, height), used};
    }
    if (shape == ThreeColumns)
        return {GridPanes(3, 2, 6, width, height), 6};
    if (shape == FourColumns)
        return {GridPanes(4, 2, 8, width, height), 8};
    // An unknown shape gives no rectangles, only the clamped count.
    return {{}, count};
}

QString ShapeForCount(int count, const QString& shape)
{
    // The tests go from the smallest count up, and the first match decides: "4 열" becomes "세로" at
    // 3, "2 열" at 5, "3 열" at 7, and stays at 8.
    const bool columns = shape == TwoColumns || shape == ThreeColumns || shape == FourColumns;
    if (count <= 3 && columns)
        return Vertical;
    if (count <= 5 && (shape == ThreeColumns || shape == FourColumns))
        return TwoColumns;
    if (count <= 7 && shape == FourColumns)
        return ThreeColumns;
    return shape;
}

QString StoredWinNum(const QString& stored)
{
    return WinNumItems().contains(stored) ? stored : u"2"_s;
}

QString StoredWinShape(const QString& stored)
{
    return WinShapeItems().contains(stored) ? stored : Vertical;
}
