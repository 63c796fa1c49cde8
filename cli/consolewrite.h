#pragma once

// The system calls behind WriteUtf8Pieces (consoleoutput.h), one file per system:
// consoleoutput_posix.cpp and consoleoutput_win.cpp.

#include <QByteArrayView>

#include <vector>

// Before the pieces are written to fd: a chance to make room for all of them at once.
void PrepareToWrite(int fd, const std::vector<QByteArrayView>& pieces);

// Writes the pieces from first on, as many as one system call takes: the bytes written, or a
// negative number when the system refuses.
qint64 WriteSomePieces(int fd, const std::vector<QByteArrayView>& pieces, size_t first);
