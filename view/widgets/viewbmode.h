#pragma once

// The Bible-view mode: its panel with eight panes, its tool bar, the book and chapter pickers,
// entering and saving the section "성경보기".

#include "settings/widgets/sarovelmode.h"
#include "view/widgets/viewbpanel.h"

#include <QList>

#include <array>

class QPushButton;

class TViewBMode final : public TSarovelMode
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TViewBMode)

public:
    // Builds pnlViewB, hidden, in client, its tool panel on toolbar and the pickers over window.
    TViewBMode(TModeHost& host, QWidget* client, QWidget* toolbar, QWidget* window);

    TMode Kind() const override { return TMode::ViewB; }
    QString Name() const override { return QStringLiteral("성경보기"); }
    QWidget* Panel() const override { return ViewB.pnlViewB; }
    QWidget* ToolPanel() const override { return TBViewB.pnlTBViewB; }
    bool ShowsVersionsPanel() const override { return false; }
    QComboBox* FontList() const override { return ViewB.cbViewBFName; }
    QList<QWidget*> PopupPanes() const override;
    std::vector<TModePopupItem> PopupItems() const override;
    void PrepareSwitch() override;
    void Enter() override { ViewBEnter(); }
    void SaveSettings() override { SaveViewBSettings(); }
    QTextEdit* ResultPane() const override { return ActiveViewPane(); }
    bool ReadsBibleView() const override { return true; }
    TEditTargets EditTargets() const override;
    void DeleteAll() override;
    void FocusDirectInput() override;
    void ChooseVersion() override;
    QAbstractButton* CommandButton(TModeCommand command) const override;

    void ViewBEnter();
    void SaveViewBSettings();
    QTextEdit* ActiveViewPane() const;

    // Looked up by name when the mode is created: Buttn1..Buttn66, Button1..Button150.
    QList<QPushButton*> BookButtons;
    QList<QPushButton*> ChapterButtons;
    std::array<QTextEdit*, ViewPaneCount> RichPanes{};

private:
    void FillPickerButtonLists();

    TModeHost& FHost;
    TViewBControls ViewB;
    TToolViewBControls TBViewB;
    TViewPickers Pickers;
};
