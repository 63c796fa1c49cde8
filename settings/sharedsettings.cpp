#include "settings/sharedsettings.h"

#include "base/exedir.h"
#include "base/installpaths.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QString SettingsFileName = u"srvl.opt"_s;
std::unique_ptr<TSettingsFile> FSettingsFile;

} // namespace

QString SettingsPath()
{
    return (KeepsFilesBesideExecutable() ? ExeDir() : UserConfigDir()) + SettingsFileName;
}

// A failed copy is not reported: the program then starts with every default, as without
// any settings file.
void SeedUserSettings()
{
    if (KeepsFilesBesideExecutable())
        return;
    const QString target = SettingsPath();
    const QString shipped = InstalledDataDir() + SettingsFileName;
    if (QFileInfo::exists(target) || !QFileInfo(shipped).isFile())
        return;
    if (QDir().mkpath(UserConfigDir()) && QFile::copy(shipped, target))
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
}

// A command-line run or a test may touch the settings without the start-up having run.
TSettingsFile& SettingsFile()
{
    if (!FSettingsFile)
        OpenSettingsFile();
    return *FSettingsFile;
}

// An installed program's configuration folder is made here, so that the first write can
// create srvl.opt in it.
void OpenSettingsFile()
{
    if (!KeepsFilesBesideExecutable())
        QDir().mkpath(UserConfigDir());
    FSettingsFile = std::make_unique<TSettingsFile>(SettingsPath());
}

void CloseSettingsFile()
{
    FSettingsFile.reset();
}
