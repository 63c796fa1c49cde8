#pragma once

// What the modes do to their result and view panes: append lines, indent paragraphs, and set
// the font and the colours with the colour buttons that show them.

#include <QPalette>
#include <QString>

class QTextBlockFormat;
class QTextDocument;
class QTextEdit;
class QToolButton;
class QWidget;

// The text becomes a new last line and each line feed in it starts a further one; an empty
// document takes the first line itself. New lines keep the last paragraph's indent.
void AppendLines(QTextDocument* document, const QString& text);

// Indents are stored in points, as the rich-text panes of the settings file's writers measured
// them; the panes lay them out in pixels of their screen. A negative indent counts as none and
// one wider than any pane as the widest.
double PointsToPanePixels(const QTextEdit* pane, int points);
// The last paragraph, below which the next output goes, so that it carries the indent on.
void IndentLastParagraph(QTextEdit* pane, int points);
void IndentWholePane(QTextEdit* pane, int points);
// Every paragraph takes the format at once, as no undo step (the pane's undo history ends).
void FormatWholePane(QTextEdit* pane, const QTextBlockFormat& format);

void SetPaneFontFamily(QTextEdit* pane, const QString& family);
// The size in points: one too small to read is laid out as the smallest readable one and one
// too large for a pane as the largest, as an indent wider than any pane is laid out as the
// widest.
void SetPaneFontSize(QTextEdit* pane, int size);

// The pane's text or background colour (a settings colour value), and the same colour on its
// button: the symbol's colour and an outlined swatch.
void ApplyPaneColor(QTextEdit* pane, QPalette::ColorRole role, QToolButton* button, int value);
// The colour dialog on the pane colour value; on OK the pane and the button take its choice.
void ChoosePaneColor(QWidget* parent, QTextEdit* pane, QPalette::ColorRole role,
                     QToolButton* button, int& value);
