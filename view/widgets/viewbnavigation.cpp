// The Bible view's moves: the active pane, the linked panes following it verse by verse, the
// step buttons, the pickers, the typed reference and the history.

#include "view/widgets/viewbmode.h"

#include "base/widgets/historylist.h"
#include "base/widgets/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// The pickers open just over the lower edge of the view's tool bar.
constexpr int PickerOverlap = 5;

} // namespace

void TViewBMode::RE1Enter(int k)
{
    if (k < 0 || k >= ViewPaneCount)
        return;
    FActivePane = k;
    TViewPane& pane = FPanes[k];
    ViewB.ViewEKKind->setCurrentIndex(ViewB.ViewEKKind->findText(pane.Version()));
    pane.ShowColorsOn(ViewB.btnFColor, ViewB.btnBColor);
    {
        // Showing the pane's values is no change of them.
        const QFont font = pane.Text()->font();
        const QSignalBlocker sizeBlocker(ViewB.cbViewBFSize);
        ViewB.cbViewBFName->setCurrentIndex(ViewB.cbViewBFName->findText(font.family()));
        ViewB.cbViewBFSize->setCurrentText(QString::number(font.pointSize()));
    }
    ViewB.edViewBIndent->setText(QString::number(pane.Indent()));
    if (IsLinked())
        return;
    // Unlinked, each pane keeps its own place and the step buttons move the active one. Its
    // chapter is a "장" here, also in 시편: "편" is the caption of a load.
    FViewPlace = pane.Place();
    SetBookCaption(FViewPlace.FViewBook);
    ViewB.btnChapter->setText(QString::number(FViewPlace.FViewChapter) + u" 장(&K)"_s);
}

void TViewBMode::FocusPane(int k)
{
    RE1Enter(k);
    FPanes[k].Text()->setFocus();
}

// The verse at the top of the active pane comes to the same height in every other pane.
void TViewBMode::SyncLinkedPanes()
{
    if (!IsLinked())
        return;
    const TViewPane& active = ActivePane();
    const int top = active.ScrollValue();
    if (top == FLastTopLine)
        return;
    FLastTopLine = top;
    const std::optional<TVerseAnchor> anchor = active.TopVerse();
    if (!anchor)
        return;
    FViewPlace.FViewChapter = anchor->FChapter;
    FViewVerse = anchor->FVerse;
    const int offset = active.LineTop(anchor->FLine) - top;
    for (TViewPane& pane : ShownPanes())
        if (&pane != &active)
            pane.AlignTo(*anchor, offset);
}

// Unlinked, only the active pane moves.
void TViewBMode::ScrollPanesToVerse()
{
    const TVerseAnchor verse{FViewPlace.FViewChapter, FViewVerse};
    bool told = false;
    for (TViewPane& pane : ShownPanes()) {
        if (!IsLinked() && &pane != &ActivePane())
            continue;
        if (!pane.AlignTo(verse, pane.TopMargin()) && !told) {
            ShowMessage(VerseMissingMessage());
            told = true;
        }
    }
    FLastTopLine = ActivePane().ScrollValue();
}

// Always from RE1, also when another pane is active.
void TViewBMode::RecordViewDeparture()
{
    const TViewPane& first = FPanes.front();
    FLastTopLine = first.ScrollValue();
    const std::optional<TVerseAnchor> anchor = first.TopVerse();
    FViewHistory.RecordViewDeparture(
        DepartureEntry(FCaptionBook, anchor ? anchor->FChapter : 0, anchor ? anchor->FVerse : 0));
}

void TViewBMode::GoToViewPosition()
{
    RecordViewDeparture();
    if (IsLinked()) {
        for (TViewPane& pane : ShownPanes())
            LoadPaneChapter(pane, FViewPlace);
    } else {
        LoadPaneChapter(ActivePane(), FViewPlace);
    }
    FocusPane(FActivePane);
}

void TViewBMode::StepView(TViewBStep step)
{
    for (const TViewPlace& place : ViewStepPlaces(FViewPlace, step)) {
        FViewPlace = place;
        GoToViewPosition();
    }
    ViewB.edClause->clear();
}

void TViewBMode::btnPreBookClick()
{
    StepView(TViewBStep::BookPrior);
}

void TViewBMode::btnNextBookClick()
{
    StepView(TViewBStep::BookNext);
}

void TViewBMode::btnPreChapterClick()
{
    StepView(TViewBStep::ChapPrior);
}

void TViewBMode::btnNextChapterClick()
{
    StepView(TViewBStep::ChapNext);
}

void TViewBMode::PlacePicker(QWidget* picker, QWidget* under)
{
    QWidget* window = picker->parentWidget();
    QWidget* tool = ViewB.pnlViewBTool;
    const int top = tool->mapTo(window, QPoint(0, tool->height())).y() - PickerOverlap;
    picker->move(under->mapTo(window, QPoint(0, 0)).x(), top);
    picker->show();
    picker->raise();
}

void TViewBMode::btnBookClick()
{
    PlacePicker(Pickers.pnlBook, ViewB.btnBook);
    Pickers.BookButtons[FViewPlace.FViewBook]->setFocus();
}

void TViewBMode::btnChapterClick()
{
    QFrame* picker = Pickers.pnlChapter;
    const TViewPlace& place = FViewPlace;
    picker->resize(picker->width(), ChapterPickerHeight(place.FViewBook));
    for (int index = 0; index < MaxChapters; ++index)
        Pickers.ChapterButtons[index]->setEnabled(IsChapterButtonEnabled(place.FViewBook, index));
    PlacePicker(picker, ViewB.btnChapter);
    Pickers.ChapterButtons[std::clamp(place.FViewChapter - 1, 0, MaxChapters - 1)]->setFocus();
}

void TViewBMode::Buttn11Click(int book)
{
    FViewPlace = {book, 1};
    GoToViewPosition();
    ViewB.edClause->clear();
    Pickers.pnlBook->hide();
    FocusPane(FActivePane);
}

void TViewBMode::Button11Click(int index)
{
    FViewPlace.FViewChapter = index + 1;
    GoToViewPosition();
    ViewB.edClause->clear();
    Pickers.pnlChapter->hide();
    FocusPane(FActivePane);
}

void TViewBMode::btnOkViewBClick()
{
    QLineEdit* entry = ViewB.edClause;
    const TViewReference ref = ParseViewReference(entry->text(), ShowMessage);
    switch (ref.FOutcome) {
    case TViewEntry::Empty:
        entry->setFocus();
        return;
    case TViewEntry::BadForm:
    case TViewEntry::UnknownBook:
        entry->selectAll();
        entry->setFocus();
        return;
    case TViewEntry::ChapterOutOfRange:
        // The view stays where it is, so the step buttons go on from what it shows.
        entry->selectAll();
        return;
    case TViewEntry::Accepted:
        break;
    }
    FViewPlace = ref.FPlace;
    FViewVerse = ref.FViewVerse;
    GoToViewPosition();
    if (FViewLineFields.FViewLineVerse > 0)
        ScrollPanesToVerse();
    entry->setFocus();
}

void TViewBMode::ShowHistoryEntry(const std::optional<QString>& entry)
{
    if (!entry)
        return;
    ViewB.edClause->setText(*entry);
    btnOkViewBClick();
}

void TViewBMode::btnHLeftClick()
{
    ShowHistoryEntry(FViewHistory.Back());
}

void TViewBMode::btnHRightClick()
{
    ShowHistoryEntry(FViewHistory.Forward());
}

void TViewBMode::btnViewBHistoryClick()
{
    OpenHistoryList(ViewB.LB2, FViewHistory.Items(), FViewHistory.Index());
}

void TViewBMode::LB2Click()
{
    ShowHistoryEntry(FViewHistory.ListClick(ViewB.LB2->currentRow()));
}
