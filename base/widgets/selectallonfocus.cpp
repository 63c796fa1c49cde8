/*
 * Selects a box's whole text when focus arrives other than by mouse or popup, using an event
 * filter the box owns.
 */
#include "base/widgets/selectallonfocus.h"

#include "base/widgets/eventforwarder.h"

#include <QFocusEvent>
#include <QLineEdit>

void SelectAllOnFocus(QLineEdit* box)
{
    box->installEventFilter(new TEventForwarder(box, [box](QObject*, QEvent* event) {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A click keeps its caret position, and a closed popup leaves the selection alone.
            if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
                box->selectAll();
        }
        return false;
    }));
}
