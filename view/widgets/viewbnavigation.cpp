// The Bible view's moves as its controls give them to the session: the active pane, the step
// buttons, the pickers, the typed reference and the history.

#include "view/widgets/viewbmode.h"

#include "base/widgets/historylist.h"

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

// Makes pane k the active one and copies its translation, colours, font and indent into the tool
// bar. EnterPane's answer decides whether the book and chapter captions are rewritten as well.
void TViewBMode::RE1Enter(int k)
{
    if (k < 0 || k >= ViewPaneCount)
        return;
    const bool ownPlace = FSession.EnterPane(k);
    TViewPane& pane = FPanes[k];
    // findText gives -1 for a name the list lacks, which leaves the list with nothing selected.
    ViewB.ViewEKKind->setCurrentIndex(ViewB.ViewEKKind->findText(pane.Version()));
    pane.ShowColorsOn(ViewB.btnFColor, ViewB.btnBColor);
    {
        // Showing the pane's values is no change of them.
        const QFont font = pane.Text()->font();
        // The blocker ends with this scope, so the size box signals again afterwards.
        const QSignalBlocker sizeBlocker(ViewB.cbViewBFSize);
        ViewB.cbViewBFName->setCurrentIndex(ViewB.cbViewBFName->findText(font.family()));
        ViewB.cbViewBFSize->setCurrentText(QString::number(font.pointSize()));
    }
    ViewB.edViewBIndent->setText(QString::number(pane.Indent()));
    if (!ownPlace)
        return;
    // The step buttons now move the active pane from its own place. Its chapter is a "장"
    // here, also in 시편: "편" is the caption of a load.
    const TViewPlace& place = FSession.Place();
    ViewB.btnBook->setText(BookButtonCaption(place.FViewBook));
    ViewB.btnChapter->setText(QString::number(place.FViewChapter) + u" 장(&K)"_s);
}

// RE1Enter runs directly because setFocus raises no focus event on a pane that already has the
// focus; the tool bar is then up to date either way.
void TViewBMode::FocusPane(int k)
{
    RE1Enter(k);
    FPanes[k].Text()->setFocus();
}

// The typed reference is cleared because it no longer names the place shown after a step.
void TViewBMode::StepView(TViewBStep step)
{
    FSession.Step(step);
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

// Both positions are mapped into the picker's parent, since move() takes parent coordinates; the
// tool bar and the button must therefore lie inside that window. A bar 30 high at y 40 puts the
// picker at 40 + 30 - 5 = 65.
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
    // The picker is shown first, so the button of the current book can take the focus at once.
    PlacePicker(Pickers.pnlBook, ViewB.btnBook);
    Pickers.BookButtons[FSession.Place().FViewBook]->setFocus();
}

void TViewBMode::btnChapterClick()
{
    // The one chapter picker serves all books, so its height and its enabled buttons are fitted to
    // the current book at each opening.
    QFrame* picker = Pickers.pnlChapter;
    const TViewPlace& place = FSession.Place();
    picker->resize(picker->width(), ChapterPickerHeight(place.FViewBook));
    for (int index = 0; index < MaxChapters; ++index)
        Pickers.ChapterButtons[index]->setEnabled(IsChapterButtonEnabled(place.FViewBook, index));
    PlacePicker(picker, ViewB.btnChapter);
    // Chapter 23 focuses index 22; the clamp keeps the index inside the array.
    Pickers.ChapterButtons[std::clamp(place.FViewChapter - 1, 0, MaxChapters - 1)]->setFocus();
}

// The session moves before FocusPane, which reads the place back for the captions. The focus goes
// to the pane because the clicked button is hidden with its picker.
void TViewBMode::Buttn11Click(int book)
{
    FSession.GoToBook(book);
    ViewB.edClause->clear();
    Pickers.pnlBook->hide();
    FocusPane(FSession.ActivePane());
}

void TViewBMode::Button11Click(int index)
{
    FSession.GoToChapter(index + 1);
    ViewB.edClause->clear();
    Pickers.pnlChapter->hide();
    FocusPane(FSession.ActivePane());
}

// A refused entry keeps its text, selected so that typing replaces it.
void TViewBMode::btnOkViewBClick()
{
    QLineEdit* entry = ViewB.edClause;
    switch (FSession.EnterReference(entry->text())) {
    case TViewEntry::Empty:
        entry->setFocus();
        return;
    case TViewEntry::BadForm:
    case TViewEntry::UnknownBook:
        entry->selectAll();
        entry->setFocus();
        return;
    case TViewEntry::ChapterOutOfRange:
        entry->selectAll();
        return;
    case TViewEntry::Accepted:
        break;
    }
    entry->setFocus();
}

// A recalled entry takes the same path as a typed one; without an entry, text and place stay as
// they are.
void TViewBMode::ShowHistoryEntry(const std::optional<QString>& entry)
{
    if (!entry)
        return;
    ViewB.edClause->setText(*entry);
    btnOkViewBClick();
}

void TViewBMode::btnHLeftClick()
{
    ShowHistoryEntry(FSession.History().Back());
}

void TViewBMode::btnHRightClick()
{
    ShowHistoryEntry(FSession.History().Forward());
}

void TViewBMode::btnViewBHistoryClick()
{
    OpenHistoryList(ViewB.LB2, FSession.History().Items(), FSession.History().Index());
}

void TViewBMode::LB2Click()
{
    ShowHistoryEntry(FSession.History().ListClick(ViewB.LB2->currentRow()));
}
