/*
 * Names the cause of a refused write from the error number and from the state of the path, read
 * after the failure. The checks run in order and the first match wins, so one that explains a
 * later one must stand before it. The system's own words come last.
 */
#include "base/writefailure.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace
{

bool IsQuotaError(int error)
{
#ifdef EDQUOT
    return error == EDQUOT;
#else
    Q_UNUSED(error);
    return false;
#endif
}

// What the refused step's error number alone tells; empty when it tells nothing a user can mend.
QString CauseOfError(int error)
{
    if (IsQuotaError(error))
        return u"디스크 할당량을 다 썼습니다."_s;
    if (error == EACCES || error == EPERM)
        return u"쓸 권한이 없습니다."_s;
    return {};
}

} // namespace

bool IsWritableFile(const QFileInfo& info)
{
    // A file of mode 0444 seen by root passes isWritable but lacks the owner's bit, so the result
    // is false.
    return info.isWritable() && info.permissions().testFlag(QFileDevice::WriteOwner);
}

QString WriteFailureReason(const QString& target, qint64 size, int error,
                           const QString& systemReason)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    // Asked of the folder, since the target may not exist yet.
    const QStorageInfo storage(folder);
    if (!QFileInfo(folder).isDir())
        return u"폴더(%1)가 없습니다."_s.arg(QDir::toNativeSeparators(folder));
    if (info.isDir())
        return u"그 이름의 폴더가 있습니다."_s;
    // Before the folder check, which would otherwise blame the folder's permissions on a read-only
    // file system.
    if (error == EROFS || (storage.isValid() && storage.isReadOnly()))
        return u"읽기 전용 파일 시스템입니다."_s;
    if (!QFileInfo(folder).isWritable())
        return u"폴더(%1)에 쓸 수 없습니다."_s.arg(QDir::toNativeSeparators(folder));
    if (info.exists() && !IsWritableFile(info))
        return u"읽기 전용 파일입니다."_s;
    // Must precede the space check: running out of inodes also gives ENOSPC, and would be reported
    // as a full disk.
    if (OutOfFileEntries(folder))
        return u"파일 시스템에 새 파일을 만들 자리가 없습니다(아이노드가 다 찼습니다)."_s;
    // Even a write of nothing needs room for its lock and its temporary file.
    if (error == ENOSPC ||
        (storage.isValid() && storage.bytesAvailable() < std::max<qint64>(size, 1)))
        return u"디스크에 남은 공간이 없습니다."_s;
    if (QString cause = CauseOfError(error); !cause.isEmpty())
        return cause;
    return systemReason.isEmpty() ? u"시스템이 쓰기를 거부했습니다."_s
                                  : u"시스템이 쓰기를 거부했습니다(%1)."_s.arg(systemReason);
}
