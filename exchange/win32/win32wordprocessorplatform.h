#pragma once

// The word processors' platform of the Windows build: the Win32 hand-over behind the
// program's interface, with the texts converted between QString and UTF-16 strings.

#include "exchange/wordprocessors.h"

class TWin32WordProcessorPlatform final : public TWordProcessorPlatform
{
public:
    std::optional<TWindowHandle> FindTopLevelWindow(const QString& className) override;
    TDelivery SendWindowMessage(TWindowHandle window, quint32 message, quintptr wParam,
                                qintptr lParam, std::chrono::milliseconds timeout) override;
    TAutomationRef AttachToRunningObject(const QString& progId) override;
};
