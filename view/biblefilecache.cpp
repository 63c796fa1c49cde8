/*
 * Keeps loaded files and their scanned books in a list ordered by last use. File and BookScan both
 * go through CurrentEntry, which compares size and modification time with the disk on each call
 * and moves a match to the front.
 */
#include "view/biblefilecache.h"

#include <QFileInfo>

TBibleFileCache::TEntry* TBibleFileCache::CurrentEntry(const QString& path)
{
    // Taken before reading: a change while the file is read makes the next call read again.
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    for (qsizetype i = 0; i < FEntries.size(); ++i) {
        if (FEntries.at(i).path != path)
            continue;
        // Taken out in either case: a match goes back in front, a stale entry is dropped with its
        // scans.
        TEntry entry = FEntries.takeAt(i);
        if (entry.size == size && entry.modified == modified) {
            FEntries.prepend(std::move(entry));
            return &FEntries.first();
        }
        break;
    }
    auto file = std::make_shared<TBibleFileBytes>();
    ++FFileReads;
    if (!file->Load(path))
        return nullptr;
    FEntries.prepend({path, size, modified, file, {}});
    if (FEntries.size() > FCapacity)
        FEntries.removeLast();
    // Points into the list, so it is good only until the next call.
    return &FEntries.first();
}

std::shared_ptr<const TBibleFileBytes> TBibleFileCache::File(const QString& path)
{
    const TEntry* entry = CurrentEntry(path);
    return entry ? entry->file : nullptr;
}

std::shared_ptr<const TBookScan> TBibleFileCache::BookScan(const QString& path, int book,
                                                           const TBookScanner& scan)
{
    TEntry* entry = CurrentEntry(path);
    if (!entry)
        return nullptr;
    // A reference into the map, so the scan made below is stored for later calls.
    std::shared_ptr<const TBookScan>& kept = entry->books[book];
    if (!kept)
        kept = std::make_shared<const TBookScan>(scan(*entry->file, book));
    return kept;
}
