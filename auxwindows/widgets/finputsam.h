#pragma once

// The example of the reference forms the lookup accepts, opened by the lookup's "입력예".

#include <QDialog>

class QPlainTextEdit;

class TfrmInputSam final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmInputSam)

public:
    explicit TfrmInputSam(QWidget* owner);

    QPlainTextEdit* memoSample;
};

// Shows the example modally over the owner.
void ShowInputExample(QWidget* owner);
