#include "app/widgets/inputmode.h"

#include "base/windowsapi.h"

#include <QWidget>

#include <imm.h>

void SwitchToHangulInput(QWidget* window)
{
    const auto handle = reinterpret_cast<HWND>(window->window()->winId());
    // A window without an input method (none installed, or a platform without real windows)
    // has no context, and nothing to switch.
    const HIMC context = ImmGetContext(handle);
    if (!context)
        return;
    ImmSetConversionStatus(context, IME_CMODE_NATIVE, IME_SMODE_PLAURALCLAUSE);
    ImmReleaseContext(handle, context);
}
