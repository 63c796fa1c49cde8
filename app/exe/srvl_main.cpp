// srvl: the program's subcommands on the command line, one per row of the table in
// cli/srvl.cpp (see srvl --help).

#include "app/startup.h"
#include "base/runningmark.h"
#include "cli/consoleoutput.h"
#include "cli/srvl.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // A srvl that runs long (its output piped into a pager) keeps the Qt DLLs locked too.
    HoldRunningMark();
    // srvl runs no glib main loop: Qt's own event dispatcher is set up in a fraction of the time
    // (about 0.3 ms of every run).
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    const TConsoleOutputSetup console;
    InitSharedObjects();
    // A run ends in a moment: its settings are read once, not at each of its reads.
    SettingsFile().KeepSettledContents();
    TConsoleStream out(stdout);
    TConsoleStream err(stderr);
    const int exitCode = RunSrvl(QCoreApplication::arguments().mid(1), out.Stream(), err.Stream());
    out.Stream().flush();
    err.Stream().flush();
    FreeSharedObjects();
    return exitCode;
}
