/*
 * Ties the widgets of the Bible view to a TViewSession, which holds the place, the active pane and
 * the history, and to a TViewBSync for the group. The session moves the view and calls back
 * through FScreen, so chapters are filled in by LoadPaneChapter and panes focused by FocusPane.
 * Its navigation listener passes each finished move on to the sync, while verses from the group
 * come in through FollowSync. Stored settings are restored at the first ViewBEnter only, which
 * must have run before the panes show a place.
 */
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
#include "view/widgets/viewsyncwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The callbacks given to FScreen and FSync capture this, and FPanes is filled only in the body.
// None of them may run before that loop is done, because FocusPane and the pane indexes need the
// panes to exist.
TViewBMode::TViewBMode(TModeHost& host, QWidget* client, QWidget* toolbar, QWidget* window)
    : TSarovelMode(client), FHost(host), ViewB(BuildViewBPanel(client)),
      TBViewB(BuildTBViewB(toolbar)), Pickers(BuildViewPickers(window)),
      FScreen(
          FPanes,
          [this](TViewPane& pane, const TViewPlace& place) { return LoadPaneChapter(pane, place); },
          [this](int k) { FocusPane(k); }),
      FSession(FScreen, ShowMessage),
      FSync({[this](const TOsisVerse& verse) { FollowSync(verse); },
             [this](const QString& word) { FHost.SetSyncWord(word); }},
            this)
{
    setObjectName(u"ViewBMode"_s);
    for (QTextEdit* text : ViewB.Panes())
        FPanes.emplace_back(text);
    // The toggled signal of cbConnect is connected later, in BindViewBEvents, and reports changes
    // only, so the box's starting state is copied here.
    FSession.SetLinked(TBViewB.cbConnect->isChecked());
    // The translation sent is that of the active pane at the moment of the move. FollowSync
    // navigates through the same session, so a verse taken from the group passes here too.
    FSession.SetNavigationListener([this](const TViewPlace& place, int verse) {
        FSync.SendVerse(ActivePaneVersion(), place, verse);
    });
    connect(&FSync, &TViewBSync::ChoiceOffered, this,
            [this](const QString& speaker, const QList<TOsisVerse>& verses) {
                OfferSyncChoice(speaker, verses);
            });
    BindViewBEvents();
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
    // Both boxes share one handler and pass themselves along, because a new number of panes must
    // adapt the shape first while a new shape must not.
    for (QComboBox* list : {TBViewB.cbWinNum, TBViewB.cbWinShape})
        connect(list, &QComboBox::activated, this,
                Guarded([this, list] { cbWinShapeCloseUp(list); }));
    connect(ViewB.cbViewBFName, &QComboBox::activated, this,
            Guarded([this] { cbViewBFNameCloseUp(ViewB.cbViewBFName); }));
    // Unlike activated, currentTextChanged also fires for typed text and for text set by code.
    // Code that sets this box without wanting the font changed has to block its signals, as
    // SaveViewBSettings does.
    connect(ViewB.cbViewBFSize, &QComboBox::currentTextChanged, this,
            Guarded([this] { cbViewBFNameCloseUp(ViewB.cbViewBFSize); }));
    connect(ViewB.edViewBIndent, &QLineEdit::editingFinished, this,
            Guarded(this, &T::edViewBIndentExit));
    connect(ViewB.LB2, &QListWidget::clicked, this, Guarded(this, &T::LB2Click));
    // This fires for setChecked as well, so RestoreViewB reaches the session through it whenever
    // the stored value differs from the box.
    connect(TBViewB.cbConnect, &QCheckBox::toggled, this,
            [this](bool linked) { FSession.SetLinked(linked); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });

    // One filter serves all watched widgets. ViewBEvent returning true ends the event there; false
    // lets the widget handle it as usual.
    auto* forwarder = new TEventForwarder(
        this, [this](QObject* watched, QEvent* event) { return ViewBEvent(watched, event); });
    for (QObject* watched : std::initializer_list<QObject*>{ViewB.edClause, ViewB.LB2, ViewB.bkPan})
        watched->installEventFilter(forwarder);
    // Focus arrives at the text edit, but mouse and wheel events at its viewport, so both are
    // watched.
    for (const TViewPane& pane : FPanes) {
        pane.Text()->installEventFilter(forwarder);
        pane.Text()->viewport()->installEventFilter(forwarder);
    }
    for (QPushButton* button : Pickers.BookButtons)
        button->installEventFilter(forwarder);
    for (QPushButton* button : Pickers.ChapterButtons)
        button->installEventFilter(forwarder);
    BindPaneEvents();
    BindPickerEvents();
}

void TViewBMode::BindPaneEvents()
{
    for (int k = 0; k < ViewPaneCount; ++k) {
        // Mouse moves without a button reach the pane too.
        FPanes[k].Text()->viewport()->setMouseTracking(true);
        QScrollBar* bar = FPanes[k].Text()->verticalScrollBar();
        // valueChanged also reports scrolling done by the program; PaneScrolled sorts that out.
        connect(bar, &QScrollBar::valueChanged, this, Guarded([this, k] { PaneScrolled(k); }));
        // Working a pane's scroll bar makes it the active pane before it scrolls.
        connect(bar, &QScrollBar::actionTriggered, this, Guarded([this, k] {
                    if (k != FSession.ActivePane())
                        FocusPane(k);
                }));
    }
}

void TViewBMode::BindPickerEvents()
{
    for (int book = 0; book < BookCount; ++book)
        connect(Pickers.BookButtons[book], &QPushButton::clicked, this,
                Guarded([this, book] { Buttn11Click(book); }));
    for (int index = 0; index < MaxChapters; ++index)
        connect(Pickers.ChapterButtons[index], &QPushButton::clicked, this,
                Guarded([this, index] { Button11Click(index); }));
}

// Sorts a filtered event by the widget it came to: the pane area, a pane, then the widgets with
// keys of their own. The order matters, since whatever passes the earlier tests and is neither
// edClause nor LB2 is taken for a picker button.
bool TViewBMode::ViewBEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ViewB.bkPan) {
        if (type == QEvent::Resize)
            RunGuarded([this] { bkPanResize(); });
        return false;
    }
    for (int k = 0; k < ViewPaneCount; ++k) {
        if (watched == FPanes[k].Text() || watched == FPanes[k].Text()->viewport())
            return PaneEvent(k, watched, event);
    }
    // The cast below holds for key events only, so everything else has to leave here.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool pressed = type == QEvent::KeyPress;
    if (watched == ViewB.edClause) {
        // Down leaves the entry for the active pane. The release of the key is not consumed.
        if (!pressed || key != Qt::Key_Down)
            return false;
        FocusPane(FSession.ActivePane());
        return true;
    }
    // The list gets presses and releases alike, with one callback to go to the chosen entry and
    // one to close the list and return to the entry line.
    if (watched == ViewB.LB2)
        return HistoryListKey(
            key, pressed, FSession.History(), [this] { LB2Click(); },
            [this] {
                ViewB.LB2->hide();
                ViewB.edClause->setFocus();
            });
    // A picker button: Esc closes its picker.
    if (pressed && key == Qt::Key_Escape) {
        Pickers.pnlBook->hide();
        Pickers.pnlChapter->hide();
        return true;
    }
    return false;
}

bool TViewBMode::PaneEvent(int k, QObject* watched, QEvent* event)
{
    // The text edit and its viewport both send their events here. Resizing and the start of a
    // selection count for the viewport alone, or they would be handled twice or for the frame.
    const bool inText = watched == FPanes[k].Text()->viewport();
    switch (event->type()) {
    case QEvent::Resize:
        if (inText)
            FPanes[k].ViewportResized();
        break;
    case QEvent::FocusIn:
        RunGuarded([this, k] { RE1Enter(k); });
        break;
    case QEvent::Wheel:
        // The wheel scrolls the pane under the mouse, which then leads the others.
        if (k != FSession.ActivePane())
            RunGuarded([this, k] { FocusPane(k); });
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Panes left apart (scrolled while unlinked) come level as soon as the mouse works in
        // a pane; what the mouse scrolls itself follows through the scroll bar.
        RunGuarded([this] { FSession.SyncLinkedPanes(); });
        if (inText && event->type() == QEvent::MouseButtonPress)
            FPanes[k].StartSelecting();
        else if (event->type() == QEvent::MouseButtonRelease)
            FPanes[k].EndSelecting();
        break;
    default:
        break;
    }
    return false;
}

// Scrolling of the active pane by the user, whatever did it: wheel, scroll bar, keys, mouse.
void TViewBMode::PaneScrolled(int k)
{
    // Only the active pane leads. If pane 0 is active and scrolls, SyncLinkedPanes aligns pane 1,
    // whose own valueChanged arrives here with k = 1 and ends; without the test the panes would
    // drive each other.
    if (FPanes[k].MovesItself() || k != FSession.ActivePane())
        return;
    FSession.SyncLinkedPanes();
}

// Leaving a picker or the history list closes it.
void TViewBMode::FocusChanged(QWidget* now)
{
    for (QWidget* transient :
         {static_cast<QWidget*>(Pickers.pnlBook), static_cast<QWidget*>(Pickers.pnlChapter),
          static_cast<QWidget*>(ViewB.LB2)}) {
        // Focus on a button inside a picker keeps that picker open. A null widget, as when the
        // application loses the focus, closes it.
        if (!transient->isHidden() && !(now && (now == transient || transient->isAncestorOf(now))))
            transient->hide();
    }
}

void TViewBMode::PrepareSwitch()
{
    // The pickers are built on the window and not on the mode's own panel, so they do not
    // disappear together with the panel.
    Pickers.pnlBook->hide();
    Pickers.pnlChapter->hide();
}

void TViewBMode::ViewBEnter()
{
    // The flag is set only after RestoreViewB returns, so a restore that throws is tried again at
    // the next entry. Later entries keep the places and panes as they were left.
    if (!ViewBEntered) {
        // findText gives −1 for a font the box does not list, and the fallback name is used then.
        const QString defaultFont = ViewB.cbViewBFName->findText(ViewBDefaults::FontName) >= 0
                                        ? ViewBDefaults::FontName
                                        : ViewBDefaults::FallbackFontName;
        RestoreViewB(ReadViewBSettings(SettingsFile(), defaultFont));
        ViewBEntered = true;
        // BibleSync runs from the view's first entry on, also while another mode is shown.
        FSync.Apply(ReadViewSyncSettings(SettingsFile()));
    }
    ShowPaneVersions();
    // The tool bar shows the active pane's values before a handed-over verse can bring a
    // message up.
    FocusPane(FSession.ActivePane());
    if (!FPassedReference.isEmpty()) {
        const TGeneralOptions& options = FHost.OutputOptions();
        ViewB.edClause->setText(
            CleanPassedReference(FPassedReference, options.FCiteOpen, options.FCiteClose));
        // Used once, also when its lookup fails.
        FPassedReference.clear();
        btnOkViewBClick();
    }
    FocusPane(FSession.ActivePane());
    // The keyboard goes to the entry line last, so that typing starts there. The session's active
    // pane stays the one set before.
    ViewB.edClause->setFocus();
}

// Loading comes last because it depends on all the rest: LoadPaneChapter reads the option switches
// and each pane's version, and the session loads only the panes that bkPanResize has shown.
void TViewBMode::RestoreViewB(const TViewBSettings& stored)
{
    TBViewB.cbViewBEmptyLine->setChecked(stored.emptyLine);
    FSession.Restore({stored.FViewBook, stored.FViewChapter}, stored.connect);
    // The captions are set here as well as in LoadPaneChapter, which changes them only when a
    // chapter was loaded. With a missing file they still name the stored place.
    ViewB.btnBook->setText(BookButtonCaption(stored.FViewBook));
    ViewB.btnChapter->setText(QString::number(stored.FViewChapter) + u"(&K)"_s);
    SetOptionSwitches(stored.all, stored.jangJeol);
    TBViewB.cbViewBVName->setChecked(stored.versionName);
    TBViewB.cbWinNum->setCurrentText(stored.winNum);
    TBViewB.cbWinShape->setCurrentText(stored.winShape);
    TBViewB.cbConnect->setChecked(stored.connect);
    for (int k = 0; k < ViewPaneCount; ++k) {
        const TViewBPaneSettings& own = stored.panes[k];
        TViewPane& pane = FPanes[k];
        pane.SetVersion(own.FPaneVersion);
        pane.SetAppearance(own.appearance, ViewB.btnFColor, ViewB.btnBColor);
    }
    bkPanResize();
    // These matter only when the panes are unlinked; linked, the session loads the view's own
    // place into every shown pane.
    std::array<TViewPlace, MaxViewPanes> panePlaces;
    for (int k = 0; k < ViewPaneCount; ++k)
        panePlaces[k] = {stored.panes[k].FPaneBook, stored.panes[k].FPaneChapter};
    FSession.LoadRestoredPanes(panePlaces);
}

// The two labels are radio buttons of one group: a chapter-only label stored as true wins,
// and false for both leaves neither checked.
void TViewBMode::SetOptionSwitches(bool all, bool jangJeol)
{
    // Qt does not let the checked button of an exclusive group be unchecked, so the group is
    // suspended while both values are set. With both stored as true, the first condition gives
    // false and only cbViewBJangJeol ends up checked.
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
    const TViewPane& active = ActivePane();
    QStringList complaints;
    const TSizeAndIndent saved =
        SizeAndIndentToSave(ViewB.cbViewBFSize->currentText(), active.Text()->font().pointSize(),
                            ViewB.edViewBIndent->text(), active.Indent(), complaints);
    if (!complaints.isEmpty()) {
        // Without the blocker the corrected text would run cbViewBFNameCloseUp, which sets the
        // font again and moves the pane to its start. The indent box needs none, as setText does
        // not emit editingFinished.
        const QSignalBlocker blocker(ViewB.cbViewBFSize);
        ViewB.cbViewBFSize->setCurrentText(QString::number(saved.fontSize));
        ViewB.edViewBIndent->setText(QString::number(saved.indent));
        ShowMessage(complaints.join(u'\n'));
    }
    TViewBSettings settings;
    settings.FViewBook = FSession.Place().FViewBook;
    settings.FViewChapter = FSession.Place().FViewChapter;
    settings.all = TBViewB.cbViewBAll->isChecked();
    settings.jangJeol = TBViewB.cbViewBJangJeol->isChecked();
    settings.versionName = TBViewB.cbViewBVName->isChecked();
    settings.emptyLine = TBViewB.cbViewBEmptyLine->isChecked();
    settings.winNum = TBViewB.cbWinNum->currentText();
    settings.winShape = TBViewB.cbWinShape->currentText();
    settings.connect = TBViewB.cbConnect->isChecked();
    for (int k = 0; k < ViewPaneCount; ++k) {
        const TViewPane& pane = FPanes[k];
        // This is what pane k last loaded, so a pane hidden since then still keeps its place in
        // the settings.
        const TViewPlace& place = FSession.PanePlace(k);
        settings.panes[k] = {pane.Version(), pane.Appearance(), place.FViewBook,
                             place.FViewChapter};
    }
    WriteViewBSettings(SettingsFile(), settings);
}

QTextEdit* TViewBMode::ActiveViewPane() const
{
    return FPanes[FSession.ActivePane()].Text();
}

// Lays the panes out from the two boxes and the size of bkPan. It loads no text, so a caller that
// brings new panes into view has to load them afterwards, as cbWinShapeCloseUp and RestoreViewB
// do.
void TViewBMode::bkPanResize()
{
    const int count = StrToInt(TBViewB.cbWinNum->currentText());
    const TPaneLayout layout = ArrangePanes(TBViewB.cbWinShape->currentText(), count,
                                            ViewB.bkPan->width(), ViewB.bkPan->height());
    // The layout's own count is written back, as it decides how many panes stay visible. Setting
    // the text does not emit activated, so cbWinShapeCloseUp is not run again from here.
    TBViewB.cbWinNum->setCurrentText(QString::number(layout.FPaneCount));
    for (int k = 0; k < layout.FPanes.size(); ++k) {
        FPanes[k].SetGeometry(layout.FPanes[k]);
        FPanes[k].Text()->show();
    }
    // The visible panes must be an unbroken run from the first one, because ShownPaneCount stops
    // at the first hidden pane.
    for (int k = layout.FPaneCount; k < ViewPaneCount; ++k)
        FPanes[k].Text()->hide();
    for (int k = 0; k < layout.FPaneCount; ++k)
        FPanes[k].Text()->update();
    // The tool bar must not act on a pane that is gone.
    if (FSession.ActivePane() >= layout.FPaneCount)
        RE1Enter(0);
    ShowPaneVersions();
}

void TViewBMode::cbWinShapeCloseUp(QWidget* sender)
{
    // The shape is adapted to the new number before bkPanResize reads both boxes.
    if (sender == TBViewB.cbWinNum)
        TBViewB.cbWinShape->setCurrentText(ShapeForCount(StrToInt(TBViewB.cbWinNum->currentText()),
                                                         TBViewB.cbWinShape->currentText()));
    bkPanResize();
    // A pane that has just appeared has no text for this place yet. Unlinked panes give up their
    // own places here, since loading overwrites them.
    FSession.ShowPlaceInEveryPane();
}

void TViewBMode::cbViewBFNameCloseUp(QWidget* sender)
{
    QTextEdit* pane = ActiveViewPane();
    if (sender == ViewB.cbViewBFName)
        SetPaneFontFamily(pane, ViewB.cbViewBFName->currentText());
    else if (const std::optional<int> size = TypedNumber(ViewB.cbViewBFSize->currentText()))
        SetPaneFontSize(pane, *size);
    ActivePane().FitWrapping();
    // Moving the cursor to the start also scrolls the pane to its top, whether or not the font was
    // changed.
    pane->moveCursor(QTextCursor::Start);
}

void TViewBMode::edViewBIndentExit()
{
    // An entry without a number changes nothing in the pane; SaveViewBSettings later puts the
    // pane's own indent back into the box.
    if (const std::optional<int> indent = TypedNumber(ViewB.edViewBIndent->text()))
        ActivePane().SetIndent(*indent);
    ActiveViewPane()->moveCursor(QTextCursor::Start);
}

void TViewBMode::btnFColorClick()
{
    ActivePane().ChooseFontColor(ViewB.pnlViewB, ViewB.btnFColor);
}

void TViewBMode::btnBColorClick()
{
    ActivePane().ChooseBackColor(ViewB.pnlViewB, ViewB.btnBColor);
}

// The switches are read at each load, so a chapter already shown keeps the options it was loaded
// with.
TViewOptions TViewBMode::CurrentViewOptions() const
{
    return ViewOptionsOf(FHost.OutputOptions(), TBViewB.cbViewBAll->isChecked(),
                         TBViewB.cbViewBJangJeol->isChecked(), TBViewB.cbViewBVName->isChecked(),
                         TBViewB.cbViewBEmptyLine->isChecked());
}

// A pane without a version of its own shows the one selected in ViewEKKind, but its version stays
// empty and is passed on as such. Fill runs for every outcome, whereas the captions change only
// for a loaded chapter, in step with the book the session records as shown.
TPaneChapter TViewBMode::LoadPaneChapter(TViewPane& pane, const TViewPlace& place)
{
    const QString shown =
        pane.Version().isEmpty() ? ViewB.ViewEKKind->currentText() : pane.Version();
    TPaneChapter chapter = PaneChapterLines(shown, pane.Version(), place.FViewBook,
                                            place.FViewChapter, CurrentViewOptions(), FFiles);
    pane.Fill(chapter);
    if (chapter.FOutcome == TPaneLoad::Loaded) {
        ViewB.btnBook->setText(BookButtonCaption(place.FViewBook));
        ViewB.btnChapter->setText(ChapterButtonCaption(place.FViewBook, place.FViewChapter));
    }
    return chapter;
}

QString TViewBMode::ActivePaneVersion() const
{
    // The same fallback as in LoadPaneChapter, so that the group is told the translation the pane
    // really shows.
    const QString& version = FPanes[FSession.ActivePane()].Version();
    return version.isEmpty() ? ViewB.ViewEKKind->currentText() : version;
}

void TViewBMode::FollowSync(const TOsisVerse& verse)
{
    // The text is for display only; the move uses the numbers of the verse and does not read the
    // reference back.
    ViewB.edClause->setText(KoreanReference(verse));
    // A pane that lacks the verse says so in the status bar: the speaker moves on anyway.
    FSession.NavigateTo({verse.book, verse.chapter}, verse.verse,
                        [this](const QString& message) { FHost.SetStatusText(u' ' + message); });
}

void TViewBMode::OfferSyncChoice(const QString& speaker, const QList<TOsisVerse>& verses)
{
    // The view never moves to a list; a shown lookup looks it up as if typed.
    QStringList references;
    // Two verses become one line such as "요 3:16; 롬 8:28", the form a typed list has.
    for (const TOsisVerse& verse : verses)
        references.append(KoreanReference(verse));
    // The sync window takes the list only when the shown mode did not take the lookup.
    if (!FHost.LookUpInShownMode(references.join(u"; "_s)))
        SyncWindow().OfferChoice(speaker, verses);
}

// The window is made at its first use and then kept, so a list offered by OfferSyncChoice appears
// in the same window that ShowBibleSync opens. It is given a callback that writes the settings
// FSync holds at the time of the call.
TViewSyncWindow& TViewBMode::SyncWindow()
{
    if (!FSyncWindow)
        FSyncWindow = new TViewSyncWindow(
            FSync, [this] { WriteViewSyncSettings(SettingsFile(), FSync.Settings()); },
            [this](const TOsisVerse& verse) { FollowSync(verse); }, ViewB.pnlViewB->window());
    return *FSyncWindow;
}

void TViewBMode::ShowBibleSync()
{
    TViewSyncWindow& window = SyncWindow();
    window.show();
    // For a window already open behind others, show changes nothing; these two calls bring it
    // forward and give it the keyboard.
    window.raise();
    window.activateWindow();
}

void TViewBMode::ShowPaneVersions()
{
    QString text;
    // Numbers count from 1, as in "(1) 개역한글판  (2) 개역개정판". A pane without a version of its own
    // shows just its number.
    for (int k = 0; k < FScreen.ShownPaneCount(); ++k)
        text += u"  ("_s + QString::number(k + 1) + u") "_s + FPanes[k].Version();
    FHost.SetStatusText(u' ' + text);
}

// The version is set first because the reload reads it from the pane. The reload fills the pane
// anew, so the verse is brought back to the top last; linked, that aligns the other panes too. No
// history entry arises, since ReloadActivePane does not record a departure.
void TViewBMode::ViewEKKindCloseUp()
{
    ActivePane().SetVersion(ViewB.ViewEKKind->currentText());
    FSession.ReloadActivePane();
    FocusPane(FSession.ActivePane());
    ShowPaneVersions();
    FSession.ScrollPanesToVerse();
}

QList<QWidget*> TViewBMode::PopupPanes() const
{
    // Hidden panes are included, so the list stays valid when the number of shown panes changes.
    QList<QWidget*> panes{ViewB.pnlViewB};
    for (const TViewPane& pane : FPanes)
        panes.append(pane.Text());
    return panes;
}

std::vector<TModePopupItem> TViewBMode::PopupItems() const
{
    return {{u"pmnVersionSelect"_s},  {u"pmnBookPrior"_s, 118}, {u"pmnBookNext"_s, 121},
            {u"pmnChapPrior"_s, 119}, {u"pmnChapNext"_s, 120},  {u"pmnHisPrior"_s},
            {u"pmnHisNext"_s},        {u"pmnHisView"_s},        {u"pmnBibleSync"_s}};
}

// The view's panes take no paste; select all and copy act on the active pane.
TEditTargets TViewBMode::EditTargets() const
{
    return {{ViewB.edClause}, nullptr, ActiveViewPane()};
}

void TViewBMode::DeleteAll()
{
    // Only the typed reference is cleared; the panes keep their text.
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

// The button that stands for a command in this mode. The verse commands have none here and give
// null, which a caller has to expect. The switch has no default, so a compiler that checks enum
// switches can point out a command added later.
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
