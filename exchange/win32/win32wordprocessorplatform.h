#pragma once

// The word processors' platform of the Windows build: HWP's main window found by its class and
// sent its paste command, MS Word's running "Word.Basic" object (registered by itself or given
// by the running "Word.Application"), through the Win32 hand-over,
// with the texts converted between QString and UTF-16 strings.

#include "exchange/wordprocessors.h"

class TWin32WordProcessorPlatform final : public TWordProcessorPlatform
{
public:
    bool IsHwpRunning(const QString& windowClass) override;
    THwpDelivery PasteIntoHwp(const QString& windowClass, const THwpCommand& paste) override;
    TAutomationRef AttachWordProcessor() override;
};
