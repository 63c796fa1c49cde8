#pragma once

// What srvl makes of a Windows console, from what the console answers: kept apart from the
// system calls (consoleoutput_win.cpp) so that a test can give every answer a console may give.

#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>

// The console mode flag that makes a Windows console obey escape sequences (colours) instead
// of showing them as text: ENABLE_VIRTUAL_TERMINAL_PROCESSING.
inline constexpr quint32 VirtualTerminalProcessing = 0x0004;

// The console behind a standard handle, as GetConsoleMode and SetConsoleMode see it.
struct TConsoleModeCalls {
    std::function<std::optional<quint32>()> mode; // none when the handle is no console
    std::function<bool(quint32)> setMode;         // false when the console refuses the mode
};

struct TConsoleSetup {
    bool console = false; // text goes to it as UTF-16, not as bytes
    bool colours = false; // it shows srvl's escape sequences as colours
    // The mode it had, where srvl changed it: put back when srvl ends.
    std::optional<quint32> modeToRestore;
};

// A console shows colours where it already obeys escape sequences or lets srvl switch that on
// (Windows 10 and later); an older one refuses the flag and gets no escape sequence at all.
TConsoleSetup SetUpConsole(const TConsoleModeCalls& calls);
// Puts back the mode srvl changed, once; nothing when it changed none.
void RestoreConsole(TConsoleSetup& setup, const TConsoleModeCalls& calls);

// How much of text one write to a console takes: at most limit UTF-16 units (a console takes a
// bounded amount at a time), and never the first half of a surrogate pair without the second.
qsizetype ConsoleChunkLength(QStringView text, qsizetype limit);
