#include "base/filereplace.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

bool SyncToDisk(QFile& file)
{
    return ::fsync(file.handle()) == 0;
}

// rename() replaces an existing file in one step.
QString MoveFileOver(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool GiveOwnerOf(const QFileInfo& old, QFile& file)
{
    struct stat status;
    if (fstat(file.handle(), &status) != 0)
        return false;
    if (status.st_uid == old.ownerId() && status.st_gid == old.groupId())
        return true;
    return fchown(file.handle(), old.ownerId(), old.groupId()) == 0;
}

// Signal 0 only asks; a process of another user refuses it but runs.
bool ProcessIsRunning(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}
