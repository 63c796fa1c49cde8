#include "support/fakewordprocessors.h"

using namespace Qt::StringLiterals;

namespace
{

// Word's "Word.Basic", which fails once Word has closed or while it refuses.
class TFakeWordBasic final : public TAttachedWordProcessor
{
public:
    using TCheck = std::function<void()>;
    using TRecord = std::function<void(const QString& text)>;

    TFakeWordBasic(TCheck check, TRecord record)
        : FCheck(std::move(check)), FRecord(std::move(record))
    {
    }

    void Insert(const QString& text) override
    {
        FCheck();
        FRecord(text);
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

const QStringList& TFakeWordProcessors::InsertedTexts() const
{
    return FWord->inserted;
}

bool TFakeWordProcessors::FindHwp(const QString& windowClass)
{
    FAskedClassNames.append(windowClass);
    if (FHwpClass.isEmpty() || windowClass != FHwpClass)
        return false;
    if (FHwpClosesOnceFound)
        CloseHwp();
    return true;
}

bool TFakeWordProcessors::IsHwpRunning(const QString& windowClass)
{
    return FindHwp(windowClass);
}

THwpDelivery TFakeWordProcessors::PasteIntoHwp(const QString& windowClass, const THwpCommand& paste)
{
    if (!FindHwp(windowClass))
        return THwpDelivery::NotRunning;
    FLastSendTimeout = paste.timeout;
    if (FHwpClass.isEmpty())
        return THwpDelivery::NotRunning;
    if (FHwpHung)
        return THwpDelivery::TimedOut;
    FHandled.append({windowClass, paste.message, paste.wParam, paste.lParam, FReadClipboard()});
    return THwpDelivery::Done;
}

TAutomationRef TFakeWordProcessors::AttachWordProcessor()
{
    ++FWordAttachRequests;
    if (!FWord->running)
        return nullptr;
    const std::shared_ptr<TWordState> word = FWord;
    return std::make_shared<TFakeWordBasic>(
        [word] {
            if (!word->running)
                throw AutomationError(u"The RPC server is unavailable."_s);
            if (word->refusing)
                throw AutomationError(u"Word refused the call."_s);
        },
        [word](const QString& text) { word->inserted.append(text); });
}
