#pragma once

// The history lists of the lookup (LB) and the view (LB2).

#include "base/widgets/guarded.h"

#include <QStringList>
#include <Qt>

#include <functional>

class QListWidget;

// Fills the list with the history's entries, sized to them, on the current one, and gives it
// the focus over the panel.
void OpenHistoryList(QListWidget* list, const QStringList& items, int current);

// An arrow key moves the selection without a lookup: its press sets the history's mark, which
// the click run at its release takes back. Enter is a click; Esc closes the list, as it closes
// the pickers. True when the key is eaten. History offers ListArrowKey() and IsListKeyMove().
template <typename History>
bool HistoryListKey(int key, bool pressed, History& history, const std::function<void()>& click,
                    const std::function<void()>& close)
{
    if (pressed && key == Qt::Key_Escape) {
        close();
        return true;
    }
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
