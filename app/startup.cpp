/*
 * Points ExeDir at a folder before opening the settings file beside it, and closes that file
 * again.
 */
#include "app/startup.h"

#include "base/exedir.h"
#include "settings/sharedsettings.h"

void InitSharedObjects()
{
    SetExeDir(QString());
    SeedUserSettings();
    OpenSettingsFile();
}

void SetExeDirForTests(const QString& dir)
{
    SetExeDir(dir);
    OpenSettingsFile();
}

void FreeSharedObjects()
{
    CloseSettingsFile();
}
