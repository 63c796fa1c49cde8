#include "base/filestamp.h"
#include "base/windowsapi.h"

#include <QFile>

// The C runtime's times count whole seconds, too coarse to tell how long ago a file was
// written; the handle's own count 100 nanoseconds, from 1601.
std::optional<TFileStamp> StampOf(const QFile& file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    FILE_BASIC_INFO times;
    FILE_STANDARD_INFO sizes;
    if (handle == INVALID_HANDLE_VALUE ||
        !GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times) ||
        !GetFileInformationByHandleEx(handle, FileStandardInfo, &sizes, sizeof sizes))
        return std::nullopt;
    constexpr qint64 TicksFrom1601To1970 = 116'444'736'000'000'000;
    const auto nanoseconds = [](const LARGE_INTEGER& time) {
        return (time.QuadPart - TicksFrom1601To1970) * 100;
    };
    return TFileStamp{sizes.EndOfFile.QuadPart, nanoseconds(times.LastWriteTime),
                      nanoseconds(times.ChangeTime)};
}
