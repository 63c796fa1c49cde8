#include "wordsearch/widgets/wordspane.h"

#include "base/widgets/lazypanelayout.h"
#include "settings/widgets/panetext.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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

// A document like the pane's own, before anything is written into it.
QTextDocument* NewPaneDocument(const QTextEdit* pane)
{
    const QTextDocument* current = pane->document();
    auto* document = new QTextDocument;
    document->setDefaultFont(pane->font());
    document->setDefaultTextOption(current->defaultTextOption());
    document->setDocumentMargin(current->documentMargin());
    return document;
}

// The pane owns its new document and would delete its old one at once, which may hold
// hundreds of thousands of lines: that one goes when the window is idle again.
void ReplaceDocument(QTextEdit* pane, QTextDocument* document)
{
    QTextDocument* old = pane->document();
    old->setParent(nullptr);
    document->setParent(pane);
    UseLazyPaneLayout(pane, document);
    pane->setDocument(document);
    old->deleteLater();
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

// Moving through the pane needs only what is in so far; Ctrl+End goes to the end of it all.
bool IsMoveKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !(key.modifiers() & Qt::ControlModifier);
    default:
        return false;
    }
}

bool NeedsWholePane(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        return !IsMoveKey(static_cast<const QKeyEvent&>(event));
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
        return true;
    default:
        return false;
    }
}

} // namespace

// Writes the run's lines into the pane's document above what it held, in their order, as many
// paragraphs at a time as asked, with no undo steps until the fill ends.
class TWordSPaneFill::TWriter
{
public:
    TWriter(QTextDocument* target, const QList<TResultLine>& lines, const QTextBlockFormat& hanging,
            const std::array<QColor, MaxSearchWords>& wordColors)
        : FCursor(target), FLines(lines), FHanging(hanging)
    {
        for (int w = 0; w < MaxSearchWords; ++w)
            FWordFormats[w].setForeground(wordColors[w]);
        target->setUndoRedoEnabled(false);
        FCursor.beginEditBlock();
        // What the pane held starts a paragraph of its own below the lines, keeping its first
        // paragraph's format and taking the pane's text colour for it.
        if (!target->isEmpty()) {
            FCursor.insertBlock(target->firstBlock().blockFormat(), FPlain);
            FCursor.setPosition(0);
            FCursor.setBlockCharFormat(QTextCharFormat());
        }
        FCursor.setBlockFormat(FHanging);
        FCursor.endEditBlock();
    }
    bool Done() const { return FNextLine == FLines.size(); }
    QTextDocument* Document() const { return FCursor.document(); }
    int Position() const { return FCursor.position(); }

    // As one edit, which the pane's layout then takes in at once; a step of the fill also
    // stops when its time is spent.
    void Write(qsizetype paragraphs,
               std::chrono::milliseconds budget = std::chrono::milliseconds::max())
    {
        QElapsedTimer clock;
        clock.start();
        FCursor.beginEditBlock();
        for (qsizetype written = 1; paragraphs > 0 && !Done(); --paragraphs, ++written) {
            WriteLine(FLines.at(FNextLine));
            ++FNextLine;
            if (written % ParagraphsPerSlice == 0 && clock.elapsed() >= budget.count())
                break;
        }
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

    QTextCursor FCursor;
    QList<TResultLine> FLines;
    QTextBlockFormat FHanging;
    std::array<QTextCharFormat, MaxSearchWords> FWordFormats;
    const QTextCharFormat FPlain; // the pane's own text colour
    qsizetype FNextLine = 0;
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
    FFill = std::make_unique<TWriter>(FPane->document(), lines, HangingFormat(FPane, indentPoints),
                                      wordColors);
    FFill->Write(FirstScreenParagraphs(FPane));
    // The caret, which went along with the first lines, and the view go to the top, as for a
    // new document; the steps write below the caret.
    FPane->moveCursor(QTextCursor::Start);
    if (FFill->Done())
        EndFill();
    else
        FNextStep.start(0);
}

void TWordSPaneFill::WriteStep()
{
    if (!FFill)
        return;
    FFill->Write(std::numeric_limits<qsizetype>::max(), FStepBudget);
    if (FFill->Done())
        EndFill();
    else
        FNextStep.start(0);
}

void TWordSPaneFill::Complete()
{
    if (!FFill)
        return;
    FFill->Write(std::numeric_limits<qsizetype>::max());
    EndFill();
}

void TWordSPaneFill::EndFill()
{
    FNextStep.stop();
    FFill->Document()->setUndoRedoEnabled(true);
    FFill.reset();
}

void TWordSPaneFill::Empty()
{
    FNextStep.stop();
    FFill.reset();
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
    if (FFill && NeedsWholePane(*event))
        Complete();
    return QObject::eventFilter(watched, event);
}
