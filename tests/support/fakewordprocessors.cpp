/*
 * Plays HWP and Word in memory and keeps what the caller asked and sent. HWP is a window class
 * name plus two flags; Word is one TWordState shared with every object handed out. Lookups and
 * messages fill lists, and the getters derive the pasted and inserted texts from them.
 */
#include "support/fakewordprocessors.h"

using namespace Qt::StringLiterals;

namespace
{

// Word's "Word.Basic": late-bound, so an unknown method name fails only when called.
class TFakeWordBasic final : public TAutomationObject
{
public:
    using TCheck = std::function<void(const QString& method)>;
    using TRecord = std::function<void(const QString& method, const QString& argument)>;

    TFakeWordBasic(TCheck check, TRecord record)
        : FCheck(std::move(check)), FRecord(std::move(record))
    {
    }

    void CallMethod(const QString& name, const QString& argument) override
    {
        // The check refuses by throwing, so a refused call never reaches the record.
        FCheck(name);
        FRecord(name, argument);
    }

private:
    TCheck FCheck;
    TRecord FRecord;
};

} // namespace

TFakeWordProcessors::TFakeWordProcessors(std::function<QString()> readClipboard)
    : FReadClipboard(std::move(readClipboard))
{
}

void TFakeWordProcessors::RunHwp(const QString& windowClass)
{
    FHwpClass = windowClass;
}

void TFakeWordProcessors::CloseHwp()
{
    FHwpClass.clear();
}

void TFakeWordProcessors::RunWord()
{
    FWord->running = true;
}

void TFakeWordProcessors::CloseWord()
{
    FWord->running = false;
}

QStringList TFakeWordProcessors::PastedTexts() const
{
    QStringList texts;
    for (const THandledMessage& message : FHandled) {
        if (message.message == HwpPasteMessage && message.wParam == HwpPasteWParam)
            texts.append(message.clipboardText);
    }
    return texts;
}

const QList<TFakeWordProcessors::TWordCall>& TFakeWordProcessors::WordCalls() const
{
    return FWord->calls;
}

QStringList TFakeWordProcessors::InsertedTexts() const
{
    QStringList texts;
    // No filter on the method is needed: the check lets only Insert through to the list.
    for (const TWordCall& call : FWord->calls)
        texts.append(call.argument);
    return texts;
}

std::optional<TWordProcessorPlatform::TWindowHandle>
TFakeWordProcessors::FindTopLevelWindow(const QString& className)
{
    FAskedClassNames.append(className);
    if (FHwpClass.isEmpty() || className != FHwpClass)
        return std::nullopt;
    // The caller still gets the handle, but the class name is now empty, so its next
    // SendWindowMessage returns WindowGone.
    if (FHwpClosesOnceFound)
        CloseHwp();
    return HwpWindow;
}

TWordProcessorPlatform::TDelivery
TFakeWordProcessors::SendWindowMessage(TWindowHandle window, quint32 message, quintptr wParam,
                                       qintptr lParam, std::chrono::milliseconds timeout)
{
    FLastSendTimeout = timeout;
    // A closed HWP is reported as gone even when it is also hung. Neither case adds to FHandled,
    // though the timeout above is already stored.
    if (window != HwpWindow || FHwpClass.isEmpty())
        return TDelivery::WindowGone;
    if (FHwpHung)
        return TDelivery::TimedOut;
    FHandled.append({window, message, wParam, lParam, FReadClipboard()});
    return TDelivery::Handled;
}

TAutomationRef TFakeWordProcessors::AttachToRunningObject(const QString& progId)
{
    FAskedProgIds.append(progId);
    if (!FWord->running || progId != u"Word.Basic"_s)
        return nullptr;
    // The callbacks hold the shared state, not this fake, so an attached object notices a later
    // CloseWord and may even outlive the fake. After another RunWord it works again, since the
    // state is the same one.
    const std::shared_ptr<TWordState> word = FWord;
    return std::make_shared<TFakeWordBasic>(
        [word](const QString& method) {
            if (!word->running)
                throw AutomationError(u"The RPC server is unavailable."_s);
            if (word->refusing)
                throw AutomationError(u"Word refused the call."_s);
            if (method != u"Insert"_s)
                throw AutomationError(u"Unknown name: "_s + method);
        },
        [word](const QString& method, const QString& argument) {
            word->calls.append({method, argument});
        });
}
