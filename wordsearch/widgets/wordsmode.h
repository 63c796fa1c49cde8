#pragma once

// The word-search mode: its panel and handlers, the search run off the GUI thread with the
// hits handed to the pane, to HWP or to Word, entering and saving the section "성구찾기".

#include "mode/widgets/sarovelmode.h"
#include "wordsearch/widgets/wordspane.h"
#include "wordsearch/widgets/wordspanel.h"
#include "wordsearch/wordsearchengine.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <memory>

class QEvent;
class QThread;
class TSettingsFile;
struct TAppearanceControls;

class TWordSMode final : public TSarovelMode
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TWordSMode)

public:
    // Builds pnlWordS, hidden, in client; toolPanel is the window's shared pnlTBWordS.
    TWordSMode(TModeHost& host, QWidget* client, QWidget* toolPanel);
    // A run still in progress is cancelled and waited for.
    ~TWordSMode() override;

    TMode Kind() const override { return TMode::WordS; }
    QString Name() const override { return QStringLiteral("성구찾기"); }
    QWidget* Panel() const override { return WordS.pnlWordS; }
    QWidget* ToolPanel() const override { return FToolPanel; }
    QComboBox* FontList() const override { return WordS.cbWordSFName; }
    QList<QWidget*> PopupPanes() const override;
    std::vector<TModePopupItem> PopupItems() const override;
    void Enter() override { btnWordSClick(); }
    void SaveSettings() override { SaveWordSSettings(); }
    // The pane with every line of the last run written in: whoever reads or changes it
    // through these finds it complete.
    QTextEdit* ResultPane() const override;
    bool HasRichResults() const override { return true; }
    TEditTargets EditTargets() const override;
    void DeleteAll() override;
    void FocusDirectInput() override;
    QAbstractButton* CommandButton(TModeCommand command) const override;

    // The mode's entry after the window has shown its panels.
    void btnWordSClick();
    void SaveWordSSettings();
    // Starts a run; its hits arrive when the scan has finished (Searching() is false again).
    void btnOkWordSClick();
    // Esc while a run is in progress: the run stops, what it had found is shown.
    void CancelWordSSearch();
    bool Searching() const { return FSearch != nullptr; }
    // The run's lines are still being written into the pane, after its first screen.
    bool FillingPane() const { return FPaneFill->Filling(); }

    // Font name, font size and indent share it; sender is the control that changed.
    void cbWordSFNameCloseUp(QWidget* sender);
    void btnWordSFColorClick();
    void btnWordSBColorClick();
    // The three range buttons share it.
    void btnAllScopeClick(QObject* sender);
    void cbScope1Change();
    void cbScope2Change();

signals:
    // A run has handed its hits over and shown its status line.
    void WordSSearchFinished();

private:
    struct TRun;

    void BindWordSEvents();
    // edWordSWord1KeyDown, for the three word boxes.
    bool WordSEvent(QObject* watched, QEvent* event);
    void ReadWordSFirstEntrySettings(const TSettingsFile& ini);
    TAppearanceControls AppearanceStrip() const;
    // The book of a range box, or of the last text it held that began with a number.
    int ScopeBook(int box) const;
    void RememberScopes();
    void KeepRangeInOrder(QComboBox* changed);
    void FinishWordSRun();
    TWordSDelivery DeliverWordSRun(const TRun& run);
    static TWordSRunEnd RunEnd(const TRun& run, const TWordSDelivery& delivery);
    static void EndBusy(TRun& run);

    TModeHost& FHost;
    QWidget* FToolPanel;
    TWordSControls WordS;
    TWordSPaneFill* FPaneFill; // a child of the pane
    int FWordSIndent = 0;
    std::array<int, MaxSearchWords> FWordColors{};
    bool FWordSNameLine = false;
    bool WordSEntered = false;
    int FWordSFontColor = 0; // the pane's colours as settings values
    int FWordSBackColor = 0;
    int FShownIndent = 0;           // the indent box's last number
    std::array<QString, 2> FScopes; // the range boxes' last texts that began with a number
    std::unique_ptr<TRun> FSearch;  // the run in progress
};
