#include "base/filereplace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// A name of this process's own, so that no other program's temporary file is ever reused.
QString TemporaryNameFor(const QString& target)
{
    return u"%1.%2.tmp"_s.arg(target).arg(QCoreApplication::applicationPid());
}

// The system's reason, empty when it gave none.
QString WriteBytes(QFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) == bytes.size() && file.flush())
        return {};
    return file.errorString();
}

// What the new file takes over from the old one. The one place to add more (the owner).
QString TakeOverFrom(const QFileInfo& old, QFile& temporary)
{
    return temporary.setPermissions(old.permissions()) ? QString() : temporary.errorString();
}

QString WriteTemporary(const QString& temporary, const QByteArray& bytes,
                       const std::optional<QFileInfo>& old, const TFileReplacement& how)
{
    // A file of this name can only be left over from a process of the same number that died.
    if (QFileInfo(temporary).isFile())
        QFile::remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    if (QString reason = WriteBytes(file, bytes); !reason.isEmpty())
        return reason;
    if (old) {
        if (QString reason = TakeOverFrom(*old, file); !reason.isEmpty())
            return reason;
    }
    if (how.syncBeforeMove && !SyncToDisk(file))
        return file.errorString();
    return {};
}

bool ReplacingChangesOwner(const std::optional<QFileInfo>& old, const QString& temporary)
{
    return old && QFileInfo(temporary).ownerId() != old->ownerId();
}

QString WriteInPlace(const QString& target, const QByteArray& bytes)
{
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    return WriteBytes(file, bytes);
}

} // namespace

QString ReplacedFileOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymbolicLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QString ReplaceFile(const QString& target, const QByteArray& bytes, const TFileReplacement& how)
{
    const QFileInfo info(target);
    const std::optional<QFileInfo> old = info.exists() ? std::optional(info) : std::nullopt;
    const QString temporary = TemporaryNameFor(target);
    QString reason = WriteTemporary(temporary, bytes, old, how);
    if (reason.isEmpty())
        reason = how.writeInPlaceForOtherOwner && ReplacingChangesOwner(old, temporary)
                     ? WriteInPlace(target, bytes)
                     : MoveFileOver(temporary, target);
    if (QFileInfo(temporary).isFile())
        QFile::remove(temporary);
    return reason;
}
