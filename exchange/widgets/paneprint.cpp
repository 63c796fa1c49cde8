#include "exchange/widgets/paneprint.h"

#include "app/errors.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

void PrintPane(const QTextEdit& pane, const QString& jobTitle, QWidget* dialogParent)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!AskForPrinter(printer, dialogParent))
        return;
    printer.setDocName(jobTitle);
    pane.document()->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        throw SarovelError(u"인쇄하지 못했습니다."_s);
}

void SetPrintDialogHook(PrintDialogHook hook) { PrintDialogHookSlot() = std::move(hook); }
