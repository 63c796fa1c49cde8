#pragma once

// The Bible-view mode: one to eight panes of whole chapters, each in its own translation and
// appearance, arranged in bkPan; the step buttons, the pickers, the typed reference, the
// history and the verse handed over from the other modes, all moving one TViewSession, which
// keeps the place and the linked panes' rules; entering and saving the section "성경보기".

#include "mode/widgets/sarovelmode.h"
#include "view/biblefilecache.h"
#include "view/chapterlines.h"
#include "view/viewbsettings.h"
#include "view/viewsession.h"
#include "view/widgets/viewbpanel.h"
#include "view/widgets/viewbsync.h"
#include "view/widgets/viewpane.h"
#include "view/widgets/viewpanescreen.h"

#include <QList>

#include <vector>

class QEvent;
class TViewSyncWindow;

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
    bool PrintsUnderViewTitle() const override { return true; }
    TSelectionSending SelectionSending() const override
    {
        return {.checkHwpBeforeCopy = false, .ownWordObject = true, .refocusPane = true};
    }
    bool AcceptsHandOver() const override { return true; }
    // The selected output text of another mode, looked up at the next entry.
    void TakeHandOver(const QString& selected) override { FPassedReference = selected; }
    TEditTargets EditTargets() const override;
    void DeleteAll() override;
    void FocusDirectInput() override;
    void ChooseVersion() override;
    void DataFilesChanged() override { MarkMissingVersions(ViewB.ViewEKKind); }
    QAbstractButton* CommandButton(TModeCommand command) const override;
    void ShowBibleSync() override;

    void ViewBEnter();
    void SaveViewBSettings();
    QTextEdit* ActiveViewPane() const;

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
    void ShowPaneVersions();
    void ViewEKKindCloseUp();

    // Navigation.
    void RE1Enter(int k);
    void btnOkViewBClick();
    void btnPreBookClick();
    void btnNextBookClick();
    void btnPreChapterClick();
    void btnNextChapterClick();
    void btnBookClick();
    void btnChapterClick();
    // Buttn1..Buttn66 pick a book (0..65), Button1..Button150 a chapter (index 0..149).
    // Buttn11Click is the program's own historical name for the book buttons' handler.
    void Buttn11Click(int book);
    // Button11Click is the program's own historical name for the chapter buttons' handler.
    void Button11Click(int index);

    // History.
    void btnHLeftClick();
    void btnHRightClick();
    void btnViewBHistoryClick();
    void LB2Click();

    // BibleSync: the view moves to the verse the speaker followed sent, as a typed reference
    // would, its messages in the status bar, and sends nothing back out.
    void FollowSync(const TOsisVerse& verse);
    const TViewBSync& Sync() const { return FSync; }

    // RE1..RE8.
    const TViewPane& Pane(int k) const { return FPanes[k]; }
    // Buttn1..Buttn66 and Button1..Button150 as the panel built them.
    const TViewPickers& PickerButtons() const { return Pickers; }

private:
    void BindViewBEvents();
    void BindPaneEvents();
    void BindPickerEvents();
    // The key, focus, wheel and resize events the handlers above stand for.
    bool ViewBEvent(QObject* watched, QEvent* event);
    bool PaneEvent(int k, QObject* watched, QEvent* event);
    void PaneScrolled(int k);
    void FocusChanged(QWidget* now);

    void RestoreViewB(const TViewBSettings& stored);
    void SetOptionSwitches(bool all, bool jangJeol);
    TViewOptions CurrentViewOptions() const;
    // The chapter at place in the pane's translation (ViewEKKind's when it has none).
    TPaneChapter LoadPaneChapter(TViewPane& pane, const TViewPlace& place);
    TViewPane& ActivePane() { return FPanes[FSession.ActivePane()]; }
    void FocusPane(int k);
    void StepView(TViewBStep step);
    void ShowHistoryEntry(const std::optional<QString>& entry);
    void PlacePicker(QWidget* picker, QWidget* under);
    // The translation the active pane shows.
    QString ActivePaneVersion() const;
    TViewSyncWindow& SyncWindow();
    void OfferSyncChoice(const QString& speaker, const QList<TOsisVerse>& verses);

    TModeHost& FHost;
    TViewBControls ViewB;
    TToolViewBControls TBViewB;
    TViewPickers Pickers;
    // Each keeps its translation and appearance beside its text, and the lines that say which
    // verse each line shows, which the linked panes follow; the session keeps their places.
    std::vector<TViewPane> FPanes;
    TViewPaneScreen FScreen;
    TViewSession FSession;
    QString FPassedReference;
    bool ViewBEntered = false;
    TBibleFileCache FFiles;
    TViewBSync FSync;
    TViewSyncWindow* FSyncWindow = nullptr;
};
