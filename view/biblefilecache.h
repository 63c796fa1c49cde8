#pragma once

// Data files kept while they are unchanged on disk, so that a linked move of eight panes, or
// eight panes of one translation, does not read the same file again. A file counts as
// unchanged while its size and modification time are; its lines are then exactly what
// reading it again would give.

#include "store/biblebytes.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class TBibleFileCache final
{
public:
    // Eight panes of two groups each fit.
    explicit TBibleFileCache(int capacity = 16) : FCapacity(capacity) {}

    // The file, read again when it changed; nullptr when it cannot be read.
    std::shared_ptr<const TBibleFileBytes> File(const QString& path);

    // How often a file was really read, for tests and the benchmark.
    int FileReads() const { return FFileReads; }

private:
    struct TEntry {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        std::shared_ptr<const TBibleFileBytes> file;
    };

    QList<TEntry> FEntries; // the most recently used first
    int FCapacity;
    int FFileReads = 0;
};
