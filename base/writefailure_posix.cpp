#include "base/writefailure.h"

#include <QFile>

#include <sys/statvfs.h>

// A file system that does not count its files (btrfs) reports none in all.
bool OutOfFileEntries(const QString& folder)
{
    struct statvfs status;
    if (statvfs(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    return status.f_files > 0 && status.f_favail == 0;
}
