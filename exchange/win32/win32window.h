#pragma once

// Finding another program's top-level window and sending it a message, in plain Win32.
// No Windows header is needed to use it: windows are handles, texts UTF-16.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Win32
{

using TWindowHandle = std::uintptr_t;

// The top-level window of that class, whatever its title (hidden windows count too).
std::optional<TWindowHandle> FindTopLevelWindow(const std::u16string& className);

enum class TDelivery {
    Handled,    // the window's program has handled the message
    WindowGone, // the window was destroyed before it could handle it
    TimedOut,   // the program did not handle it in time, or it does not pump messages at all
};

// Sends the message and waits until the window has handled it, at most for the time-out, and
// at once gives up on a program that has stopped pumping messages. While it waits, messages
// sent to the caller's own windows are still handled, so the caller can render clipboard data
// the other program asks for.
TDelivery SendWindowMessage(TWindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam, std::chrono::milliseconds timeout);

} // namespace Win32
