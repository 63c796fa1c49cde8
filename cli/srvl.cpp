/*
 * Picks a subcommand by the first argument and runs it with the rest of the command line. One
 * table drives both the dispatch and the help texts, so a new row becomes runnable and documented
 * at once. A request for help is answered before the settings are looked at; a subcommand runs
 * after a settings problem has been reported. A TUsageError from the dispatch or from a subcommand
 * ends in RunSrvl as a message on err and SrvlFailed.
 */
#include "cli/srvl.h"

#include "cli/commandline.h"
#include "cli/importcommand.h"
#include "cli/lookupcommand.h"
#include "cli/searchcommand.h"
#include "cli/synccommand.h"
#include "cli/viewcommand.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"

#include <QTextStream>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace
{

// The name is matched exactly, letter case included. The summary needs a line break between its
// two languages, because Overview() splits it there.
struct TSrvlCommand {
    QString name;
    QString (*help)();
    int (*run)(const QStringList& arguments, QTextStream& out, QTextStream& err);
    QString summary; // one line in Korean, one in English, for the overview
};

// One row per subcommand; "srvl --help" shows their helps in this order.
const TSrvlCommand SrvlCommands[] = {
    {u"lookup"_s, SrvlLookupHelp, RunSrvlLookup,
     u"성경절을 찾아 성경절 찾기의 인용문으로 씁니다 (srvl lookup 창 12:1-5)\n"
     u"looks up a reference and prints its citations, as the verse lookup writes them"_s},
    {u"search"_s, SrvlSearchHelp, RunSrvlSearch,
     u"낱말 1~3개로 성구를 찾습니다 (srvl search 믿음 사랑)\n"
     u"finds the verses that hold one to three words, as the word search lists them"_s},
    {u"view"_s, SrvlViewHelp, RunSrvlView,
     u"성경보기의 창들처럼 장을 보이거나 나란히 놓습니다 (srvl view 시 23)\n"
     u"prints a chapter as the Bible view's panes show it, or side by side"_s},
    {u"import"_s, SrvlImportHelp, RunSrvlImportProgram,
     u"설치된 SWORD 성경 모듈을 번역판의 성경 파일로 바꿉니다 (srvl import --list)\n"
     u"turns an installed SWORD Bible module into a translation's data files"_s},
    {u"sync"_s, SrvlSyncHelp, RunSrvlSyncProgram,
     u"BibleSync 모임을 듣거나 성경절 하나를 보냅니다 (srvl sync --send 요 3:16)\n"
     u"listens to a BibleSync group, or sends it one verse"_s},
};

// What the subcommands are for, before their helps.
QString Overview()
{
    QString overview = u"사로벨의 명령줄 도구 / 사로벨's command-line tool\n\n"_s;
    for (const TSrvlCommand& command : SrvlCommands) {
        const QStringList lines = command.summary.split(u'\n');
        // Two blanks, "srvl " and a name filled to 8 make 15 columns, the indent of the lines
        // below. leftJustified does not cut, so a name longer than 8 would push its summary out of
        // line.
        overview += u"  srvl "_s + command.name.leftJustified(8) + lines.value(0) + u'\n';
        for (const QString& line : lines.mid(1))
            overview += QString(15, u' ') + line + u'\n';
    }
    return overview +
           u"\n  srvl 명령 --help: 그 명령의 도움말 / COMMAND --help: that command's help alone\n"_s;
}

QString AllHelp()
{
    QStringList helps{Overview()};
    for (const TSrvlCommand& command : SrvlCommands)
        helps << command.help();
    return helps.join(u'\n');
}

} // namespace

int RunSrvl(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    try {
        if (arguments.isEmpty())
            throw TUsageError(u"srvl: 명령이 없습니다 (no command). srvl --help"_s);
        // first() needs a list that is not empty, which the check above ensures.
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
        // A settings file that is not read gives the defaults; the user must still learn why.
        if (const QString problem = SettingsFile().Problem(); !problem.isEmpty())
            err << u"srvl: "_s << problem << u'\n';
        // mid(1) drops the subcommand's name; when nothing follows it, the subcommand gets an
        // empty list and decides itself what that means.
        return command->run(arguments.mid(1), out, err);
    } catch (const TUsageError& error) {
        err << error.Message() << u'\n';
        return SrvlFailed;
    }
}
