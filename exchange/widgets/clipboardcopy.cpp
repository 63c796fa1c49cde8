/*
 * Reduces a pane's selection to plain text and hands it to the clipboard, checking for a selection
 * before anything is replaced.
 */
#include "exchange/widgets/clipboardcopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QTextEdit>

QString SelectedPlainText(const QTextEdit& pane)
{
    return pane.textCursor().selection().toPlainText();
}

void PutPlainTextOnClipboard(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void CopyPlainToClipboard(const QTextEdit& pane)
{
    // Like any copy, an empty selection leaves the clipboard alone.
    if (pane.textCursor().hasSelection())
        PutPlainTextOnClipboard(SelectedPlainText(pane));
}
