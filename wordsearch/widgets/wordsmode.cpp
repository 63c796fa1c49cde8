/*
 * Runs a word search from the panel's boxes and hands the hits to the chosen output, keeping the
 * window responsive meanwhile. The execute button or Return packs the words, range, translations
 * and output choices into one TRun, and a worker thread scans with nothing but that. The thread's
 * finished signal brings control back to the GUI thread, where FinishWordSRun takes the run over,
 * delivers the hits and shows the status line. FSearch holds the run from start to finish and so
 * marks a search in progress; cancelling only raises a flag in it. The panel's settings are read
 * once, at the first entry, and written back by SaveWordSSettings. FScopes keeps the last usable
 * text of each range box, for moments when a box holds something unusable.
 */
#include "wordsearch/widgets/wordsmode.h"

#include "base/errors.h"
#include "base/text.h"
#include "base/widgets/eventforwarder.h"
#include "base/widgets/guarded.h"
#include "base/widgets/messagebox.h"
#include "mode/widgets/windowoutput.h"
#include "settings/savednumber.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "settings/widgets/colorvalue.h"
#include "settings/widgets/paneappearance.h"
#include "settings/widgets/panetext.h"
#include "wordsearch/widgets/wordspane.h"
#include "wordsearch/wordssettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// ScopeBookIndex does the test itself: a ConvertError from it means no, and any other exception
// passes through. A yes does not promise that the index names a book, which is why
// KeepRangeInOrder checks the bounds separately.
bool StartsWithNumber(const QString& scopeText)
{
    try {
        ScopeBookIndex(scopeText);
        return true;
    } catch (const ConvertError&) {
        return false;
    }
}

} // namespace

// One search in progress: what it looks for, where the hits go, and the scan's thread.
struct TWordSMode::TRun {
    // The worker reads the request, versions and options through a plain pointer to the run, so
    // they stay unchanged, and the run stays alive, until the thread has ended.
    TWordSRequest request;
    TCheckedVersions versions;
    // Taken when the run starts, so switches changed during the scan do not alter where its hits
    // go.
    TOutputSwitchStates switches;
    TWordSOptions options; // the workers write the hits as these say
    // The one member both threads use while the scan runs: the GUI thread sets it, the scan gets
    // it by reference.
    std::atomic_bool cancel{false};
    // Written by the worker; the GUI thread reads it only after waiting for the thread.
    TWordSResults results;
    QThread* thread = nullptr;
    QObject* escapeFilter = nullptr;
};

// FPaneFill is built from the pane inside WordS, so WordS must stay declared before it in the
// class.
TWordSMode::TWordSMode(TModeHost& host, QWidget* client, QWidget* toolPanel)
    : TSarovelMode(client), FHost(host), FToolPanel(toolPanel), WordS(BuildWordSPanel(client)),
      FPaneFill(new TWordSPaneFill(WordS.WordSRE1))
{
    setObjectName(u"WordSMode"_s);
    // Gives ScopeBook and SaveWordSSettings a text to fall back on before any box has held a
    // usable one.
    FScopes = {WordSDefaults::Scope1, WordSDefaults::Scope2};
    BindWordSEvents();
}

TWordSMode::~TWordSMode()
{
    if (!FSearch)
        return;
    // The order matters: the worker writes into the run, so it has to end before the thread object
    // and then the run are destroyed. The hits of a run ended here are not delivered.
    FSearch->cancel = true;
    FSearch->thread->wait();
    delete FSearch->thread;
    EndBusy(*FSearch);
}

void TWordSMode::BindWordSEvents()
{
    using T = TWordSMode;
    const std::pair<QToolButton*, void (T::*)()> buttons[] = {
        {WordS.btnOkWordS, &T::btnOkWordSClick},
        {WordS.btnWordSFColor, &T::btnWordSFColorClick},
        {WordS.btnWordSBColor, &T::btnWordSBColorClick},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QToolButton::clicked, this, Guarded(this, handler));
    // The three buttons share one handler, which tells them apart by the pointer captured here.
    for (QToolButton* button : {WordS.btnAllScope, WordS.btnOTScope, WordS.btnNTScope})
        connect(button, &QToolButton::clicked, this,
                Guarded([this, button] { btnAllScopeClick(button); }));

    auto* forwarder = new TEventForwarder(
        this, [this](QObject* watched, QEvent* event) { return WordSEvent(watched, event); });
    for (QLineEdit* box : {WordS.edWordSWord1, WordS.edWordSWord2, WordS.edWordSWord3}) {
        connect(box, &QLineEdit::returnPressed, this, Guarded(this, &T::btnOkWordSClick));
        box->installEventFilter(forwarder);
    }
    // Only the user's picks and typing count, not what the handlers themselves set.
    const std::pair<QComboBox*, void (T::*)()> scopes[] = {{WordS.cbScope1, &T::cbScope1Change},
                                                           {WordS.cbScope2, &T::cbScope2Change}};
    for (const auto& [box, handler] : scopes) {
        connect(box, &QComboBox::textActivated, this, Guarded(this, handler));
        connect(box->lineEdit(), &QLineEdit::textEdited, this, Guarded(this, handler));
    }
    connect(WordS.cbWordSFName, &QComboBox::activated, this,
            Guarded([this] { cbWordSFNameCloseUp(WordS.cbWordSFName); }));
    // Unlike the font name, size and indent react to every change of their text, including those
    // made by code, as when SaveWordSSettings puts a valid number back.
    connect(WordS.cbWordSFSize, &QComboBox::currentTextChanged, this,
            Guarded([this] { cbWordSFNameCloseUp(WordS.cbWordSFSize); }));
    connect(WordS.edWordSIndent, &QLineEdit::textChanged, this,
            Guarded([this] { cbWordSFNameCloseUp(WordS.edWordSIndent); }));
}

// Down in a word box moves the focus to the top of the result pane. Returning true keeps the key
// from the box; everything else goes on to it.
bool TWordSMode::WordSEvent(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down || !qobject_cast<QLineEdit*>(watched))
        return false;
    WordS.WordSRE1->setFocus();
    WordS.WordSRE1->moveCursor(QTextCursor::Start);
    return true;
}

void TWordSMode::btnWordSClick()
{
    FHost.LoadChecksAndSwitches(WordSSwitchKeys);
    FHost.ApplyWordToHanTexts();
    // Later entries skip the reading, so what the user has changed in the panel since then
    // survives switching modes.
    if (!WordSEntered) {
        ReadWordSFirstEntrySettings(SettingsFile());
        WordSEntered = true;
    }
    FHost.SetStatusText(u" 성구찾기"_s);
    WordS.edWordSWord1->setFocus();
}

void TWordSMode::ReadWordSFirstEntrySettings(const TSettingsFile& ini)
{
    const TWordSSection section = ReadWordSSection(ini);
    const TPaneAppearance& appearance = section.appearance;
    FWordSIndent = appearance.indent;
    // Both indents start equal, but only this one follows the box afterwards; it is also the
    // number saved when the box holds none.
    FShownIndent = appearance.indent;
    FPaneFill->Hang(FWordSIndent);
    FWordSFontColor = appearance.fontColor;
    FWordSBackColor = appearance.backColor;
    ApplyStripAppearance(WordS.WordSRE1, AppearanceStrip(), appearance);

    WordS.FindKindCombo->setEditText(section.findKind);
    WordS.cbWordSIgnoreSpaces->setChecked(section.ignoreSpaces);
    FWordColors = ReadWordColors(ini);
    FWordSNameLine =
        ini.ReadBool(GeneralKeys::Section, WordSKeys::NameLine, WordSDefaults::NameLine);

    // The saved texts are set after the lists are filled, because adding items to an empty combo
    // box selects the first one and would overwrite them.
    for (QComboBox* box : {WordS.cbScope1, WordS.cbScope2}) {
        box->clear();
        box->addItems(BookShortLabels());
    }
    WordS.cbScope1->setEditText(section.scope1);
    WordS.cbScope2->setEditText(section.scope2);
    // A saved text that does not begin with a number leaves the default in FScopes.
    RememberScopes();
}

// A text that is no number is saved as the last one that was, and the user is told once;
// every other key is still written.
void TWordSMode::SaveWordSSettings()
{
    // Leaving the mode stops a run; what it had found still goes into the pane.
    CancelWordSSearch();
    QTextEdit* pane = WordS.WordSRE1;
    QStringList complaints;
    TWordSSection section;
    const TSizeAndIndent saved =
        SizeAndIndentToSave(WordS.cbWordSFSize->currentText(), pane->font().pointSize(),
                            WordS.edWordSIndent->text(), FShownIndent, complaints);
    const std::array<QComboBox*, 2> scopeBoxes = {WordS.cbScope1, WordS.cbScope2};
    std::array<QString, 2> scopes;
    for (int box = 0; box < 2; ++box) {
        const QString text = scopeBoxes[box]->currentText();
        // If a box last held a text beginning with 5 and now reads "abc", the earlier text is
        // saved and one complaint is added.
        scopes[box] = StartsWithNumber(text) ? text : FScopes[box];
        if (scopes[box] != text)
            complaints << u"범위 '%1'은(는) 책 번호로 시작하지 않으므로 %2(으)로 저장합니다."_s.arg(
                text, scopes[box]);
    }
    // The boxes are corrected to what is saved, so the next save finds valid texts and does not
    // complain again. All complaints share one message.
    if (!complaints.isEmpty()) {
        WordS.cbWordSFSize->setCurrentText(QString::number(saved.fontSize));
        WordS.edWordSIndent->setText(QString::number(saved.indent));
        WordS.cbScope1->setEditText(scopes[0]);
        WordS.cbScope2->setEditText(scopes[1]);
        ShowMessage(complaints.join(u'\n'));
    }
    section.findKind = WordS.FindKindCombo->currentText();
    section.switches = FHost.OutputSwitches();
    section.appearance = {FontNameToSave(WordS.cbWordSFName, pane), saved.fontSize, saved.indent,
                          FWordSFontColor, FWordSBackColor};
    section.scope1 = scopes[0];
    section.scope2 = scopes[1];
    section.checks = FHost.VersionChecks();
    section.ignoreSpaces = WordS.cbWordSIgnoreSpaces->isChecked();
    WriteWordSSection(SettingsFile(), section);
}

TAppearanceControls TWordSMode::AppearanceStrip() const
{
    return {WordS.cbWordSFName, WordS.cbWordSFSize, WordS.edWordSIndent, WordS.btnWordSFColor,
            WordS.btnWordSBColor};
}

// FScopes takes only texts that passed StartsWithNumber, so once a box has held one, the fallback
// converts as well.
int TWordSMode::ScopeBook(int box) const
{
    const QString text = (box == 0 ? WordS.cbScope1 : WordS.cbScope2)->currentText();
    return ScopeBookIndex(StartsWithNumber(text) ? text : FScopes[box]);
}

// Each box is judged alone: an unusable text in one leaves its remembered text and does not stop
// the other from being updated.
void TWordSMode::RememberScopes()
{
    const std::array<QComboBox*, 2> boxes = {WordS.cbScope1, WordS.cbScope2};
    for (int box = 0; box < 2; ++box) {
        if (StartsWithNumber(boxes[box]->currentText()))
            FScopes[box] = boxes[box]->currentText();
    }
}

void TWordSMode::btnOkWordSClick()
{
    // One run at a time: Return or the button during a search does nothing.
    if (FSearch)
        return;
    const std::array<QString, MaxSearchWords> boxes = {
        WordS.edWordSWord1->text(), WordS.edWordSWord2->text(), WordS.edWordSWord3->text()};
    // Only the first word is required; the other two boxes may be empty.
    if (TrimBlanks(boxes[0]).isEmpty()) {
        ShowMessage(NoWordMessage);
        return;
    }
    const TOutputSwitchStates switches = FHost.OutputSwitches();
    // Done before anything is changed, so when the target cannot be prepared the pane, cursor and
    // status line stay as they were.
    if (!FHost.DirectSender().Prepare(OutputTargetOf(switches)))
        return;
    // Only an empty box is refused. A text without a leading number passes, and ScopeBook then
    // uses the box's remembered one.
    if (WordS.cbScope1->currentText().isEmpty() || WordS.cbScope2->currentText().isEmpty()) {
        ShowMessage(NoRangeMessage);
        return;
    }
    auto run = std::make_unique<TRun>();
    run->request =
        MakeWordSRequest(boxes, WordS.FindKindCombo->currentText(), ScopeBook(0), ScopeBook(1));
    run->request.ignoreSpaces = WordS.cbWordSIgnoreSpaces->isChecked();
    BuildCheckedVersions(FHost.VersionChecks(), run->versions);
    run->switches = switches;
    run->options = WordSOptionsOf(FHost.OutputOptions(), FWordSNameLine, switches.versionName,
                                  switches.emptyLine);

    FHost.SetStatusText(SearchingStatus);
    // The old lines go when the run starts, not when its hits arrive, so a run stopped with no
    // hits leaves the pane empty.
    if (switches.afterDelete)
        FPaneFill->Empty();
    // Override cursors are stacked, so this needs exactly one restore, which EndBusy does.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Esc stops the run wherever the focus is.
    run->escapeFilter = new TEventForwarder(this, [this](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        CancelWordSSearch();
        return true;
    });
    // Installed on the application, the filter sees key presses meant for any widget; it swallows
    // Esc until EndBusy deletes it.
    qApp->installEventFilter(run->escapeFilter);

    // Moving the unique_ptr into FSearch does not move the run itself, so this pointer stays valid
    // for the worker. The worker must touch no widget, only the run.
    TRun* scan = run.get();
    run->thread = QThread::create([scan] {
        scan->results =
            SearchTranslations(scan->request, scan->versions, scan->options, scan->cancel);
    });
    // With this object as receiver, the handler runs on the GUI thread although the signal comes
    // from the worker.
    connect(run->thread, &QThread::finished, this, Guarded(this, &TWordSMode::FinishWordSRun));
    // FSearch is set before the thread starts, so even a scan that ends at once finds its run in
    // FinishWordSRun.
    FSearch = std::move(run);
    FSearch->thread->start();
}

// Returns at once without waiting. The scan ends by itself, and its hits then come through
// FinishWordSRun as for a full run.
void TWordSMode::CancelWordSSearch()
{
    if (FSearch)
        FSearch->cancel = true;
}

// Undoes the Esc filter and the busy cursor of btnOkWordSClick. It must run once per run: a second
// restore would take away a cursor somebody else had set. Deleting the filter also removes it from
// the application.
void TWordSMode::EndBusy(TRun& run)
{
    delete run.escapeFilter;
    run.escapeFilter = nullptr;
    QApplication::restoreOverrideCursor();
}

void TWordSMode::FinishWordSRun()
{
    if (!FSearch)
        return;
    // Searching() is false from here on, already while the hits are being delivered.
    const std::unique_ptr<TRun> run = std::move(FSearch);
    // The finished signal is sent just before the thread really ends, and deleting a running
    // QThread is fatal, so the wait is needed. It also makes the results complete for reading.
    run->thread->wait();
    delete run->thread;
    run->thread = nullptr;
    // The normal cursor is back before delivery, which may show messages.
    EndBusy(*run);
    const TWordSDelivery delivery = DeliverWordSRun(*run);
    // After a switch to another mode, its status line and focus stay.
    if (!WordS.pnlWordS->isHidden()) {
        FHost.SetStatusText(WordSStatusLine(run->request, delivery.verses, RunEnd(*run, delivery)));
        WordS.edWordSWord1->setFocus();
        WordS.edWordSWord1->selectAll();
    }
    // Sent for cancelled and failed runs too, and when the panel is hidden.
    emit WordSSearchFinished();
}

// A run stopped by Esc says so, also when the scan had just finished; a word processor that
// failed is the more important news.
TWordSRunEnd TWordSMode::RunEnd(const TRun& run, const TWordSDelivery& delivery)
{
    if (delivery.stopped)
        return TWordSRunEnd::SendFailed;
    if (run.results.cancelled || run.cancel)
        return TWordSRunEnd::Cancelled;
    return TWordSRunEnd::Complete;
}

TWordSDelivery TWordSMode::DeliverWordSRun(const TRun& run)
{
    std::array<QColor, MaxSearchWords> colors;
    for (int w = 0; w < MaxSearchWords; ++w)
        colors[w] = ColorFromSettingsValue(FWordColors[w]);
    // The callback refers to the local colors, so output must not outlive this function.
    TWindowOutput output(OutputTargetOf(run.switches), FHost.DirectSender(),
                         [this, &colors](const QList<TResultLine>& lines) {
                             FPaneFill->PutHitsAtTop(lines, colors, FWordSIndent);
                         });
    return DeliverWordSResults(run.results, run.request, run.options, output, ShowMessage);
}

void TWordSMode::cbWordSFNameCloseUp(QWidget* sender)
{
    // The lines still to come would keep the font the pane had when they were written.
    FPaneFill->Complete();
    QTextEdit* pane = WordS.WordSRE1;
    if (sender == WordS.cbWordSFName) {
        SetPaneFontFamily(pane, WordS.cbWordSFName->currentText());
    } else if (sender == WordS.cbWordSFSize) {
        // A text that is no number, as while the box is being retyped, leaves the pane's size
        // alone.
        if (const std::optional<int> size = TypedNumber(WordS.cbWordSFSize->currentText()))
            SetPaneFontSize(pane, *size);
    } else {
        // The "0" comes back here as a change of its own.
        if (WordS.edWordSIndent->text().isEmpty()) {
            WordS.edWordSIndent->setText(u"0"_s);
            return;
        }
        // The next run still indents by what was read at the first entry.
        if (const std::optional<int> indent = TypedNumber(WordS.edWordSIndent->text())) {
            FShownIndent = *indent;
            FPaneFill->Hang(*indent);
        }
    }
    pane->moveCursor(QTextCursor::Start);
}

void TWordSMode::btnWordSFColorClick()
{
    ChoosePaneColor(WordS.pnlWordS, WordS.WordSRE1, QPalette::Text, WordS.btnWordSFColor,
                    FWordSFontColor);
}

void TWordSMode::btnWordSBColorClick()
{
    ChoosePaneColor(WordS.pnlWordS, WordS.WordSRE1, QPalette::Base, WordS.btnWordSBColor,
                    FWordSBackColor);
}

// All books run from index 0 to BookCount - 1; the old-only button ends at OldTestamentBooks - 1
// and the new-only button starts at OldTestamentBooks.
void TWordSMode::btnAllScopeClick(QObject* sender)
{
    const QStringList& labels = BookShortLabels();
    const bool newOnly = sender == WordS.btnNTScope;
    const bool oldOnly = sender == WordS.btnOTScope;
    WordS.cbScope1->setEditText(labels.at(newOnly ? OldTestamentBooks : 0));
    WordS.cbScope2->setEditText(labels.at(oldOnly ? OldTestamentBooks - 1 : BookCount - 1));
    // Setting the text from code does not raise the signals that cbScope1Change and cbScope2Change
    // listen to, so the new range has to be remembered here.
    RememberScopes();
    WordS.edWordSWord1->setFocus();
}

void TWordSMode::cbScope1Change()
{
    KeepRangeInOrder(WordS.cbScope1);
}

void TWordSMode::cbScope2Change()
{
    KeepRangeInOrder(WordS.cbScope2);
}

// When the range would end before it starts, the other box takes the changed box's book. A
// box being retyped (its text no number yet) leaves the other as it is.
void TWordSMode::KeepRangeInOrder(QComboBox* changed)
{
    // Comes before the early returns, so the box that does hold a number is remembered even while
    // the other one does not.
    RememberScopes();
    const QString first = WordS.cbScope1->currentText();
    const QString last = WordS.cbScope2->currentText();
    if (!StartsWithNumber(first) || !StartsWithNumber(last))
        return;
    const int firstBook = ScopeBookIndex(first);
    const int lastBook = ScopeBookIndex(last);
    const bool firstChanged = changed == WordS.cbScope1;
    const int book = firstChanged ? firstBook : lastBook;
    // With first index 5 and last index 3, a change in the first box puts book 5 into the last,
    // and a change in the last puts book 3 into the first. Equal books are in order. The bounds
    // test protects the label lookup below, as a typed number may name no book.
    if (lastBook >= firstBook || book < 0 || book >= BookCount)
        return;
    (firstChanged ? WordS.cbScope2 : WordS.cbScope1)->setEditText(BookShortLabels().at(book));
    RememberScopes();
}

QList<QWidget*> TWordSMode::PopupPanes() const
{
    return {WordS.WordSRE1};
}

std::vector<TModePopupItem> TWordSMode::PopupItems() const
{
    return {{u"pmnEraseAll"_s}, {u"pmnVersionSelect"_s}, {u"pmnToViewB"_s}};
}

QTextEdit* TWordSMode::ResultPane() const
{
    // The pane may still be filling after its first screen; the remaining lines are written now,
    // so the caller gets the whole result.
    FPaneFill->Complete();
    return WordS.WordSRE1;
}

TEditTargets TWordSMode::EditTargets() const
{
    FPaneFill->Complete();
    return {{WordS.edWordSWord1, WordS.edWordSWord2, WordS.edWordSWord3}, WordS.WordSRE1, nullptr};
}

// The translation ticks, the range and the options stay as they are.
void TWordSMode::DeleteAll()
{
    // A run in progress is not stopped here, so its hits are still delivered when it ends.
    FPaneFill->Empty();
    FHost.SetStatusText(u"성구 찾기"_s);
    for (QLineEdit* box : {WordS.edWordSWord1, WordS.edWordSWord2, WordS.edWordSWord3})
        box->clear();
    WordS.edWordSWord1->setFocus();
}

void TWordSMode::FocusDirectInput()
{
    WordS.edWordSWord1->setFocus();
}

// Execute is the only command with a button in this panel; the others get null.
QAbstractButton* TWordSMode::CommandButton(TModeCommand command) const
{
    return command == TModeCommand::Execute ? WordS.btnOkWordS : nullptr;
}
