#pragma once

// A run's output in the main window: HWP and Word through the window's direct sending, the
// result pane through the mode that owns it.

#include "base/resultoutput.h"
#include "mode/widgets/sarovelmode.h"

#include <functional>

class TWindowOutput final : public TResultOutput
{
public:
    using TShowLines = std::function<void(const QList<TResultLine>&)>;
    using TBeginOutput = std::function<void()>;

    // The word search puts the lines above the pane's content, the lookup appends them, and
    // only the lookup has something to do before its first text.
    TWindowOutput(TOutputTarget target, TDirectSender& sender, TShowLines showLines,
                  TBeginOutput beginOutput = {});

    TOutputTarget Target() const override { return FTarget; }
    void BeginOutput() override;
    void Send(const QString& text) override { FSender.Send(FTarget, text); }
    void HandOver() override { FSender.HandOver(FTarget); }
    qsizetype DeliveredTexts() const override { return FSender.DeliveredTexts(FTarget); }
    void ShowLines(const QList<TResultLine>& lines) override { FShowLines(lines); }

private:
    TOutputTarget FTarget;
    TDirectSender& FSender;
    TShowLines FShowLines;
    TBeginOutput FBeginOutput;
};
