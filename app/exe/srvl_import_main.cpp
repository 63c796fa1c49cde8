// srvl-import: "srvl import" with the SWORD library (see srvl import --help).

#include "base/runningmark.h"
#include "cli/commandline.h"
#include "cli/consoleoutput.h"
#include "cli/importcommand.h"
#include "import/sword/swordmodules.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // An import runs for many seconds with the Qt DLLs locked.
    HoldRunningMark();
    QCoreApplication app(argc, argv);
    TConsoleStream out(stdout);
    TConsoleStream err(stderr);
    int exitCode = SrvlFailed;
    try {
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        TSwordModules modules(ModulesFolderArgument(arguments));
        exitCode = RunSrvlImport(arguments, modules, out.Stream(), err.Stream());
    } catch (const TUsageError& error) {
        err.Stream() << error.Message() << u'\n';
    }
    out.Stream().flush();
    err.Stream().flush();
    return exitCode;
}
