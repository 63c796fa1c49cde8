#pragma once

// Every command of the window runs through RunGuarded: an error that escapes the command is
// shown in the application's standard error box and the program goes on.

#include <functional>
#include <utility>

void RunGuarded(const std::function<void()>& command);

// A slot for connect() that runs the command guarded. Signal arguments are dropped.
template <typename Command> auto Guarded(Command command)
{
    return [command = std::move(command)] { RunGuarded(command); };
}

template <typename Object> auto Guarded(Object* object, void (Object::*handler)())
{
    return [object, handler] { RunGuarded([object, handler] { (object->*handler)(); }); };
}
