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
class QPlainTextEdit;
class QTextEdit;
class QWidget;

enum class TMode { None, WordS, ClaS, ViewB };

// What a mode needs of the window around it.
class TModeHost
{
public:
    virtual void SetStatusText(const QString& text) = 0;
    // The translation panel's ticks.
    virtual TVersionChecks VersionChecks() const = 0;
    virtual void SetVersionChecks(const TVersionChecks& checks) = 0;
    // Entering the word search or the lookup: the mode's ticks, HWP texts and output switches.
    virtual void LoadChecksAndSwitches(const TOutputSwitchKeys& keys) = 0;
    // Leaving it: the output switches, then the ticks.
    virtual void SaveSwitchesAndChecks(const TOutputSwitchKeys& keys) = 0;
    // The switches of pnlTBWordS as they stand.
    virtual TOutputSwitchStates OutputSwitches() const = 0;
    // Section "기타": brackets, output format, HWP version.
    virtual const TGeneralOptions& OutputOptions() const = 0;
    // Memo1, where direct sending to HWP stages its text.
    virtual QPlainTextEdit* StagingMemo() const = 0;
    // The word processors (HWP, MS Word) for direct sending.
    virtual bool CheckHwpRunning() = 0;
    // Memo1's staged text to HWP; Memo1 is empty afterwards.
    virtual void HandOverToHwp() = 0;
    virtual bool AttachToWord() = 0;
    // "Insert" of the text into the attached Word. Throws AutomationError.
    virtual void WordInsert(const QString& text) = 0;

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
    // The read-only panes of the view: printed under the view's title, sent from the active
    // pane which gets the focus back.
    virtual bool ReadsBibleView() const { return false; }
    virtual TEditTargets EditTargets() const = 0;
    // "모두 지우기".
    virtual void DeleteAll() = 0;
    virtual void FocusDirectInput() = 0;
    // "번역판 선택": the view opens its translation list.
    virtual void ChooseVersion() {}
    // The button a command of several modes presses; nullptr where it does nothing here.
    virtual QAbstractButton* CommandButton(TModeCommand command) const = 0;
};
