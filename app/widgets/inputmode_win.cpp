#include "app/widgets/inputmode.h"

#include "base/windowsapi.h"

#include <QWidget>

#include <imm.h>

namespace
{

bool SwitchContextToHangul(HWND handle)
{
    const HIMC context = ImmGetContext(handle);
    if (!context)
        return false;
    ImmSetConversionStatus(context, IME_CMODE_NATIVE, IME_SMODE_PLAURALCLAUSE);
    ImmReleaseContext(handle, context);
    return true;
}

} // namespace

void SwitchToHangulInput(QWidget* window)
{
    const auto handle = reinterpret_cast<HWND>(window->window()->winId());
    if (SwitchContextToHangul(handle))
        return;
    // While the focus is on a control that takes no typing (a button), Qt detaches the
    // window's context and attaches it again when an entry box gets the focus: switch that
    // context in between. A window without an input method has none at all.
    ImmAssociateContextEx(handle, nullptr, IACE_DEFAULT);
    if (SwitchContextToHangul(handle))
        ImmAssociateContext(handle, nullptr);
}
