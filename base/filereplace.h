#pragma once

// Replacing a file in one step: the new bytes go to a temporary file beside the old one, which
// then takes its place in one move, so that a crash, a full disk or a refused write leaves the
// old file or the new one, never a part of either.

#include <QByteArray>
#include <QString>

class QFile;
class QFileInfo;

struct TFileReplacement {
    // Before the move the new bytes are written through to the disk, so that even a power cut
    // right after it finds them there; it costs the time of a disk write.
    bool syncBeforeMove = false;
    // The new file takes the old one's owner and group where the system lets this process give
    // them (root saving a user's file). A user other than root cannot give a file away: a file
    // of another owner that such a user may write keeps its owner only when it is written where
    // it is, which loses the one step; with this set it is, as the exception.
    bool writeInPlaceForOtherOwner = false;
};

// The file a replacement writes: a symbolic link's target (followed to its end), so that the
// link stays a link; the path itself otherwise, and for a link that loops.
QString ReplacedFileOf(const QString& path);

// Writes the bytes to "target.PID.tmp" and moves that over target, which keeps its owner and
// mode; temporary files of target that processes which no longer run left are removed first.
// A symbolic link at target (one that loops, since ReplacedFileOf follows all others) is
// refused: replacing it would turn it into a file. On failure the old file is as it was, the
// temporary file is gone and why is returned, in words for the user (WriteFailureReason);
// empty on success.
QString ReplaceFile(const QString& target, const QByteArray& bytes,
                    const TFileReplacement& how = {});

// The steps each system takes its own way (filereplace_posix.cpp, filereplace_win.cpp).

// Moves the file from onto to in one step, replacing a file there; the system's reason when
// it refuses, empty on success.
QString MoveFileOver(const QString& from, const QString& to);
// Writes what the open file holds through to the disk; false when the system refuses.
bool SyncToDisk(QFile& file);
// Gives the open file the owner and group of old; false when the system refuses (only a user
// who may write anything gives a file away). Windows files have no owner ids to give: true.
bool GiveOwnerOf(const QFileInfo& old, QFile& file);
// Whether a process of that id runs now; true when the system does not say.
bool ProcessIsRunning(qint64 pid);
