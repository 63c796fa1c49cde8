#pragma once

// The word search's result pane: hits with their coloured words, put above what the pane
// holds in one edit, and the hanging indent of its paragraphs.

#include "wordsearch/wordsearchengine.h"

#include <QColor>
#include <QList>

#include <array>

class QTextEdit;

// The lines go above the pane's content in one edit, so the pane lays itself out once.
// Each line is a paragraph with the hanging indent; a colour range takes the colour of its
// word, the rest of the line the pane's text colour.
void PutHitsAtTop(QTextEdit* pane, const QList<TWordSLine>& lines,
                  const std::array<QColor, MaxSearchWords>& wordColors, int indentPoints);

// Empties the pane by giving it a new document; the old one, which may hold tens of thousands
// of laid-out lines, goes when the window is idle again.
void EmptyPane(QTextEdit* pane);

// First lines at the left margin, their wrapped continuations indentPoints further right.
void HangWholePane(QTextEdit* pane, int indentPoints);
