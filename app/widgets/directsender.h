#pragma once

// The window's direct sending for the word search and the lookup: text for HWP is staged in
// Memo1 and handed over after each translation (or at the end of a lookup); text for MS Word
// goes to the attached object.

#include "exchange/wordprocessors.h"
#include "mode/widgets/sarovelmode.h"

#include <functional>

class QPlainTextEdit;

class TWindowDirectSender final : public TDirectSender
{
public:
    // wordProcessors gives the window's sender, told the HWP year of the moment.
    TWindowDirectSender(QPlainTextEdit* memo, std::function<TWordProcessors&()> wordProcessors)
        : Memo1(memo), FWordProcessors(std::move(wordProcessors))
    {
    }

    bool Prepare(TOutputTarget target) override;
    void Send(TOutputTarget target, const QString& text) override;
    void HandOver(TOutputTarget target) override;
    qsizetype DeliveredTexts(TOutputTarget target) const override;

private:
    void HandOverToHwp();

    QPlainTextEdit* Memo1;
    std::function<TWordProcessors&()> FWordProcessors;
    qsizetype FStagedTexts = 0; // in Memo1
    qsizetype FPastedTexts = 0; // by HWP, since Prepare
};
