#pragma once

// The main window: tool bar, translation panel, the three mode panels, status line and the
// popup menu through which every shortcut works. Each subsystem keeps its part of the window
// in its own file and its own group below.

#include "base/widgets/outputswitches.h"
#include "settings/outputswitchkeys.h"
#include "app/widgets/toolbox.h"
#include "app/widgets/versionspanel.h"
#include "exchange/wordprocessors.h"
#include "lookup/lookupengine.h"
#include "lookup/lookupnavigation.h"
#include "lookup/widgets/claspanel.h"
#include "settings/generaloptions.h"
#include "store/catalogue.h"
#include "view/widgets/viewbpanel.h"
#include "wordsearch/widgets/wordspanel.h"

#include <QList>
#include <QMainWindow>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTextEdit;
class TSettingsFile;

enum class TMode { None, WordS, ClaS, ViewB };

class TfrmSarovel final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmSarovel)

public:
    // Builds the controls and runs FormCreate; an error there reaches the caller.
    explicit TfrmSarovel(QWidget* parent = nullptr);
    ~TfrmSarovel() override;

    // --- The window as a whole (app/widgets/fsarovel.cpp) ---
    // Shows the window and runs FormShow; an error there reaches the caller.
    void ShowAndStart();
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnExitClick();
    // The four HWP texts from FOptions.FHWPVersion.
    void ApplyHWPVersion();
    // Caption and hint of cbWordToHan; the word search and the lookup set them at every entry.
    void ApplyWordToHanTexts();
    // After the configuration dialog saved: "기타" again, then ApplyHWPVersion.
    void ReapplyGeneralOptions();
    QString StatusText() const;
    void SetStatusText(const QString& text);

    // --- Controls, created by the builders of each area ---
    TToolBoxControls ToolBox;
    TVersionsControls Versions;
    TWordSControls WordS;
    TToolWordSControls TBWordS;
    TClaSControls ClaS;
    TViewBControls ViewB;
    TToolViewBControls TBViewB;
    TViewPickers Pickers;
    QStatusBar* sb1 = nullptr;
    QMenu* pmPop = nullptr;
    // Filled by FormCreate, looked up by name: Buttn1..Buttn66, Button1..Button150.
    QList<QPushButton*> BookButtons;
    QList<QPushButton*> ChapterButtons;
    std::array<QTextEdit*, ViewPaneCount> RichPanes{};

    // --- Translation panel (app/widgets/fsarovel_toolbar.cpp) ---
    TVersionChecks VersionChecks() const;
    void SetVersionChecks(const TVersionChecks& checks);
    // Entering the word search or the lookup: the mode's ticks, HWP texts and output switches.
    void LoadChecksAndSwitches(const TOutputSwitchKeys& keys);
    // Leaving it: the output switches, then the ticks.
    void SaveSwitchesAndChecks(const TOutputSwitchKeys& keys);

    // --- Mode switching (app/widgets/fsarovel_modes.cpp) ---
    // The visible mode panel; TMode::None before the first entry or after an unknown "최종".
    TMode CurrentMode() const;
    void btnWordSClick();
    void btnClaSClick();
    void btnViewBClick();

    // --- Popup menu and shortcuts (app/widgets/fsarovel_popup.cpp) ---
    // Commands of several modes test the panels in the order word search, lookup, view and
    // press the mode's own button, so each mode binds its handler to that button's clicked().
    void pmnVersionSelectClick();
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

    // --- Word search (wordsearch/widgets/fsarovel_words.cpp) ---
    void BindWordSEvents();
    void WordSEnter();
    void SaveWordSSettings();

    // --- Verse lookup (lookup/widgets/fsarovel_clas.cpp) ---
    void BindClaSEvents();
    void ClaSEnter();
    void SaveClaSSettings();
    void btnOkClauseClick();
    void edClaSWordChange();
    // The book, chapter and verse lists share it; sender is the list that changed.
    void cbBibleChange(QComboBox* sender);
    void btnBookPriorClick();
    void btnChapPriorClick();
    void btnJeolPriorClick();
    void btnJeolNextClick();
    void btnChapNextClick();
    void btnBookNextClick();
    void btnToLeftClick();
    void btnToRightClick();
    void btnHistoryClick();
    void LBClick();
    // Font name, font size and indent share it; sender is the control that changed.
    void cbClaSFNameCloseUp(QWidget* sender);
    void btnClaSFColorClick();
    void btnClaSBColorClick();

    // --- Bible view (view/widgets/fsarovel_viewb.cpp) ---
    void BindViewBEvents();
    void ViewBEnter();
    void SaveViewBSettings();
    void btnPassToViewClick();

    // --- Output and exchange (exchange/widgets/fsarovel_exchange.cpp) ---
    void btnSelectAllClick();
    void btnCopyClick();
    void btnPasteClick();
    void btnDeleteAllClick();
    void btnSaveClick();
    void btnPrintClick();
    void btnToHWPClick();
    void btnToMSWordClick();
    // Direct sending during a word search or a lookup.
    bool CheckHwpRunning();
    // Memo1's staged text to HWP; Memo1 is empty afterwards.
    void HandOverToHwp();
    // Attaches FWordBasic, kept by the sender until the next attach or the window's end.
    bool AttachToWord();
    // "Insert" of the text on FWordBasic. Throws AutomationError.
    void WordInsert(const QString& text);
    // Tests play HWP and Word through a platform of their own; the window keeps it.
    void UseWordProcessorPlatform(std::unique_ptr<TWordProcessorPlatform> platform);

    // --- Configuration dialog and small windows (windows/widgets/fsarovel_windows.cpp) ---
    void btnConfigClick();
    void btnHelpClick();
    void btnHomeClick();
    void btnAboutClick();
    void SpeedButton14Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- The window as a whole ---
    void BuildControls();
    void RestorePlacement();
    void FillFontLists();
    void FillPickerButtonLists();
    void HideModePanels();
    void EnterLastMode();
    void SavePlacementAndMode();
    TGeneralOptions FOptions;  // section "기타": brackets, output format, HWP version
    QLabel* FStatusLabel = nullptr;
    bool FClosed = false;   // FormClose has run; the shared objects are gone

    // --- Tool bar and translation panel ---
    void BindToolBox();
    void BindVersionButtons();

    // --- Mode switching ---
    void SwitchMode(TMode target);
    void HidePickers();
    void LeaveMode(TMode mode);
    void ArrangePanels(TMode mode);
    void EnterModeOwn(TMode mode);
    static QString CaptionFor(TMode mode);
    // "성구찾기", "성경절찾기", "성경보기": the value of "윈도우"/"최종".
    static QString ModeName(TMode mode);
    static TMode ModeOfName(const QString& name);

    // --- Popup menu and shortcuts ---
    struct TPopupItem {
        QAction* action = nullptr;  // separator lines are separator actions
        int key = 0;                // stored shortcut value; 0 for none
        bool shown = true;          // listed in the menu as displayed
    };
    void BuildPopupMenu();
    void AttachPopupMenu(QWidget* pane);
    void ApplyPopupMode(TMode mode);
    void BindPopupShortcuts();
    void FillDisplayedMenu();
    bool IsWindowShortcut(const QKeyEvent& key) const;
    std::vector<TPopupItem> FPopupItems;

    // --- Word search ---

    // --- Verse lookup ---
    TLookupOutcome RunClaSLookup(const QString& entryText);
    void FinishClaSLookup(TLookupOutcome outcome, const QString& entryText);
    void StepClaS(TClaSStep step);
    void LookUpHistoryItem(const std::optional<QString>& item);
    void ReadClaSFirstEntrySettings(const TSettingsFile& ini);
    bool ClaSEvent(QObject* watched, QEvent* event);
    TReference FRef;
    TClaSPosition FClaSPosition;  // FClaSBook, FClaSChapter, FClaSVerse
    int FClaSIndent = 0;
    int FClaSFontColor = 0;  // the pane's colours as settings values
    int FClaSBackColor = 0;
    bool FNameLine = false;
    bool ClaSEntered = false;
    TClaSHistory FClaSHistory;

    // --- Bible view ---
    QString FPassedReference;  // the verse the word search or lookup hands to the view

    // --- Output and exchange ---
    QTextEdit* ActiveViewPane() const;
    // The pane that save, print and the send commands act on; nullptr outside the modes.
    QTextEdit* ModePane(TMode mode) const;
    // The sender, told the HWP year of this moment.
    TWordProcessors& WordProcessors();
    std::unique_ptr<TWordProcessorPlatform> FWordPlatform =
        std::make_unique<TNoWordProcessorPlatform>();
    std::unique_ptr<TWordProcessors> FWordProcessors; // holds FWordBasic
    QString FSendText; // the text last staged for HWP or inserted into Word
};
