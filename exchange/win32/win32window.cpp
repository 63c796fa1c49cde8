#include "win32window.h"

#include "widetext.h"

#include <windows.h>

namespace Win32
{

std::optional<TWindowHandle> FindTopLevelWindow(const std::u16string& className)
{
    const HWND window = FindWindowW(WideText(className), nullptr);
    if (!window)
        return std::nullopt;
    return reinterpret_cast<TWindowHandle>(window);
}

TDelivery SendWindowMessage(TWindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam, std::chrono::milliseconds timeout)
{
    const HWND target = reinterpret_cast<HWND>(window);
    DWORD_PTR result = 0;
    // Not SMTO_BLOCK: the other program may ask this thread to render the clipboard's data
    // while it handles the message, and a blocked thread would deadlock it until the time-out.
    if (SendMessageTimeoutW(target, message, wParam, lParam, SMTO_ABORTIFHUNG,
                            static_cast<UINT>(timeout.count()), &result))
        return TDelivery::Handled;
    return IsWindow(target) ? TDelivery::TimedOut : TDelivery::WindowGone;
}

} // namespace Win32
