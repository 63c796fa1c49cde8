#include "wordsearch/widgets/wordspane.h"

#include "settings/widgets/panetext.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

namespace
{

// A document like the pane's own, before anything is written into it.
QTextDocument* NewPaneDocument(QTextEdit* pane)
{
    const QTextDocument* current = pane->document();
    auto* document = new QTextDocument(pane);
    document->setDefaultFont(pane->font());
    document->setDefaultTextOption(current->defaultTextOption());
    document->setDocumentMargin(current->documentMargin());
    return document;
}

// Hands the pane its new document; the pane would delete its old one at once.
void ReplaceDocument(QTextEdit* pane, QTextDocument* document)
{
    QTextDocument* old = pane->document();
    old->setParent(nullptr);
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

// The lines are written into a new document, the earlier content after them, and the pane
// takes it whole: a document the pane gets in one piece is laid out in steps, the visible part
// first, so the window answers at once also with tens of thousands of lines.
void PutHitsAtTop(QTextEdit* pane, const QList<TWordSLine>& lines,
                  const std::array<QColor, MaxSearchWords>& wordColors, int indentPoints)
{
    if (lines.isEmpty())
        return;
    const QTextDocument* earlier = pane->document();
    QTextDocument* document = NewPaneDocument(pane);
    document->setUndoRedoEnabled(false);

    const QTextBlockFormat hanging = HangingFormat(pane, indentPoints);
    std::array<QTextCharFormat, MaxSearchWords> wordFormats;
    for (int w = 0; w < MaxSearchWords; ++w)
        wordFormats[w].setForeground(wordColors[w]);
    const QTextCharFormat plain; // the pane's own text colour

    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setBlockFormat(hanging);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(hanging, plain);
        InsertLine(cursor, lines.at(i), wordFormats, plain);
    }
    if (!earlier->isEmpty()) {
        cursor.insertBlock(earlier->begin().blockFormat(), plain);
        cursor.insertFragment(QTextDocumentFragment(earlier));
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
    ReplaceDocument(pane, document);
}

void EmptyPane(QTextEdit* pane)
{
    ReplaceDocument(pane, NewPaneDocument(pane));
}

void HangWholePane(QTextEdit* pane, int indentPoints)
{
    FormatWholePane(pane, HangingFormat(pane, indentPoints));
}
