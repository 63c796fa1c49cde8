#include "app/startup.h"

#include "base/exedir.h"
#include "settings/sharedsettings.h"
#include "store/biblefile.h"

void InitSharedObjects()
{
    SetExeDir(QString());
    BibleLines.clear();
    ResultLines.clear();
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
    BibleLines = QStringList();
    ResultLines = QStringList();
}
