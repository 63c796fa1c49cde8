#pragma once

// The process-wide objects shared by every subsystem: the executable's directory and the
// settings file beside it. Created once before the main window.

#include <QString>

// Sets ExeDir from the running executable (Linux: /proc/self/exe), seeds an installed
// program's first settings (SeedUserSettings) and opens SettingsFile; opening never creates
// the file.
void InitSharedObjects();
// Tests point ExeDir at a temporary folder; reopens SettingsFile there.
void SetExeDirForTests(const QString& dir);
// Frees SettingsFile (the main window's close does this); a later use opens it anew.
void FreeSharedObjects();
