#pragma once

// The main of a command-line program (srvl, srvl-sync): what it sets up before a command runs
// and takes down after it, around the one function that runs the command line.

#include "app/startup.h"
#include "base/runningmark.h"
#include "cli/consoleoutput.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"

#include <QCoreApplication>

// run: the program's arguments (without its name), its standard output and error; it reports
// its own errors and returns the exit code.
using TCommandLineRun = int (*)(const QStringList& arguments, QTextStream& out, QTextStream& err);

inline int CommandLineMain(int argc, char* argv[], TCommandLineRun run)
{
    // A run that lasts (output piped into a pager, a sync session) keeps the Qt DLLs locked too.
    HoldRunningMark();
    // No glib main loop: Qt's own event dispatcher is set up in a fraction of the time (about
    // 0.3 ms of every run).
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    const TConsoleOutputSetup console;
    InitSharedObjects();
    // A run reads its settings once, not at each of its reads.
    SettingsFile().KeepSettledContents();
    TConsoleStream out(stdout);
    TConsoleStream err(stderr);
    const int exitCode = run(QCoreApplication::arguments().mid(1), out.Stream(), err.Stream());
    out.Stream().flush();
    err.Stream().flush();
    FreeSharedObjects();
    return exitCode;
}
