// srvl-sync: "srvl sync" with the network (see srvl sync --help). srvl hands its run over to
// this program, so that srvl itself loads no network libraries; it starts as srvl does.

#include "app/startup.h"
#include "base/runningmark.h"
#include "cli/commandline.h"
#include "cli/consoleoutput.h"
#include "cli/sync/syncrun.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // A session listens for hours with the Qt DLLs locked.
    HoldRunningMark();
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    const TConsoleOutputSetup console;
    InitSharedObjects();
    SettingsFile().KeepSettledContents();
    TConsoleStream out(stdout);
    TConsoleStream err(stderr);
    int exitCode = SrvlFailed;
    try {
        exitCode = RunSrvlSync(QCoreApplication::arguments().mid(1), out.Stream(), err.Stream());
    } catch (const TUsageError& error) {
        err.Stream() << error.Message() << u'\n';
    }
    out.Stream().flush();
    err.Stream().flush();
    FreeSharedObjects();
    return exitCode;
}
