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

// A process that ended may still be open somewhere: its exit code tells.
bool ProcessIsRunning(qint64 pid)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool running = !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}
