// srvl: the program's subcommands on the command line, one per row of the table in
// app/srvl.cpp (see srvl --help).

#include "app/srvl.h"
#include "app/startup.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace
{

// srvl writes UTF-8 with line feeds on every system: a Windows console is told to show it as
// UTF-8 and to take the colours of a search as a terminal does, and the C library is kept from
// adding carriage returns to a file or a pipe.
void WriteUtf8AsItStands()
{
#ifdef Q_OS_WIN
    SetConsoleOutputCP(CP_UTF8);
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(console, &mode))
        SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    // srvl runs no glib main loop: Qt's own event dispatcher is set up in a fraction of the time
    // (about 0.3 ms of every run).
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    WriteUtf8AsItStands();
    InitSharedObjects();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int exitCode = RunSrvl(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    FreeSharedObjects();
    return exitCode;
}
