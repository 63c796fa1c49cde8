#include "support/datafolder.h"

#include "support/testdata.h"

#include <QDir>
#include <QFile>

TDataFolder::TDataFolder(TMode mode) : FMode(mode)
{
}

bool TDataFolder::AddBundled(const QStringList& fileNames)
{
    for (const QString& name : fileNames) {
        const QString source = TestDataDir() + name;
        const QString target = Path() + name;
        QFile::remove(target);
        const bool placed = FMode == TMode::Link ? QFile::link(source, target) : QFile::copy(source, target);
        if (!placed)
            return false;
    }
    return true;
}

bool TDataFolder::AddAllBundled()
{
    return AddBundled(QDir(TestDataDir()).entryList({QStringLiteral("*.bdf")}, QDir::Files));
}

bool TDataFolder::WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile::remove(Path() + fileName);
    QFile file(Path() + fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool TDataFolder::Remove(const QString& fileName)
{
    return QFile::remove(Path() + fileName);
}
