// Windows has no exec: the program runs as a child on srvl's own console handles (or the files
// and pipes they are), and srvl ends with its exit code.

#include "cli/programhandover.h"

#include <QProcess>

#include <cstdio>

std::optional<int> HandOverTo(const QString& program, const QStringList& arguments)
{
    std::fflush(nullptr);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return std::nullopt;
    process.waitForFinished(-1);
    return process.exitCode();
}
