#pragma once

// The help file and the home page, both handed to the desktop without waiting for them.

#include <QUrl>

#include <functional>

class QWidget;

// Hands a help file srvl.chm beside the program to the desktop; without one, shows the manual
// in the owner's help window; without a manual either, says that there is no help file. The
// files are looked for at every call.
void OpenHelpFile(QWidget* owner);
// Opens the home-page address when it is an http or https address; anything else is ignored.
// With no web browser to show it, a message says so (instead of the desktop's errors).
void OpenHomePage(const QString& address);

using DesktopOpenHook = std::function<void(const QUrl&)>;
// Tests record the requests instead of opening them; an empty hook opens for real.
void SetDesktopOpenHook(DesktopOpenHook hook);
