/*
 * Joins the window's buttons to the methods that answer them, and carries version ticks and output
 * switches between the controls and the settings. BindToolBox and BindVersionButtons read button
 * pointers out of ToolBox and Versions, so both panels must be built before they run. After that,
 * control starts from clicks: each handler passes through Guarded, and the quick selections end in
 * SetVersionChecks. WordSEnter reaches LoadChecksAndSwitches with its own keys when the word
 * search is entered.
 */
#include "app/widgets/fsarovel.h"

#include "base/widgets/guarded.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "settings/versionchecks.h"

#include <QToolButton>

void TfrmSarovel::BindToolBox()
{
    using T = TfrmSarovel;
    const std::pair<QToolButton*, void (T::*)()> bindings[] = {
        {ToolBox.btnExit, &T::btnExitClick},
        {ToolBox.btnConfig, &T::btnConfigClick},
        {ToolBox.btnSave, &T::btnSaveClick},
        {ToolBox.btnPrint, &T::btnPrintClick},
        {ToolBox.btnPassToView, &T::btnPassToViewClick},
        {ToolBox.btnToHWP, &T::btnToHWPClick},
        {ToolBox.btnToMSWord, &T::btnToMSWordClick},
        {ToolBox.btnSelectAll, &T::btnSelectAllClick},
        {ToolBox.btnCopy, &T::btnCopyClick},
        {ToolBox.btnPaste, &T::btnPasteClick},
        {ToolBox.btnDeleteAll, &T::btnDeleteAllClick},
        {ToolBox.btnHelp, &T::btnHelpClick},
        {ToolBox.btnHome, &T::btnHomeClick},
        {ToolBox.btnAbout, &T::btnAboutClick},
    };
    for (const auto& [button, handler] : bindings)
        connect(button, &QToolButton::clicked, this, Guarded(this, handler));
    // Button i enters FModes[i], so both lists must keep the same order, and modeButtons must be
    // at least as long as FModes. The mode is captured by value because the click comes long after
    // the loop has ended.
    for (std::size_t i = 0; i < FModes.size(); ++i)
        connect(ToolBox.modeButtons[i], &QToolButton::clicked, this,
                Guarded([this, mode = FModes[i]] { SwitchMode(mode); }));
}

// The quick selections change only the boxes; the mode's section is written when it is left.
void TfrmSarovel::BindVersionButtons()
{
    // Functions are stored here, not their results: a set of checks is worked out at each click.
    const std::pair<QToolButton*, TVersionChecks (*)()> selections[] = {
        {Versions.btnSelectAllVersion, &AllVersionsChecked},
        {Versions.btnSelectEnglish, &EnglishVersionsChecked},
        {Versions.btnSelectKorean, &KoreanVersionsChecked},
        {Versions.btnUnselectAll, &NoVersionChecked},
    };
    for (const auto& [button, choice] : selections) {
        const auto selection = choice; // a lambda cannot capture a structured binding in C++20
        connect(button, &QToolButton::clicked, this,
                Guarded([this, selection] { SetVersionChecks(selection()); }));
    }
}

TVersionChecks TfrmSarovel::VersionChecks() const
{
    return ReadVersionChecks(Versions);
}

void TfrmSarovel::SetVersionChecks(const TVersionChecks& checks)
{
    ShowVersionChecks(Versions, checks);
}

void TfrmSarovel::LoadChecksAndSwitches(const TOutputSwitchKeys& keys)
{
    const TSettingsFile& ini = SettingsFile();
    SetVersionChecks(LoadVersionChecks(ini, keys.section));
    SetOutputSwitchStates(TBWordS, LoadOutputSwitches(ini, keys));
}

TOutputSwitchStates TfrmSarovel::OutputSwitches() const
{
    return OutputSwitchStates(TBWordS);
}
