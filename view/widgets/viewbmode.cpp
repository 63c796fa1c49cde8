#include "view/widgets/viewbmode.h"

#include "base/errors.h"
#include "base/widgets/eventforwarder.h"
#include "base/widgets/guarded.h"
#include "base/widgets/historylist.h"
#include "base/widgets/messagebox.h"
#include "settings/savednumber.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "settings/widgets/panetext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

TViewBMode::TViewBMode(TModeHost& host, QWidget* client, QWidget* toolbar, QWidget* window)
    : TSarovelMode(client), FHost(host), ViewB(BuildViewBPanel(client)),
      TBViewB(BuildTBViewB(toolbar)), Pickers(BuildViewPickers(window))
{
    setObjectName(u"ViewBMode"_s);
    FillPickerButtonLists();
    RichPanes = ViewB.Panes();
    BindViewBEvents();
}

void TViewBMode::FillPickerButtonLists()
{
    QWidget* window = Pickers.pnlBook->parentWidget();
    for (int number = 1; number <= BookCount; ++number)
        BookButtons.append(window->findChild<QPushButton*>(u"Buttn%1"_s.arg(number)));
    for (int number = 1; number <= MaxChapters; ++number)
        ChapterButtons.append(window->findChild<QPushButton*>(u"Button%1"_s.arg(number)));
}

void TViewBMode::BindViewBEvents()
{
    using T = TViewBMode;
    const std::pair<QAbstractButton*, void (T::*)()> buttons[] = {
        {ViewB.btnPreBook, &T::btnPreBookClick},
        {ViewB.btnPreChapter, &T::btnPreChapterClick},
        {ViewB.btnBook, &T::btnBookClick},
        {ViewB.btnChapter, &T::btnChapterClick},
        {ViewB.btnNextChapter, &T::btnNextChapterClick},
        {ViewB.btnNextBook, &T::btnNextBookClick},
        {ViewB.btnOkViewB, &T::btnOkViewBClick},
        {ViewB.btnHLeft, &T::btnHLeftClick},
        {ViewB.btnHRight, &T::btnHRightClick},
        {ViewB.btnViewBHistory, &T::btnViewBHistoryClick},
        {ViewB.btnFColor, &T::btnFColorClick},
        {ViewB.btnBColor, &T::btnBColorClick},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, Guarded(this, handler));
    connect(ViewB.edClause, &QLineEdit::returnPressed, this, Guarded(this, &T::btnOkViewBClick));
    connect(ViewB.ViewEKKind, &QComboBox::activated, this, Guarded(this, &T::ViewEKKindCloseUp));
    for (QComboBox* list : {TBViewB.cbWinNum, TBViewB.cbWinShape})
        connect(list, &QComboBox::activated, this,
                Guarded([this, list] { cbWinShapeCloseUp(list); }));
    connect(ViewB.cbViewBFName, &QComboBox::activated, this,
            Guarded([this] { cbViewBFNameCloseUp(ViewB.cbViewBFName); }));
    connect(ViewB.cbViewBFSize, &QComboBox::currentTextChanged, this,
            Guarded([this] { cbViewBFNameCloseUp(ViewB.cbViewBFSize); }));
    connect(ViewB.edViewBIndent, &QLineEdit::editingFinished, this,
            Guarded(this, &T::edViewBIndentExit));
    connect(ViewB.LB2, &QListWidget::clicked, this, Guarded(this, &T::LB2Click));
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });

    auto* forwarder = new TEventForwarder(
        this, [this](QObject* watched, QEvent* event) { return ViewBEvent(watched, event); });
    for (QObject* watched : std::initializer_list<QObject*>{ViewB.edClause, ViewB.LB2, ViewB.bkPan})
        watched->installEventFilter(forwarder);
    for (QTextEdit* pane : RichPanes) {
        pane->installEventFilter(forwarder);
        pane->viewport()->installEventFilter(forwarder);
    }
    for (QPushButton* button : BookButtons + ChapterButtons)
        button->installEventFilter(forwarder);
    BindPaneEvents();
    BindPickerEvents();
}

void TViewBMode::BindPaneEvents()
{
    for (int k = 0; k < ViewPaneCount; ++k) {
        QScrollBar* bar = RichPanes[k]->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, Guarded([this, k] { PaneScrolled(k); }));
        // Working a pane's scroll bar makes it the active pane before it scrolls.
        connect(bar, &QScrollBar::actionTriggered, this, Guarded([this, k] {
                    if (k != FActivePane)
                        FocusPane(k);
                }));
    }
}

void TViewBMode::BindPickerEvents()
{
    for (int book = 0; book < BookButtons.size(); ++book)
        connect(BookButtons[book], &QPushButton::clicked, this,
                Guarded([this, book] { Buttn11Click(book); }));
    for (int index = 0; index < ChapterButtons.size(); ++index)
        connect(ChapterButtons[index], &QPushButton::clicked, this,
                Guarded([this, index] { Button11Click(index); }));
}

bool TViewBMode::ViewBEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ViewB.bkPan) {
        if (type == QEvent::Resize)
            RunGuarded([this] { bkPanResize(); });
        return false;
    }
    for (int k = 0; k < ViewPaneCount; ++k) {
        if (watched == RichPanes[k] || watched == RichPanes[k]->viewport())
            return PaneEvent(k, event);
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool pressed = type == QEvent::KeyPress;
    if (watched == ViewB.edClause) {
        if (!pressed || key != Qt::Key_Down)
            return false;
        FocusPane(FActivePane);
        return true;
    }
    if (watched == ViewB.LB2)
        return HistoryListKey(key, pressed, FViewHistory, [this] { LB2Click(); });
    // A picker button: Esc closes its picker.
    if (pressed && key == Qt::Key_Escape) {
        Pickers.pnlBook->hide();
        Pickers.pnlChapter->hide();
        return true;
    }
    return false;
}

bool TViewBMode::PaneEvent(int k, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        RunGuarded([this, k] { RE1Enter(k); });
        break;
    case QEvent::KeyRelease:
        RunGuarded([this] { SyncLinkedPanes(); });
        break;
    case QEvent::Wheel:
        // The wheel scrolls the pane under the mouse, which then leads the others.
        if (k != FActivePane)
            RunGuarded([this, k] { FocusPane(k); });
        break;
    default:
        break;
    }
    return false;
}

// Scrolling of the active pane by the user, whatever did it: wheel, scroll bar, keys, mouse.
void TViewBMode::PaneScrolled(int k)
{
    if (FMovingPanes || k != FActivePane)
        return;
    SyncLinkedPanes();
}

// Leaving a picker or the history list closes it.
void TViewBMode::FocusChanged(QWidget* now)
{
    for (QWidget* transient :
         {static_cast<QWidget*>(Pickers.pnlBook), static_cast<QWidget*>(Pickers.pnlChapter),
          static_cast<QWidget*>(ViewB.LB2)}) {
        if (!transient->isHidden() && !(now && (now == transient || transient->isAncestorOf(now))))
            transient->hide();
    }
}

void TViewBMode::PrepareSwitch()
{
    Pickers.pnlBook->hide();
    Pickers.pnlChapter->hide();
}

void TViewBMode::ViewBEnter()
{
    if (!ViewBEntered) {
        const QString defaultFont = ViewB.cbViewBFName->findText(ViewBDefaults::FontName) >= 0
                                        ? ViewBDefaults::FontName
                                        : ViewBDefaults::FallbackFontName;
        RestoreViewB(ReadViewBSettings(SettingsFile(), defaultFont));
        ViewBEntered = true;
    }
    ShowPaneVersions();
    if (!FPassedReference.isEmpty()) {
        const TGeneralOptions& options = FHost.OutputOptions();
        ViewB.edClause->setText(
            CleanPassedReference(FPassedReference, options.FCiteOpen, options.FCiteClose));
        // Used once, also when its lookup fails.
        FPassedReference.clear();
        btnOkViewBClick();
    }
    FocusPane(FActivePane);
    ViewB.edClause->setFocus();
}

void TViewBMode::RestoreViewB(const TViewBSettings& stored)
{
    FStored = stored;
    TBViewB.cbViewBEmptyLine->setChecked(stored.EmptyLine);
    FViewBook = stored.FViewBook;
    FViewChapter = stored.FViewChapter;
    FViewLineFields.FViewLineVerse = 1;
    FViewVerse = 1;
    SetBookCaption(FViewBook);
    ViewB.btnChapter->setText(QString::number(FViewChapter) + u"(&K)"_s);
    SetOptionSwitches(stored.All, stored.JangJeol);
    TBViewB.cbViewBVName->setChecked(stored.VersionName);
    TBViewB.cbWinNum->setCurrentText(stored.WinNum);
    TBViewB.cbWinShape->setCurrentText(stored.WinShape);
    TBViewB.cbConnect->setChecked(stored.Connect);
    for (int k = 0; k < ViewPaneCount; ++k) {
        const TViewBPaneSettings& pane = stored.Panes[k];
        FPaneBook[k] = 1;
        FPaneChapter[k] = 1;
        FPaneVersion[k] = pane.FPaneVersion;
        SetPaneFontFamily(RichPanes[k], pane.FontName);
        SetPaneFontSize(RichPanes[k], pane.FontSize);
        FPaneIndent[k] = pane.Indent;
        FPaneFontColor[k] = pane.FontColor;
        ApplyPaneColor(RichPanes[k], QPalette::Text, ViewB.btnFColor, pane.FontColor);
    }
    for (int k = 0; k < ViewPaneCount; ++k) {
        FPaneBackColor[k] = stored.Panes[k].BackColor;
        ApplyPaneColor(RichPanes[k], QPalette::Base, ViewB.btnBColor, FPaneBackColor[k]);
    }
    FActivePane = 0;
    FLastTopLine = 0;
    FViewHistory = TViewHistory();
    bkPanResize();
    FRestoringPanes = true;
    for (int k = 0; k < ViewPaneCount && IsPaneShown(k); ++k)
        LoadPaneChapter(FPaneVersion[k], k);
    FRestoringPanes = false;
}

// The two labels are radio buttons of one group: a chapter-only label stored as true wins,
// and false for both leaves neither checked.
void TViewBMode::SetOptionSwitches(bool all, bool jangJeol)
{
    for (QRadioButton* radio : {TBViewB.cbViewBAll, TBViewB.cbViewBJangJeol})
        radio->setAutoExclusive(false);
    TBViewB.cbViewBAll->setChecked(all && !jangJeol);
    TBViewB.cbViewBJangJeol->setChecked(jangJeol);
    for (QRadioButton* radio : {TBViewB.cbViewBAll, TBViewB.cbViewBJangJeol})
        radio->setAutoExclusive(true);
}

void TViewBMode::SaveViewBSettings()
{
    // A size or indent that is not a number costs no key: the pane's own value is stored and
    // the box shows it again.
    QTextEdit* active = ActiveViewPane();
    QStringList complaints;
    const int size = NumberToSave(ViewB.cbViewBFSize->currentText(), active->font().pointSize(),
                                  u"글꼴 크기"_s, complaints);
    const int indent = NumberToSave(ViewB.edViewBIndent->text(), FPaneIndent[FActivePane],
                                    u"들여쓰기"_s, complaints);
    if (!complaints.isEmpty()) {
        const QSignalBlocker blocker(ViewB.cbViewBFSize);
        ViewB.cbViewBFSize->setCurrentText(QString::number(size));
        ViewB.edViewBIndent->setText(QString::number(indent));
        ShowMessage(complaints.join(u'\n'));
    }
    TViewBSettings settings;
    settings.FViewBook = FViewBook;
    settings.FViewChapter = FViewChapter;
    settings.All = TBViewB.cbViewBAll->isChecked();
    settings.JangJeol = TBViewB.cbViewBJangJeol->isChecked();
    settings.VersionName = TBViewB.cbViewBVName->isChecked();
    settings.EmptyLine = TBViewB.cbViewBEmptyLine->isChecked();
    settings.WinNum = TBViewB.cbWinNum->currentText();
    settings.WinShape = TBViewB.cbWinShape->currentText();
    settings.Connect = TBViewB.cbConnect->isChecked();
    for (int k = 0; k < ViewPaneCount; ++k) {
        const QFont font = RichPanes[k]->font();
        settings.Panes[k] = {FPaneVersion[k], font.family(),     font.pointSize(),
                             FPaneIndent[k],  FPaneFontColor[k], FPaneBackColor[k],
                             FPaneBook[k],    FPaneChapter[k]};
    }
    WriteViewBSettings(SettingsFile(), settings);
}

QTextEdit* TViewBMode::ActiveViewPane() const
{
    return RichPanes[FActivePane];
}

bool TViewBMode::IsPaneShown(int k) const
{
    return !RichPanes[k]->isHidden();
}

void TViewBMode::bkPanResize()
{
    const int count = StrToInt(TBViewB.cbWinNum->currentText());
    const TPaneLayout layout = ArrangePanes(TBViewB.cbWinShape->currentText(), count,
                                            ViewB.bkPan->width(), ViewB.bkPan->height());
    TBViewB.cbWinNum->setCurrentText(QString::number(layout.FPaneCount));
    for (int k = 0; k < layout.FPanes.size(); ++k) {
        PlacePane(k, layout.FPanes[k]);
        RichPanes[k]->show();
    }
    for (int k = layout.FPaneCount; k < ViewPaneCount; ++k)
        RichPanes[k]->hide();
    for (int k = 0; k < layout.FPaneCount; ++k)
        RichPanes[k]->update();
    // The tool bar must not act on a pane that is gone.
    if (FActivePane >= layout.FPaneCount)
        RE1Enter(0);
    ShowPaneVersions();
}

// A pane of another size wraps its verses anew; the line at its top stays there.
void TViewBMode::PlacePane(int k, const QRect& place)
{
    QTextEdit* pane = RichPanes[k];
    if (pane->geometry() == place)
        return;
    const bool keepsTop = IsPaneShown(k) && pane->verticalScrollBar()->value() > 0;
    const int topLine = keepsTop ? TopLineOf(k) : 0;
    pane->setGeometry(place);
    KeepScrollRoom(k);
    if (keepsTop)
        ScrollPaneTo(k, topLine, PaneTopMargin(k));
}

// Room below the last line for a pane's height, so that any verse, the last one too, can come
// to the top of the pane and stand level with the same verse in the other panes.
void TViewBMode::KeepScrollRoom(int k)
{
    QTextEdit* pane = RichPanes[k];
    QTextFrame* root = pane->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    format.setBottomMargin(pane->viewport()->height());
    root->setFrameFormat(format);
}

void TViewBMode::cbWinShapeCloseUp(QWidget* sender)
{
    if (sender == TBViewB.cbWinNum)
        TBViewB.cbWinShape->setCurrentText(ShapeForCount(StrToInt(TBViewB.cbWinNum->currentText()),
                                                         TBViewB.cbWinShape->currentText()));
    bkPanResize();
    for (int k = 0; k < ViewPaneCount && IsPaneShown(k); ++k)
        LoadPaneChapter(FPaneVersion[k], k);
}

void TViewBMode::cbViewBFNameCloseUp(QWidget* sender)
{
    QTextEdit* pane = ActiveViewPane();
    if (sender == ViewB.cbViewBFName)
        SetPaneFontFamily(pane, ViewB.cbViewBFName->currentText());
    else
        SetPaneFontSize(pane, StrToInt(ViewB.cbViewBFSize->currentText()));
    pane->moveCursor(QTextCursor::Start);
}

void TViewBMode::edViewBIndentExit()
{
    FPaneIndent[FActivePane] = StrToInt(ViewB.edViewBIndent->text());
    ApplyPaneIndent(FActivePane);
    ActiveViewPane()->moveCursor(QTextCursor::Start);
}

// The lines a verse wraps into hang by the indent below its first line.
void TViewBMode::ApplyPaneIndent(int k)
{
    QTextEdit* pane = RichPanes[k];
    const double indent = PointsToPanePixels(pane, FPaneIndent[k]);
    QTextBlockFormat format;
    format.setLeftMargin(indent);
    format.setTextIndent(-indent);
    QTextCursor cursor(pane->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
}

void TViewBMode::btnFColorClick()
{
    ChoosePaneColor(ViewB.pnlViewB, ActiveViewPane(), QPalette::Text, ViewB.btnFColor,
                    FPaneFontColor[FActivePane]);
}

void TViewBMode::btnBColorClick()
{
    ChoosePaneColor(ViewB.pnlViewB, ActiveViewPane(), QPalette::Base, ViewB.btnBColor,
                    FPaneBackColor[FActivePane]);
}

TViewOptions TViewBMode::CurrentViewOptions() const
{
    return ViewOptionsOf(FHost.OutputOptions(), TBViewB.cbViewBAll->isChecked(),
                         TBViewB.cbViewBJangJeol->isChecked(), TBViewB.cbViewBVName->isChecked(),
                         TBViewB.cbViewBEmptyLine->isChecked());
}

void TViewBMode::SetBookCaption(int book)
{
    FCaptionBook = book;
    ViewB.btnBook->setText(BookButtonCaption(book));
}

void TViewBMode::LoadPaneChapter(const QString& name, int k)
{
    const QString shown = name.isEmpty() ? ViewB.ViewEKKind->currentText() : name;
    if (!TBViewB.cbConnect->isChecked() && FRestoringPanes) {
        FViewBook = FStored.Panes[k].FPaneBook;
        FViewChapter = FStored.Panes[k].FPaneChapter;
    }
    FPaneBook[k] = FViewBook;
    FPaneChapter[k] = FViewChapter;
    const TPaneChapter chapter = PaneChapterLines(shown, FPaneVersion[k], FViewBook, FViewChapter,
                                                  CurrentViewOptions(), FViewLineFields, FFiles);
    FillPane(k, chapter);
    if (chapter.FOutcome != TPaneLoad::Loaded)
        return;
    SetBookCaption(FViewBook);
    ViewB.btnChapter->setText(ChapterButtonCaption(FViewBook, FViewChapter));
}

// The whole text at once, so the pane is not laid out and painted line by line.
void TViewBMode::FillPane(int k, const TPaneChapter& chapter)
{
    QTextEdit* pane = RichPanes[k];
    QStringList texts;
    texts.reserve(chapter.FLines.size());
    for (const TPaneLine& line : chapter.FLines)
        texts << line.FText;
    FMovingPanes = true;
    pane->setPlainText(texts.join(u'\n'));
    FPaneLines[k] = chapter.FLines;
    ApplyPaneIndent(k);
    KeepScrollRoom(k);
    pane->moveCursor(QTextCursor::Start);
    pane->verticalScrollBar()->setValue(0);
    FMovingPanes = false;
}

void TViewBMode::ShowPaneVersions()
{
    QString text;
    for (int k = 0; k < ViewPaneCount && IsPaneShown(k); ++k)
        text += u"  ("_s + QString::number(k + 1) + u") "_s + FPaneVersion[k];
    FHost.SetStatusText(u' ' + text);
}

void TViewBMode::ViewEKKindCloseUp()
{
    FPaneVersion[FActivePane] = ViewB.ViewEKKind->currentText();
    LoadPaneChapter(FPaneVersion[FActivePane], FActivePane);
    FocusPane(FActivePane);
    ShowPaneVersions();
    ScrollPanesToVerse();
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
