#pragma once

// The word-search mode: its panel, entering and saving the section "성구찾기".

#include "settings/widgets/sarovelmode.h"
#include "wordsearch/widgets/wordspanel.h"

class TWordSMode final : public TSarovelMode
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TWordSMode)

public:
    // Builds pnlWordS, hidden, in client; toolPanel is the window's shared pnlTBWordS.
    TWordSMode(TModeHost& host, QWidget* client, QWidget* toolPanel);

    TMode Kind() const override { return TMode::WordS; }
    QString Name() const override { return QStringLiteral("성구찾기"); }
    QWidget* Panel() const override { return WordS.pnlWordS; }
    QWidget* ToolPanel() const override { return FToolPanel; }
    QComboBox* FontList() const override { return WordS.cbWordSFName; }
    QList<QWidget*> PopupPanes() const override;
    std::vector<TModePopupItem> PopupItems() const override;
    void Enter() override { WordSEnter(); }
    void SaveSettings() override { SaveWordSSettings(); }
    QTextEdit* ResultPane() const override { return WordS.WordSRE1; }
    bool HasRichResults() const override { return true; }
    TEditTargets EditTargets() const override;
    void DeleteAll() override;
    void FocusDirectInput() override;
    QAbstractButton* CommandButton(TModeCommand command) const override;

    void WordSEnter();
    void SaveWordSSettings();

private:
    TModeHost& FHost;
    QWidget* FToolPanel;
    TWordSControls WordS;
};
