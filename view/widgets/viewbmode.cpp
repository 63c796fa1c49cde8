#include "view/widgets/viewbmode.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

TViewBMode::TViewBMode(TModeHost& host, QWidget* client, QWidget* toolbar, QWidget* window)
    : TSarovelMode(client), FHost(host), ViewB(BuildViewBPanel(client)),
      TBViewB(BuildTBViewB(toolbar)), Pickers(BuildViewPickers(window))
{
    setObjectName(u"ViewBMode"_s);
    FillPickerButtonLists();
    RichPanes = ViewB.Panes();
}

void TViewBMode::FillPickerButtonLists()
{
    QWidget* window = Pickers.pnlBook->parentWidget();
    for (int number = 1; number <= BookCount; ++number)
        BookButtons.append(window->findChild<QPushButton*>(u"Buttn%1"_s.arg(number)));
    for (int number = 1; number <= MaxChapters; ++number)
        ChapterButtons.append(window->findChild<QPushButton*>(u"Button%1"_s.arg(number)));
}

void TViewBMode::PrepareSwitch()
{
    Pickers.pnlBook->hide();
    Pickers.pnlChapter->hide();
}

void TViewBMode::ViewBEnter()
{
    ViewB.pnlViewB->show();
    FHost.SetStatusText(u" 성경보기"_s);
}

void TViewBMode::SaveViewBSettings() {}

QTextEdit* TViewBMode::ActiveViewPane() const
{
    return RichPanes[0];
}

QList<QWidget*> TViewBMode::PopupPanes() const
{
    QList<QWidget*> panes{ViewB.pnlViewB};
    for (QTextEdit* pane : ViewB.Panes())
        panes.append(pane);
    return panes;
}

std::vector<TModePopupItem> TViewBMode::PopupItems() const
{
    return {{u"pmnVersionSelect"_s}, {u"pmnBookPrior"_s, 118},
            {u"pmnBookNext"_s, 121}, {u"pmnChapPrior"_s, 119},
            {u"pmnChapNext"_s, 120}, {u"pmnHisPrior"_s},
            {u"pmnHisNext"_s},       {u"pmnHisView"_s},
            {u"pmnWordS"_s},         {u"pmnClaS"_s}};
}

// The view's panes take no paste; select all and copy act on the active pane.
TEditTargets TViewBMode::EditTargets() const
{
    return {{ViewB.edClause}, nullptr, ActiveViewPane()};
}

void TViewBMode::DeleteAll()
{
    ViewB.edClause->clear();
    ViewB.edClause->setFocus();
}

void TViewBMode::FocusDirectInput()
{
    ViewB.edClause->setFocus();
}

void TViewBMode::ChooseVersion()
{
    ViewB.ViewEKKind->setFocus();
    ViewB.ViewEKKind->showPopup();
}

QAbstractButton* TViewBMode::CommandButton(TModeCommand command) const
{
    switch (command) {
    case TModeCommand::Execute:
        return ViewB.btnOkViewB;
    case TModeCommand::BookPrior:
        return ViewB.btnPreBook;
    case TModeCommand::BookNext:
        return ViewB.btnNextBook;
    case TModeCommand::ChapPrior:
        return ViewB.btnPreChapter;
    case TModeCommand::ChapNext:
        return ViewB.btnNextChapter;
    case TModeCommand::HistoryPrior:
        return ViewB.btnHLeft;
    case TModeCommand::HistoryNext:
        return ViewB.btnHRight;
    case TModeCommand::HistoryView:
        return ViewB.btnViewBHistory;
    case TModeCommand::VersePrior:
    case TModeCommand::VerseNext:
        break;
    }
    return nullptr;
}
