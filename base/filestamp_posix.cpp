/*
 * Takes the size and both times from one fstat of the open descriptor, so all three describe the
 * same file.
 */
#include "base/filestamp.h"

#include <QFile>

#include <sys/stat.h>

std::optional<TFileStamp> StampOf(const QFile& file)
{
    struct stat status;
    if (fstat(file.handle(), &status) != 0)
        return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    return TFileStamp{status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}
