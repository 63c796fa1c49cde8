#include "exchange/widgets/panefiles.h"

#include "base/widgets/dialogframe.h"
#include "exchange/rtfwriter.h"
#include "exchange/savefile.h"
#include "exchange/widgets/rtfdocument.h"

#include <QFileDialog>
#include <QTextEdit>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

std::optional<QString>& NextSaveFileName()
{
    static std::optional<QString> name;
    return name;
}

QString ShowSaveDialog(QWidget* parent)
{
    QFileDialog dialog(parent);
    // Qt's own dialog speaks Korean with Qt's translations; a desktop's may not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    UseDialogFrame(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"TXT"_s);
    dialog.setNameFilter(u"텍스트파일 (*.TXT)"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString AskSaveFileName(QWidget* parent)
{
    if (const std::optional<QString> preset = std::exchange(NextSaveFileName(), std::nullopt))
        return *preset;
    return ShowSaveDialog(parent);
}

void SetNextSaveFileName(const QString& fileName)
{
    NextSaveFileName() = fileName;
}

void SavePaneAsRtf(const QTextEdit& pane, const QString& path)
{
    WriteFileReplacing(path, WriteRtf(DescribeRtfDocument(pane)));
}

void SavePaneAsPlainText(const QTextEdit& pane, const QString& path)
{
    WriteFileReplacing(path, EncodePlainText(pane.toPlainText()));
}
