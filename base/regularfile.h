#pragma once

// Opening a file that must be a regular one (a data file, the settings, a lock's mark) without
// ever blocking: a FIFO put in its place blocks an open until a writer (or reader) comes, and a
// device may never end, so the type is asked of the opened file, not of its name before the
// opening, when another program may swap the file in between (regularfile_posix.cpp,
// regularfile_win.cpp).

#include <QIODevice>

class QFile;
class QString;

// What stands at a path, as found by the opening.
enum class TFileKind {
    Regular, // open
    Missing,
    Folder,
    Special,  // a FIFO, a device or a socket: left unread
    Unopened, // the system refused the opening
};

// Opens path in file: for reading (QIODevice::ReadOnly, optionally Unbuffered) or for appending
// (QIODevice::WriteOnly | QIODevice::Append, which creates a missing file). The file is open
// only when the result is Regular.
TFileKind OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode);
