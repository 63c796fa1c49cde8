// srvl's output on Windows: a console gets UTF-16 text through WriteConsoleW, so that Hangul
// shows whatever its code page, and colours where it can take them; a pipe or a file gets the
// UTF-8 bytes as they are.

#include "base/windowsapi.h"
#include "cli/consoleoutput.h"
#include "cli/consolesetup.h"
#include "cli/consolewrite.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>

static_assert(VirtualTerminalProcessing == ENABLE_VIRTUAL_TERMINAL_PROCESSING);

namespace
{

// Old consoles fail a write of much more than 26,000 characters; 8,192 stays far below.
constexpr qsizetype ConsoleChunk = 8192;

// Standard output's console as set up by TConsoleOutputSetup.
TConsoleSetup FStdoutConsole;

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

TConsoleModeCalls ModeCallsOn(HANDLE handle)
{
    return {.mode = [handle]() -> std::optional<quint32> {
                DWORD mode = 0;
                if (!GetConsoleMode(handle, &mode))
                    return std::nullopt;
                return quint32(mode);
            },
            .setMode = [handle](quint32 mode) { return SetConsoleMode(handle, mode) != 0; }};
}

void RestoreStdoutConsole()
{
    RestoreConsole(FStdoutConsole, ModeCallsOn(GetStdHandle(STD_OUTPUT_HANDLE)));
}

// Ctrl+C and closing the window end srvl without returning from main.
BOOL WINAPI RestoreOnEnd(DWORD)
{
    RestoreStdoutConsole();
    return FALSE; // the system's own handler then ends srvl as before
}

} // namespace

TConsoleOutputSetup::TConsoleOutputSetup()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    FStdoutConsole = SetUpConsole(ModeCallsOn(GetStdHandle(STD_OUTPUT_HANDLE)));
    if (FStdoutConsole.modeToRestore)
        SetConsoleCtrlHandler(RestoreOnEnd, TRUE);
}

TConsoleOutputSetup::~TConsoleOutputSetup()
{
    RestoreStdoutConsole();
    SetConsoleCtrlHandler(RestoreOnEnd, FALSE);
}

bool StdoutTakesColours()
{
    return FStdoutConsole.colours;
}

bool IsTerminal(int fd)
{
    return ModeCallsOn(HandleOf(fd)).mode().has_value();
}

bool WriteConsoleText(int fd, QStringView text)
{
    const HANDLE console = HandleOf(fd);
    if (!IsTerminal(fd))
        return false;
    while (!text.isEmpty()) {
        const qsizetype chunk = ConsoleChunkLength(text, ConsoleChunk);
        DWORD written = 0;
        if (!WriteConsoleW(console, text.utf16(), DWORD(chunk), &written, nullptr) || written == 0)
            return true;
        text = text.sliced(std::min<qsizetype>(written, chunk));
    }
    return true;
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
