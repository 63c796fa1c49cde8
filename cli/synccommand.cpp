/*
 * Holds the parser and the help of "srvl sync" and starts the program that does the work.
 * RunSrvlSyncProgram parses the command line only to answer --help or to refuse it, then passes
 * the arguments on unparsed. RunSyncCommand in srvl-sync parses them again with the same
 * ParseSyncArguments, so both programs accept the same options.
 */
#include "cli/synccommand.h"

#include "base/errors.h"
#include "base/exedir.h"
#include "cli/commandline.h"
#include "cli/programhandover.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace
{

// Both bounds are allowed. Text that is not a whole number, such as "5s" or an empty string, is
// refused, as is a number too large for an int. The upper bound also keeps the later conversion to
// milliseconds within an int. The message spells out 86400, so it has to change together with
// MaxSeconds.
int SecondsOf(const QString& text)
{
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 0 || seconds > MaxSeconds)
        throw TUsageError(u"srvl sync: --seconds는 0에서 86400까지입니다 (--seconds takes 0 to "
                          u"86400): "_s +
                          QuotedArgument(text));
    return seconds;
}

// The directory and the file name are joined as they are, without a separator added here.
QString SyncProgramPath()
{
    return ExeDir() + ProgramFile(u"srvl-sync"_s);
}

} // namespace

// With "--send 요 3:16" the option takes "요" and "3:16" is left as an operand, so the two are
// joined to "요 3:16". Without --send there is nothing an operand could belong to, and the first
// one is named in the error.
TSyncArguments ParseSyncArguments(const QStringList& arguments)
{
    TSyncArguments parsed;
    using V = TOptionValue;
    // The callbacks write straight into parsed. Those marked Required dereference their value
    // unchecked and rely on being called with one. --network and --private set the same field, so
    // the one handled later stands.
    const TSrvlArguments common = ParseSrvlArguments(
        arguments,
        {
            {u"--send"_s, V::Required, [&](const auto& value) { parsed.send = *value; }},
            {u"--bible"_s, V::Required, [&](const auto& value) { parsed.bible = *value; }},
            {u"--seconds"_s, V::Required,
             [&](const auto& value) { parsed.seconds = SecondsOf(*value); }},
            {u"--network"_s, V::None, [&](const auto&) { parsed.network = true; }},
            {u"--private"_s, V::None, [&](const auto&) { parsed.network = false; }},
            {u"--passphrase"_s, V::Required,
             [&](const auto& value) { parsed.passphrase = *value; }},
            {u"--name"_s, V::Required, [&](const auto& value) { parsed.name = *value; }},
        });
    parsed.help = common.help;
    // "--send 요 3:16": the reference may come as several arguments.
    if (parsed.send && !common.operands.isEmpty())
        *parsed.send += u' ' + common.operands.join(u' ');
    else if (!common.operands.isEmpty())
        throw TUsageError(u"srvl sync: 알 수 없는 인수 (unknown argument): "_s +
                          QuotedArgument(common.operands.first()));
    return parsed;
}

// The words said to start a line are those of EventLine and of the "sent" line in RunSyncCommand,
// so a change there has to be made in both languages here.
QString SrvlSyncHelp()
{
    return u"srvl sync [--send 참조] [옵션]\n"
           u"  BibleSync 모임을 듣고 일마다 한 줄씩 씁니다: 무엇, 누가(이름@주소), 프로그램, "
           u"성경절.\n"
           u"  --send 참조     성경절 하나를 보냅니다 (\"요 3:16\")\n"
           u"  --bible 이름    보내는 번역판 (KJV, 개역 …; 기본 KJV)\n"
           u"  --seconds N     N초 동안 듣습니다 (기본: 들을 때는 끝없이, 보낼 때는 0)\n"
           u"  --network       로컬 네트워크로 (기본: srvl.opt의 [BibleSync])\n"
           u"  --private       이 컴퓨터 안에서만\n"
           u"  --passphrase 암호, --name 이름: 모임 암호와 보이는 이름\n"
           u"  BibleSync는 암호화되지 않습니다. 암호는 모임을 나눌 뿐입니다.\n"
           u"srvl sync [--send REFERENCE] [OPTIONS]\n"
           u"  listens to the BibleSync group and prints a line for each event: what, who\n"
           u"  (name@address), their program, the verse. Lines start with presence, speaker,\n"
           u"  gone, sync, chat, ignored, dropped or sent; fields are separated by tabs.\n"
           u"  --send REFERENCE  sends one verse (\"요 3:16\") and, without --seconds, ends\n"
           u"  --bible NAME      the translation it names (KJV, 개역, …; default KJV)\n"
           u"  --seconds N       listens for N seconds (default: for ever, or 0 after --send)\n"
           u"  --network         to the local network (default: [BibleSync] of srvl.opt)\n"
           u"  --private         this machine only\n"
           u"  --passphrase P, --name N: the group's passphrase and the name shown to others\n"
           u"  BibleSync is not encrypted; the passphrase only keeps groups apart.\n"_s;
}

int RunSrvlSyncProgram(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The help and a command line it refuses need no network.
    if (ParseSyncArguments(arguments).help) {
        out << SrvlSyncHelp();
        return SrvlFound;
    }
    const QString program = SyncProgramPath();
    // isExecutable() is also false for a file that does not exist, so one test covers both cases
    // before a start is tried.
    if (!QFileInfo(program).isExecutable())
        throw TUsageError(u"srvl sync: BibleSync를 맡는 프로그램이 없습니다 (%1 is missing)."_s.arg(
            QDir::toNativeSeparators(program)));
    // What srvl wrote (a settings file's problem) comes before what the program writes.
    out.flush();
    err.flush();
    // An empty result is taken as a failed start. Otherwise the exit code of srvl-sync becomes
    // that of srvl, so a script sees the same codes either way.
    const std::optional<int> exitCode = HandOverTo(program, arguments);
    if (!exitCode)
        throw TUsageError(u"srvl sync: %1을 실행할 수 없습니다 (cannot start it)."_s.arg(
            QDir::toNativeSeparators(program)));
    return *exitCode;
}
