#pragma once

// How the small windows close from the keyboard.

#include <QObject>

class QDialog;
class QWidget;

// Closes a small dialog when Enter or Esc reaches the watched widget, before the widget
// itself can act on the key (a text field would otherwise start a new line).
class TCloseOnEnterOrEsc final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCloseOnEnterOrEsc)

public:
    TCloseOnEnterOrEsc(QDialog* dialog, QWidget* watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* FDialog;
};

// Closes a window of its own when Esc is pressed anywhere in it: a window shortcut sees the
// key before the focused control does.
void CloseOnEsc(QWidget* window);
