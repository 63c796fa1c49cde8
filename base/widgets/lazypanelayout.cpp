#include "base/widgets/lazypanelayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{

// A screen when the pane has not told its height yet.
constexpr double DefaultScreen = 600;
// Without a page width nothing wraps: a line is as long as its text.
constexpr double UnlimitedWidth = 1.0e7;

bool IsPlainParagraph(const QTextBlockFormat& format)
{
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    return format.indent() == 0 && format.lineHeightType() == QTextBlockFormat::SingleHeight &&
           (horizontal == Qt::AlignLeft || horizontal == (Qt::AlignLeft | Qt::AlignAbsolute)) &&
           format.layoutDirection() != Qt::RightToLeft &&
           format.background().style() == Qt::NoBrush &&
           format.marker() == QTextBlockFormat::MarkerType::NoMarker &&
           !format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

bool IsInlineObject(const QTextFormat& format)
{
    return format.isImageFormat() ||
           (format.isCharFormat() && format.objectType() != QTextFormat::NoObject);
}

} // namespace

void TLazyPaneLayout::Install(QTextDocument* document, QScrollBar* scrollBar)
{
    if (LaysOut(*document))
        document->setDocumentLayout(new TLazyPaneLayout(document, scrollBar));
    else
        document->setDocumentLayout(nullptr);
}

bool TLazyPaneLayout::LaysOut(const QTextDocument& document)
{
    if (!document.rootFrame()->childFrames().isEmpty())
        return false;
    const QList<QTextFormat> formats = document.allFormats();
    return std::none_of(formats.begin(), formats.end(), [](const QTextFormat& format) {
        return format.isListFormat() || format.isTableFormat() || IsInlineObject(format) ||
               (format.isBlockFormat() && !IsPlainParagraph(format.toBlockFormat()));
    });
}

TLazyPaneLayout::TLazyPaneLayout(QTextDocument* document, QScrollBar* scrollBar)
    : QAbstractTextDocumentLayout(document), FScrollBar(scrollBar)
{
    GuessAll();
}

TLazyPaneLayout::TMargins TLazyPaneLayout::FrameMargins() const
{
    const QTextFrameFormat format = document()->rootFrame()->frameFormat();
    const double edge = format.border() + format.padding();
    return {format.topMargin() + edge, format.bottomMargin() + edge, format.leftMargin() + edge,
            format.rightMargin() + edge};
}

double TLazyPaneLayout::TextWidth() const
{
    const double page = document()->pageSize().width();
    if (page <= 0)
        return UnlimitedWidth;
    const TMargins margins = FrameMargins();
    return std::max(1.0, page - margins.left - margins.right);
}

// Guesses a paragraph's height from its length at the font's average character width,
// wrapped at the paragraph's width; the pane's Korean and Latin mix comes out close enough for
// a scroll bar. The result pane's lines share a few formats, each looked at once.
class TLazyPaneLayout::THeightGuess
{
public:
    explicit THeightGuess(const TLazyPaneLayout& layout)
    {
        const QFontMetricsF metrics(layout.document()->defaultFont());
        FCharWidth = metrics.averageCharWidth() * 1.3;
        FLineHeight = metrics.lineSpacing();
        FTextWidth = layout.TextWidth();
    }

    double Height(const QTextBlock& block)
    {
        if (block.blockFormatIndex() != FFormat) {
            FFormat = block.blockFormatIndex();
            const QTextBlockFormat format = block.blockFormat();
            FWidth = std::max(1.0, FTextWidth - format.leftMargin() - format.rightMargin() -
                                       std::max(0.0, format.textIndent()));
            FMargins = format.topMargin() + format.bottomMargin();
        }
        const double lines = std::max(1.0, std::ceil((block.length() - 1) * FCharWidth / FWidth));
        return FMargins + lines * FLineHeight;
    }

private:
    double FCharWidth = 0;
    double FLineHeight = 0;
    double FTextWidth = 0;
    int FFormat = -1;
    double FWidth = 1;
    double FMargins = 0;
};

void TLazyPaneLayout::GuessAll()
{
    const QTextDocument* doc = document();
    // Lines laid out for the old width or font are not drawn again.
    for (int number = 0; number < int(FLaidOut.size()); ++number) {
        if (FLaidOut[number])
            doc->findBlockByNumber(number).clearLayout();
    }
    const int count = doc->blockCount();
    FHeights.assign(count, 0);
    FMeasured.assign(count, false);
    FLaidOut.assign(count, false);
    FLaidOutCount = 0;
    FWidestLine = 0;
    THeightGuess guess(*this);
    int number = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next(), ++number)
        FHeights[number] = guess.Height(block);
    RebuildSumsFrom(0);
}

// The paragraphs first..lastNow replace first..lastBefore of before the change.
void TLazyPaneLayout::GuessRange(int first, int lastNow, int lastBefore)
{
    for (int number = first; number <= lastBefore; ++number)
        FLaidOutCount -= FLaidOut[number] ? 1 : 0;
    const auto erase = [&](auto& list) {
        list.erase(list.begin() + first, list.begin() + lastBefore + 1);
    };
    erase(FHeights);
    erase(FMeasured);
    erase(FLaidOut);
    const int added = lastNow - first + 1;
    FHeights.insert(FHeights.begin() + first, added, 0.0);
    FMeasured.insert(FMeasured.begin() + first, added, false);
    FLaidOut.insert(FLaidOut.begin() + first, added, false);
    THeightGuess guess(*this);
    QTextBlock block = document()->findBlockByNumber(first);
    for (int number = first; number <= lastNow && block.isValid(); ++number, block = block.next())
        FHeights[number] = guess.Height(block);
    RebuildSumsFrom(0);
}

// The tree's nodes from the paragraph on, after the heights from there on changed or moved;
// those before it cover only heights above it. A fill that writes at the end so costs what it
// writes, not the whole pane.
void TLazyPaneLayout::RebuildSumsFrom(int first)
{
    const size_t count = FHeights.size();
    FSums.resize(count + 1);
    std::vector<double> tail(count - first + 1);
    tail[0] = Above(first);
    for (size_t i = first; i < count; ++i)
        tail[i - first + 1] = tail[i - first] + FHeights[i];
    const auto above = [&](size_t number) {
        return number >= size_t(first) ? tail[number - first] : Above(int(number));
    };
    for (size_t node = first + 1; node <= count; ++node)
        FSums[node] = above(node) - above(node - (node & (~node + 1)));
}

// A paragraph wholly above the top of the pane's view moves what is seen when its height
// changes; the scroll position moves with it, so that the view stays still.
void TLazyPaneLayout::SetHeight(int number, double height)
{
    const double change = height - FHeights[number];
    if (change == 0)
        return;
    const bool aboveView = FScrollBar && Top(number) + FHeights[number] <= FScrollBar->value();
    FHeights[number] = height;
    for (size_t i = number + 1; i < FSums.size(); i += i & (~i + 1))
        FSums[i] += change;
    if (!aboveView)
        return;
    FShiftLeft += change;
    const int shift = int(std::lround(FShiftLeft));
    FShiftLeft -= shift;
    const int target = FScrollBar->value() + shift;
    // The scroll range shrinks or grows first; a view at its end would otherwise be moved by
    // the range as well.
    const QSignalBlocker quiet(FScrollBar);
    AnnounceSize();
    FScrollBar->setValue(target);
    emit const_cast<TLazyPaneLayout*>(this)->update();
}

double TLazyPaneLayout::Above(int number) const
{
    double sum = 0;
    for (size_t i = number; i > 0; i -= i & (~i + 1))
        sum += FSums[i];
    return sum;
}

double TLazyPaneLayout::Top(int number) const
{
    return FrameMargins().top + Above(number);
}

double TLazyPaneLayout::Total() const
{
    return Top(int(FHeights.size()));
}

int TLazyPaneLayout::BlockAt(double y) const
{
    const int count = int(FHeights.size());
    double rest = y - FrameMargins().top;
    int above = 0;
    int step = 1;
    while (step * 2 <= count)
        step *= 2;
    for (; step > 0; step /= 2) {
        if (above + step <= count && FSums[above + step] <= rest) {
            above += step;
            rest -= FSums[above];
        }
    }
    return std::clamp(above, 0, count - 1);
}

void TLazyPaneLayout::LayOut(const QTextBlock& block) const
{
    const int number = block.blockNumber();
    QTextLayout* layout = block.layout();
    if (!FLaidOut[number] || layout->lineCount() == 0) {
        LayOutLines(block);
        if (!FLaidOut[number]) {
            FLaidOut[number] = true;
            ++FLaidOutCount;
        }
        const QTextBlockFormat format = block.blockFormat();
        const double height =
            format.topMargin() + layout->boundingRect().height() + format.bottomMargin();
        FMeasured[number] = true;
        const_cast<TLazyPaneLayout*>(this)->SetHeight(number, height);
    }
    layout->setPosition(
        QPointF(FrameMargins().left, Top(number) + block.blockFormat().topMargin()));
}

// As Qt's own layout does it: the first line indented by the paragraph's first-line indent,
// the others by its left margin, the line spacing including the font's leading.
void TLazyPaneLayout::LayOutLines(const QTextBlock& block) const
{
    const QTextBlockFormat format = block.blockFormat();
    QTextLayout* layout = block.layout();
    layout->setTextOption(document()->defaultTextOption());
    const double width = TextWidth() - format.leftMargin() - format.rightMargin();
    layout->beginLayout();
    double y = 0;
    for (bool first = true;; first = false) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        const double indent = first ? format.textIndent() : 0;
        line.setLineWidth(std::max(1.0, width - indent));
        line.setPosition(QPointF(format.leftMargin() + indent, y));
        y += line.height();
        FWidestLine = std::max(FWidestLine, line.naturalTextWidth() + format.leftMargin() + indent);
    }
    layout->endLayout();
}

// Upwards, until the paragraphs laid out above it fill a screen: what lies between a view's
// top and the paragraph then has its real height before the view is placed by it.
void TLazyPaneLayout::LayOutScreenAbove(int number) const
{
    const double screen = FScrollBar ? FScrollBar->pageStep() : DefaultScreen;
    QTextBlock block = document()->findBlockByNumber(number);
    LayOut(block);
    for (double above = 0; above < screen && block.previous().isValid();) {
        block = block.previous();
        LayOut(block);
        above += FHeights[block.blockNumber()];
    }
}

// After a paint: a screen above the view gets its real heights before the wheel or a key
// reaches it, and lines far from the view go.
void TLazyPaneLayout::KeepTheViewStill()
{
    FKeepPending = false;
    AnnounceSize();
    if (!FScrollBar)
        return;
    const int top = BlockAt(FScrollBar->value());
    LayOutScreenAbove(top);
    if (FLaidOutCount > MaxLaidOutParagraphs) {
        const double screen = FScrollBar->pageStep();
        DropFarLayouts(BlockAt(FScrollBar->value() - 2 * screen),
                       BlockAt(FScrollBar->value() + 3 * screen));
    }
}

void TLazyPaneLayout::DropFarLayouts(int keepFrom, int keepTo) const
{
    for (int number = 0; number < int(FLaidOut.size()); ++number) {
        if (!FLaidOut[number] || (number >= keepFrom && number <= keepTo))
            continue;
        document()->findBlockByNumber(number).clearLayout();
        FLaidOut[number] = false;
        --FLaidOutCount;
    }
}

void TLazyPaneLayout::draw(QPainter* painter, const PaintContext& context)
{
    const double bottom = context.clip.isValid() ? context.clip.bottom() : Total();
    const double top = context.clip.isValid() ? context.clip.top() : 0;
    QTextBlock block = document()->findBlockByNumber(BlockAt(top));
    for (; block.isValid(); block = block.next()) {
        LayOut(block);
        if (block.layout()->position().y() > bottom)
            break;
        DrawBlock(painter, context, block);
    }
    if (!FKeepPending) {
        FKeepPending = true;
        QTimer::singleShot(0, this, &TLazyPaneLayout::KeepTheViewStill);
    }
}

void TLazyPaneLayout::DrawBlock(QPainter* painter, const PaintContext& context,
                                const QTextBlock& block) const
{
    const int start = block.position();
    const int end = start + block.length();
    QList<QTextLayout::FormatRange> selections;
    for (const Selection& selection : context.selections) {
        const int from = std::max(selection.cursor.selectionStart(), start);
        const int to = std::min(selection.cursor.selectionEnd(), end);
        if (from < to)
            selections.append({from - start, to - from, selection.format});
    }
    QTextLayout* layout = block.layout();
    painter->setPen(context.palette.color(QPalette::Text));
    layout->draw(painter, QPointF(), selections, context.clip);

    int cursor = context.cursorPosition;
    if (cursor < -1 && !layout->preeditAreaText().isEmpty())
        cursor = layout->preeditAreaPosition() - (cursor + 2);
    else if (cursor >= start && cursor < end)
        cursor -= start;
    else
        return;
    layout->drawCursor(painter, QPointF(), cursor, property("cursorWidth").toInt());
}

int TLazyPaneLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    const QTextBlock block = document()->findBlockByNumber(BlockAt(point.y()));
    LayOut(block);
    const QTextLayout* layout = block.layout();
    const QPointF at = point - layout->position();
    if (layout->lineCount() == 0)
        return block.position();
    QTextLine line = layout->lineAt(layout->lineCount() - 1);
    for (int i = 0; i < layout->lineCount(); ++i) {
        if (at.y() < layout->lineAt(i).rect().bottom()) {
            line = layout->lineAt(i);
            break;
        }
    }
    if (accuracy == Qt::ExactHit &&
        (at.y() < line.y() || at.y() > line.rect().bottom() ||
         !line.naturalTextRect().contains(QPointF(at.x(), line.y() + line.height() / 2))))
        return -1;
    return block.position() + line.xToCursor(at.x());
}

QSizeF TLazyPaneLayout::documentSize() const
{
    const double page = document()->pageSize().width();
    const TMargins margins = FrameMargins();
    const double width = page > 0 ? page : FWidestLine + margins.left + margins.right;
    return {width, Total() + margins.bottom};
}

QRectF TLazyPaneLayout::frameBoundingRect(QTextFrame* /*frame*/) const
{
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF TLazyPaneLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (!block.isValid())
        return {};
    // The pane scrolls by this rect at once (Ctrl+End), within a scroll range that must
    // already count the heights just laid out.
    const double total = Total();
    LayOutScreenAbove(block.blockNumber());
    LayOut(block);
    if (Total() != total)
        AnnounceSize();
    const QTextLayout* layout = block.layout();
    return QRectF(layout->position(), QSizeF(TextWidth(), layout->boundingRect().height()));
}

void TLazyPaneLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    Q_UNUSED(charsRemoved);
    const QTextDocument* doc = document();
    const int count = doc->blockCount();
    const QTextBlock firstBlock = doc->findBlock(from);
    const int first = firstBlock.isValid() ? firstBlock.blockNumber() : count - 1;
    const QTextBlock last = doc->findBlock(from + charsAdded);
    const int lastNow = last.isValid() ? last.blockNumber() : count - 1;
    const int lastBefore = lastNow - (count - int(FHeights.size()));
    // A change over most of the document (a new width or font, all of it formatted anew) is
    // guessed anew from the top.
    const bool whole = (from == 0 && charsAdded >= doc->characterCount() - 1) ||
                       lastNow - first > count / 2 || lastBefore < first - 1 ||
                       lastBefore >= int(FHeights.size());
    if (whole)
        GuessAll();
    else
        GuessRange(first, lastNow, lastBefore);
    if (!FFallingBack && !LaysOut(*doc))
        FallBackToQtLayout();
    AnnounceSize();
    emit update();
}

// Qt's layout takes over in the next turn of the event loop, not while this one is at work.
void TLazyPaneLayout::FallBackToQtLayout()
{
    FFallingBack = true;
    QTextDocument* doc = document();
    QMetaObject::invokeMethod(
        doc,
        [doc] {
            doc->setDocumentLayout(nullptr);
            doc->documentLayout();
        },
        Qt::QueuedConnection);
}

void TLazyPaneLayout::AnnounceSize() const
{
    emit const_cast<TLazyPaneLayout*>(this)->documentSizeChanged(documentSize());
}

void UseLazyPaneLayout(QTextEdit* pane, QTextDocument* document)
{
    TLazyPaneLayout::Install(document, pane->verticalScrollBar());
}
