#pragma once

// Printing a result or view pane as one job.

#include <QString>

#include <functional>

class QPrinter;
class QTextEdit;
class QWidget;

inline const QString PaneJobTitle = QStringLiteral("사로벨 인쇄");
inline const QString ViewPaneJobTitle = QStringLiteral("사로벨 성경 인쇄");

// Shows the print dialog, then prints the pane's whole document, with its own formatting and
// no headers or footers, as one job of that title. Nothing happens when the dialog is
// cancelled; throws SarovelError when the printer fails.
void PrintPane(const QTextEdit& pane, const QString& jobTitle, QWidget* dialogParent);

// Tests: replaces the print dialog. The hook sets up the printer (a PDF file, say) and returns
// false to play a cancel; an empty hook brings the dialog back.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
void SetPrintDialogHook(PrintDialogHook hook);
