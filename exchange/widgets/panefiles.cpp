/*
 * Asks for a path and form, then saves a pane by turning it into bytes that WriteFileReplacing
 * puts on disk. A choice stored beforehand takes the dialog's place for one call. The form is only
 * reported back: the three save functions never look at it, so picking the matching one is up to
 * their user.
 */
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

const QString ModeDefaultFilter = u"텍스트파일 (*.TXT)"_s;
const QString Utf8TextFilter = u"텍스트 (UTF-8) (*.TXT *.txt)"_s;

// Returns a reference to the one stored choice, so that the setter and AskSaveFile work on the
// same slot.
std::optional<TSaveChoice>& NextSaveChoice()
{
    static std::optional<TSaveChoice> choice;
    return choice;
}

TSaveChoice ShowSaveDialog(QWidget* parent)
{
    QFileDialog dialog(parent);
    // Qt's own dialog speaks Korean with Qt's translations; a desktop's may not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    UseDialogFrame(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"TXT"_s);
    dialog.setNameFilters({ModeDefaultFilter, Utf8TextFilter});
    // The empty result has an empty path, which is how a cancel is told from a choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The form is found by comparing filter strings, so the list above must offer Utf8TextFilter
    // unchanged.
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter() == Utf8TextFilter
                                                     ? TSaveForm::Utf8Text
                                                     : TSaveForm::ModeDefault};
}

} // namespace

TSaveChoice AskSaveFile(QWidget* parent)
{
    // The exchange empties the slot as it reads it. A preset with an empty path still counts as a
    // value and returns without a dialog.
    if (const std::optional<TSaveChoice> preset = std::exchange(NextSaveChoice(), std::nullopt))
        return *preset;
    return ShowSaveDialog(parent);
}

void SetNextSaveFile(const QString& fileName, TSaveForm form)
{
    NextSaveChoice() = TSaveChoice{fileName, form};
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
