// The Bible view's moves: the active pane, the linked panes following it verse by verse, the
// step buttons, the pickers, the typed reference and the history.

#include "view/widgets/viewbmode.h"

#include "base/widgets/historylist.h"
#include "base/widgets/messagebox.h"
#include "settings/widgets/panetext.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QtMath>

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
    QTextEdit* pane = RichPanes[k];
    ViewB.ViewEKKind->setCurrentIndex(ViewB.ViewEKKind->findText(FPaneVersion[k]));
    ApplyPaneColor(pane, QPalette::Text, ViewB.btnFColor, FPaneFontColor[k]);
    ApplyPaneColor(pane, QPalette::Base, ViewB.btnBColor, FPaneBackColor[k]);
    {
        // Showing the pane's values is no change of them.
        const QSignalBlocker sizeBlocker(ViewB.cbViewBFSize);
        ViewB.cbViewBFName->setCurrentIndex(ViewB.cbViewBFName->findText(pane->font().family()));
        ViewB.cbViewBFSize->setCurrentText(QString::number(pane->font().pointSize()));
    }
    ViewB.edViewBIndent->setText(QString::number(FPaneIndent[k]));
    if (TBViewB.cbConnect->isChecked())
        return;
    // Unlinked, each pane keeps its own place and the step buttons move the active one.
    SetBookCaption(FPaneBook[k]);
    ViewB.btnChapter->setText(ChapterButtonCaption(FPaneBook[k], FPaneChapter[k]));
    FViewBook = FPaneBook[k];
    FViewChapter = FPaneChapter[k];
}

void TViewBMode::FocusPane(int k)
{
    RE1Enter(k);
    RichPanes[k]->setFocus();
}

// The line at the top of the pane's text, below the margin its first line has: the first
// line that reaches below that height.
int TViewBMode::TopLineOf(int k) const
{
    QTextEdit* pane = RichPanes[k];
    const QAbstractTextDocumentLayout* layout = pane->document()->documentLayout();
    const int textTop = pane->verticalScrollBar()->value() + PaneTopMargin(k);
    QTextBlock block = pane->cursorForPosition(QPoint(0, PaneTopMargin(k))).block();
    while (block.next().isValid() && layout->blockBoundingRect(block).bottom() <= textTop)
        block = block.next();
    return block.blockNumber();
}

int TViewBMode::LineTop(int k, int line) const
{
    QTextDocument* document = RichPanes[k]->document();
    return int(
        document->documentLayout()->blockBoundingRect(document->findBlockByNumber(line)).top());
}

// Where a pane's first line stands when it shows its text from the start.
int TViewBMode::PaneTopMargin(int k) const
{
    return int(RichPanes[k]->document()->documentMargin());
}

// Line comes offset pixels below the pane's top, with the caret on it.
void TViewBMode::ScrollPaneTo(int k, int line, int offset)
{
    QTextEdit* pane = RichPanes[k];
    const bool moving = FMovingPanes;
    FMovingPanes = true;
    pane->setTextCursor(QTextCursor(pane->document()->findBlockByNumber(line)));
    pane->verticalScrollBar()->setValue(LineTop(k, line) - offset);
    FMovingPanes = moving;
}

// The verse at the top of the active pane comes to the same height in every other pane; the
// lines say which verse they show, so a colon or digits inside a verse text do not matter.
void TViewBMode::SyncLinkedPanes()
{
    if (!TBViewB.cbConnect->isChecked())
        return;
    const int active = FActivePane;
    const int top = RichPanes[active]->verticalScrollBar()->value();
    if (top == FLastTopLine)
        return;
    FLastTopLine = top;
    const std::optional<TVerseAnchor> anchor = TopVerse(FPaneLines[active], TopLineOf(active));
    if (!anchor)
        return;
    FViewChapter = anchor->FChapter;
    FViewVerse = anchor->FVerse;
    const int offset = LineTop(active, anchor->FLine) - top;
    for (int k = 0; k < ViewPaneCount; ++k) {
        if (k == active)
            continue;
        if (!IsPaneShown(k))
            break;
        const int line = LineOfVerse(FPaneLines[k], anchor->FChapter, anchor->FVerse);
        if (line >= 0)
            ScrollPaneTo(k, line, offset);
    }
}

void TViewBMode::ScrollPanesToVerse()
{
    bool told = false;
    for (int k = 0; k < ViewPaneCount; ++k) {
        if (!TBViewB.cbConnect->isChecked() && k != FActivePane)
            continue;
        if (!IsPaneShown(k))
            break;
        const int line = LineOfVerse(FPaneLines[k], FViewChapter, FViewVerse);
        if (line >= 0) {
            ScrollPaneTo(k, line, PaneTopMargin(k));
        } else if (!told) {
            ShowMessage(VerseMissingMessage());
            told = true;
        }
    }
    FLastTopLine = ActiveViewPane()->verticalScrollBar()->value();
}

void TViewBMode::RecordViewDeparture()
{
    FLastTopLine = RichPanes[0]->verticalScrollBar()->value();
    const std::optional<TVerseAnchor> anchor = TopVerse(FPaneLines[0], TopLineOf(0));
    FViewHistory.RecordViewDeparture(
        DepartureEntry(FCaptionBook, anchor ? anchor->FChapter : 0, anchor ? anchor->FVerse : 0));
}

void TViewBMode::GoToViewPosition()
{
    RecordViewDeparture();
    if (TBViewB.cbConnect->isChecked()) {
        for (int k = 0; k < ViewPaneCount; ++k) {
            if (IsPaneShown(k))
                LoadPaneChapter(FPaneVersion[k], k);
        }
    } else {
        LoadPaneChapter(FPaneVersion[FActivePane], FActivePane);
    }
    FocusPane(FActivePane);
}

void TViewBMode::StepView(TViewBStep step)
{
    for (const TViewPlace& place : ViewStepPlaces({FViewBook, FViewChapter}, step)) {
        FViewBook = place.FViewBook;
        FViewChapter = place.FViewChapter;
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
    BookButtons[FViewBook]->setFocus();
}

void TViewBMode::btnChapterClick()
{
    QFrame* picker = Pickers.pnlChapter;
    picker->resize(picker->width(), ChapterPickerHeight(FViewBook));
    for (int index = 0; index < ChapterButtons.size(); ++index)
        ChapterButtons[index]->setEnabled(IsChapterButtonEnabled(FViewBook, index));
    PlacePicker(picker, ViewB.btnChapter);
    ChapterButtons[std::clamp(FViewChapter - 1, 0, MaxChapters - 1)]->setFocus();
}

void TViewBMode::Buttn11Click(int book)
{
    FViewBook = book;
    FViewChapter = 1;
    GoToViewPosition();
    ViewB.edClause->clear();
    Pickers.pnlBook->hide();
    FocusPane(FActivePane);
}

void TViewBMode::Button11Click(int index)
{
    FViewChapter = index + 1;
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
    FViewBook = ref.FPlace.FViewBook;
    FViewChapter = ref.FPlace.FViewChapter;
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
