#pragma once

// Process-wide state shared by every subsystem: the executable's directory, the settings
// file beside it and the shared line buffers. Created once before the main window exists.

#include <QString>
#include <QStringList>

class TSettingsFile;

// Directory of the running executable, ending in '/'. Taken from the executable's own path,
// never from the working directory or the command line.
QString ExeDir();
// ExeDir() + "srvl.opt".
QString SettingsPath();

// Sets ExeDir from the running executable (Linux: /proc/self/exe) and opens SettingsFile.
// Opening never creates the file.
void InitSharedObjects();
// Tests point ExeDir at a temporary folder; reopens SettingsFile there.
void SetExeDirForTests(const QString& dir);
// Frees SettingsFile and empties the shared lists (the main window's close does this).
void FreeSharedObjects();

// The settings store opened on SettingsPath().
TSettingsFile& SettingsFile();

// The lines of the one data file loaded last; every reader reloads it.
extern QStringList BibleLines;
// The formatted result lines of one translation during a word search.
extern QStringList ResultLines;
