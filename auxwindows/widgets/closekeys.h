#pragma once

// Closes a small dialog when Enter or Esc reaches the watched widget, before the widget
// itself can act on the key (a text field would otherwise start a new line).

#include <QObject>

class QDialog;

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
