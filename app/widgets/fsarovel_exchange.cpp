// The editing, saving, printing and sending commands of the main window. Each acts on the
// visible mode's controls only, and the editing commands on the focused one of them.

#include "app/widgets/fsarovel.h"

#include "base/widgets/messagebox.h"
#include "exchange/widgets/clipboardcopy.h"
#include "exchange/widgets/panefiles.h"
#include "exchange/widgets/paneprint.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "view/viewhistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// The window's focused control counts, also while the popup menu is open over it.
QLineEdit* FocusedBox(const TEditTargets& targets, const QWidget* focused)
{
    for (QLineEdit* box : targets.boxes)
        if (box == focused)
            return box;
    return nullptr;
}

bool IsPaneFocused(const TEditTargets& targets, const QWidget* focused)
{
    return targets.pane && targets.pane == focused;
}

// Any other focused text box (a size or indent box) edits as text boxes do, rather than
// ignoring the command.
QLineEdit* OtherTextBox(QWidget* focused)
{
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(focused);
}

} // namespace

TWordProcessors& TfrmSarovel::WordProcessors()
{
    if (!FWordProcessors)
        FWordProcessors =
            std::make_unique<TWordProcessors>(*FWordPlatform, ShowMessage, FOptions.FHWPVersion);
    FWordProcessors->SetHwpVersion(FOptions.FHWPVersion);
    return *FWordProcessors;
}

void TfrmSarovel::UseWordProcessorPlatform(std::unique_ptr<TWordProcessorPlatform> platform)
{
    FWordProcessors.reset();
    FWordPlatform = std::move(platform);
    const TWordTexts texts = FWordPlatform->WordTexts();
    ToolBox.btnToMSWord->setToolTip(texts.buttonHint);
    TBWordS.cbWordToMSWord->setToolTip(texts.switchHint);
}

void TfrmSarovel::btnSelectAllClick()
{
    const TSarovelMode* mode = ShownMode();
    if (!mode)
        return;
    const TEditTargets targets = mode->EditTargets();
    QLineEdit* box = FocusedBox(targets, focusWidget());
    // A size or indent box selects its own text, also in the view.
    QLineEdit* other = box ? nullptr : OtherTextBox(focusWidget());
    if (other) {
        other->selectAll();
    } else if (targets.wholePane) {
        targets.wholePane->setFocus();
        targets.wholePane->selectAll();
    } else if (box) {
        box->selectAll();
    } else if (IsPaneFocused(targets, focusWidget())) {
        targets.pane->selectAll();
    }
}

// Word boxes copy as usual; a result pane gives only its plain text. The view copies from its
// active pane wherever the focus is.
void TfrmSarovel::btnCopyClick()
{
    const TSarovelMode* mode = ShownMode();
    if (!mode)
        return;
    const TEditTargets targets = mode->EditTargets();
    if (targets.wholePane)
        CopyPlainToClipboard(*targets.wholePane);
    else if (QLineEdit* box = FocusedBox(targets, focusWidget()))
        box->copy();
    else if (IsPaneFocused(targets, focusWidget()))
        CopyPlainToClipboard(*targets.pane);
    else if (QLineEdit* other = OtherTextBox(focusWidget()))
        other->copy();
}

void TfrmSarovel::btnPasteClick()
{
    const TSarovelMode* mode = ShownMode();
    if (!mode)
        return;
    const TEditTargets targets = mode->EditTargets();
    if (QLineEdit* box = FocusedBox(targets, focusWidget()))
        box->paste();
    else if (IsPaneFocused(targets, focusWidget()))
        targets.pane->paste();
    else if (QLineEdit* other = OtherTextBox(focusWidget()))
        other->paste();
}

void TfrmSarovel::btnDeleteAllClick()
{
    if (TSarovelMode* mode = ShownMode())
        mode->DeleteAll();
}

// By default the word-search pane is rich text and keeps its colours in the file, whatever
// its name, and the lookup and the view save CP949 text; the UTF-8 filter saves plain text
// for every mode.
void TfrmSarovel::btnSaveClick()
{
    const TSarovelMode* mode = ShownMode();
    if (!mode)
        return;
    TSettingsFile& ini = SettingsFile();
    const TSaveChoice choice = AskSaveFile(this, LastSaveFolder(ini));
    if (choice.path.isEmpty())
        return;
    if (choice.form == TSaveForm::Utf8Text)
        SavePaneAsUtf8Text(*mode->ResultPane(), choice.path);
    else if (mode->HasRichResults())
        SavePaneAsRtf(*mode->ResultPane(), choice.path);
    else
        SavePaneAsPlainText(*mode->ResultPane(), choice.path);
    RememberSaveFolder(ini, choice.path);
}

void TfrmSarovel::btnPrintClick()
{
    if (const TSarovelMode* mode = ShownMode())
        PrintPane(*mode->ResultPane(),
                  mode->PrintsUnderViewTitle() ? ViewPaneJobTitle : PaneJobTitle, this);
}

// The word search and the lookup check for HWP before they touch the clipboard; the view
// copies first and gives its pane the focus back.
void TfrmSarovel::btnToHWPClick()
{
    const TSarovelMode* mode = ShownMode();
    if (!mode)
        return;
    QTextEdit* pane = mode->ResultPane();
    const TSelectionSending sending = mode->SelectionSending();
    const auto copySelection = [pane, sending] {
        CopyPlainToClipboard(*pane);
        if (sending.refocusPane)
            pane->setFocus();
    };
    WordProcessors().SendSelectionToHwp(SelectedPlainText(*pane), sending.checkHwpBeforeCopy,
                                        copySelection);
}

// The view attaches an object of its own for this one command and keeps FWordBasic as it was.
void TfrmSarovel::btnToMSWordClick()
{
    const TSarovelMode* mode = ShownMode();
    if (!mode)
        return;
    QTextEdit* pane = mode->ResultPane();
    const TSelectionSending sending = mode->SelectionSending();
    const TWordAttachKind attachKind =
        sending.ownWordObject ? TWordAttachKind::LocalObject : TWordAttachKind::KeepAttached;
    const bool sent = WordProcessors().SendSelectionToWord(SelectedPlainText(*pane), attachKind);
    if (sent && sending.refocusPane)
        pane->setFocus();
}

// The selected output line of the word search or the lookup opens in the view at its
// reference; in the view itself there is nothing to pass.
void TfrmSarovel::btnPassToViewClick()
{
    const TSarovelMode* mode = ShownMode();
    if (!mode || mode->AcceptsHandOver())
        return;
    const QString selected = SelectedPlainText(*mode->ResultPane());
    if (selected.isEmpty()) {
        ShowMessage(NoVerseSelectedMessage());
        return;
    }
    for (TSarovelMode* target : FModes) {
        if (target->AcceptsHandOver()) {
            target->TakeHandOver(selected);
            return SwitchMode(target);
        }
    }
}
