/*
 * Turns a failed check into an abort and gives the fuzz targets files to work on. The paths built
 * here share one temporary folder, made at first use. Date a file after writing it, since a write
 * sets the modification time anew.
 */
#include "fuzzsupport.h"

#include "store/biblefile.h"
#include "store/catalogue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

const QString& FuzzFolder()
{
    // Removed with its files when the process exits normally; abort runs no static destructors, so
    // a finding leaves the folder behind.
    static const QTemporaryDir folder;
    static const QString path = folder.path() + u'/';
    Require(folder.isValid(), "a temporary folder");
    return path;
}

QString BundledDataDir()
{
    return QStringLiteral(SAROVEL_DATA_DIR);
}

TVersionChecks ChecksOfPrefixes(const QStringList& prefixes)
{
    TVersionChecks checks{};
    for (int slot = 0; slot < VersionCount; ++slot)
        checks[slot] = prefixes.contains(VersionTable()[slot].prefix);
    return checks;
}

void LinkBundledDataFiles()
{
    const QDir bundled(BundledDataDir());
    // QFile::link does not overwrite, so a second call in the same process, or a file already
    // written under one of these names, aborts.
    for (const QString& name : bundled.entryList({u"*.bdf"_s}, QDir::Files))
        Require(QFile::link(bundled.filePath(name), FuzzFolder() + name),
                "linking a bundled file into the fuzz folder");
}

QString FuzzDataFilePath(int book)
{
    // Groups count from 1: book 0 gives "korhrv1.bdf".
    return FuzzFolder() + u"korhrv%1.bdf"_s.arg(BookGroupOf(book));
}

void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write fails as well. The file closes on return, so its bytes are flushed before a
    // caller dates it.
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(bytes) == bytes.size(),
            "writing a file of the fuzz folder");
}

void SetChangedLongAgo(const QString& path)
{
    QFile file(path);
    // setFileTime needs an open file, and ReadWrite opens it without truncating what was written.
    Require(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime),
            "dating a file of the fuzz folder");
}

namespace
{

bool IsChapterOfBook(const TViewPlace& place)
{
    // The book's range is tested first, so BookChapterCounts is not asked about a book out of
    // range.
    return place.FViewBook >= 0 && place.FViewBook < BookCount && place.FViewChapter >= 1 &&
           place.FViewChapter <= BookChapterCounts(place.FViewBook);
}

} // namespace

void CheckStepsFrom(const TViewPlace& from)
{
    Require(IsChapterOfBook(from), "a place of the view");
    for (const TViewBStep step : {TViewBStep::BookPrior, TViewBStep::ChapPrior,
                                  TViewBStep::ChapNext, TViewBStep::BookNext}) {
        for (const TViewPlace& place : ViewStepPlaces(from, step))
            Require(IsChapterOfBook(place), "a step's place");
    }
}
