#pragma once

// The three working modes of the main window and what they may ask of it. Each mode owns its
// panel, its controls, its fields and its settings section; the window (the shell) holds them
// in the order word search, lookup, view and asks the visible one, in that order, for what a
// command of several modes needs.

#include "base/outputswitchstates.h"
#include "settings/generaloptions.h"
#include "settings/outputswitchkeys.h"
#include "store/catalogue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTextEdit;
class QWidget;

enum class TMode { None, WordS, ClaS, ViewB };

// The word search's and the lookup's direct sending of their output to HWP or MS Word.
class TDirectSender
{
public:
    // Empties the text staged for HWP; for HWP or Word, true when it runs (Word is attached),
    // otherwise false after its message.
    virtual bool Prepare(TOutputTarget target) = 0;
    // The text staged for HWP as a new last line, or inserted into Word (which may keep it
    // back for a while). Throws AutomationError when Word refuses it.
    virtual void Send(TOutputTarget target, const QString& text) = 0;
    // What was sent goes to the word processor now: HWP pastes the staged text (nothing is
    // staged afterwards), Word takes the texts it kept back. Throws AutomationError when it
    // did not: HWP gone or hung, Word refusing.
    virtual void HandOver(TOutputTarget target) = 0;
    // How many of the texts sent since Prepare have reached the word processor.
    virtual qsizetype DeliveredTexts(TOutputTarget target) const = 0;

protected:
    ~TDirectSender() = default;
};

// What a mode needs of the window around it.
class TModeHost
{
public:
    virtual void SetStatusText(const QString& text) = 0;
    // The status bar's word on BibleSync: whom the view follows; empty hides it.
    virtual void SetSyncWord(const QString& word) = 0;
    // The shown mode looks the references up, if it is one that looks references up.
    virtual bool LookUpInShownMode(const QString& references) = 0;
    // The translation panel's ticks.
    virtual TVersionChecks VersionChecks() const = 0;
    // Entering the word search or the lookup: the mode's ticks and output switches.
    virtual void LoadChecksAndSwitches(const TOutputSwitchKeys& keys) = 0;
    // The HWP year on the caption and hint of the "to HWP" switch.
    virtual void ApplyWordToHanTexts() = 0;
    // The switches of pnlTBWordS as they stand.
    virtual TOutputSwitchStates OutputSwitches() const = 0;
    // Section "기타": brackets, output format, HWP version.
    virtual const TGeneralOptions& OutputOptions() const = 0;
    virtual TDirectSender& DirectSender() = 0;

protected:
    ~TModeHost() = default;
};

// The commands of several modes that press a button of the visible mode.
enum class TModeCommand {
    Execute,
    BookPrior,
    BookNext,
    ChapPrior,
    ChapNext,
    VersePrior,
    VerseNext,
    HistoryPrior,
    HistoryNext,
    HistoryView,
};

// The controls the editing commands (select all, copy, paste) act on in a mode.
struct TEditTargets {
    std::vector<QLineEdit*> boxes; // acted on when focused
    QTextEdit* pane = nullptr;     // acted on when focused; pasted into
    // Select all and copy act on this pane wherever the focus is (the view's active pane).
    QTextEdit* wholePane = nullptr;
};

// How the toolbar's "to HWP" and "to MS Word" send the selection of a mode's result pane.
struct TSelectionSending {
    // HWP is looked for before the selection is copied (the view copies first).
    bool checkHwpBeforeCopy = true;
    // Word is reached through an object of this one command, FWordBasic staying as it was.
    bool ownWordObject = false;
    // The pane gets the focus back once its selection has gone out.
    bool refocusPane = false;
};

// A popup item listed in a mode beyond those of every mode, with the shortcut value the mode
// gives it (0 keeps the key it has).
struct TModePopupItem {
    QString name;
    int key = 0;
};

class TSarovelMode : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSarovelMode)

public:
    using QObject::QObject;

    virtual TMode Kind() const = 0;
    // "성구찾기", "성경절찾기", "성경보기": its section and the value of "윈도우"/"최종".
    virtual QString Name() const = 0;
    virtual QWidget* Panel() const = 0;
    // The mode's strip of switches on the main tool bar.
    virtual QWidget* ToolPanel() const = 0;
    virtual bool ShowsVersionsPanel() const { return true; }
    // The font list that the window fills with the installed fonts.
    virtual QComboBox* FontList() const = 0;
    // The panes that open the popup menu.
    virtual QList<QWidget*> PopupPanes() const = 0;
    virtual std::vector<TModePopupItem> PopupItems() const = 0;

    // Every mode switch, before anything else (the view hides its pickers).
    virtual void PrepareSwitch() {}
    virtual void Enter() = 0;
    // Writes the mode's section; called when the mode is left and at close.
    virtual void SaveSettings() = 0;

    // The pane that save, print and the send commands act on.
    virtual QTextEdit* ResultPane() const = 0;
    // Saved with its colours rather than as plain text.
    virtual bool HasRichResults() const { return false; }
    // Printed under the Bible view's title rather than the results' one.
    virtual bool PrintsUnderViewTitle() const { return false; }
    virtual TSelectionSending SelectionSending() const { return {}; }
    // The mode that takes the selection another mode hands over ("선택절 성경보기로 보기"); it
    // is shown right after.
    virtual bool AcceptsHandOver() const { return false; }
    virtual void TakeHandOver(const QString& /*selected*/) {}
    virtual TEditTargets EditTargets() const = 0;
    // "모두 지우기".
    virtual void DeleteAll() = 0;
    virtual void FocusDirectInput() = 0;
    // "번역판 선택": the view opens its translation list.
    virtual void ChooseVersion() {}
    // A translation's data files were written (by an import): the view's list marks again
    // which translations lack theirs.
    virtual void DataFilesChanged() {}
    // Opens the mode's BibleSync window, where it has one.
    virtual void ShowBibleSync() {}
    // References from elsewhere ("요 3:16; 롬 8:28"), looked up as if typed; false where the
    // mode looks nothing up.
    virtual bool LookUpReferences(const QString& /*references*/) { return false; }
    // The button a command of several modes presses; nullptr where it does nothing here.
    virtual QAbstractButton* CommandButton(TModeCommand command) const = 0;
};
