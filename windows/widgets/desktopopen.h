#pragma once

// The help file and the home page, both handed to the desktop without waiting for them.

#include <QUrl>

#include <functional>

// Opens the help file beside the program; when it is missing, says so instead.
// The file is looked for at every call.
void OpenHelpFile();
// Opens the home-page address when it is an http or https address; anything else is ignored.
void OpenHomePage(const QString& address);

using DesktopOpenHook = std::function<void(const QUrl&)>;
// Tests record the requests instead of opening them; an empty hook opens for real.
void SetDesktopOpenHook(DesktopOpenHook hook);
