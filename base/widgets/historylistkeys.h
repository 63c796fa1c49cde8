#pragma once

// The keys of a history list (the lookup's LB, the view's LB2). An arrow key moves the
// selection without a lookup: its press sets the history's mark, which the click run at its
// release takes back. Enter is a click.

#include "base/widgets/guarded.h"

#include <Qt>

#include <functional>

// True when the key is eaten. History offers ListArrowKey() and IsListKeyMove().
template <typename History>
bool HistoryListKey(int key, bool pressed, History& history, const std::function<void()>& click)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (pressed)
            history.ListArrowKey();
        else if (history.IsListKeyMove())
            RunGuarded(click);
        return false;
    }
    if (pressed && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        RunGuarded(click);
        return true;
    }
    return false;
}
