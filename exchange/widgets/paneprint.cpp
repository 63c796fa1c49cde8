#include "exchange/widgets/paneprint.h"

#include "base/errors.h"
#include "base/widgets/dialogframe.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

PrintDialogHook& PrintDialogHookSlot()
{
    static PrintDialogHook hook;
    return hook;
}

bool AskForPrinter(QPrinter& printer, QWidget* parent)
{
    if (PrintDialogHookSlot())
        return PrintDialogHookSlot()(printer);
    QPrintDialog dialog(&printer, parent);
    UseDialogFrame(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

// The pane draws characters without a colour of their own in its palette's text colour, but
// Qt prints them black: the copy carries that colour in the characters themselves.
void ColourUncolouredText(QTextDocument& document, const QColor& textColour)
{
    QList<QTextFragment> uncoloured;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().foreground().style() == Qt::NoBrush)
                uncoloured.append(fragment.fragment());
        }
    }
    QTextCharFormat coloured;
    coloured.setForeground(textColour);
    QTextCursor cursor(&document);
    for (const QTextFragment& fragment : uncoloured) {
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(coloured);
    }
}

// Printers cut what lies near the paper's edge, and a page of text wants a margin to read and
// to bind: at least 20 mm on every side, more where the printer asks for more.
void KeepPrintMargins(QPrinter& printer)
{
    constexpr double MinimumMarginMm = 20.0;
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF kept(
        std::max(chosen.left(), MinimumMarginMm), std::max(chosen.top(), MinimumMarginMm),
        std::max(chosen.right(), MinimumMarginMm), std::max(chosen.bottom(), MinimumMarginMm));
    printer.setPageMargins(kept, QPageLayout::Millimeter);
}

// A pane may keep room below its text so that its last line can scroll to the top; a page
// laid out with that room would keep it free on every sheet. On paper the text ends with the
// margin it starts with.
void DropScrollRoom(QTextDocument& document)
{
    QTextFrame* root = document.rootFrame();
    QTextFrameFormat format = root->frameFormat();
    format.setBottomMargin(format.topMargin());
    root->setFrameFormat(format);
}

// Qt numbers the pages of a document without a page size; one laid out for the printer's
// page is printed as it stands.
std::unique_ptr<QTextDocument> PagedCopy(const QTextEdit& pane, const QPrinter& printer)
{
    std::unique_ptr<QTextDocument> pages(pane.document()->clone());
    DropScrollRoom(*pages);
    ColourUncolouredText(*pages, pane.palette().color(QPalette::Text));
    pages->setPageSize(printer.pageLayout().paintRectPixels(pane.logicalDpiY()).size());
    return pages;
}

} // namespace

void PrintPane(const QTextEdit& pane, const QString& jobTitle, QWidget* dialogParent)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!AskForPrinter(printer, dialogParent))
        return;
    printer.setDocName(jobTitle);
    KeepPrintMargins(printer);
    PagedCopy(pane, printer)->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        throw SarovelError(u"인쇄하지 못했습니다."_s);
}

void SetPrintDialogHook(PrintDialogHook hook)
{
    PrintDialogHookSlot() = std::move(hook);
}
