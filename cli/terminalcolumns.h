#pragma once

// Text laid out in the columns of a terminal: Hangul, Hanja and other wide characters take
// two columns, combining marks none.

#include <QString>
#include <QStringList>
#include <QStringView>

// Columns of one character (a code point).
int CharColumns(char32_t c);
int TextColumns(QStringView text);

// The text broken into lines of at most columns columns, between words where it can; a word
// wider than a line is cut. An empty text gives one empty line.
QStringList WrapToColumns(const QString& text, int columns);

// The text followed by blanks up to columns columns.
QString PadToColumns(const QString& text, int columns);
