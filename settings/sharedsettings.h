#pragma once

// The one settings file of the process, "srvl.opt": beside the executable, or for an installed
// program in the user's configuration folder (base/installpaths.h).

#include <QString>

class TSettingsFile;

// ExeDir() + "srvl.opt", or UserConfigDir() + "srvl.opt" for an installed program.
QString SettingsPath();
// The first start of an installed program: copies the shipped first settings file (the
// installed data folder's srvl.opt, which checks the bundled translations) to SettingsPath()
// where no settings file exists yet. A user's own settings are never replaced.
void SeedUserSettings();
// The settings store opened on SettingsPath(); opened on first use, never creating the file.
TSettingsFile& SettingsFile();
// Opens SettingsFile again on SettingsPath(), after ExeDir has changed.
void OpenSettingsFile();
void CloseSettingsFile();
