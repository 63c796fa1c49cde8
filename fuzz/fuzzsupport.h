#pragma once

// What the fuzz targets share: the input as bytes or text, a folder of their own for the files
// they write, and the check that turns a wrong result into a finding.

#include "store/catalogue.h"
#include "view/viewnavigation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

inline QByteArray BytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A wrong result is a finding just as a crash is: it aborts, and libFuzzer keeps the input.
void Require(bool condition, const char* what);

// An empty folder of this process that lives until it ends, ending in '/'.
const QString& FuzzFolder();
// The bundled data files (data/ of the source tree), ending in '/'.
QString BundledDataDir();

// The translations whose data files start with one of the prefixes ("korhrv", "engkjv").
TVersionChecks ChecksOfPrefixes(const QStringList& prefixes);

// The bundled data files, linked into the fuzz folder.
void LinkBundledDataFiles();
// The 개역한글판's data file of the group that holds book (0..65), in the fuzz folder: what the
// lookup and the view read for the book once the fuzz folder is the program's folder.
QString FuzzDataFilePath(int book);

// Replaces the file with the bytes.
void WriteWholeFile(const QString& path, const QByteArray& bytes);
// Dates the file's last change an hour back: a settings file read so long after its change is
// read once, not at every key.
void SetChangedLongAgo(const QString& path);

// The place is a chapter of a book, and so is every place each of the four steps goes to.
void CheckStepsFrom(const TViewPlace& from);
