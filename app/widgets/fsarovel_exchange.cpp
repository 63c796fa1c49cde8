// The editing, saving, printing and sending commands of the main window. Each acts on the
// visible mode's controls only, and the editing commands on the focused one of them.

#include "app/widgets/fsarovel.h"

#include "base/widgets/messagebox.h"
#include "exchange/widgets/clipboardcopy.h"
#include "exchange/widgets/panefiles.h"
#include "exchange/widgets/paneprint.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// The edit boxes and the result pane a mode's editing commands may act on.
struct TEditTargets {
    std::vector<QLineEdit*> boxes;
    QTextEdit* pane = nullptr; // none in the view, whose panes take no paste

    // The window's focused control counts, also while the popup menu is open over it.
    QLineEdit* FocusedBox(const QWidget* focused) const
    {
        for (QLineEdit* box : boxes)
            if (box == focused)
                return box;
        return nullptr;
    }
    bool IsPaneFocused(const QWidget* focused) const { return pane && pane == focused; }
};

TEditTargets EditTargetsOf(TMode mode, const TWordSControls& wordS, const TClaSControls& claS,
                           const TViewBControls& viewB)
{
    switch (mode) {
    case TMode::WordS:
        return {{wordS.edWordSWord1, wordS.edWordSWord2, wordS.edWordSWord3}, wordS.WordSRE1};
    case TMode::ClaS:
        return {{claS.edClaSWord}, claS.ClaSRE1};
    case TMode::ViewB:
        return {{viewB.edClause}, nullptr};
    case TMode::None:
        break;
    }
    return {};
}

} // namespace

QTextEdit* TfrmSarovel::ActiveViewPane() const
{
    return RichPanes[0];
}

QTextEdit* TfrmSarovel::ModePane(TMode mode) const
{
    switch (mode) {
    case TMode::WordS:
        return WordS.WordSRE1;
    case TMode::ClaS:
        return ClaS.ClaSRE1;
    case TMode::ViewB:
        return ActiveViewPane();
    case TMode::None:
        break;
    }
    return nullptr;
}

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
}

void TfrmSarovel::btnSelectAllClick()
{
    const TMode mode = CurrentMode();
    if (mode == TMode::ViewB) {
        QTextEdit* pane = ActiveViewPane();
        pane->setFocus();
        pane->selectAll();
        return;
    }
    const TEditTargets targets = EditTargetsOf(mode, WordS, ClaS, ViewB);
    if (QLineEdit* box = targets.FocusedBox(focusWidget()))
        box->selectAll();
    else if (targets.IsPaneFocused(focusWidget()))
        targets.pane->selectAll();
}

// Word boxes copy as usual; a result pane gives only its plain text. The view copies from its
// active pane wherever the focus is.
void TfrmSarovel::btnCopyClick()
{
    const TMode mode = CurrentMode();
    if (mode == TMode::ViewB)
        return CopyPlainToClipboard(*ActiveViewPane());
    const TEditTargets targets = EditTargetsOf(mode, WordS, ClaS, ViewB);
    if (QLineEdit* box = targets.FocusedBox(focusWidget()))
        box->copy();
    else if (targets.IsPaneFocused(focusWidget()))
        CopyPlainToClipboard(*targets.pane);
}

void TfrmSarovel::btnPasteClick()
{
    const TEditTargets targets = EditTargetsOf(CurrentMode(), WordS, ClaS, ViewB);
    if (QLineEdit* box = targets.FocusedBox(focusWidget()))
        box->paste();
    else if (targets.IsPaneFocused(focusWidget()))
        targets.pane->paste();
}

// The translation ticks, the range and the options stay as they are.
void TfrmSarovel::btnDeleteAllClick()
{
    switch (CurrentMode()) {
    case TMode::WordS:
        WordS.WordSRE1->clear();
        SetStatusText(u"성구 찾기"_s);
        for (QLineEdit* box : {WordS.edWordSWord1, WordS.edWordSWord2, WordS.edWordSWord3})
            box->clear();
        WordS.edWordSWord1->setFocus();
        return;
    case TMode::ClaS:
        ClaS.ClaSRE1->clear();
        SetStatusText(u"성경절 찾기"_s);
        ClaS.edClaSWord->clear();
        ClaS.edClaSWord->setFocus();
        return;
    case TMode::ViewB:
        ViewB.edClause->clear();
        ViewB.edClause->setFocus();
        return;
    case TMode::None:
        return;
    }
}

// The word-search pane is rich text and keeps its colours in the file, whatever its name;
// the lookup and the view save plain text.
void TfrmSarovel::btnSaveClick()
{
    const TMode mode = CurrentMode();
    const QTextEdit* pane = ModePane(mode);
    if (!pane)
        return;
    const QString path = AskSaveFileName(this);
    if (path.isEmpty())
        return;
    if (mode == TMode::WordS)
        SavePaneAsRtf(*pane, path);
    else
        SavePaneAsPlainText(*pane, path);
}

void TfrmSarovel::btnPrintClick()
{
    const TMode mode = CurrentMode();
    if (const QTextEdit* pane = ModePane(mode))
        PrintPane(*pane, mode == TMode::ViewB ? ViewPaneJobTitle : PaneJobTitle, this);
}

// The result panes check for HWP before they touch the clipboard; the view copies first and
// gives its pane the focus back.
void TfrmSarovel::btnToHWPClick()
{
    const TMode mode = CurrentMode();
    QTextEdit* pane = ModePane(mode);
    if (!pane)
        return;
    const bool inView = mode == TMode::ViewB;
    WordProcessors().SendSelectionToHwp(SelectedPlainText(*pane), !inView, [pane, inView] {
        CopyPlainToClipboard(*pane);
        if (inView)
            pane->setFocus();
    });
}

// The view attaches an object of its own for this one command and keeps FWordBasic as it was.
void TfrmSarovel::btnToMSWordClick()
{
    const TMode mode = CurrentMode();
    QTextEdit* pane = ModePane(mode);
    if (!pane)
        return;
    const bool inView = mode == TMode::ViewB;
    const bool sent = WordProcessors().SendSelectionToWord(SelectedPlainText(*pane),
                                                           inView ? TWordAttachKind::LocalObject
                                                                  : TWordAttachKind::KeepAttached);
    if (sent && inView)
        pane->setFocus();
}

bool TfrmSarovel::CheckHwpRunning()
{
    return WordProcessors().CheckHwpRunning();
}

void TfrmSarovel::HandOverToHwp()
{
    const QString staged = WordS.Memo1->toPlainText();
    WordS.Memo1->clear();
    WordProcessors().HandOverToHwp(staged, PutPlainTextOnClipboard);
}

bool TfrmSarovel::AttachToWord()
{
    return WordProcessors().AttachToWord();
}

void TfrmSarovel::WordInsert(const QString& text)
{
    TWordProcessors::WordInsert(WordProcessors().WordBasic(), text);
}
