/*
 * Carries a run's text to HWP or MS Word: Prepare empties the staging memo and reports whether the
 * target can be used, Send stages or inserts text, and HandOverToHwp ends an HWP run.
 */
#include "app/widgets/directsender.h"

#include "exchange/widgets/clipboardcopy.h"
#include "settings/widgets/panetext.h"

#include <QPlainTextEdit>

bool TWindowDirectSender::Prepare(TOutputTarget target)
{
    Memo1->clear();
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
    if (target == TOutputTarget::Hwp)
        AppendLines(Memo1->document(), text);
    else
        TWordProcessors::WordInsert(FWordProcessors().WordBasic(), text);
}

void TWindowDirectSender::HandOverToHwp()
{
    // Copied out first, so the memo is already empty whatever the hand-over does.
    const QString staged = Memo1->toPlainText();
    Memo1->clear();
    FWordProcessors().HandOverToHwp(staged, PutPlainTextOnClipboard);
}
