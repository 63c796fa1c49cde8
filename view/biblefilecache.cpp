#include "view/biblefilecache.h"

#include <QFileInfo>

std::shared_ptr<const TBibleFileBytes> TBibleFileCache::File(const QString& path)
{
    // Taken before reading: a change while the file is read makes the next call read again.
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    for (qsizetype i = 0; i < FEntries.size(); ++i) {
        if (FEntries.at(i).path != path)
            continue;
        TEntry entry = FEntries.takeAt(i);
        if (entry.size == size && entry.modified == modified) {
            FEntries.prepend(entry);
            return entry.file;
        }
        break;
    }
    auto file = std::make_shared<TBibleFileBytes>();
    ++FFileReads;
    if (!file->Load(path))
        return nullptr;
    FEntries.prepend({path, size, modified, file});
    if (FEntries.size() > FCapacity)
        FEntries.removeLast();
    return file;
}
