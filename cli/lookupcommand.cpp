/*
 * Runs one Bible reference lookup from the command line and turns its outcome into printed lines
 * and an exit code. RunSrvlLookup parses the arguments, combines them with the stored settings and
 * hands the reference, the checked translations and the options to RunLookup, which fills a pane
 * that is then printed. An option given on the command line takes precedence over the stored
 * setting. Result lines go to out and messages to err, so the output can be piped without messages
 * in it. Wrong arguments leave as TUsageError, while the outcome of the lookup itself becomes the
 * return value in ExitCodeOf.
 */
#include "cli/lookupcommand.h"
#include "base/userfolders.h"

#include "cli/commandline.h"
#include "cli/versionlabels.h"
#include "lookup/clasettings.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "settings/versionchecks.h"
#include "store/catalogue.h"

#include <QTextStream>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Holds what the command line gave, before any setting is consulted. An empty optional means the
// option was absent and the settings decide; an option given with an empty value is still present
// and is judged as given.
struct TLookupArguments {
    QStringList reference; // joined with spaces, so "창 12:1-5" may come as two arguments
    std::optional<QString> versions;
    std::optional<QString> format;
    bool help = false;
};

// The handlers write into parsed through a reference capture, so it has to exist before
// ParseSrvlArguments runs them. Values are kept as raw text and judged later, after help has been
// dealt with, so "--format 9 --help" still shows the help.
TLookupArguments ParseLookupArguments(const QStringList& arguments)
{
    TLookupArguments parsed;
    const TSrvlArguments line = ParseSrvlArguments(
        arguments, {
                       {u"--versions"_s, TOptionValue::Required,
                        [&](const std::optional<QString>& value) { parsed.versions = value; }},
                       {u"--format"_s, TOptionValue::Required,
                        [&](const std::optional<QString>& value) { parsed.format = value; }},
                   });
    parsed.reference = line.operands;
    parsed.help = line.help;
    return parsed;
}

// Blanks around the number are accepted: " 2 " gives 2, while "0", "5", "2x" and an empty text
// throw. toInt clears ok for text that is not wholly a number or does not fit an int.
int FormatNumber(const QString& text)
{
    bool ok = false;
    const int format = text.trimmed().toInt(&ok, 10);
    if (!ok || format < 1 || format > 4)
        throw TUsageError(
            u"srvl: --format은 1에서 4까지입니다 (--format takes 1, 2, 3 or 4): %1"_s.arg(
                QuotedArgument(text)));
    return format;
}

// The command-line format replaces the stored one in a local copy before LookupOptionsOf derives
// the options, so ini keeps its value. The name line switch is read from the general section,
// unlike the other two.
TLookupOptions OptionsFromSettings(const TSettingsFile& ini, const std::optional<QString>& format)
{
    TGeneralOptions general = ReadGeneralOptions(ini);
    if (format)
        general.FOutputFormat = FormatNumber(*format);
    return LookupOptionsOf(
        general, ini.ReadBool(GeneralKeys::Section, ClaSKeys::NameLine, ClaSDefaults::NameLine),
        ini.ReadBool(ClaSKeys::Section, ClaSKeys::VersionName, ClaSDefaults::VersionName),
        ini.ReadBool(ClaSKeys::Section, ClaSKeys::EmptyLine, ClaSDefaults::EmptyLine));
}

int ExitCodeOf(TLookupOutcome outcome, QTextStream& err)
{
    switch (outcome) {
    case TLookupOutcome::Found:
        return SrvlFound;
    case TLookupOutcome::NotFound:
        err << NotFoundMessage() << u'\n';
        return SrvlNotFound;
    // Adds no text of its own; whatever RunLookup had to say has already gone to err through its
    // message callback.
    case TLookupOutcome::Refused:
        return SrvlFailed;
    case TLookupOutcome::Stopped:
    case TLookupOutcome::SendFailed: // srvl writes to its pane only
        break;
    }
    // The window stops silently here; a command line must still say why it failed.
    err << u"srvl: 찾기를 멈췄습니다: 숫자가 아닌 장이나 절 번호, 또는 읽을 수 없는 성경 파일\n"
           u"(the lookup stopped: a chapter or verse that is not a number, or an unreadable data file)\n"_s;
    return SrvlFailed;
}

} // namespace

int RunSrvlLookup(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const TLookupArguments parsed = ParseLookupArguments(arguments);
    // Help is answered before this function reads any setting, and needs no reference.
    if (parsed.help) {
        out << SrvlLookupHelp();
        return SrvlFound;
    }
    const TSettingsFile& ini = SettingsFile();
    const TLookupOptions options = OptionsFromSettings(ini, parsed.format);
    // --versions replaces the stored checks as a whole; it does not add to them.
    const TVersionChecks checks = parsed.versions ? ChecksOfLabels(*parsed.versions)
                                                  : LoadVersionChecks(ini, ClaSKeys::Section);

    TReference ref;
    TClaSPosition position;
    TPaneLines pane;
    const TLookupOutcome outcome =
        RunLookup(parsed.reference.join(u' '), checks, options, ref, position, pane,
                  [&](const QString& message) { err << message << u'\n'; });
    // The pane is printed whatever the outcome, so lines it received before a lookup stopped are
    // still written.
    for (const QString& line : pane.Lines())
        out << line << u'\n';
    return ExitCodeOf(outcome, err);
}

QString SrvlLookupHelp()
{
    // The labels are joined on inside the call, so WithSystemFolderNames gets the complete text.
    // The format range and exit codes described here repeat what FormatNumber and ExitCodeOf do,
    // and have to change with them.
    return WithSystemFolderNames(uR"(사용법: srvl lookup [--versions 목록] [--format N] 성경절
        srvl --help

성경절을 찾아, 사로벨의 성경절 찾기가 결과 창에 덧붙이는 줄을 그대로 한 줄씩
UTF-8로 표준 출력에 씁니다. 메시지는 표준 오류로 나갑니다.

  성경절            창 12:1, 창 12:1-5, 창 12:5-13:3, 창 12, 창 5-7, 창 12:1,3,5,9
                    처럼 씁니다. 여러 인자로 나누어 써도 됩니다: srvl lookup 창 12:1-5
                    풀어 쓴 장절(창세기 12장 1-5절, 시편 23편), ~ 범위(창 12:1~5),
                    붙여 쓴 책명(요3:16), 다른 책 이름(요한 1서, 탈출기)도 됩니다.
                    ";"로 나눈 여러 성경절은 차례로 찾습니다: 롬 8:28; 빌 4:13
  --versions 목록   찾을 번역판의 약칭을 쉼표로 나누어 씁니다 (예: 개역,KJV).
                    없으면 srvl.opt [성경절찾기]에 체크된 번역판을 찾습니다.
  --format N        출력 형식: 1 절 번호 포함, 2 절 줄 바꾸어, 3 절 번호 없이,
                    4 책장절 모두. 없으면 [기타]의 출력형식을 씁니다.
  --help            이 도움말을 보입니다.

srvl.opt에서 [기타]의 장절괄호, 본문괄호, 절괄호, 장절앞, 출력형식, 성경절줄판명과
[성경절찾기]의 판명추가, 빈줄, 번역판 체크를 읽습니다 (파일이 없으면 기본값). srvl.opt와
성경 파일(*.bdf)은 실행 파일 옆에 있습니다. 설치한 프로그램은 srvl.opt를
~/.config/sarovel/에 두고, 성경 파일을 ~/.local/share/sarovel/과 ../share/sarovel/
에서도 찾습니다.
종료 코드: 0 찾음, 1 잘못된 입력이나 인자, 없는 성경 파일, 중단된 찾기, 2 찾는 성경절이 없음.

Usage: srvl lookup [--versions LIST] [--format N] REFERENCE
       srvl --help

Looks up a Bible reference and prints, as UTF-8 on standard output, exactly the lines that
사로벨's verse lookup appends to its result pane, one per line. Messages go to standard error.

  REFERENCE         Korean book abbreviation or name with chapter and verses, such as
                    창 12:1, 창 12:1-5, 창 12:5-13:3, 창 12, 창 5-7 or 창 12:1,3,5,9;
                    it may span several arguments: srvl lookup 창 12:1-5
                    It may also be written out (창세기 12장 1-5절, 시편 23편), with ~
                    for the dash (창 12:1~5), without a blank (요3:16) or with other
                    book names (요한 1서, 탈출기); references parted by ";" are looked
                    up in turn: 롬 8:28; 빌 4:13
  --versions LIST   translation labels separated by commas (for example 개역,KJV);
                    default: the translations checked in [성경절찾기] of srvl.opt
  --format N        output format: 1 verse numbers inline, 2 one verse per line,
                    3 without verse numbers, 4 reference on every verse;
                    default: 출력형식 in [기타]
  --help            shows this help

The brackets, the reference position (장절앞), the output format and the name line
(성경절줄판명) come from [기타] of srvl.opt; the label switch (판명추가), the empty-line
switch (빈줄) and the checked translations from [성경절찾기]. A missing file gives the
defaults. srvl.opt and the data files (*.bdf) lie beside the executable; an installed program
keeps srvl.opt in ~/.config/sarovel/ and also finds data files in ~/.local/share/sarovel/
and ../share/sarovel/.
Exit codes: 0 found; 1 refused entry or arguments, missing data file, stopped lookup;
2 nothing found.

번역판 약칭 / translation labels: )"_s +
                                 KnownLabels() + u'\n');
}
