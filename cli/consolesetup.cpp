/*
 * Works out from a console's answers whether it takes colours and which mode to put back, and
 * where to cut text for it. The setup that SetUpConsole returns is what RestoreConsole needs
 * later.
 */
#include "cli/consolesetup.h"

TConsoleSetup SetUpConsole(const TConsoleModeCalls& calls)
{
    const std::optional<quint32> mode = calls.mode();
    if (!mode)
        return {};
    TConsoleSetup setup;
    setup.console = true;
    if (*mode & VirtualTerminalProcessing) {
        setup.colours = true;
        return setup;
    }
    if (!calls.setMode(*mode | VirtualTerminalProcessing))
        return setup;
    // A console may take the mode and still drop a flag it does not know.
    const std::optional<quint32> now = calls.mode();
    setup.colours = now && (*now & VirtualTerminalProcessing);
    // Kept even when the flag did not stick, since the console accepted a changed mode.
    setup.modeToRestore = mode;
    return setup;
}

void RestoreConsole(TConsoleSetup& setup, const TConsoleModeCalls& calls)
{
    if (!setup.modeToRestore)
        return;
    calls.setMode(*setup.modeToRestore);
    setup.modeToRestore.reset();
}

qsizetype ConsoleChunkLength(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.size();
    // With a limit of 1 a pair is split after all, since a length of 0 would make no progress.
    if (limit > 1 && text[limit - 1].isHighSurrogate() && text[limit].isLowSurrogate())
        return limit - 1;
    return limit;
}
