/*
 * Plays both word processors in memory, so that a test can script their failures and read back
 * what reached them. HWP's calls go through FindHwp, which logs the class asked for and may close
 * HWP at that moment. Word's state is one object shared with each attached TFakeWordBasic, so
 * closing Word or making it refuse also affects attachments handed out earlier.
 */
#include "support/fakewordprocessors.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// Word's "Word.Basic", which fails once Word has closed, while it refuses, or once it holds
// what it takes; it may keep texts back to insert them a batch at a time.
class TFakeWordBasic final : public TAttachedWordProcessor
{
public:
    using TState = TFakeWordProcessors::TWordState;

    explicit TFakeWordBasic(std::shared_ptr<TState> word) : FWord(std::move(word)) {}

    void Insert(const QString& text) override
    {
        // FFailed is never reset: after one refused batch this attachment takes nothing more, even
        // if Word would accept again.
        if (FFailed)
            throw AutomationError(u"Word refused an earlier text."_s);
        FKept << text;
        if (FKept.size() >= FWord->batch)
            Flush();
    }

    void Flush() override
    {
        // The kept texts leave FKept before anything can throw, so a refused batch is not retried
        // by a later Flush, which finds nothing and returns.
        const QStringList batch = std::exchange(FKept, {});
        if (batch.isEmpty())
            return;
        // The batch is judged whole: with holdsAtMost 5, four texts held and a batch of two, 6 > 5
        // refuses both. A negative limit means none.
        const bool full =
            FWord->holdsAtMost >= 0 && FWord->inserted.size() + batch.size() > FWord->holdsAtMost;
        if (!FWord->running || FWord->refusing || full) {
            FFailed = true;
            throw AutomationError(FWord->running ? u"Word refused the call."_s
                                                 : u"The RPC server is unavailable."_s);
        }
        FWord->inserted += batch;
        FTaken += batch.size();
    }

    qsizetype TakenTexts() const override { return FTaken; }

private:
    std::shared_ptr<TState> FWord;
    QStringList FKept;
    qsizetype FTaken = 0;
    bool FFailed = false;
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
    // Without the empty check, an empty windowClass would match an HWP that is not running.
    if (FHwpClass.isEmpty() || windowClass != FHwpClass)
        return false;
    // The answer is still true, so PasteIntoHwp has to look at FHwpClass again before it delivers.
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
    // The clipboard is read only for a paste that is carried out, not when HWP is hung or gone.
    FHandled.append({windowClass, paste.message, paste.wParam, paste.lParam, FReadClipboard()});
    return THwpDelivery::Done;
}

TAutomationRef TFakeWordProcessors::AttachWordProcessor()
{
    ++FWordAttachRequests;
    if (!FWord->running)
        return nullptr;
    return std::make_shared<TFakeWordBasic>(FWord);
}
