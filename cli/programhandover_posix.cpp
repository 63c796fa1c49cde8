// srvl becomes the program: the same process, so signals, the terminal and the exit code are
// the program's own without anything in between.

#include "cli/programhandover.h"

#include <QFile>

#include <cstdio>
#include <vector>

#include <unistd.h>

std::optional<int> HandOverTo(const QString& program, const QStringList& arguments)
{
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> encoded{path};
    for (const QString& argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // exec drops what the C library still holds for the old process.
    std::fflush(nullptr);
    execv(path.constData(), argv.data());
    return std::nullopt;
}
