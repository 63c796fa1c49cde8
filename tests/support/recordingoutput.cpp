/*
 * Records sent texts and shown lines in one list, failing the send whose zero-based number is
 * FFailingSend.
 */
#include "recordingoutput.h"

#include <stdexcept>

void TRecordingOutput::Send(const QString& text)
{
    if (FSends++ == FFailingSend)
        throw std::runtime_error("the word processor refused the text");
    FTexts << text;
    ++FDelivered;
}

void TRecordingOutput::ShowLines(const QList<TResultLine>& lines)
{
    FTexts << TextsOf(lines).join(u'\n');
}
