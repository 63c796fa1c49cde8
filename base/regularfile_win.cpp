#include "base/regularfile.h"
#include "base/windowsapi.h"

#include <QFile>
#include <QFileInfo>

// A Windows file name opens a pipe or a device only by a name of their own (\\.\pipe\…, CON,
// COM1); their openings return at once, but reading one can wait for good. So the handle's type
// decides before any byte is read.
TFileKind OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
    file.setFileName(path);
    if (!file.open(mode)) {
        const QFileInfo info(path);
        if (info.isDir())
            return TFileKind::Folder;
        return info.exists() ? TFileKind::Unopened : TFileKind::Missing;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK)
        return TFileKind::Regular;
    file.close();
    return TFileKind::Special;
}
