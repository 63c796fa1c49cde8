#include "app/widgets/fsarovel.h"

#include <QFrame>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString Title = u"사로벨 3.7.7"_s;

// The panels' own visibility flag: the state of the window, also before it is shown.
bool IsShown(const QWidget* panel) { return !panel->isHidden(); }

} // namespace

TMode TfrmSarovel::CurrentMode() const
{
    if (IsShown(WordS.pnlWordS))
        return TMode::WordS;
    if (IsShown(ClaS.pnlClaS))
        return TMode::ClaS;
    if (IsShown(ViewB.pnlViewB))
        return TMode::ViewB;
    return TMode::None;
}

QString TfrmSarovel::ModeName(TMode mode)
{
    switch (mode) {
    case TMode::WordS: return u"성구찾기"_s;
    case TMode::ClaS: return u"성경절찾기"_s;
    case TMode::ViewB: return u"성경보기"_s;
    case TMode::None: break;
    }
    return {};
}

TMode TfrmSarovel::ModeOfName(const QString& name)
{
    for (TMode mode : {TMode::WordS, TMode::ClaS, TMode::ViewB})
        if (name == ModeName(mode))
            return mode;
    return TMode::None;
}

QString TfrmSarovel::CaptionFor(TMode mode)
{
    if (mode == TMode::None)
        return Title;
    return Title + u"  [ "_s + ModeName(mode) + u" ]"_s;
}

void TfrmSarovel::btnWordSClick() { SwitchMode(TMode::WordS); }

void TfrmSarovel::btnClaSClick() { SwitchMode(TMode::ClaS); }

void TfrmSarovel::btnViewBClick() { SwitchMode(TMode::ViewB); }

void TfrmSarovel::SwitchMode(TMode target)
{
    HidePickers();
    if (target == TMode::ViewB)
        Versions.pnlVersions->hide();
    const TMode current = CurrentMode();
    if (current == target)
        return;
    LeaveMode(current);
    ArrangePanels(target);
    setWindowTitle(CaptionFor(target));
    ApplyPopupMode(target);
    EnterModeOwn(target);
}

void TfrmSarovel::HidePickers()
{
    Pickers.pnlBook->hide();
    Pickers.pnlChapter->hide();
}

// A save that fails stops the switch here, in the mode being left.
void TfrmSarovel::LeaveMode(TMode mode)
{
    switch (mode) {
    case TMode::WordS:
        SaveWordSSettings();
        WordS.pnlWordS->hide();
        return;
    case TMode::ClaS:
        SaveClaSSettings();
        ClaS.pnlClaS->hide();
        return;
    case TMode::ViewB:
        SaveViewBSettings();
        ViewB.pnlViewB->hide();
        return;
    case TMode::None: return;
    }
}

void TfrmSarovel::ArrangePanels(TMode mode)
{
    switch (mode) {
    case TMode::WordS:
    case TMode::ClaS: {
        const bool wordSearch = mode == TMode::WordS;
        Versions.pnlVersions->show();
        TBViewB.pnlTBViewB->hide();
        ViewB.pnlViewB->hide();
        (wordSearch ? ClaS.pnlClaS : WordS.pnlWordS)->hide();
        (wordSearch ? WordS.pnlWordS : ClaS.pnlClaS)->show();
        TBWordS.pnlTBWordS->move(ModeToolLeft, ModeToolTop);
        TBWordS.pnlTBWordS->show();
        return;
    }
    case TMode::ViewB:
        // The view panel itself is shown by the view's own entry.
        TBWordS.pnlTBWordS->hide();
        TBViewB.pnlTBViewB->move(ModeToolLeft, ModeToolTop);
        TBViewB.pnlTBViewB->show();
        return;
    case TMode::None: return;
    }
}

void TfrmSarovel::EnterModeOwn(TMode mode)
{
    switch (mode) {
    case TMode::WordS: return WordSEnter();
    case TMode::ClaS: return ClaSEnter();
    case TMode::ViewB: return ViewBEnter();
    case TMode::None: return;
    }
}
