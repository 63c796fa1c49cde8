#pragma once

// The one settings file of the process, "srvl.opt" beside the executable.

#include <QString>

class TSettingsFile;

// ExeDir() + "srvl.opt".
QString SettingsPath();
// The settings store opened on SettingsPath(); opened on first use, never creating the file.
TSettingsFile& SettingsFile();
// Opens SettingsFile again on SettingsPath(), after ExeDir has changed.
void OpenSettingsFile();
void CloseSettingsFile();
