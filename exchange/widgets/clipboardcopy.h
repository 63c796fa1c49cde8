#pragma once

// The clipboard as the result panes use it: plain text only, never the panes' formats.

#include <QString>

class QTextEdit;

// The pane's selection as plain text; paragraphs end in '\n'.
QString SelectedPlainText(const QTextEdit& pane);

// Replaces the clipboard with the text as text/plain alone.
void PutPlainTextOnClipboard(const QString& text);

// Only the plain text of the pane's selection goes to the clipboard: the colours and fonts
// of a result pane stay behind. Without a selection the clipboard keeps what it holds.
void CopyPlainToClipboard(const QTextEdit& pane);
