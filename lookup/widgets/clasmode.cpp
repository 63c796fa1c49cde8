/*
 * Drives the verse-lookup panel, where buttons, lists, typing, stepping and history all put a
 * reference into edClaSWord and mostly run btnOkClauseClick on it. A lookup goes through
 * RunClaSLookup, which sends lines to the pane or a word processor, and FinishClaSLookup, which
 * hands over the output, records the history and sets the status text. FClaSPosition carries the
 * place from one lookup or step to the next, and FClaSIndent the paragraph indent. ClaSEnter loads
 * the stored settings on the first entry, and SaveClaSSettings writes the members back, so it
 * relies on the mode having been entered.
 */
#include "lookup/widgets/clasmode.h"

#include "auxwindows/widgets/finputsam.h"
#include "base/text.h"
#include "base/textparts.h"
#include "base/widgets/eventforwarder.h"
#include "base/widgets/guarded.h"
#include "base/widgets/historylist.h"
#include "base/widgets/messagebox.h"
#include "lookup/clasettings.h"
#include "mode/widgets/windowoutput.h"
#include "settings/savednumber.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "settings/widgets/paneappearance.h"
#include "settings/widgets/panetext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// Counted from the fourth character of a book list text, after the two digits and the blank.
constexpr int MaxBookTextLength = 14;

// Like the platform's lists, a refilled list shows no text until the user picks an item.
void RefillNumbers(QComboBox* list, int count)
{
    list->clear();
    // Qt makes the first item added to an empty combo box current, so the choice has to be undone
    // after the loop. A count of 0 just leaves the list empty.
    for (int number = 1; number <= count; ++number)
        list->addItem(QString::number(number));
    list->setCurrentIndex(-1);
    list->clearEditText();
}

// The book number in front of a book list text such as "02 출".
int ListedBookNumber(const QComboBox* bookList)
{
    // Only the first two characters are converted: "02 출" gives "02", so 2. Book numbers in the
    // list start at 1, while the catalogue's indexes start at 0.
    return StrToInt(CopyText(bookList->currentText(), 1, 2));
}

// A number outside 1..BookCount gives 0, which RefillNumbers turns into an empty list.
int ChaptersOfBookNumber(int bookNumber)
{
    return bookNumber >= 1 && bookNumber <= BookCount ? BookChapterCounts(bookNumber - 1) : 0;
}

// Only the book is shifted to a zero-based index; the chapter keeps its own number. Book 2,
// chapter 3 asks for BookVerseCounts(1, 3). The range check comes first so that no index outside
// the catalogue is passed on.
int VersesOfChapter(int bookNumber, int chapter)
{
    if (bookNumber < 1 || bookNumber > BookCount || chapter < 1 || chapter > MaxChapters)
        return 0;
    return BookVerseCounts(bookNumber - 1, chapter);
}

} // namespace

TClaSMode::TClaSMode(TModeHost& host, QWidget* client, QWidget* toolPanel)
    : TSarovelMode(client), FHost(host), FToolPanel(toolPanel), ClaS(BuildClaSPanel(client))
{
    setObjectName(u"ClaSMode"_s);
    BindClaSEvents();
}

// Runs once, from the constructor, after BuildClaSPanel has created the widgets. A second call
// would connect each handler twice.
void TClaSMode::BindClaSEvents()
{
    using T = TClaSMode;
    const std::pair<QToolButton*, void (T::*)()> buttons[] = {
        {ClaS.btnOkClause, &T::btnOkClauseClick},     {ClaS.btnBookPrior, &T::btnBookPriorClick},
        {ClaS.btnChapPrior, &T::btnChapPriorClick},   {ClaS.btnJeolPrior, &T::btnJeolPriorClick},
        {ClaS.btnJeolNext, &T::btnJeolNextClick},     {ClaS.btnChapNext, &T::btnChapNextClick},
        {ClaS.btnBookNext, &T::btnBookNextClick},     {ClaS.btnToLeft, &T::btnToLeftClick},
        {ClaS.btnToRight, &T::btnToRightClick},       {ClaS.btnHistory, &T::btnHistoryClick},
        {ClaS.btnClaSFColor, &T::btnClaSFColorClick}, {ClaS.btnClaSBColor, &T::btnClaSBColorClick},
        {ClaS.SpeedButton14, &T::SpeedButton14Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QToolButton::clicked, this, Guarded(this, handler));

    // textChanged also fires for setText, so references put in by stepping, the lists or the
    // history pass through edClaSWordChange just as typed ones do.
    connect(ClaS.edClaSWord, &QLineEdit::textChanged, this, Guarded(this, &T::edClaSWordChange));
    connect(ClaS.edClaSWord, &QLineEdit::returnPressed, this, Guarded(this, &T::btnOkClauseClick));
    // Only the user's picks and typing count, not the refilling of a list.
    for (QComboBox* list : {ClaS.cbBible, ClaS.cbChapter, ClaS.cbClause}) {
        const auto changed = Guarded([this, list] { cbBibleChange(list); });
        connect(list, &QComboBox::textActivated, this, changed);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, changed);
    }
    connect(ClaS.cbClaSFName, &QComboBox::activated, this,
            Guarded([this] { cbClaSFNameCloseUp(ClaS.cbClaSFName); }));
    // Unlike the font name's signal, which needs a user's pick, this one and the indent's below
    // also report values set by code. SaveClaSSettings relies on that when it puts corrected
    // values back into the boxes.
    connect(ClaS.cbClaSFSize, &QComboBox::currentTextChanged, this,
            Guarded([this] { cbClaSFNameCloseUp(ClaS.cbClaSFSize); }));
    connect(ClaS.edClaSIndent, &QLineEdit::textChanged, this,
            Guarded([this] { cbClaSFNameCloseUp(ClaS.edClaSIndent); }));
    connect(ClaS.LB, &QListWidget::clicked, this, Guarded(this, &T::LBClick));

    auto* forwarder = new TEventForwarder(
        this, [this](QObject* watched, QEvent* event) { return ClaSEvent(watched, event); });
    ClaS.edClaSWord->installEventFilter(forwarder);
    ClaS.LB->installEventFilter(forwarder);
}

// Returning true keeps the event from the widget. Losing the focus hides the history list but
// still returns false, so the list handles the event itself as well.
bool TClaSMode::ClaSEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ClaS.LB && type == QEvent::FocusOut)
        ClaS.LB->hide();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // The cast is valid only because the test above let nothing but key events through.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool pressed = type == QEvent::KeyPress;
    if (watched == ClaS.edClaSWord) {
        if (!pressed || key != Qt::Key_Down)
            return false;
        // Down leaves the one-line entry field for the start of the result pane, so that the text
        // can be read on with the keyboard.
        ClaS.ClaSRE1->setFocus();
        ClaS.ClaSRE1->moveCursor(QTextCursor::Start);
        return true;
    }
    // Only the entry field and LB have the filter, so what is left here belongs to LB. The first
    // callback looks up the current row, the second closes the list and returns to the entry
    // field.
    return HistoryListKey(
        key, pressed, FClaSHistory, [this] { LBClick(); },
        [this] {
            ClaS.LB->hide();
            ClaS.edClaSWord->setFocus();
        });
}

void TClaSMode::btnOkClauseClick()
{
    // Must come before the text is read, because it may still change the entry: "창 12;" becomes "창
    // 12:".
    EndPendingSemicolon();
    const QString entryText = ClaS.edClaSWord->text();
    try {
        // An exception in RunClaSLookup skips FinishClaSLookup, so such a lookup leaves no history
        // item and no new status text.
        FinishClaSLookup(RunClaSLookup(entryText), entryText);
    } catch (const std::exception&) {
        // Like the reading itself, anything else that fails ends the lookup silently.
    }
    // Also after a lookup that stopped, so that the next typed one enters the history.
    FClaSHistory.EndLookup();
}

TLookupOutcome TClaSMode::RunClaSLookup(const QString& entryText)
{
    const TOutputSwitchStates switches = FHost.OutputSwitches();
    const TOutputTarget target = OutputTargetOf(switches);
    // Asked before anything is written, so a refused target leaves the pane and the position
    // untouched.
    if (!FHost.DirectSender().Prepare(target))
        return TLookupOutcome::Refused;
    QTextEdit* pane = ClaS.ClaSRE1;
    const auto appendLines = [pane](const QList<TResultLine>& lines) {
        AppendLines(pane->document(), TextsOf(lines).join(u'\n'));
    };
    // "지움" clears the pane at the first text, also when the text goes to HWP or Word.
    const auto clearAndIndent = [pane, clear = switches.afterDelete, indent = FClaSIndent] {
        // Clearing comes first, as it leaves one empty paragraph for the indent to apply to. In
        // the other order the indented paragraph would be thrown away with the rest.
        if (clear)
            pane->clear();
        IndentLastParagraph(pane, indent);
    };
    TWindowOutput output(target, FHost.DirectSender(), appendLines, clearAndIndent);
    const TLookupOptions options =
        LookupOptionsOf(FHost.OutputOptions(), FNameLine, switches.versionName, switches.emptyLine);
    // FRef and FClaSPosition are members rather than locals, so what one lookup leaves in them is
    // still there for the next.
    return RunLookup(entryText, FHost.VersionChecks(), options, FRef, FClaSPosition, output,
                     ShowMessage);
}

void TClaSMode::FinishClaSLookup(TLookupOutcome outcome, const QString& entryText)
{
    const TOutputSwitchStates switches = FHost.OutputSwitches();
    // The hand-over is tried only after verses were found. If it fails, the lookup counts as
    // SendFailed: the status text gets a note and the history no item.
    if (outcome == TLookupOutcome::Found && !HandOverClaSOutput(OutputTargetOf(switches)))
        outcome = TLookupOutcome::SendFailed;
    const QString shownEntry = ShownLookupEntry(entryText);
    if (outcome == TLookupOutcome::SendFailed) {
        FHost.SetStatusText(shownEntry + SendFailedNote);
        ClaS.edClaSWord->setFocus();
        ClaS.edClaSWord->selectAll();
        return;
    }
    // The remaining outcomes, such as Refused, leave the status text, the focus and the selection
    // alone.
    if (outcome != TLookupOutcome::Found && outcome != TLookupOutcome::NotFound)
        return;
    // A lookup that found nothing left the pane as it was.
    if (switches.afterDelete && outcome == TLookupOutcome::Found) {
        // The pane was cleared for this lookup, so its output begins at the top and is shown from
        // there.
        ClaS.ClaSRE1->moveCursor(QTextCursor::Start);
        ClaS.ClaSRE1->verticalScrollBar()->setValue(0);
    }
    if (outcome == TLookupOutcome::NotFound)
        ShowMessage(NotFoundMessage());
    else
        FClaSHistory.AddFound(shownEntry);
    FHost.SetStatusText(shownEntry);
    ClaS.edClaSWord->setFocus();
    // With the whole entry selected, the next typing replaces it.
    ClaS.edClaSWord->selectAll();
}

// HWP pastes what the lookup staged, Word takes what it kept back; false when it did not.
bool TClaSMode::HandOverClaSOutput(TOutputTarget target)
{
    if (target == TOutputTarget::Pane)
        return true;
    // Turns an exception from the word processor's side into false, so that FinishClaSLookup can
    // still report the failure; otherwise btnOkClauseClick would swallow it silently.
    try {
        FHost.DirectSender().HandOver(target);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// So that a reference can be typed without the shift key. A ";" before a book name parts two
// references and stays; one at the end waits for what follows it.
void TClaSMode::edClaSWordChange()
{
    const QString text = ClaS.edClaSWord->text();
    QString replaced = text;
    // Passing false keeps a ";" at the end, since a book name may still follow. With the
    // replacements below, "창 12;1.3" becomes "창 12:1,3" and "창 12:1"5" becomes "창 12:1-5".
    ReplaceSemicolonsForColons(replaced, false);
    replaced.replace(u'"', u'-').replace(u'.', u',');
    // The setText below calls this method again through textChanged; that second pass finds
    // nothing to replace and ends here.
    if (replaced == text)
        return;
    ClaS.edClaSWord->setText(replaced);
    ClaS.edClaSWord->end(false);
}

// A ";" that nothing follows is a colon typed without the shift key after all.
void TClaSMode::EndPendingSemicolon()
{
    QString text = ClaS.edClaSWord->text();
    // The field is set only after a replacement, because setText also moves the cursor and clears
    // the undo history.
    if (ReplaceSemicolonsForColons(text, true))
        ClaS.edClaSWord->setText(text);
}

void TClaSMode::cbBibleChange(QComboBox* sender)
{
    QComboBox* books = ClaS.cbBible;
    QComboBox* chapters = ClaS.cbChapter;
    QComboBox* verses = ClaS.cbClause;
    // "02 출" with "3" and "5" gives "출 3:5". While chapter and verse are still empty the entry
    // reads "출 :".
    ClaS.edClaSWord->setText(CopyText(books->currentText(), 4, MaxBookTextLength) + u' ' +
                             chapters->currentText() + u':' + verses->currentText());
    // Each list fills the next one: a book the chapters, a chapter the verses. A verse changes
    // only the entry. The next list is emptied before the new number is read, so a blank choice
    // leaves no numbers from the one before.
    if (sender == books) {
        RefillNumbers(chapters, 0);
        if (!TrimBlanks(books->currentText()).isEmpty())
            RefillNumbers(chapters, ChaptersOfBookNumber(ListedBookNumber(books)));
    } else if (sender == chapters) {
        RefillNumbers(verses, 0);
        if (!TrimBlanks(chapters->currentText()).isEmpty())
            RefillNumbers(verses, VersesOfChapter(ListedBookNumber(books),
                                                  StrToInt(chapters->currentText())));
    }
}

// Once there is a position, the step starts from it and not from the entry, so text typed but not
// yet looked up is overwritten. The new reference then runs as an ordinary lookup.
void TClaSMode::StepClaS(TClaSStep step)
{
    // Without a position a typed reference is simply looked up.
    if (HasPosition(FClaSPosition) || TrimBlanks(ClaS.edClaSWord->text()).isEmpty()) {
        FClaSPosition = SteppedPosition(FClaSPosition, step);
        ClaS.edClaSWord->setText(PositionReference(FClaSPosition));
    }
    btnOkClauseClick();
}

void TClaSMode::btnBookPriorClick()
{
    StepClaS(TClaSStep::BookPrior);
}

void TClaSMode::btnChapPriorClick()
{
    StepClaS(TClaSStep::ChapPrior);
}

void TClaSMode::btnJeolPriorClick()
{
    StepClaS(TClaSStep::VersePrior);
}

void TClaSMode::btnJeolNextClick()
{
    StepClaS(TClaSStep::VerseNext);
}

void TClaSMode::btnChapNextClick()
{
    StepClaS(TClaSStep::ChapNext);
}

void TClaSMode::btnBookNextClick()
{
    StepClaS(TClaSStep::BookNext);
}

// No item leaves the entry and the pane as they are. An item takes the same path as a typed
// reference.
void TClaSMode::LookUpHistoryItem(const std::optional<QString>& item)
{
    if (!item)
        return;
    ClaS.edClaSWord->setText(*item);
    btnOkClauseClick();
}

void TClaSMode::btnToLeftClick()
{
    LookUpHistoryItem(FClaSHistory.Back());
}

void TClaSMode::btnToRightClick()
{
    LookUpHistoryItem(FClaSHistory.Forward());
}

void TClaSMode::btnHistoryClick()
{
    OpenHistoryList(ClaS.LB, FClaSHistory.Items(), FClaSHistory.Index());
}

// Serves both the mouse and the keys. When the lookup ends by focusing the entry field, the list
// loses the focus and ClaSEvent hides it.
void TClaSMode::LBClick()
{
    LookUpHistoryItem(FClaSHistory.ListClick(ClaS.LB->currentRow()));
}

void TClaSMode::cbClaSFNameCloseUp(QWidget* sender)
{
    QTextEdit* pane = ClaS.ClaSRE1;
    if (sender == ClaS.cbClaSFName) {
        SetPaneFontFamily(pane, ClaS.cbClaSFName->currentText());
    } else if (sender == ClaS.cbClaSFSize) {
        SetPaneFontSize(pane, StrToInt(ClaS.cbClaSFSize->currentText()));
    } else {
        // The "0" comes back here as a change of its own.
        if (ClaS.edClaSIndent->text().isEmpty()) {
            ClaS.edClaSIndent->setText(u"0"_s);
            // The nested call has already set the indent to 0 and moved the cursor.
            return;
        }
        // The lookup indents its output by what the box shows, not by what was read at entry.
        FClaSIndent = StrToInt(ClaS.edClaSIndent->text());
        // Applies to the paragraphs already in the pane; FClaSIndent keeps the value for those of
        // later lookups.
        IndentWholePane(pane, FClaSIndent);
    }
    pane->moveCursor(QTextCursor::Start);
}

void TClaSMode::btnClaSFColorClick()
{
    ChoosePaneColor(ClaS.pnlClaS, ClaS.ClaSRE1, QPalette::Text, ClaS.btnClaSFColor, FClaSFontColor);
}

void TClaSMode::btnClaSBColorClick()
{
    ChoosePaneColor(ClaS.pnlClaS, ClaS.ClaSRE1, QPalette::Base, ClaS.btnClaSBColor, FClaSBackColor);
}

void TClaSMode::ClaSEnter()
{
    if (!ClaSEntered) {
        // Read once only, so that returning to the mode keeps the position, the history and the
        // appearance in use. The flag is set after the reading, so one that throws is tried again
        // at the next entry.
        ReadClaSFirstEntrySettings(SettingsFile());
        ClaSEntered = true;
    }
    FHost.LoadChecksAndSwitches(ClaSSwitchKeys);
    FHost.ApplyWordToHanTexts();
    ClaS.edClaSWord->setFocus();
    FHost.SetStatusText(u" 성경절찾기"_s);
}

void TClaSMode::ReadClaSFirstEntrySettings(const TSettingsFile& ini)
{
    const TClaSSection section = ReadClaSSection(ini);
    FClaSHistory = TClaSHistory();
    const TPaneAppearance& appearance = section.appearance;
    // Kept beside the pane's own formatting because each lookup indents by this member and
    // SaveClaSSettings stores the colours from theirs.
    FClaSIndent = appearance.indent;
    IndentWholePane(ClaS.ClaSRE1, FClaSIndent);
    FClaSFontColor = appearance.fontColor;
    FClaSBackColor = appearance.backColor;
    ApplyStripAppearance(ClaS.ClaSRE1, AppearanceStrip(), appearance);

    FClaSPosition = section.position;
    // A stored book the catalogue does not have counts as no position at all.
    if (!HasPosition(FClaSPosition))
        FClaSPosition.FClaSBook = NoPosition;
    // Shows the stored position as a reference without looking it up; the pane stays empty until
    // the user starts a lookup or a step.
    ClaS.edClaSWord->setText(PositionReference(FClaSPosition));

    FNameLine = ini.ReadBool(GeneralKeys::Section, ClaSKeys::NameLine, ClaSDefaults::NameLine);

    ClaS.cbBible->clear();
    ClaS.cbBible->addItems(BookShortLabels());
    // addItems made the first book current. Undoing that in code does not emit textActivated, so
    // cbBibleChange does not run and the entry set above survives.
    ClaS.cbBible->setCurrentIndex(-1);
}

TAppearanceControls TClaSMode::AppearanceStrip() const
{
    // Filled by position, so the order must match TAppearanceControls. Swapping the two combo
    // boxes or the two colour buttons would still compile.
    return {ClaS.cbClaSFName, ClaS.cbClaSFSize, ClaS.edClaSIndent, ClaS.btnClaSFColor,
            ClaS.btnClaSBColor};
}

void TClaSMode::SaveClaSSettings()
{
    QTextEdit* pane = ClaS.ClaSRE1;
    // A size or indent that is not a number must not cost the keys after it, the
    // translation ticks among them: the value in use is stored and the box shows it again.
    QStringList complaints;
    // Each box text goes with the value in use, the pane's font size or FClaSIndent, which stands
    // in when the text is not a number.
    const TSizeAndIndent saved =
        SizeAndIndentToSave(ClaS.cbClaSFSize->currentText(), pane->font().pointSize(),
                            ClaS.edClaSIndent->text(), FClaSIndent, complaints);
    if (!complaints.isEmpty()) {
        // Setting the boxes runs cbClaSFNameCloseUp through their change signals, so the pane
        // follows the values that are stored.
        ClaS.cbClaSFSize->setCurrentText(QString::number(saved.fontSize));
        ClaS.edClaSIndent->setText(QString::number(saved.indent));
        ShowMessage(complaints.join(u'\n'));
    }
    TClaSSection section;
    section.switches = FHost.OutputSwitches();
    // The position after the last lookup or step; the next first entry starts from it.
    section.position = FClaSPosition;
    section.appearance = {FontNameToSave(ClaS.cbClaSFName, pane), saved.fontSize, saved.indent,
                          FClaSFontColor, FClaSBackColor};
    section.checks = FHost.VersionChecks();
    WriteClaSSection(SettingsFile(), section);
}

void TClaSMode::SpeedButton14Click()
{
    ShowInputExample(ClaS.pnlClaS->window());
}

QList<QWidget*> TClaSMode::PopupPanes() const
{
    return {ClaS.ClaSRE1};
}

std::vector<TModePopupItem> TClaSMode::PopupItems() const
{
    return {{u"pmnEraseAll"_s},       {u"pmnBookPrior"_s, 117}, {u"pmnBookNext"_s, 122},
            {u"pmnChapPrior"_s, 118}, {u"pmnChapNext"_s, 121},  {u"pmnClaPrior"_s},
            {u"pmnClaNext"_s},        {u"pmnHisPrior"_s},       {u"pmnHisNext"_s},
            {u"pmnHisView"_s},        {u"pmnToViewB"_s}};
}

TEditTargets TClaSMode::EditTargets() const
{
    return {{ClaS.edClaSWord}, ClaS.ClaSRE1, nullptr};
}

// The translation ticks and the options stay as they are.
void TClaSMode::DeleteAll()
{
    // The position and the history are kept too, so a step after clearing goes on from the last
    // place although the entry is empty.
    ClaS.ClaSRE1->clear();
    FHost.SetStatusText(u"성경절 찾기"_s);
    ClaS.edClaSWord->clear();
    ClaS.edClaSWord->setFocus();
}

bool TClaSMode::LookUpReferences(const QString& references)
{
    // Several references parted by ";" stay parted when a book name follows, as in "롬 8:28; 빌
    // 4:13".
    ClaS.edClaSWord->setText(references);
    btnOkClauseClick();
    // True whatever the lookup's outcome; a reference that was not found is reported by the lookup
    // itself.
    return true;
}

void TClaSMode::FocusDirectInput()
{
    ClaS.edClaSWord->setFocus();
}

QAbstractButton* TClaSMode::CommandButton(TModeCommand command) const
{
    // Without a default case, compilers can warn when a new TModeCommand has no button here. A
    // value outside the list falls through to the null pointer below.
    switch (command) {
    case TModeCommand::Execute:
        return ClaS.btnOkClause;
    case TModeCommand::BookPrior:
        return ClaS.btnBookPrior;
    case TModeCommand::BookNext:
        return ClaS.btnBookNext;
    case TModeCommand::ChapPrior:
        return ClaS.btnChapPrior;
    case TModeCommand::ChapNext:
        return ClaS.btnChapNext;
    case TModeCommand::VersePrior:
        return ClaS.btnJeolPrior;
    case TModeCommand::VerseNext:
        return ClaS.btnJeolNext;
    case TModeCommand::HistoryPrior:
        return ClaS.btnToLeft;
    case TModeCommand::HistoryNext:
        return ClaS.btnToRight;
    case TModeCommand::HistoryView:
        return ClaS.btnHistory;
    }
    return nullptr;
}
