#pragma once

// Drives a window that runs modally (exec()): press opens it, act gets it while it runs.

#include <QWidget>

#include <functional>

// False when press opened no modal window; act is then not called, and nothing is left
// pending once this returns. A window that act leaves open is closed.
bool WhileModal(const std::function<void()>& press, const std::function<void(QWidget&)>& act);

// The same for a modal window of one class; any other modal window is closed and fails.
template <typename Window>
bool WhileModalOf(const std::function<void()>& press, const std::function<void(Window&)>& act)
{
    bool ofClass = false;
    const bool opened = WhileModal(press, [&](QWidget& modal) {
        auto* window = qobject_cast<Window*>(&modal);
        ofClass = window != nullptr;
        if (window)
            act(*window);
        else
            modal.close();
    });
    return opened && ofClass;
}
