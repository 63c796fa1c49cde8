#include "base/regularfile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

TFileKind KindOfFailedOpen(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return TFileKind::Missing;
    case EISDIR:
        return TFileKind::Folder;
    case ENXIO: // a FIFO that no one reads, opened for writing, or a device that is not there
        return TFileKind::Special;
    default:
        return TFileKind::Unopened;
    }
}

TFileKind KindOf(const struct stat& status)
{
    if (S_ISREG(status.st_mode))
        return TFileKind::Regular;
    return S_ISDIR(status.st_mode) ? TFileKind::Folder : TFileKind::Special;
}

} // namespace

// O_NONBLOCK lets the opening of a FIFO return at once; once the descriptor is known to be a
// regular file the flag goes again, so that reads and writes behave as usual.
TFileKind OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
    const bool appending = mode.testFlag(QIODevice::WriteOnly);
    const int access = appending ? O_WRONLY | O_CREAT | O_APPEND : O_RDONLY;
    const int fd = ::open(QFile::encodeName(path).constData(),
                          access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return KindOfFailedOpen(errno);
    struct stat status;
    const TFileKind kind = fstat(fd, &status) == 0 ? KindOf(status) : TFileKind::Unopened;
    const int flags = fcntl(fd, F_GETFL);
    if (kind != TFileKind::Regular || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return kind == TFileKind::Regular ? TFileKind::Unopened : kind;
    }
    return TFileKind::Regular;
}
