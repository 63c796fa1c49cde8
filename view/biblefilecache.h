#pragma once

// Data files kept while they are unchanged on disk, with the books the view has scanned in
// them, so that a linked move of eight panes, or eight panes of one translation, neither reads
// a file again nor decodes and splits its lines again. A file counts as unchanged while its
// size and modification time are; what is kept is then exactly what reading it again gives.

#include "store/biblebytes.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

// One line of a book's run as the view's line parser split it.
struct TScannedLine {
    bool hasColon = false; // false: a line that is no verse line, which the view passes over
    QString name;
    int chapter = 0;
    int verse = 0;
    QString text;
};

// The lines of one book in a file, in file order, up to the first line that could not be
// split (stopped) or the end of the book's run.
struct TBookScan {
    QList<TScannedLine> lines;
    bool stopped = false;
};

class TBibleFileCache final
{
public:
    using TBookScanner = std::function<TBookScan(const TBibleFileBytes& file, int book)>;

    // Eight panes of two groups each fit.
    explicit TBibleFileCache(int capacity = 16) : FCapacity(capacity) {}

    // The file, read again when it changed; nullptr when it cannot be read.
    std::shared_ptr<const TBibleFileBytes> File(const QString& path);
    // The scan of book (0..65) in the file, made by scan once while the file is unchanged;
    // nullptr when the file cannot be read.
    std::shared_ptr<const TBookScan> BookScan(const QString& path, int book,
                                              const TBookScanner& scan);

    // How often a file was really read, for tests and the benchmark.
    int FileReads() const { return FFileReads; }

private:
    struct TEntry {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        std::shared_ptr<const TBibleFileBytes> file;
        std::map<int, std::shared_ptr<const TBookScan>> books;
    };
    // The entry of an unchanged file, now the most recently used; nullptr when unreadable.
    TEntry* CurrentEntry(const QString& path);

    QList<TEntry> FEntries; // the most recently used first
    int FCapacity;
    int FFileReads = 0;
};
