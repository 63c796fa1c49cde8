#include "view/widgets/viewpane.h"

#include "settings/widgets/paneappearance.h"
#include "settings/widgets/panetext.h"

#include <QAbstractTextDocumentLayout>
#include <QRect>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include <algorithm>

namespace
{

// Marks a pane as moving itself for as long as the guard lives; nested moves keep the mark.
class TMovingPane
{
public:
    explicit TMovingPane(bool& moving) : FMoving(moving), FWas(moving) { FMoving = true; }
    ~TMovingPane() { FMoving = FWas; }
    Q_DISABLE_COPY_MOVE(TMovingPane)

private:
    bool& FMoving;
    bool FWas;
};

} // namespace

// The pane wraps its text at the width it is given (ViewportResized), not by itself.
TViewPane::TViewPane(QTextEdit* text) : FText(text)
{
    FText->setLineWrapMode(QTextEdit::FixedPixelWidth);
    FText->setLineWrapColumnOrWidth(FText->viewport()->width());
}

bool TViewPane::IsShown() const
{
    return !FText->isHidden();
}

void TViewPane::SetIndent(int points)
{
    FIndent = points;
    ApplyIndent();
    FitWrapping();
}

// The lines a verse wraps into hang by the indent below its first line.
QTextBlockFormat TViewPane::IndentFormat() const
{
    const double indent = PointsToPanePixels(FText, FIndent);
    QTextBlockFormat format;
    format.setLeftMargin(indent);
    format.setTextIndent(-indent);
    return format;
}

void TViewPane::ApplyIndent()
{
    QTextCursor cursor(FText->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(IndentFormat());
}

void TViewPane::ChooseFontColor(QWidget* parent, QToolButton* button)
{
    ChoosePaneColor(parent, FText, QPalette::Text, button, FFontColor);
}

void TViewPane::ChooseBackColor(QWidget* parent, QToolButton* button)
{
    ChoosePaneColor(parent, FText, QPalette::Base, button, FBackColor);
}

void TViewPane::ShowColorsOn(QToolButton* fontButton, QToolButton* backButton)
{
    ApplyPaneColor(FText, QPalette::Text, fontButton, FFontColor);
    ApplyPaneColor(FText, QPalette::Base, backButton, FBackColor);
}

void TViewPane::SetAppearance(const TPaneAppearance& appearance, QToolButton* fontButton,
                              QToolButton* backButton)
{
    FFontColor = appearance.fontColor;
    FBackColor = appearance.backColor;
    ApplyPaneAppearance(FText, appearance, fontButton, backButton);
    SetIndent(appearance.indent);
}

TPaneAppearance TViewPane::Appearance() const
{
    const QFont font = FText->font();
    return {font.family(), font.pointSize(), FIndent, FFontColor, FBackColor};
}

// The whole text in one edit, so the pane is laid out once, not line by line; each line is made
// with the indent's format, as merging it into every line afterwards takes a time that grows
// faster than the lines.
void TViewPane::Fill(const TPaneChapter& chapter)
{
    const TMovingPane moving(FMoving);
    QTextDocument* document = FText->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    const QTextBlockFormat format = IndentFormat();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setBlockFormat(format);
    for (qsizetype i = 0; i < chapter.FLines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(format);
        cursor.insertText(chapter.FLines.at(i).FText);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    FLines = chapter.FLines;
    FitWrapping();
    KeepScrollRoom();
    FText->moveCursor(QTextCursor::Start);
    FText->verticalScrollBar()->setValue(0);
}

void TViewPane::SetGeometry(const QRect& place)
{
    if (FText->geometry() == place)
        return;
    const bool keepsTop = IsShown() && ScrollValue() > 0;
    const int topLine = keepsTop ? TopLine() : 0;
    FText->setGeometry(place);
    KeepScrollRoom();
    if (keepsTop)
        ScrollTo(topLine, 0);
}

// Qt wraps a word too long for its line anywhere, but once a line of a verse overflows by the
// overhang of its last glyph, it wraps the rest of that verse at spaces only, and a long word of a
// 國漢文 text then runs past the pane's edge. Only a pane where that happens wraps every line
// anywhere (between Korean syllables an ordinary break); the others keep words that fit whole.
void TViewPane::FitWrapping()
{
    FText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (RunsPastTheEdge())
        FText->setWordWrapMode(QTextOption::WrapAnywhere);
}

// The text is laid out at the new width here rather than by the text control afterwards, so that
// the wrapping is settled before the pane places its lines.
void TViewPane::ViewportResized()
{
    const int width = FText->viewport()->width();
    if (FText->lineWrapColumnOrWidth() == width)
        return;
    FText->setLineWrapColumnOrWidth(width);
    FitWrapping();
}

// Laid out whole, the text is wider than the viewport: a line runs past its edge, and a sideways
// scroll bar shows. Rounded as the scroll bar rounds it, so that the overhang of a line's last
// glyph (under half a pixel all through the bundled texts) does not count.
bool TViewPane::RunsPastTheEdge() const
{
    return qRound(FText->document()->idealWidth()) > FText->viewport()->width();
}

// Room below the last line for the pane's height, so that any verse, the last one too, can
// come to the top of the pane and stand level with the same verse in the other panes.
void TViewPane::KeepScrollRoom()
{
    QTextFrame* root = FText->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    format.setBottomMargin(FText->viewport()->height());
    root->setFrameFormat(format);
}

void TViewPane::StartSelecting()
{
    QScrollBar* bar = FText->verticalScrollBar();
    const QTextDocument* document = FText->document();
    const int textEnd =
        int(document->documentLayout()->blockBoundingRect(document->lastBlock()).bottom()) +
        TopMargin();
    FFullScrollRange = bar->maximum();
    bar->setMaximum(std::max(textEnd - FText->viewport()->height(), bar->value()));
}

void TViewPane::EndSelecting()
{
    if (FFullScrollRange)
        FText->verticalScrollBar()->setMaximum(*FFullScrollRange);
    FFullScrollRange.reset();
}

int TViewPane::ScrollValue() const
{
    return FText->verticalScrollBar()->value();
}

// Below the margin its first line has: the first line that reaches below that height.
int TViewPane::TopLine() const
{
    const QAbstractTextDocumentLayout* layout = FText->document()->documentLayout();
    const int textTop = ScrollValue() + TopMargin();
    QTextBlock block = FText->cursorForPosition(QPoint(0, TopMargin())).block();
    while (block.next().isValid() && layout->blockBoundingRect(block).bottom() <= textTop)
        block = block.next();
    return block.blockNumber();
}

// A verse whose start is scrolled out above the top does not lead: verses wrap into different
// numbers of lines in other translations, so aligning such a verse's hidden start would leave the
// verses that follow it a line apart. The first verse that starts in view leads.
std::optional<TVerseAnchor> TViewPane::TopVerse() const
{
    int line = TopLine();
    if (LineTop(line) < ScrollValue() && line + 1 < FText->document()->blockCount() &&
        LineTop(line + 1) < ScrollValue() + FText->viewport()->height())
        ++line;
    return ::TopVerse(FLines, line);
}

int TViewPane::LineTop(int line) const
{
    QTextDocument* document = FText->document();
    return int(
        document->documentLayout()->blockBoundingRect(document->findBlockByNumber(line)).top());
}

int TViewPane::TopMargin() const
{
    return int(FText->document()->documentMargin());
}

// Above the first line lies only the margin, which stays in view as when the text is shown
// from its start.
void TViewPane::ScrollTo(int line, int offset)
{
    const TMovingPane moving(FMoving);
    FText->setTextCursor(QTextCursor(FText->document()->findBlockByNumber(line)));
    const int below = line == 0 ? std::max(offset, TopMargin()) : offset;
    FText->verticalScrollBar()->setValue(LineTop(line) - below);
}

// The lines say which verse they show, so a colon or digits inside a verse text do not matter.
bool TViewPane::AlignTo(const TVerseAnchor& anchor, int offset)
{
    const int line = LineOfVerse(FLines, anchor.FChapter, anchor.FVerse);
    if (line < 0)
        return false;
    ScrollTo(line, offset);
    return true;
}
