#pragma once

// Handing text to the two word processors that may run beside the program: HWP receives it
// through the clipboard and a paste command sent to its window, MS Word through its "Word.Basic"
// automation object. The platform behind both is replaceable, so the logic runs and is
// tested where neither exists.

#include "base/errors.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// A late-bound automation object, such as the one Word registers as "Word.Basic".
class TAutomationObject
{
public:
    virtual ~TAutomationObject() = default;
    // Calls the method looked up by name with one string argument; the result is not used.
    // Throws AutomationError when the object reports an error.
    virtual void CallMethod(const QString& name, const QString& argument) = 0;
};

using TAutomationRef = std::shared_ptr<TAutomationObject>;

// The object refused a call or could not be reached.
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

// What the program needs of the window system and of automation.
class TWordProcessorPlatform
{
public:
    using TWindowHandle = quintptr;
    enum class TDelivery {
        Handled,    // the window's program has handled the message
        WindowGone, // the window closed before it could
        TimedOut,   // not handled in time: the program is busy or hung
    };

    virtual ~TWordProcessorPlatform() = default;
    // MS Word's own texts unless the platform reaches another word processor.
    virtual TWordTexts WordTexts() const;
    // The top-level window of that class, whatever its title.
    virtual std::optional<TWindowHandle> FindTopLevelWindow(const QString& className) = 0;
    // Sends the message and returns once the window has handled it, or when the time-out has
    // passed. While it waits, the caller still answers what other programs send it, such as a
    // request to render the clipboard's data.
    virtual TDelivery SendWindowMessage(TWindowHandle window, quint32 message, quintptr wParam,
                                        qintptr lParam, std::chrono::milliseconds timeout) = 0;
    // The running object registered under the programmatic identifier; null when there is
    // none or the identifier is unknown.
    virtual TAutomationRef AttachToRunningObject(const QString& progId) = 0;
};

// A platform on which no word processor ever runs (Linux and other systems without them).
class TNoWordProcessorPlatform : public TWordProcessorPlatform
{
public:
    std::optional<TWindowHandle> FindTopLevelWindow(const QString& className) override;
    TDelivery SendWindowMessage(TWindowHandle window, quint32 message, quintptr wParam,
                                qintptr lParam, std::chrono::milliseconds timeout) override;
    TAutomationRef AttachToRunningObject(const QString& progId) override;
};

// Class name of HWP's main window for a version year; none for a year HWP never had.
std::optional<QString> HwpWindowClass(int year);

// The command that makes HWP insert the clipboard's content at its cursor.
constexpr quint32 HwpPasteMessage = 0x0111; // WM_COMMAND
constexpr quintptr HwpPasteWParam = 99488;  // high word 1, low word 33952
constexpr qintptr HwpPasteLParam = 0;

// How long a hand-over waits for HWP to paste before the next one may replace the clipboard.
constexpr std::chrono::milliseconds HwpPasteTimeout{5000};

inline const QString WordProgId = QStringLiteral("Word.Basic");
inline const QString WordInsertMethod = QStringLiteral("Insert");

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
    // clipboard too early. An empty text is not handed over: HWP would paste whatever the
    // clipboard held before. When HWP is gone or hung nothing is shown.
    void HandOverToHwp(const QString& stagedText, const ClipboardWriter& putOnClipboard);

    // Attaches FWordBasic to the running Word; otherwise shows the message and returns false.
    bool AttachToWord();
    const TAutomationRef& WordBasic() const { return FWordBasic; }
    // Calls "Insert" with the text on the object. Throws AutomationError, also when nothing
    // was attached.
    static void WordInsert(const TAutomationRef& wordBasic, const QString& text);

    // The toolbar's "send to HWP": copySelection puts the selection on the clipboard.
    // checkBeforeCopy is false in the view, which copies before it looks for HWP. A HWP that
    // closes before it pastes counts as not running; a hung one ends the command silently.
    void SendSelectionToHwp(const QString& selectedText, bool checkBeforeCopy,
                            const std::function<void()>& copySelection);
    // The toolbar's "send to MS Word"; true when the text reached Word. An error reported by
    // Word ends the command silently.
    bool SendSelectionToWord(const QString& selectedText, TWordAttachKind attachKind);

private:
    std::optional<TWordProcessorPlatform::TWindowHandle> FindHwpWindow();
    TWordProcessorPlatform::TDelivery SendHwpPaste(TWordProcessorPlatform::TWindowHandle window);
    TAutomationRef AttachWordObject(TWordAttachKind attachKind);

    TWordProcessorPlatform& FPlatform;
    MessageSink FShowMessage;
    int FHWPVersion;
    TAutomationRef FWordBasic;
};
