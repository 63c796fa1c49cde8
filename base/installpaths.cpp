/*
 * Chooses the data and settings folders from what the disk holds. Nothing is cached here, so an
 * srvl.opt appearing beside the executable changes the next search. Folders end in '/', so names
 * are appended directly.
 */
#include "base/installpaths.h"

#include "base/exedir.h"
#include "base/userfolders.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

const QString AppFolder = u"sarovel/"_s;

QString WithSlash(const QString& dir)
{
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

QString AppFolderIn(const QString& home)
{
    return WithSlash(home) + AppFolder;
}

} // namespace

QString InstalledDataDir()
{
    // cleanPath drops the closing '/', so WithSlash restores it: /opt/bin/ gives
    // /opt/share/sarovel/.
    return WithSlash(QDir::cleanPath(ExeDir() + u"../share/"_s + AppFolder));
}

QString UserDataDir()
{
    return AppFolderIn(UserDataHome());
}

QString UserConfigDir()
{
    return AppFolderIn(UserConfigHome());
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
    // A single folder means files stay beside the executable; the path returned here does not
    // exist yet.
    return (dirs.size() == 1 ? dirs.front() : UserDataDir()) + name;
}
