#pragma once

// The example of the four lookup output formats, opened modeless from the configuration
// dialog. Closing it only hides it; its dialog destroys it.

#include <QWidget>

class QTextEdit;

class TfrmOutputSam final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmOutputSam)

public:
    explicit TfrmOutputSam(QWidget* owner);

    QTextEdit* reSample;
};
