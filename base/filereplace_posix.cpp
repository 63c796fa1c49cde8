#include "base/filereplace.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
