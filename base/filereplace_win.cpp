#include "base/filereplace.h"
#include "base/windowsapi.h"

#include <QDir>
#include <QFile>

bool SyncToDisk(QFile& file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}

// The C library's rename() refuses to replace an existing file; MoveFileEx does it in one step.
QString MoveFileOver(const QString& from, const QString& to)
{
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(source.utf16()),
                    reinterpret_cast<const wchar_t*>(target.utf16()), MOVEFILE_REPLACE_EXISTING))
        return {};
    return qt_error_string(int(GetLastError()));
}

bool GiveOwnerOf(const QFileInfo&, QFile&)
{
    return true;
}
