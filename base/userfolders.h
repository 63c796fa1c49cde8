#pragma once

// The user's own folders under which programs keep their settings and the data files the user
// adds (userfolders_posix.cpp, userfolders_win.cpp): $XDG_CONFIG_HOME and $XDG_DATA_HOME (read
// at every call, their defaults when they are unset or not absolute); on Windows %APPDATA% for
// both, one folder that roams with the user.

#include <QString>

QString UserConfigHome();
QString UserDataHome();

// A help text written with the Linux names of the program's folders (~/.config/sarovel/,
// ~/.local/share/sarovel/, ../share/sarovel/) as this system names them: on Windows
// %APPDATA%\sarovel\ for the first two, with backslashes throughout.
QString WithSystemFolderNames(const QString& linuxText);
