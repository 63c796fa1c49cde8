// srvl-import: "srvl import" with the SWORD library (see srvl import --help).

#include "cli/commandline.h"
#include "cli/importcommand.h"
#include "import/sword/swordmodules.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    int exitCode = SrvlFailed;
    try {
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        TSwordModules modules(ModulesFolderArgument(arguments));
        exitCode = RunSrvlImport(arguments, modules, out, err);
    } catch (const TUsageError& error) {
        err << error.Message() << u'\n';
    }
    out.flush();
    err.flush();
    return exitCode;
}
