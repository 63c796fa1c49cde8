#pragma once

// Where the view's panes stand inside bkPan: the five arrangements of cbWinShape, the pane
// count each one really uses, and how a new count in cbWinNum corrects the arrangement.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// RE1..RE8.
constexpr int MaxViewPanes = 8;

// The items of cbWinShape ("세로", "가로", "2 열", "3 열", "4 열") and of cbWinNum ("1".."8").
const QStringList& WinShapeItems();
const QStringList& WinNumItems();

struct TPaneLayout {
    // The panes 0..size − 1 are placed and shown, in this order; the rest are hidden.
    QList<QRect> FPanes;
    // The count the arrangement uses; cbWinNum is set to it. For an arrangement that is none
    // of the items no pane is placed, and the panes from the typed count on are hidden.
    int FPaneCount = 0;
};

// bkPanResize for a pane area of width × height pixels and a count of 1..8. Each pane's size is
// divided first and multiplied after, so the last row or column may leave a few pixels free.
TPaneLayout ArrangePanes(const QString& shape, int count, int width, int height);

// cbWinShapeCloseUp after the user picked a new count: an arrangement with more columns than
// the count can fill becomes one that fits.
QString ShapeForCount(int count, const QString& shape);

// A stored "창수" or "창모양" that is not one of the items counts as the default ("2", "세로"),
// so that the view's entry always places its panes.
QString StoredWinNum(const QString& stored);
QString StoredWinShape(const QString& stored);
