#pragma once

// What tells two versions of an open file apart without reading it, asked of the open file
// itself (QFile keeps what it asked once), with times fine enough to tell how long ago the file
// was written: nanoseconds on POSIX systems, 100 nanoseconds on Windows (filestamp_posix.cpp,
// filestamp_win.cpp).

#include <QtGlobal>

#include <optional>

class QFile;

struct TFileStamp {
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  // of the file's status, which a truncation sets too
    bool operator==(const TFileStamp&) const = default;
};

// None when the system cannot tell.
std::optional<TFileStamp> StampOf(const QFile& file);
