/*
 * Walks a pane's document block by block and fragment by fragment, and builds the neutral
 * description that the RTF writer takes. Pixel lengths pass through one converter fixed to the
 * pane's horizontal resolution. Fonts and colours are resolved here, against the document's
 * default font and the pane's palette, so each run carries concrete values.
 */
#include "exchange/widgets/rtfdocument.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace
{

TRtfColor RtfColorOf(const QColor& color)
{
    return {color.red(), color.green(), color.blue()};
}

// Block margins are in the document's pixels, laid out at the pane's resolution.
class TPaneUnits final
{
public:
    explicit TPaneUnits(const QTextEdit& pane) : FDpi(pane.logicalDpiX()) {}
    // A point is 1/72 inch: at 96 dpi, 40 pixels give 40 * 72 / 96 = 30 points.
    double Points(double pixels) const { return pixels * 72.0 / FDpi; }

private:
    int FDpi;
};

TRtfRun RunOf(const QTextFragment& fragment, const QTextEdit& pane, const TPaneUnits& units)
{
    const QTextCharFormat format = fragment.charFormat();
    // resolve() fills only the attributes the fragment leaves unset, so its explicit settings win
    // over the default font.
    const QFont font = format.font().resolve(pane.document()->defaultFont());
    const QBrush foreground = format.foreground();
    TRtfRun run;
    run.text = fragment.text();
    run.fontFamily = font.family();
    // A font sized in pixels reports a point size of -1; its pixel size is converted instead, 16
    // pixels at 96 dpi giving 12 points.
    run.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : units.Points(font.pixelSize());
    run.bold = font.bold();
    run.italic = font.italic();
    run.color = RtfColorOf(foreground.style() == Qt::NoBrush ? pane.palette().color(QPalette::Text)
                                                             : foreground.color());
    return run;
}

TRtfParagraph ParagraphOf(const QTextBlock& block, const QTextEdit& pane, const TPaneUnits& units)
{
    const QTextBlockFormat format = block.blockFormat();
    // Indent levels add to the margin: a margin of 10 and two levels of 40 pixels make 90.
    const double indentPixels =
        format.leftMargin() + format.indent() * pane.document()->indentWidth();
    TRtfParagraph paragraph;
    paragraph.leftIndent = units.Points(indentPixels);
    paragraph.firstLineIndent = units.Points(format.textIndent());
    // An empty block has no fragments and becomes a paragraph without runs, which keeps blank
    // lines.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        paragraph.runs.append(RunOf(fragment.fragment(), pane, units));
    return paragraph;
}

} // namespace

TRtfDocument DescribeRtfDocument(const QTextEdit& pane)
{
    const TPaneUnits units(pane);
    TRtfDocument document;
    const QWidget& viewport = *pane.viewport();
    document.background = RtfColorOf(viewport.palette().color(viewport.backgroundRole()));
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next())
        document.paragraphs.append(ParagraphOf(block, pane, units));
    return document;
}
