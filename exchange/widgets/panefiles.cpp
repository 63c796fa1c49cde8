/*
 * Asks where and in which form to save a result pane, then writes the pane there. AskSaveFile
 * settles the starting folder and returns a path with a form; choosing the matching SavePane
 * function is left to the caller. Those functions turn the pane into its complete file content
 * before WriteFileReplacing gets it. A one-shot hook in a program-wide slot can stand in for the
 * dialog.
 */
#include "exchange/widgets/panefiles.h"

#include "base/widgets/dialogframe.h"
#include "exchange/rtfwriter.h"
#include "exchange/savefile.h"
#include "exchange/widgets/rtfdocument.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTextEdit>

#include <utility>

using namespace Qt::StringLiterals;

namespace
{

const QString ModeDefaultFilter = u"텍스트파일 (*.TXT)"_s;
const QString Utf8TextFilter = u"텍스트 (UTF-8) (*.TXT *.txt)"_s;

// The one slot that SetNextSaveDialog fills and AskSaveFile empties; nothing locks it, so both
// belong on the same thread.
SaveDialogHook& NextSaveDialog()
{
    static SaveDialogHook hook;
    return hook;
}

TSaveChoice ShowSaveDialog(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, QString(), folder);
#ifndef Q_OS_WIN
    // Qt's own dialog speaks Korean with Qt's translations; a Linux desktop's may not. Windows'
    // own dialog speaks the user's language and is the one a Windows user knows.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    UseDialogFrame(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"TXT"_s);
    dialog.setNameFilters({ModeDefaultFilter, Utf8TextFilter});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Both filters offer TXT, so the name cannot tell the form; only the chosen filter's text
    // does, and whatever differs from Utf8TextFilter counts as ModeDefault.
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter() == Utf8TextFilter
                                                     ? TSaveForm::Utf8Text
                                                     : TSaveForm::ModeDefault};
}

} // namespace

QString SaveDialogFolder(const QString& lastFolder)
{
    // An empty name needs its own test: QDir takes it as the current directory, which would pass
    // exists().
    if (!lastFolder.isEmpty() && QDir(lastFolder).exists())
        return QDir::fromNativeSeparators(lastFolder);
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

TSaveChoice AskSaveFile(QWidget* parent, const QString& lastFolder)
{
    const QString folder = SaveDialogFolder(lastFolder);
    // The slot is emptied before the hook runs, so a hook serves one call and may itself set the
    // next one.
    if (const SaveDialogHook hook = std::exchange(NextSaveDialog(), nullptr))
        return hook(folder);
    return ShowSaveDialog(parent, folder);
}

void SetNextSaveDialog(SaveDialogHook hook)
{
    NextSaveDialog() = std::move(hook);
}

void SetNextSaveFile(const QString& fileName, TSaveForm form)
{
    SetNextSaveDialog([choice = TSaveChoice{fileName, form}](const QString&) { return choice; });
}

void SavePaneAsRtf(const QTextEdit& pane, const QString& path)
{
    WriteFileReplacing(path, WriteRtf(DescribeRtfDocument(pane)));
}

void SavePaneAsPlainText(const QTextEdit& pane, const QString& path)
{
    WriteFileReplacing(path, EncodePlainText(pane.toPlainText()));
}

void SavePaneAsUtf8Text(const QTextEdit& pane, const QString& path)
{
    WriteFileReplacing(path, EncodeUtf8PlainText(pane.toPlainText()));
}
