// srvl's output on Windows: a console is set up for UTF-8 and terminal colours, and the C
// library writes bytes as they are.

#include "base/windowsapi.h"
#include "cli/consoleoutput.h"
#include "cli/consolewrite.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>

void PrepareConsoleOutput()
{
    SetConsoleOutputCP(CP_UTF8);
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(console, &mode))
        SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::optional<int> StdoutTerminalColumns()
{
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &console))
        return std::nullopt;
    return console.srWindow.Right - console.srWindow.Left + 1;
}

void PrepareToWrite(int, const std::vector<QByteArrayView>&) {}

// One piece a call, of at most 1 GiB: _write takes an unsigned count.
qint64 WriteSomePieces(int fd, const std::vector<QByteArrayView>& pieces, size_t first)
{
    const QByteArrayView piece = pieces[first];
    return _write(fd, piece.data(), unsigned(std::min<qsizetype>(piece.size(), 1 << 30)));
}
