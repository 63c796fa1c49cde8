#include "wordsearch/widgets/wordspane.h"

#include "settings/widgets/panetext.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace
{

QTextBlockFormat HangingFormat(const QTextEdit* pane, int indentPoints)
{
    const double pixels = PointsToPanePixels(pane, std::max(0, indentPoints));
    QTextBlockFormat format;
    format.setLeftMargin(pixels);
    format.setTextIndent(-pixels);
    return format;
}

void InsertLine(QTextCursor& cursor, const TWordSLine& line,
                const std::array<QTextCharFormat, MaxSearchWords>& wordFormats,
                const QTextCharFormat& plain)
{
    qsizetype at = 0;
    for (const TColourRange& range : line.colours) {
        if (range.start > at)
            cursor.insertText(line.text.mid(at, range.start - at), plain);
        cursor.insertText(line.text.mid(range.start, range.length), wordFormats[range.word]);
        at = range.start + range.length;
    }
    if (at < line.text.size())
        cursor.insertText(line.text.mid(at), plain);
}

} // namespace

void PutHitsAtTop(QTextEdit* pane, const QList<TWordSLine>& lines,
                  const std::array<QColor, MaxSearchWords>& wordColors, int indentPoints)
{
    if (lines.isEmpty())
        return;
    QTextDocument* document = pane->document();
    const QTextBlockFormat hanging = HangingFormat(pane, indentPoints);
    std::array<QTextCharFormat, MaxSearchWords> wordFormats;
    for (int w = 0; w < MaxSearchWords; ++w)
        wordFormats[w].setForeground(wordColors[w]);
    const QTextCharFormat plain; // the pane's own text colour

    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // An empty first paragraph above the earlier content takes the first line.
    if (!document->isEmpty()) {
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::Start);
    }
    cursor.setBlockFormat(hanging);
    cursor.setBlockCharFormat(plain);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(hanging, plain);
        InsertLine(cursor, lines.at(i), wordFormats, plain);
    }
    cursor.endEditBlock();
}

void HangWholePane(QTextEdit* pane, int indentPoints)
{
    QTextCursor cursor(pane->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(HangingFormat(pane, indentPoints));
}
