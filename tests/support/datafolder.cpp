/*
 * Fills a folder with bundled data files, linked or copied by mode, and with files a test writes
 * itself; the TDataFolder methods pass their own path and mode to the free function.
 */
#include "support/datafolder.h"

#include "support/testdata.h"

#include <QDir>
#include <QFile>

TDataFolder::TDataFolder(TMode mode) : FMode(mode) {}

QStringList BundledFileNames()
{
    return QDir(TestDataDir()).entryList({QStringLiteral("*.bdf")}, QDir::Files);
}

bool PlaceBundledFiles(const QString& dir, const QStringList& fileNames, TDataFolder::TMode mode)
{
    for (const QString& name : fileNames) {
        const QString source = TestDataDir() + name;
        const QString target = dir + name;
        // Neither a copy nor a new link replaces an existing file.
        QFile::remove(target);
        const bool placed = mode == TDataFolder::TMode::Link ? LinkOrCopy(source, target)
                                                             : QFile::copy(source, target);
        if (!placed)
            return false;
    }
    return true;
}

bool TDataFolder::AddBundled(const QStringList& fileNames)
{
    return PlaceBundledFiles(Path(), fileNames, FMode);
}

bool TDataFolder::AddAllBundled()
{
    return AddBundled(BundledFileNames());
}

bool TDataFolder::WriteFile(const QString& fileName, const QByteArray& bytes)
{
    // Opening a link for writing would overwrite the bundled file behind it, so the link goes
    // first.
    QFile::remove(Path() + fileName);
    QFile file(Path() + fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool TDataFolder::Remove(const QString& fileName)
{
    return QFile::remove(Path() + fileName);
}
