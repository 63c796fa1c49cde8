#include "import/slotfiles.h"

#include "base/exedir.h"
#include "base/filereplace.h"
#include "base/installpaths.h"
#include "base/writefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

const QString NewSuffix = u".new"_s;
const QString OldSuffix = u".old"_s;

// QFile::rename refuses to replace an existing file, such as one left by an import that died.
bool MoveOver(const QString& from, const QString& to)
{
    return MoveFileOver(from, to).isEmpty();
}

// Why the bytes could not be written to path, in words for the user; empty when they were.
QString WriteWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes) == bytes.size() && file.flush() && file.error() == QFile::NoError)
        return {};
    const int error = errno;
    return WriteFailureReason(path, bytes.size(), error, file.errorString());
}

// Moves the files kept aside back where they stood and removes the new ones that had no
// predecessor.
void RestoreOld(const QStringList& paths, const std::vector<bool>& hadOld, qsizetype placed)
{
    // Only the first placed entries are touched; the files after them have not been moved yet.
    for (qsizetype i = 0; i < placed; ++i) {
        if (hadOld[i])
            MoveOver(paths[i] + OldSuffix, paths[i]);
        else
            QFile::remove(paths[i]);
    }
}

} // namespace

QString ImportFolder()
{
    return KeepsFilesBesideExecutable() ? ExeDir() : UserDataDir();
}

QStringList SlotFileNames(const QString& prefix)
{
    QStringList names;
    for (int group = 1; group <= GroupCount; ++group)
        names << prefix + QString::number(group) + u".bdf"_s;
    return names;
}

QStringList ExistingSlotFiles(const QString& dir, const QString& prefix)
{
    QStringList existing;
    for (const QString& name : SlotFileNames(prefix)) {
        // exists() follows links, so a link with a missing target needs its own test to count as
        // standing there.
        if (QFileInfo::exists(dir + name) || QFileInfo(dir + name).isSymLink())
            existing << name;
    }
    return existing;
}

QString WriteSlotFiles(const QString& dir, const QString& prefix,
                       const std::array<QByteArray, GroupCount>& contents)
{
    if (!QDir().mkpath(dir))
        return u"폴더를 만들 수 없습니다 (cannot make the folder): %1"_s.arg(dir);
    QStringList paths;
    for (const QString& name : SlotFileNames(prefix)) {
        paths << dir + name;
        const QFileInfo existing(dir + name);
        if (existing.exists() && !existing.isFile())
            return u"파일이 아닌 것이 있습니다 (not a file): %1"_s.arg(dir + name);
    }

    const auto removeNew = [&] {
        for (const QString& path : paths)
            QFile::remove(path + NewSuffix);
    };
    for (int i = 0; i < GroupCount; ++i) {
        if (const QString reason = WriteWhole(paths[i] + NewSuffix, contents[i]);
            !reason.isEmpty()) {
            removeNew();
            return u"쓸 수 없습니다 (cannot write): %1: %2"_s.arg(paths[i], reason);
        }
    }

    // The old files step aside under another name until every new one is in place.
    std::vector<bool> hadOld(GroupCount);
    for (int i = 0; i < GroupCount; ++i) {
        hadOld[i] = QFileInfo::exists(paths[i]);
        if (hadOld[i] && !MoveOver(paths[i], paths[i] + OldSuffix)) {
            RestoreOld(paths, hadOld, i);
            removeNew();
            return u"옮길 수 없습니다 (cannot move aside): %1"_s.arg(paths[i]);
        }
        if (!MoveOver(paths[i] + NewSuffix, paths[i])) {
            RestoreOld(paths, hadOld, i + 1);
            removeNew();
            return u"옮길 수 없습니다 (cannot move into place): %1"_s.arg(paths[i]);
        }
    }
    for (int i = 0; i < GroupCount; ++i) {
        if (hadOld[i])
            QFile::remove(paths[i] + OldSuffix);
    }
    return {};
}
