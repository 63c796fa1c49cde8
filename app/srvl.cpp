/*
 * Runs one subcommand chosen by the first argument and turns usage errors into a message and an
 * exit code. RunSrvl looks the name up in SrvlCommands and hands the remaining arguments and both
 * streams to that row's function, whose result becomes the exit code. The same table supplies the
 * combined help.
 */
#include "app/srvl.h"

#include "base/commandline.h"
#include "lookup/srvllookup.h"
#include "view/srvlview.h"
#include "wordsearch/srvlsearch.h"

#include <QTextStream>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace
{

struct TSrvlCommand {
    QString name;
    QString (*help)();
    int (*run)(const QStringList& arguments, QTextStream& out, QTextStream& err);
};

// One row per subcommand; "srvl --help" shows their helps in this order.
const TSrvlCommand SrvlCommands[] = {
    {u"lookup"_s, SrvlLookupHelp, RunSrvlLookup},
    {u"search"_s, SrvlSearchHelp, RunSrvlSearch},
    {u"view"_s, SrvlViewHelp, RunSrvlView},
};

QString AllHelp()
{
    QStringList helps;
    for (const TSrvlCommand& command : SrvlCommands)
        helps << command.help();
    return helps.join(u'\n');
}

} // namespace

int RunSrvl(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The try also spans the command's own run, so a TUsageError thrown there ends the same way;
    // other exception types pass through to the caller.
    try {
        if (arguments.isEmpty())
            throw TUsageError(u"srvl: 명령이 없습니다 (no command). srvl --help"_s);
        const QString& name = arguments.first();
        if (name == u"--help" || name == u"-h" || name == u"help") {
            out << AllHelp();
            return SrvlFound;
        }
        const auto command = std::find_if(std::begin(SrvlCommands), std::end(SrvlCommands),
                                          [&](const TSrvlCommand& c) { return c.name == name; });
        if (command == std::end(SrvlCommands))
            throw TUsageError(u"srvl: 모르는 명령입니다 (unknown command): %1. srvl --help"_s.arg(
                QuotedArgument(name)));
        // The command's name is dropped: "view", "x" reaches RunSrvlView as just "x".
        return command->run(arguments.mid(1), out, err);
    } catch (const TUsageError& error) {
        err << error.Message() << u'\n';
        return SrvlFailed;
    }
}
