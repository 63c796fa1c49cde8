#pragma once

// The word search's result pane: hits with their coloured words, put above what the pane
// holds, and the hanging indent of its paragraphs.

#include "wordsearch/wordsearchengine.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>

class QTextEdit;

// Fills the pane in steps, so that its first screen paints at once and the window answers
// while hundreds of thousands of lines go in: the first screenful goes into the pane at once,
// the rest in steps from the event loop, below it and above what the pane held before. The
// pane scrolls, and a click places the caret, over what is in so far; whoever reads or changes
// the pane as a whole calls Complete() first and finds it as one edit would have left it, and
// input that edits it or goes to its end (typing, Ctrl+End, a drop) completes it by itself.
class TWordSPaneFill final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TWordSPaneFill)

public:
    // How long one step from the event loop may write.
    static constexpr std::chrono::milliseconds DefaultStepBudget{8};

    // A child of the pane, gone with it.
    explicit TWordSPaneFill(QTextEdit* pane,
                            std::chrono::milliseconds stepBudget = DefaultStepBudget);
    ~TWordSPaneFill() override;

    // The lines go above the pane's content, and above what an earlier fill still had to
    // write. Each line is a paragraph with the hanging indent; a colour range takes the colour
    // of its word, the rest of the line the pane's text colour.
    void PutHitsAtTop(const QList<TResultLine>& lines,
                      const std::array<QColor, MaxSearchWords>& wordColors, int indentPoints);
    // A new, empty document; what was still to come is dropped. The old document, which may
    // hold hundreds of thousands of lines, goes when the window is idle again.
    void Empty();
    // First lines at the left margin, their wrapped continuations indentPoints further right;
    // what is not seen is laid out later, from the event loop.
    void Hang(int indentPoints);
    // Writes what is still to come at once.
    void Complete();
    bool Filling() const { return FFill != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TWriter;

    void WriteStep();
    void EndFill();

    QTextEdit* FPane;
    std::chrono::milliseconds FStepBudget;
    std::unique_ptr<TWriter> FFill;
    QTimer FNextStep;
};
