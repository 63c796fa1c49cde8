#pragma once

// Moving through the Bible from the lookup's current position, and the lookup history.
// Both are the lookup mode's state; the mode only puts the resulting reference into its
// entry field and runs the lookup.

#include "base/historylist.h"
#include "lookup/referenceparser.h"

#include <QString>
#include <QStringList>

#include <optional>

// The six step buttons, in the order they stand on the panel.
enum class TClaSStep { BookPrior, ChapPrior, VersePrior, VerseNext, ChapNext, BookNext };

constexpr int NoPosition = -1;

// False for book −1 (a stored "no position") and any other book outside 0..65.
bool HasPosition(const TClaSPosition& position);

// The one-verse position a step lands on: backward steps on the last verse, forward steps on
// the first, wrapping around at both ends of the Bible. From no position (book −1) backward
// steps go to 계 22:21 and forward steps to 창 1:1. A chapter outside the book counts as its
// nearest chapter, so a position left by a reference such as "창 99:1" steps sensibly.
TClaSPosition SteppedPosition(const TClaSPosition& position, TClaSStep step);

// "창 12:1": the abbreviation (at most 14 characters), chapter and verse; empty for a
// position without a valid book.
QString PositionReference(const TClaSPosition& position);

// The references looked up, in order; not saved, never shortened.
class TClaSHistory final
{
public:
    const QStringList& Items() const { return FItems; }
    // FClaSHistoryIndex: the current item, −1 while the history is empty.
    int Index() const { return FClaSHistoryIndex; }
    // FClaSHistoryMove: the running lookup was started by the history and adds no item.
    bool IsHistoryMove() const { return FClaSHistoryMove; }

    // A lookup that wrote verses: its entry text becomes the last and current item, unless
    // the history started it.
    void AddFound(const QString& entryText);
    // Every lookup ends with this, whatever its outcome.
    void EndLookup() { FClaSHistoryMove = false; }

    // The item to look up; nothing while the history is empty. Back stays at the first item.
    std::optional<QString> Back();
    // Forward stays at the last item.
    std::optional<QString> Forward();

    // The list LB: an arrow key moves its selection without looking anything up.
    void ListArrowKey() { FClaSListKeyMove = true; }
    bool IsListKeyMove() const { return FClaSListKeyMove; }
    // A click or Enter on row selected: the item to look up, which becomes the current one.
    // Nothing when the selection came from an arrow key or no row is selected.
    std::optional<QString> ListClick(int selected);

private:
    QStringList FItems;
    int FClaSHistoryIndex = -1;
    bool FClaSHistoryMove = false;
    bool FClaSListKeyMove = false;
};
