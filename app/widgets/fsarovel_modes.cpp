#include "app/widgets/fsarovel.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace
{

const QString Title = u"사로벨 3.7.7"_s;

} // namespace

// The panels' own visibility flag: the state of the window, also before it is shown.
TSarovelMode* TfrmSarovel::ShownMode() const
{
    for (TSarovelMode* mode : FModes)
        if (!mode->Panel()->isHidden())
            return mode;
    return nullptr;
}

TMode TfrmSarovel::CurrentMode() const
{
    const TSarovelMode* mode = ShownMode();
    return mode ? mode->Kind() : TMode::None;
}

QString TfrmSarovel::CaptionFor(const TSarovelMode* mode)
{
    if (!mode)
        return Title;
    return Title + u"  [ "_s + mode->Name() + u" ]"_s;
}

void TfrmSarovel::EnterMode(TMode kind)
{
    for (TSarovelMode* mode : FModes)
        if (mode->Kind() == kind)
            return SwitchMode(mode);
}

// A save that fails stops the switch in the mode being left.
void TfrmSarovel::SwitchMode(TSarovelMode* target)
{
    for (TSarovelMode* mode : FModes)
        mode->PrepareSwitch();
    if (!target->ShowsVersionsPanel())
        Versions.pnlVersions->hide();
    TSarovelMode* current = ShownMode();
    if (current == target)
        return;
    if (current) {
        current->SaveSettings();
        current->Panel()->hide();
    }
    ArrangePanels(target);
    setWindowTitle(CaptionFor(target));
    ApplyPopupMode(*target);
    target->Enter();
}

// Tool panels that two modes share stay shown between them.
void TfrmSarovel::ArrangePanels(TSarovelMode* target)
{
    for (TSarovelMode* mode : FModes) {
        if (mode == target)
            continue;
        mode->Panel()->hide();
        if (mode->ToolPanel() != target->ToolPanel())
            mode->ToolPanel()->hide();
    }
    Versions.pnlVersions->setVisible(target->ShowsVersionsPanel());
    target->Panel()->show();
    target->ToolPanel()->move(ModeToolLeft, ModeToolTop);
    target->ToolPanel()->show();
}
