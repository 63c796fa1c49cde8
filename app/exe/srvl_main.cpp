// srvl: the verse lookup on the command line (see srvl --help).

#include "app/srvl.h"
#include "app/startup.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    InitSharedObjects();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int exitCode = RunSrvl(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    FreeSharedObjects();
    return exitCode;
}
