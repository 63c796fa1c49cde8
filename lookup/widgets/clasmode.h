#pragma once

// The verse-lookup mode: its panel, the lookup writing to the pane or to a word processor,
// stepping, the lists, the history, entering and saving the section "성경절찾기".

#include "lookup/lookupengine.h"
#include "lookup/lookupnavigation.h"
#include "lookup/widgets/claspanel.h"
#include "mode/widgets/sarovelmode.h"

#include <optional>

class QEvent;
class TSettingsFile;
struct TAppearanceControls;

class TClaSMode final : public TSarovelMode
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TClaSMode)

public:
    // Builds pnlClaS, hidden, in client; toolPanel is the window's shared pnlTBWordS.
    TClaSMode(TModeHost& host, QWidget* client, QWidget* toolPanel);

    TMode Kind() const override { return TMode::ClaS; }
    QString Name() const override { return QStringLiteral("성경절찾기"); }
    QWidget* Panel() const override { return ClaS.pnlClaS; }
    QWidget* ToolPanel() const override { return FToolPanel; }
    QComboBox* FontList() const override { return ClaS.cbClaSFName; }
    QList<QWidget*> PopupPanes() const override;
    std::vector<TModePopupItem> PopupItems() const override;
    void Enter() override { ClaSEnter(); }
    void SaveSettings() override { SaveClaSSettings(); }
    QTextEdit* ResultPane() const override { return ClaS.ClaSRE1; }
    TEditTargets EditTargets() const override;
    void DeleteAll() override;
    void FocusDirectInput() override;
    QAbstractButton* CommandButton(TModeCommand command) const override;
    bool LookUpReferences(const QString& references) override;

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
    void SpeedButton14Click();

private:
    void BindClaSEvents();
    void EndPendingSemicolon();
    // edClaSWordKeyDown, LBKeyDown, LBKeyPress and LBExit.
    bool ClaSEvent(QObject* watched, QEvent* event);
    TLookupOutcome RunClaSLookup(const QString& entryText);
    void FinishClaSLookup(TLookupOutcome outcome, const QString& entryText);
    bool HandOverClaSOutput(TOutputTarget target);
    void StepClaS(TClaSStep step);
    void LookUpHistoryItem(const std::optional<QString>& item);
    void ReadClaSFirstEntrySettings(const TSettingsFile& ini);
    TAppearanceControls AppearanceStrip() const;

    TModeHost& FHost;
    QWidget* FToolPanel;
    TClaSControls ClaS;
    TReference FRef;
    TClaSPosition FClaSPosition; // FClaSBook, FClaSChapter, FClaSVerse
    int FClaSIndent = 0;
    int FClaSFontColor = 0; // the pane's colours as settings values
    int FClaSBackColor = 0;
    bool FNameLine = false;
    bool ClaSEntered = false;
    TClaSHistory FClaSHistory;
};
