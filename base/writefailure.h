#pragma once

// Why the system refused to write a file, in words a user can act on.

#include <QString>

class QFileInfo;

// The owner's write bit, which even a user who may write anything (root) must respect.
bool IsWritableFile(const QFileInfo& info);

// Why the file at target (of size bytes) cannot be written, found after the system refused: the
// causes a user can mend by name (a missing folder, a folder in the way, a read-only file system,
// folder or file, a full disk, a file system without room for another file, a used-up quota,
// no permission), else the system's own words, systemReason. error: the system's error number
// (errno) of the refused step, 0 when it is not known.
QString WriteFailureReason(const QString& target, qint64 size, int error = 0,
                           const QString& systemReason = {});

// Whether the file system of folder has no room left for another file (all its inodes are
// used) while it may still have bytes free; false where the system does not count them
// (writefailure_posix.cpp, writefailure_win.cpp).
bool OutOfFileEntries(const QString& folder);
