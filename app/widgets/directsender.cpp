/*
 * Delivers text to HWP or MS Word on two different paths. Text for HWP collects in Memo1 until
 * HandOver pastes it through the clipboard, while text for Word is inserted at once and HandOver
 * only flushes. Prepare comes first, since it resets the staging and both counters and checks or
 * attaches the target.
 */
#include "app/widgets/directsender.h"

#include "exchange/widgets/clipboardcopy.h"
#include "settings/widgets/panetext.h"

#include <QPlainTextEdit>

#include <utility>

using namespace Qt::StringLiterals;

bool TWindowDirectSender::Prepare(TOutputTarget target)
{
    Memo1->clear();
    FStagedTexts = 0;
    FPastedTexts = 0;
    switch (target) {
    case TOutputTarget::Pane:
        return true;
    case TOutputTarget::Hwp:
        return FWordProcessors().CheckHwpRunning();
    case TOutputTarget::Word:
        return FWordProcessors().AttachToWord();
    }
    return true;
}

void TWindowDirectSender::Send(TOutputTarget target, const QString& text)
{
    if (target == TOutputTarget::Hwp) {
        AppendLines(Memo1->document(), text);
        ++FStagedTexts;
    } else {
        TWordProcessors::WordInsert(FWordProcessors().WordBasic(), text);
    }
}

void TWindowDirectSender::HandOver(TOutputTarget target)
{
    if (target == TOutputTarget::Hwp)
        HandOverToHwp();
    else if (target == TOutputTarget::Word)
        TWordProcessors::WordFlush(FWordProcessors().WordBasic());
}

// What HWP did not paste is not staged any longer either: the next hand-over must not bring
// it in behind later text.
void TWindowDirectSender::HandOverToHwp()
{
    const QString staged = Memo1->toPlainText();
    Memo1->clear();
    // The count is zeroed together with the memo, before the paste can fail. With 3 texts staged,
    // success adds 3 to FPastedTexts; failure throws and leaves it unchanged.
    const qsizetype texts = std::exchange(FStagedTexts, 0);
    if (FWordProcessors().HandOverToHwp(staged, PutPlainTextOnClipboard) != THwpDelivery::Done)
        throw AutomationError(u"HWP did not paste the text."_s);
    FPastedTexts += texts;
}

qsizetype TWindowDirectSender::DeliveredTexts(TOutputTarget target) const
{
    if (target == TOutputTarget::Hwp)
        return FPastedTexts;
    const TAutomationRef& word = FWordProcessors().WordBasic();
    // Word's count is kept by the attached object, so without one, or for Pane, the answer is 0.
    return target == TOutputTarget::Word && word ? word->TakenTexts() : 0;
}
