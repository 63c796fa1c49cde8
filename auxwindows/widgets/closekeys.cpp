/*
 * Turns key presses into closing a window, through an event filter for dialogs and a shortcut for
 * other windows. Enter and Esc both end the dialog as accepted.
 */
#include "auxwindows/widgets/closekeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

// The dialog is the filter's parent and deletes it, so callers need not keep the pointer.
TCloseOnEnterOrEsc::TCloseOnEnterOrEsc(QDialog* dialog, QWidget* watched)
    : QObject(dialog), FDialog(dialog)
{
    watched->installEventFilter(this);
}

bool TCloseOnEnterOrEsc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        FDialog->accept();
        return true;
    default:
        return false;
    }
}

void CloseOnEsc(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}
