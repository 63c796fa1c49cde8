#include "base/installpaths.h"

#include "base/exedir.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{

const QString AppFolder = u"sarovel/"_s;

QString WithSlash(const QString& dir)
{
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

// QStandardPaths reads XDG_DATA_HOME and XDG_CONFIG_HOME at every call and falls back to the
// defaults when they are unset or not absolute. Windows keeps a user's settings and added
// files of a program in one folder under %APPDATA%, which roams with the user.
QString UserFolder(QStandardPaths::StandardLocation location)
{
#ifdef Q_OS_WIN
    const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    if (!appData.isEmpty())
        return WithSlash(appData) + AppFolder;
#endif
    return WithSlash(QStandardPaths::writableLocation(location)) + AppFolder;
}

} // namespace

QString InstalledDataDir()
{
    return WithSlash(QDir::cleanPath(ExeDir() + u"../share/"_s + AppFolder));
}

QString UserDataDir()
{
    return UserFolder(QStandardPaths::GenericDataLocation);
}

QString UserConfigDir()
{
    return UserFolder(QStandardPaths::GenericConfigLocation);
}

bool KeepsFilesBesideExecutable()
{
    if (QFileInfo::exists(ExeDir() + u"srvl.opt"_s))
        return true;
    return QFileInfo(ExeDir()).isWritable() && !QFileInfo(InstalledDataDir()).isDir();
}

QStringList DataFileDirs()
{
    if (KeepsFilesBesideExecutable())
        return {ExeDir()};
    return {ExeDir(), UserDataDir(), InstalledDataDir()};
}

QString FindDataFile(const QString& name)
{
    const QStringList dirs = DataFileDirs();
    for (const QString& dir : dirs) {
        if (QFileInfo::exists(dir + name))
            return dir + name;
    }
    return (dirs.size() == 1 ? dirs.front() : UserDataDir()) + name;
}
