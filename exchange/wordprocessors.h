#pragma once

// Handing text to the two word processors that may run beside the program: HWP receives it
// through the clipboard and a paste command sent to its main window, MS Word through its
// "Word.Basic" automation object. The steps and messages are here; the platform behind them is
// replaceable, so they run and are tested where neither word processor exists.

#include "base/errors.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The word processor "MS Word로" sends to, once attached: MS Word's "Word.Basic", or the Writer
// document that takes its place.
class TAttachedWordProcessor
{
public:
    virtual ~TAttachedWordProcessor() = default;
    // Inserts the text at its cursor, at once or together with the texts that follow it. Throws
    // AutomationError when it refuses a text or can no longer be reached; once one has failed,
    // every later one fails too, so that nothing lands after a gap.
    virtual void Insert(const QString& text) = 0;
    // Inserts the texts Insert kept back, and returns once the word processor has taken them.
    // Throws AutomationError when it did not.
    virtual void Flush() {}
    // How many of the texts given to Insert have reached the document, in order: after a
    // failure, those before the first text that failed.
    virtual qsizetype TakenTexts() const = 0;
};

using TAutomationRef = std::shared_ptr<TAttachedWordProcessor>;

// The word processor refused a text or could not be reached.
class AutomationError final : public SarovelError
{
public:
    using SarovelError::SarovelError;
};

// How the hints and messages of "MS Word로" name the word processor that receives the text.
struct TWordTexts {
    QString notRunning;     // the word search's and the lookup's message
    QString viewNotRunning; // the view's send command has its own wording
    QString buttonHint;     // the toolbar button
    QString switchHint;     // the output switch "MS Word로"
};

// A command HWP's main window takes, and how long its sender waits for HWP to carry it out.
struct THwpCommand {
    quint32 message = 0;
    quintptr wParam = 0;
    qintptr lParam = 0;
    std::chrono::milliseconds timeout{0};
};

// How a command sent to HWP ended.
enum class THwpDelivery {
    Done,       // HWP has carried it out
    NotRunning, // no HWP window of the class, or it closed before it could
    TimedOut,   // not carried out in time: HWP is busy or hung
};

// What the program needs of the system to send to the word processors beside it. Each system
// fills it in its own way: Win32 (exchange/win32/), LibreOffice (exchange/libreoffice/), or
// none.
class TWordProcessorPlatform
{
public:
    virtual ~TWordProcessorPlatform() = default;
    // MS Word's own texts unless the platform reaches another word processor.
    virtual TWordTexts WordTexts() const;
    // Whether HWP runs with its main window of that class (HWP of one version year).
    virtual bool IsHwpRunning(const QString& windowClass) = 0;
    // Has that HWP paste the clipboard's content at its cursor: sends it the paste command and
    // returns once HWP has carried it out, or when the command's time-out has passed. While it
    // waits, the caller still answers what other programs ask of it, such as the clipboard's
    // data that HWP reads.
    virtual THwpDelivery PasteIntoHwp(const QString& windowClass, const THwpCommand& paste) = 0;
    // The running word processor that "MS Word로" sends to; null when none runs or none
    // answers.
    virtual TAutomationRef AttachWordProcessor() = 0;
    // When the last attach found a word processor that runs but cannot be reached, the
    // message that says why, shown instead of the not-running one; otherwise empty.
    virtual QString UnreachableMessage() const { return {}; }
};

// A platform on which no word processor ever runs (Linux and other systems without them).
class TNoWordProcessorPlatform : public TWordProcessorPlatform
{
public:
    bool IsHwpRunning(const QString& windowClass) override;
    THwpDelivery PasteIntoHwp(const QString& windowClass, const THwpCommand& paste) override;
    TAutomationRef AttachWordProcessor() override;
};

// Class name of HWP's main window for a version year; none for a year HWP never had.
std::optional<QString> HwpWindowClass(int year);

// The command that makes HWP insert the clipboard's content at its cursor.
constexpr quint32 HwpPasteMessage = 0x0111; // WM_COMMAND
constexpr quintptr HwpPasteWParam = 99488;  // high word 1, low word 33952
constexpr qintptr HwpPasteLParam = 0;

// How long a hand-over waits for HWP to paste before the next one may replace the clipboard.
constexpr std::chrono::milliseconds HwpPasteTimeout{5000};
constexpr THwpCommand HwpPasteCommand{HwpPasteMessage, HwpPasteWParam, HwpPasteLParam,
                                      HwpPasteTimeout};

QString HwpNotRunningMessage(int year);
inline const QString WordNotRunningMessage =
    QStringLiteral("MS Word로 보내기 위해서는 MS Word가 먼저 실행되어 있어야 합니다.");
// The view's send command has its own wording.
inline const QString ViewWordNotRunningMessage =
    QStringLiteral("MS Word로 보내기 위해서는 먼저 MS Word가 실행되어 있어야 합니다.");
inline const QString NothingSelectedMessage = QStringLiteral("보낼 내용을 먼저 선택하세요.");

// Puts a plain text on the clipboard, replacing whatever was there.
using ClipboardWriter = std::function<void(const QString&)>;

// Whether the toolbar's Word command attaches FWordBasic, and so which wording it uses when
// Word does not run.
enum class TWordAttachKind {
    KeepAttached, // word search and lookup: attach FWordBasic
    LocalObject,  // view: a separate object for this one command
};

// The sending steps shared by the word search, the lookup and the window's send commands.
class TWordProcessors final
{
public:
    TWordProcessors(TWordProcessorPlatform& platform, MessageSink showMessage, int hwpYear);

    void SetHwpVersion(int year) { FHWPVersion = year; }

    // True when HWP's main window for the configured year exists; otherwise shows the
    // not-running message.
    bool CheckHwpRunning();
    // Puts the staged text on the clipboard and has HWP paste it, waiting until HWP has done
    // so (or the time-out has passed), so that the next hand-over cannot replace the
    // clipboard too early. An empty text is not handed over (HWP would paste whatever the
    // clipboard held before) and counts as done. When HWP is gone or hung nothing is shown.
    THwpDelivery HandOverToHwp(const QString& stagedText, const ClipboardWriter& putOnClipboard);

    // Attaches FWordBasic to the running Word; otherwise shows the message and returns false.
    bool AttachToWord();
    const TAutomationRef& WordBasic() const { return FWordBasic; }
    // Inserts the text into the attached word processor ("Insert" of Word.Basic). Throws
    // AutomationError, also when nothing was attached.
    static void WordInsert(const TAutomationRef& wordBasic, const QString& text);
    // The texts the attached word processor kept back go in now. Throws AutomationError when
    // they did not, also when nothing was attached.
    static void WordFlush(const TAutomationRef& wordBasic);

    // The toolbar's "send to HWP": copySelection puts the selection on the clipboard.
    // checkBeforeCopy is false in the view, which copies before it looks for HWP. A HWP that
    // closes before it pastes counts as not running; a hung one ends the command silently.
    void SendSelectionToHwp(const QString& selectedText, bool checkBeforeCopy,
                            const std::function<void()>& copySelection);
    // The toolbar's "send to MS Word"; true when the text reached Word. An error reported by
    // Word ends the command silently.
    bool SendSelectionToWord(const QString& selectedText, TWordAttachKind attachKind);

private:
    bool IsHwpOfTheYearRunning();
    THwpDelivery SendHwpPaste();
    TAutomationRef AttachWordObject(TWordAttachKind attachKind);
    // The platform's reason when it has one, else the not-running message given.
    void ShowNotAttached(const QString& notRunning);

    TWordProcessorPlatform& FPlatform;
    MessageSink FShowMessage;
    int FHWPVersion;
    TAutomationRef FWordBasic;
};
