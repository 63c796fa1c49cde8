#include "exchange/widgets/paneprint.h"

#include "app/errors.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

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
    return dialog.exec() == QDialog::Accepted;
}

// Qt numbers the pages of a document without a page size; one laid out for the printer's
// page is printed as it stands.
std::unique_ptr<QTextDocument> PagedCopy(const QTextEdit& pane, const QPrinter& printer)
{
    std::unique_ptr<QTextDocument> pages(pane.document()->clone());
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
    PagedCopy(pane, printer)->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        throw SarovelError(u"인쇄하지 못했습니다."_s);
}

void SetPrintDialogHook(PrintDialogHook hook)
{
    PrintDialogHookSlot() = std::move(hook);
}
