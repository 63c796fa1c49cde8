#pragma once

// Saving a result pane: the save dialog and the two file forms.

#include <QString>

class QTextEdit;
class QWidget;

// The file to save into, from the save dialog (default suffix "TXT", filter
// "텍스트파일 (*.TXT)"); empty when the user cancels.
QString AskSaveFileName(QWidget* parent);
// Tests: the next AskSaveFileName returns this name without a dialog; an empty name plays
// a cancel.
void SetNextSaveFileName(const QString& fileName);

// The whole pane as Rich Text, keeping fonts, colours and indents. Throws FileWriteError.
void SavePaneAsRtf(const QTextEdit& pane, const QString& path);
// The whole pane as plain text (see EncodePlainText). Throws FileWriteError.
void SavePaneAsPlainText(const QTextEdit& pane, const QString& path);
