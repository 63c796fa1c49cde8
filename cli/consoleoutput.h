#pragma once

// srvl's standard output: UTF-8 with line feeds on every system, written as it stands, and what
// srvl asks of the terminal that shows it. Each system fills in its part in
// consoleoutput_posix.cpp or consoleoutput_win.cpp.

#include <QByteArrayView>

#include <optional>
#include <vector>

class QTextStream;

// Once, before anything is written: a Windows console is told to show UTF-8 and to take the
// colours of a search as a terminal does, and the C library is kept from adding carriage
// returns to a file or a pipe. Other systems write bytes as they are already.
void PrepareConsoleOutput();

bool StdoutIsTerminal();

// The columns of the terminal that standard output shows; none when it is not a terminal.
std::optional<int> StdoutTerminalColumns();

// Writes the UTF-8 pieces in order after what out holds: straight to the file descriptor, all in
// one system call where it can, when out writes to standard output; through out otherwise.
void WriteUtf8Pieces(QTextStream& out, const std::vector<QByteArrayView>& pieces);
