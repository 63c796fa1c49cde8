#include "base/filereplace.h"

#include "base/writefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// A name of this process's own, so that no other program's temporary file is ever reused.
QString TemporaryNameFor(const QString& target)
{
    return u"%1.%2.tmp"_s.arg(target).arg(QCoreApplication::applicationPid());
}

// The process id of a temporary file of target ("target.PID.tmp"); none for any other name.
std::optional<qint64> TemporaryOwnerOf(const QString& name, const QString& targetName)
{
    const QString prefix = targetName + u'.';
    const QString suffix = u".tmp"_s;
    if (!name.startsWith(prefix) || !name.endsWith(suffix))
        return std::nullopt;
    const QStringView digits = QStringView(name).sliced(prefix.size()).chopped(suffix.size());
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 pid = digits.toLongLong(&ok);
    return ok && pid > 0 ? std::optional(pid) : std::nullopt;
}

// What a process killed during a save of target left beside it; another's may still be in use.
void RemoveDeadProcessesTemporaries(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const qint64 self = QCoreApplication::applicationPid();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<qint64> pid = TemporaryOwnerOf(name, info.fileName());
        if (pid && *pid != self && !ProcessIsRunning(*pid))
            QFile::remove(folder.filePath(name));
    }
}

// A step the system refused: its words, and its error number (0 when not known), taken at once
// before another call can change it.
struct TRefusal {
    QString words;
    int error = 0;
};

TRefusal RefusalOf(const QFileDevice& file)
{
    const int error = errno;
    return {file.errorString(), error};
}

std::optional<TRefusal> WriteBytes(QFile& file, const QByteArray& bytes)
{
    errno = 0;
    if (file.write(bytes) == bytes.size() && file.flush())
        return std::nullopt;
    return RefusalOf(file);
}

// What the new file takes over from the old one: the owner first, since a change of owner may
// clear mode bits, then the mode. ownerKept: false when the system refused the owner.
std::optional<TRefusal> TakeOverFrom(const QFileInfo& old, QFile& temporary, bool& ownerKept)
{
    ownerKept = GiveOwnerOf(old, temporary);
    if (temporary.setPermissions(old.permissions()))
        return std::nullopt;
    return RefusalOf(temporary);
}

std::optional<TRefusal> WriteTemporary(const QString& temporary, const QByteArray& bytes,
                                       const std::optional<QFileInfo>& old,
                                       const TFileReplacement& how, bool& ownerKept)
{
    // A file of this name can only be left over from a process of the same number that died.
    if (QFileInfo(temporary).isFile())
        QFile::remove(temporary);
    QFile file(temporary);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return RefusalOf(file);
    if (auto refusal = WriteBytes(file, bytes))
        return refusal;
    if (old) {
        if (auto refusal = TakeOverFrom(*old, file, ownerKept))
            return refusal;
    }
    if (how.syncBeforeMove && !SyncToDisk(file))
        return RefusalOf(file);
    return std::nullopt;
}

std::optional<TRefusal> WriteInPlace(const QString& target, const QByteArray& bytes)
{
    QFile file(target);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return RefusalOf(file);
    return WriteBytes(file, bytes);
}

std::optional<TRefusal> MoveTemporaryOver(const QString& temporary, const QString& target)
{
    errno = 0;
    QString words = MoveFileOver(temporary, target);
    const int error = errno;
    if (words.isEmpty())
        return std::nullopt;
    return TRefusal{std::move(words), error};
}

} // namespace

QString ReplacedFileOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymbolicLink())
        return path;
    if (QString canonical = info.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    // A link to a missing file has it as its target. One whose target is a link again leads
    // round in a loop: it stands for itself, which ReplaceFile refuses.
    const QString target = info.symLinkTarget();
    return QFileInfo(target).isSymbolicLink() ? path : target;
}

QString ReplaceFile(const QString& target, const QByteArray& bytes, const TFileReplacement& how)
{
    const QFileInfo info(target);
    if (info.isSymbolicLink())
        return u"링크(%1)가 돌고 돌아 어느 파일에도 닿지 않습니다."_s.arg(
            QDir::toNativeSeparators(target));
    RemoveDeadProcessesTemporaries(target);
    const std::optional<QFileInfo> old = info.exists() ? std::optional(info) : std::nullopt;
    const QString temporary = TemporaryNameFor(target);
    bool ownerKept = true;
    std::optional<TRefusal> refusal = WriteTemporary(temporary, bytes, old, how, ownerKept);
    if (!refusal)
        refusal = how.writeInPlaceForOtherOwner && !ownerKept
                      ? WriteInPlace(target, bytes)
                      : MoveTemporaryOver(temporary, target);
    if (QFileInfo(temporary).isFile())
        QFile::remove(temporary);
    if (!refusal)
        return {};
    return WriteFailureReason(target, bytes.size(), refusal->error, refusal->words);
}
