#pragma once

// A layout for a result pane's document that lays out only the paragraphs that are seen: a
// search result of hundreds of thousands of lines would otherwise be shaped and wrapped whole
// before the pane could scroll.

#include <QAbstractTextDocumentLayout>

#include <vector>

class QScrollBar;
class QTextEdit;

// Paragraphs not laid out yet count with a height guessed from their length and the font;
// a paragraph's real height replaces the guess when it is first laid out: when it is drawn,
// when the pane asks where it is, or when it lies within a screen above what is seen. So
// everything drawn has its real place, and the content seen never moves when a guess is put
// right above it: the pane's scroll position moves along with it.
//
// It lays out plain paragraphs with their margins and first-line indent, in any character
// formats. A document with anything else (a table, an image, a list, a centred paragraph,
// line spacing) hands itself back to Qt's own layout for good.
class TLazyPaneLayout final : public QAbstractTextDocumentLayout
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLazyPaneLayout)

public:
    // Laid-out paragraphs beyond which those far from the screen drop their lines again.
    static constexpr int MaxLaidOutParagraphs = 4000;

    // The document takes the layout (or Qt's own, when it holds something this one does not
    // lay out); scrollBar is the pane's vertical one.
    static void Install(QTextDocument* document, QScrollBar* scrollBar);
    // Whether every paragraph and format of the document is one this layout lays out.
    static bool LaysOut(const QTextDocument& document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Paragraphs whose lines are laid out now (for tests and benchmarks).
    int LaidOutParagraphs() const { return FLaidOutCount; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    TLazyPaneLayout(QTextDocument* document, QScrollBar* scrollBar);

    struct TMargins {
        double top = 0;
        double bottom = 0;
        double left = 0;
        double right = 0;
    };

    class THeightGuess;

    TMargins FrameMargins() const;
    double TextWidth() const;
    void GuessAll();
    void GuessRange(int first, int lastNow, int lastBefore);
    void RebuildSumsFrom(int first);
    void SetHeight(int number, double height);
    // The height of the paragraphs above it; from the frame's top.
    double Above(int number) const;
    double Top(int number) const;
    double Total() const;
    // The paragraph at that height of the document, the last one below the end.
    int BlockAt(double y) const;
    // Lays the paragraph out if it is not, and puts its layout where the paragraph now is.
    void LayOut(const QTextBlock& block) const;
    void LayOutLines(const QTextBlock& block) const;
    // Lays out the paragraphs of a screen above the paragraph, and the paragraph.
    void LayOutScreenAbove(int number) const;
    void KeepTheViewStill();
    void DropFarLayouts(int keepFrom, int keepTo) const;
    void DrawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block) const;
    void FallBackToQtLayout();
    void AnnounceSize() const;

    QScrollBar* FScrollBar;
    // By paragraph number: the height, real or guessed, whether it is real, whether its lines
    // are laid out now; and a Fenwick tree of the heights for the height above a paragraph.
    mutable std::vector<double> FHeights;
    mutable std::vector<bool> FMeasured;
    mutable std::vector<bool> FLaidOut;
    mutable std::vector<double> FSums;
    mutable int FLaidOutCount = 0;
    mutable double FWidestLine = 0;
    mutable bool FKeepPending = false;
    double FShiftLeft = 0; // the part of a pixel the view has not moved yet
    bool FFallingBack = false;
};

// A pane's document takes the lazy layout before the pane shows it.
void UseLazyPaneLayout(QTextEdit* pane, QTextDocument* document);
