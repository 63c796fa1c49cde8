/*
 * Rebuilds the list at each opening, then raises it above its siblings.
 */
#include "base/widgets/historylist.h"

#include "base/historylist.h"

#include <QListWidget>

void OpenHistoryList(QListWidget* list, const QStringList& items, int current)
{
    list->clear();
    list->addItems(items);
    // The rows must be in already, since their count sets the height.
    list->setFixedHeight(HistoryListHeight(list->count()));
    list->setCurrentRow(current);
    list->show();
    list->raise();
    list->setFocus();
}
