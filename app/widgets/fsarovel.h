#pragma once

// The main window, the shell of the three modes: tool bar, translation panel, the shared
// output switches, status line, the popup menu through which every shortcut works, placement
// and close. The modes own their panels and are asked, in the order word search, lookup,
// view, for what a command of several modes needs.

#include "app/widgets/directsender.h"
#include "app/widgets/toolbox.h"
#include "app/widgets/versionspanel.h"
#include "base/widgets/outputswitches.h"
#include "exchange/wordprocessors.h"
#include "settings/generaloptions.h"
#include "settings/outputswitchkeys.h"
#include "store/catalogue.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTextEdit;

class TfrmSarovel final : public QMainWindow, public TModeHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmSarovel)

public:
    // Builds the controls and runs FormCreate; an error there reaches the caller.
    explicit TfrmSarovel(QWidget* parent = nullptr);
    ~TfrmSarovel() override;

    // --- The window as a whole (fsarovel.cpp) ---
    // Shows the window and runs FormShow; an error there reaches the caller.
    void ShowAndStart();
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnExitClick();
    // The four HWP texts from FOptions.FHWPVersion.
    void ApplyHWPVersion();
    // Caption and hint of cbWordToHan; the word search and the lookup set them at every entry.
    void ApplyWordToHanTexts() override;
    // After the configuration dialog saved: "기타" again, then ApplyHWPVersion.
    void ReapplyGeneralOptions();
    QString StatusText() const;
    void SetStatusText(const QString& text) override;
    void SetSyncWord(const QString& word) override;
    bool LookUpInShownMode(const QString& references) override;

    // --- Translation panel and output switches (fsarovel_toolbar.cpp) ---
    TVersionChecks VersionChecks() const override;
    void SetVersionChecks(const TVersionChecks& checks);
    void LoadChecksAndSwitches(const TOutputSwitchKeys& keys) override;
    TOutputSwitchStates OutputSwitches() const override;
    const TGeneralOptions& OutputOptions() const override { return FOptions; }
    TDirectSender& DirectSender() override { return *FDirectSender; }

    // --- Mode switching (fsarovel_modes.cpp) ---
    // The visible mode panel; TMode::None before the first entry or after an unknown "최종".
    TMode CurrentMode() const;
    // What its tool-bar button, popup item and key do (F2, F3, F5).
    void EnterMode(TMode kind);

    // --- Popup menu and shortcuts (fsarovel_popup.cpp) ---
    // Commands of several modes ask the visible mode for the button to press, so each mode
    // binds its handler to that button's clicked().
    void pmnVersionSelectClick();
    void pmnBibleSyncClick();
    void pmnBookPriorClick();
    void pmnBookNextClick();
    void pmnChapPriorClick();
    void pmnChapNextClick();
    void pmnClaPriorClick();
    void pmnClaNextClick();
    void pmnDirectInputClick();
    void pmnExecuteClick();
    void pmnHisPriorClick();
    void pmnHisNextClick();
    void pmnHisViewClick();
    // The popup item with this object name ("pmnBookPrior"); nullptr for an unknown name.
    QAction* PopupItem(const QString& name) const;

    // --- Output and exchange (fsarovel_exchange.cpp) ---
    void btnSelectAllClick();
    void btnCopyClick();
    void btnPasteClick();
    void btnDeleteAllClick();
    void btnSaveClick();
    void btnPrintClick();
    void btnToHWPClick();
    void btnToMSWordClick();
    void btnPassToViewClick();
    // The platform behind HWP and MS Word (chosen at start-up; tests play their own); the
    // window keeps it and takes its hints for "MS Word로".
    void UseWordProcessorPlatform(std::unique_ptr<TWordProcessorPlatform> platform);

    // --- Configuration dialog and small windows (fsarovel_auxwindows.cpp) ---
    void btnConfigClick();
    void btnHelpClick();
    void btnHomeClick();
    void btnAboutClick();
    // The import window; an imported translation is ticked and shown as present at once.
    void pmnImportClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- The window as a whole ---
    void BuildControls();
    void RestorePlacement();
    void FillFontLists();
    void HideModePanels();
    void KeepToolRowsApart();
    void EnterLastMode();
    void SavePlacementAndMode();
    TToolBoxControls ToolBox;
    TVersionsControls Versions;
    TToolWordSControls TBWordS; // shared by the word search and the lookup
    QPlainTextEdit* Memo1 = nullptr;
    QStatusBar* sb1 = nullptr;
    QLabel* FStatusLabel = nullptr;
    QLabel* FSyncLabel = nullptr;
    TGeneralOptions FOptions; // section "기타": brackets, output format, HWP version
    bool FClosed = false;     // FormClose has run; the shared objects are gone

    // --- The modes, in the order of ModeTable(), which every command of several modes asks ---
    void BuildModes(QWidget* client);
    std::vector<TSarovelMode*> FModes;
    // The visible mode; nullptr before the first entry or after an unknown "최종".
    TSarovelMode* ShownMode() const;

    // --- Tool bar and translation panel ---
    void BindToolBox();
    void BindVersionButtons();

    // --- Mode switching ---
    void SwitchMode(TSarovelMode* target);
    void ArrangePanels(TSarovelMode* target);
    static QString CaptionFor(const TSarovelMode* mode);

    // --- Popup menu and shortcuts ---
    struct TPopupItem {
        QAction* action = nullptr; // separator lines are separator actions
        int key = 0;               // stored shortcut value; 0 for none
        bool shown = true;         // listed in the menu as displayed
    };
    void BuildPopupMenu();
    void AttachPopupMenu(QWidget* pane);
    void ApplyPopupMode(const TSarovelMode& mode);
    void BindPopupShortcuts();
    void FillDisplayedMenu();
    bool IsWindowShortcut(const QKeyEvent& key) const;
    void PressModeButton(TModeCommand command);
    std::vector<TPopupItem> FPopupItems;
    QMenu* pmPop = nullptr;

    // --- Output and exchange ---
    // The sender, told the HWP year of this moment.
    TWordProcessors& WordProcessors();
    std::unique_ptr<TWordProcessorPlatform> FWordPlatform =
        std::make_unique<TNoWordProcessorPlatform>();
    std::unique_ptr<TWordProcessors> FWordProcessors;   // holds FWordBasic
    std::unique_ptr<TWindowDirectSender> FDirectSender; // Memo1 and FWordProcessors
};
