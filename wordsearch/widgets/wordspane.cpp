#include "wordsearch/widgets/wordspane.h"

#include "base/widgets/lazypanelayout.h"
#include "settings/widgets/panetext.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <limits>

namespace
{

// Paragraphs written beyond those that fit into the pane's height, so that the first screen
// is full also when the pane grows a little.
constexpr qsizetype FirstScreenExtraParagraphs = 10;
// Paragraphs written between two looks at the clock.
constexpr qsizetype ParagraphsPerSlice = 64;

// A document like the pane's own, before anything is written into it, without undo steps.
QTextDocument* NewPaneDocument(const QTextEdit* pane)
{
    const QTextDocument* current = pane->document();
    auto* document = new QTextDocument;
    document->setDefaultFont(pane->font());
    document->setDefaultTextOption(current->defaultTextOption());
    document->setDocumentMargin(current->documentMargin());
    document->setUndoRedoEnabled(false);
    return document;
}

// Hands the pane its new document, which it then owns, and returns the old one, which it no
// longer owns; the pane would delete its own one at once.
QTextDocument* TakeDocument(QTextEdit* pane, QTextDocument* document)
{
    QTextDocument* old = pane->document();
    old->setParent(nullptr);
    document->setParent(pane);
    document->setUndoRedoEnabled(true);
    UseLazyPaneLayout(pane, document);
    pane->setDocument(document);
    return old;
}

void ReplaceDocument(QTextEdit* pane, QTextDocument* document)
{
    TakeDocument(pane, document)->deleteLater();
}

QTextBlockFormat HangingFormat(const QTextEdit* pane, int indentPoints)
{
    const double pixels = PointsToPanePixels(pane, indentPoints);
    QTextBlockFormat format;
    format.setLeftMargin(pixels);
    format.setTextIndent(-pixels);
    return format;
}

// Every paragraph counts as one line of the screen: a wrapped one only fills it sooner.
qsizetype FirstScreenParagraphs(const QTextEdit* pane)
{
    const int lineHeight = std::max(1, QFontMetrics(pane->font()).lineSpacing());
    return pane->viewport()->height() / lineHeight + FirstScreenExtraParagraphs;
}

bool IsInputIntoPane(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
        return true;
    default:
        return false;
    }
}

} // namespace

// Writes the run's lines and then the pane's earlier content, in this order, to the end of one
// document, as many paragraphs at a time as asked.
class TWordSPaneFill::TWriter
{
public:
    TWriter(QTextDocument* target, const QList<TResultLine>& lines, const QTextDocument* earlier,
            const QTextBlockFormat& hanging, const std::array<QColor, MaxSearchWords>& wordColors)
        : FCursor(target), FLines(lines), FHanging(hanging),
          FEarlier(earlier->isEmpty() ? QTextBlock() : earlier->begin())
    {
        for (int w = 0; w < MaxSearchWords; ++w)
            FWordFormats[w].setForeground(wordColors[w]);
        FCursor.setBlockFormat(FHanging);
    }

    bool Done() const { return FNextLine == FLines.size() && !FEarlier.isValid(); }

    // With paragraphs as large as what is left, the earlier content goes in as one fragment.
    void Write(qsizetype paragraphs)
    {
        FCursor.beginEditBlock();
        for (; paragraphs > 0 && FNextLine < FLines.size(); --paragraphs, ++FNextLine)
            WriteLine(FLines.at(FNextLine));
        if (paragraphs > 0 && FEarlier.isValid())
            WriteEarlier(paragraphs);
        FCursor.endEditBlock();
    }

private:
    void WriteLine(const TResultLine& line)
    {
        if (FNextLine > 0)
            FCursor.insertBlock(FHanging, FPlain);
        qsizetype at = 0;
        for (const TColourRange& range : line.colours) {
            if (range.start > at)
                FCursor.insertText(line.text.mid(at, range.start - at), FPlain);
            FCursor.insertText(line.text.mid(range.start, range.length), FWordFormats[range.word]);
            at = range.start + range.length;
        }
        if (at < line.text.size())
            FCursor.insertText(line.text.mid(at), FPlain);
    }

    // The earlier content's first paragraph keeps its own format and takes the pane's text
    // colour; the others come with both of theirs.
    void WriteEarlier(qsizetype paragraphs)
    {
        const QTextBlock first = FEarlier;
        QTextBlock last = first;
        while (--paragraphs > 0 && last.next().isValid())
            last = last.next();
        FEarlier = last.next();

        QTextCursor selection(first);
        selection.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        const bool atTop = !first.previous().isValid();
        FCursor.insertBlock(first.blockFormat(), atTop ? FPlain : first.charFormat());
        FCursor.insertFragment(QTextDocumentFragment(selection));
    }

    QTextCursor FCursor;
    QList<TResultLine> FLines;
    QTextBlockFormat FHanging;
    std::array<QTextCharFormat, MaxSearchWords> FWordFormats;
    const QTextCharFormat FPlain; // the pane's own text colour
    qsizetype FNextLine = 0;
    QTextBlock FEarlier; // the next earlier paragraph to write
};

// A fill in progress: the pane shows the first screenful, the whole document is written beside
// it from the earlier content, which the fill keeps until then.
struct TWordSPaneFill::TFill {
    std::unique_ptr<QTextDocument> earlier;
    std::unique_ptr<QTextDocument> whole;
    std::unique_ptr<TWriter> writer;
};

TWordSPaneFill::TWordSPaneFill(QTextEdit* pane, std::chrono::milliseconds stepBudget)
    : QObject(pane), FPane(pane), FStepBudget(stepBudget)
{
    UseLazyPaneLayout(pane, pane->document());
    FNextStep.setSingleShot(true);
    connect(&FNextStep, &QTimer::timeout, this, &TWordSPaneFill::WriteStep);
    for (QObject* part : std::initializer_list<QObject*>{
             pane, pane->viewport(), pane->verticalScrollBar(), pane->horizontalScrollBar()})
        part->installEventFilter(this);
}

TWordSPaneFill::~TWordSPaneFill() = default;

void TWordSPaneFill::PutHitsAtTop(const QList<TResultLine>& lines,
                                  const std::array<QColor, MaxSearchWords>& wordColors,
                                  int indentPoints)
{
    if (lines.isEmpty())
        return;
    Complete();
    QTextDocument* earlier = FPane->document();
    const QTextBlockFormat hanging = HangingFormat(FPane, indentPoints);

    QTextDocument* firstScreen = NewPaneDocument(FPane);
    TWriter firstWriter(firstScreen, lines, earlier, hanging, wordColors);
    firstWriter.Write(FirstScreenParagraphs(FPane));
    if (firstWriter.Done()) {
        ReplaceDocument(FPane, firstScreen);
        return;
    }
    auto fill = std::make_unique<TFill>();
    fill->whole.reset(NewPaneDocument(FPane));
    fill->writer =
        std::make_unique<TWriter>(fill->whole.get(), lines, earlier, hanging, wordColors);
    fill->earlier.reset(TakeDocument(FPane, firstScreen));
    // The earlier content is only copied from now on: its layout would go on in the
    // background, and selecting a part of it for a copy would first lay it out up to there.
    fill->earlier->setDocumentLayout(nullptr);
    FFill = std::move(fill);
    FNextStep.start(0);
}

void TWordSPaneFill::WriteStep()
{
    if (!FFill)
        return;
    QElapsedTimer clock;
    clock.start();
    do
        FFill->writer->Write(ParagraphsPerSlice);
    while (!FFill->writer->Done() && clock.elapsed() < FStepBudget.count());
    if (FFill->writer->Done())
        EndFill();
    else
        FNextStep.start(0);
}

void TWordSPaneFill::Complete()
{
    if (!FFill)
        return;
    FFill->writer->Write(std::numeric_limits<qsizetype>::max());
    EndFill();
}

void TWordSPaneFill::EndFill()
{
    FNextStep.stop();
    const std::unique_ptr<TFill> fill = std::move(FFill);
    fill->writer.reset();
    ReplaceDocument(FPane, fill->whole.release());
    fill->earlier.release()->deleteLater();
}

void TWordSPaneFill::Empty()
{
    FNextStep.stop();
    if (const std::unique_ptr<TFill> fill = std::move(FFill)) {
        fill->writer.reset();
        fill->whole.release()->deleteLater();
        fill->earlier.release()->deleteLater();
    }
    ReplaceDocument(FPane, NewPaneDocument(FPane));
}

// A format change over the whole document would have its layout lay out every paragraph
// before the next paint (1.6 s over 93,000 lines), while a new page size has it start again
// from the top: what is seen at once, the rest in steps from the event loop. So the layout
// sits the change out without a page size (it then only drops the paragraphs' lines), and
// gets the pane's back after it.
void TWordSPaneFill::Hang(int indentPoints)
{
    Complete();
    QTextDocument* document = FPane->document();
    const QSizeF pageSize = document->pageSize();
    document->setPageSize(QSizeF(0, 0));
    FormatWholePane(FPane, HangingFormat(FPane, indentPoints));
    document->setPageSize(pageSize);
}

bool TWordSPaneFill::eventFilter(QObject* watched, QEvent* event)
{
    if (FFill && IsInputIntoPane(event->type()))
        Complete();
    return QObject::eventFilter(watched, event);
}
