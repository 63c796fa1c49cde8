#pragma once

// The Bible-view mode: one to eight panes of whole chapters, each in its own translation and
// appearance, arranged in bkPan and linked by verse; the step buttons, the pickers, the typed
// reference, the history and the verse handed over from the other modes; entering and saving
// the section "성경보기".

#include "settings/widgets/sarovelmode.h"
#include "view/biblefilecache.h"
#include "view/chapterlines.h"
#include "view/viewbsettings.h"
#include "view/viewhistory.h"
#include "view/viewnavigation.h"
#include "view/widgets/viewbpanel.h"

#include <QList>

#include <array>

class QEvent;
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
    // btnPassToViewClick of the other modes: the selected output text, shown at the next entry.
    void PassReference(const QString& selected) { FPassedReference = selected; }

    // Layout and appearance.
    void bkPanResize();
    // cbWinNum and cbWinShape share it; sender is the list the user picked in.
    void cbWinShapeCloseUp(QWidget* sender);
    // The font-name list and the font-size box share it.
    void cbViewBFNameCloseUp(QWidget* sender);
    void edViewBIndentExit();
    void btnFColorClick();
    void btnBColorClick();

    // Chapter display.
    void LoadPaneChapter(const QString& name, int k);
    void ShowPaneVersions();
    void ScrollPanesToVerse();
    void ViewEKKindCloseUp();

    // Navigation and linked panes.
    void RE1Enter(int k);
    void SyncLinkedPanes();
    void btnOkViewBClick();
    void btnPreBookClick();
    void btnNextBookClick();
    void btnPreChapterClick();
    void btnNextChapterClick();
    void btnBookClick();
    void btnChapterClick();
    void Buttn11Click(int book);
    void Button11Click(int index);

    // History.
    void btnHLeftClick();
    void btnHRightClick();
    void btnViewBHistoryClick();
    void LB2Click();

    // Looked up by name when the mode is created: Buttn1..Buttn66, Button1..Button150.
    QList<QPushButton*> BookButtons;
    QList<QPushButton*> ChapterButtons;
    std::array<QTextEdit*, ViewPaneCount> RichPanes{};

private:
    void FillPickerButtonLists();
    void BindViewBEvents();
    void BindPaneEvents();
    void BindPickerEvents();
    // The key, focus, wheel and resize events the handlers above stand for.
    bool ViewBEvent(QObject* watched, QEvent* event);
    bool PaneEvent(int k, QEvent* event);
    void PaneScrolled(int k);
    void FocusChanged(QWidget* now);

    void RestoreViewB(const TViewBSettings& stored);
    void SetOptionSwitches(bool all, bool jangJeol);
    void ApplyPaneIndent(int k);
    TViewOptions CurrentViewOptions() const;
    void SetBookCaption(int book);
    void FillPane(int k, const TPaneChapter& chapter);
    bool IsPaneShown(int k) const;
    void FocusPane(int k);
    void StepView(TViewBStep step);
    void GoToViewPosition();
    void RecordViewDeparture();
    void ShowHistoryEntry(const std::optional<QString>& entry);
    void PlacePicker(QWidget* picker, QWidget* under);
    // The pixel offset of line n of pane k from the top of the pane's document.
    int LineTop(int k, int line) const;
    int TopLineOf(int k) const;
    void ScrollPaneTo(int k, int line, int offset);
    int PaneTopMargin(int k) const;
    void PlacePane(int k, const QRect& place);
    void KeepScrollRoom(int k);

    TModeHost& FHost;
    TViewBControls ViewB;
    TToolViewBControls TBViewB;
    TViewPickers Pickers;

    // Each pane's translation, place and appearance kept beside its text; the lines carry the
    // chapter and verse of every line shown, which the linked panes follow.
    std::array<QString, ViewPaneCount> FPaneVersion;
    std::array<int, ViewPaneCount> FPaneBook{};
    std::array<int, ViewPaneCount> FPaneChapter{};
    std::array<int, ViewPaneCount> FPaneIndent{};
    std::array<int, ViewPaneCount> FPaneFontColor{};
    std::array<int, ViewPaneCount> FPaneBackColor{};
    std::array<QList<TPaneLine>, ViewPaneCount> FPaneLines;

    int FViewBook = 0;
    int FViewChapter = 1;
    int FViewVerse = 1;
    int FActivePane = 0;
    bool FRestoringPanes = false;
    TViewBSettings FStored; // read at the first entry; the unlinked panes' own places
    TViewLineFields FViewLineFields;
    // The active pane's scroll position when the panes were last aligned.
    int FLastTopLine = 0;
    int FCaptionBook = 0; // the book btnBook names
    TViewHistory FViewHistory;
    QString FPassedReference;
    bool ViewBEntered = false;
    // While the view moves panes itself, their scrolling is not the user's.
    bool FMovingPanes = false;
    TBibleFileCache FFiles;
};
