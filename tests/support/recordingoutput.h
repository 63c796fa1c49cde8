#pragma once

// A run's output for any target as a list of what reached it, in order.

#include "base/resultoutput.h"

#include <QStringList>

class TRecordingOutput final : public TResultOutput
{
public:
    // failingSend: how many texts are sent before one fails (-1 for none).
    explicit TRecordingOutput(TOutputTarget target, int failingSend = -1)
        : FTarget(target), FFailingSend(failingSend)
    {
    }

    TOutputTarget Target() const override { return FTarget; }
    void BeginOutput() override { ++FBegun; }
    // Throws when its turn to fail has come, like Word refusing the text.
    void Send(const QString& text) override;
    // Recorded as "|".
    void HandOver() override { FTexts << QStringLiteral("|"); }
    // Every text sent before the one that failed.
    qsizetype DeliveredTexts() const override { return FDelivered; }
    // Recorded as one text, the lines joined by line feeds.
    void ShowLines(const QList<TResultLine>& lines) override;

    int Begun() const { return FBegun; }
    const QStringList& Texts() const { return FTexts; }

private:
    TOutputTarget FTarget;
    int FFailingSend;
    int FSends = 0;
    qsizetype FDelivered = 0;
    int FBegun = 0;
    QStringList FTexts;
};
