#pragma once

// The system calls behind WriteUtf8Pieces and TTerminalOutput (consoleoutput.h), one file per
// system: consoleoutput_posix.cpp and consoleoutput_win.cpp.

#include <QByteArrayView>
#include <QStringView>

#include <vector>

// Before the pieces are written to fd: a chance to make room for all of them at once.
void PrepareToWrite(int fd, const std::vector<QByteArrayView>& pieces);

// Writes the pieces from first on, as many as one system call takes: the bytes written, or a
// negative number when the system refuses.
qint64 WriteSomePieces(int fd, const std::vector<QByteArrayView>& pieces, size_t first);

// Whether fd is a terminal, whose text srvl makes visible: on Windows a console (one whose mode
// the system gives, which a pipe, a file and the NUL device have not).
bool IsTerminal(int fd);

// Writes text to the console behind fd as UTF-16, which shows every character whatever the
// console's code page: false where fd is no such console (always on POSIX, whose terminals take
// the UTF-8 bytes). Stops when the console refuses a write.
bool WriteConsoleText(int fd, QStringView text);
