/*
 * Searches the checked translations for up to three words and prints the matching verses, followed
 * by a status line on err. RunSrvlSearch parses the arguments, fills the gaps from the stored
 * settings, builds one request and passes it to SearchTranslations. The results then take one of
 * two paths: WriteColouredLines goes through a pane to get colour ranges, while WritePaneLines
 * writes the ready UTF-8 pieces directly. Both return the same summary, from which the status line
 * and the exit code are made. Bad arguments and unusable ranges leave as TUsageError; a missing
 * first word or range end is reported on err here.
 */
#include "cli/searchcommand.h"
#include "base/userfolders.h"

#include "base/text.h"
#include "cli/commandline.h"
#include "cli/consoleoutput.h"
#include "cli/versionlabels.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "settings/versionchecks.h"
#include "store/catalogue.h"
#include "wordsearch/wordssettings.h"

#include <QTextStream>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Auto leaves the choice to UsesColor, which looks at the terminal; the other two state the user's
// wish.
enum class TColorWhen { Auto, Always, Never };

// The empty optionals mean "use the stored setting". After ParseSearchArguments returns, words
// holds at most MaxSearchWords entries, and RunSrvlSearch relies on that when it copies them into
// a fixed array.
struct TSearchArguments {
    QStringList words;
    std::optional<QString> versions;
    std::optional<TWordCombination> combination;
    std::optional<QString> range;
    TColorWhen color = TColorWhen::Auto;
    bool ignoreSpaces = false;
    bool help = false;
};

// The match is exact and case-sensitive, so "Always" or an empty value throws.
TColorWhen ColorWhen(const QString& value)
{
    if (value == u"auto")
        return TColorWhen::Auto;
    if (value == u"always")
        return TColorWhen::Always;
    if (value == u"never")
        return TColorWhen::Never;
    throw TUsageError(
        u"srvl: --color는 auto, always, never 중 하나입니다 (--color takes auto, always or never): %1"_s
            .arg(QuotedArgument(value)));
}

// --or and --and set the same field, so the handler that runs last decides. If neither runs,
// combination stays empty and the stored method holds.
TSearchArguments ParseSearchArguments(const QStringList& arguments)
{
    using TValue = std::optional<QString>;
    TSearchArguments parsed;
    const TSrvlArguments line = ParseSrvlArguments(
        arguments, {
                       {u"--or"_s, TOptionValue::None,
                        [&](const TValue&) { parsed.combination = TWordCombination::Or; }},
                       {u"--and"_s, TOptionValue::None,
                        [&](const TValue&) { parsed.combination = TWordCombination::And; }},
                       {u"--color"_s, TOptionValue::Optional,
                        [&](const TValue& when) {
                            // A bare --color carries no value and means the same as --color=auto.
                            parsed.color = when ? ColorWhen(*when) : TColorWhen::Auto;
                        }},
                       {u"--versions"_s, TOptionValue::Required,
                        [&](const TValue& value) { parsed.versions = value; }},
                       {u"--range"_s, TOptionValue::Required,
                        [&](const TValue& value) { parsed.range = value; }},
                       {u"--ignore-spaces"_s, TOptionValue::None,
                        [&](const TValue&) { parsed.ignoreSpaces = true; }},
                   });
    parsed.words = line.operands;
    parsed.help = line.help;
    // Empty operands count too, since each one stands for a box: 믿음 "" 사랑 is three words and
    // passes, a fourth throws. Without this limit the copy in RunSrvlSearch would run past the end
    // of its array.
    if (parsed.words.size() > MaxSearchWords)
        throw TUsageError(u"srvl: 낱말은 세 개까지입니다 (at most three words)."_s);
    return parsed;
}

// Accepts ASCII digits alone. QChar::isDigit would also take the digits of other scripts.
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A book number of one or two digits, 1 to 66, alone ("21") or before a book's name as the
// range boxes and the data files write it ("01 창", "01창"); the number decides.
std::optional<int> NumberedBook(const QString& name)
{
    qsizetype digits = 0;
    while (digits < name.size() && IsDigit(name.at(digits)))
        ++digits;
    // Two digits at most also keeps toInt from overflowing below. "021" is refused here although
    // its value would be in range.
    if (digits == 0 || digits > 2)
        return std::nullopt;
    const int number = name.left(digits).toInt();
    const QString rest = TrimBlanks(name.mid(digits));
    // A name after the number has to be a known book but need not be the numbered one: "01 계"
    // still gives the first book. "0", "67" and a number followed by an unknown name give nothing.
    if (number < 1 || number > BookCount || (!rest.isEmpty() && !FindBookIndex(rest)))
        return std::nullopt;
    // Book numbers count from 1 and indexes from 0, so "21" becomes 20.
    return number - 1;
}

// A range end as a range box holds it ("01 창"), a book number or a book name or abbreviation
// ("창", "창세기").
int RangeBook(const QString& text)
{
    // The name lookup comes first and NumberedBook is the fallback. The error quotes the text as
    // it was passed in, before trimming.
    const QString name = TrimBlanks(text);
    if (const std::optional<int> book = FindBookIndex(name))
        return *book;
    if (const std::optional<int> book = NumberedBook(name))
        return *book;
    throw TUsageError(u"srvl: 모르는 책입니다 (unknown book): '%1'"_s.arg(QuotedArgument(text)));
}

// The range boxes of the window: "01 창", "66 계".
struct TScopeTexts {
    QString first;
    QString last;
};

// A command-line range replaces both stored ends together; the two sources are not mixed. "창-말"
// gives "창" and "말", while text without a dash throws.
TScopeTexts ScopeTexts(const TSettingsFile& ini, const std::optional<QString>& range)
{
    if (!range)
        return {ini.ReadString(WordSKeys::Section, WordSKeys::Scope1, WordSDefaults::Scope1),
                ini.ReadString(WordSKeys::Section, WordSKeys::Scope2, WordSDefaults::Scope2)};
    const qsizetype dash = range->indexOf(u'-');
    if (dash < 0)
        throw TUsageError(u"srvl: --range는 처음-끝 입니다 (--range takes FROM-TO): %1"_s.arg(
            QuotedArgument(*range)));
    // The split is at the first dash, and a later one stays in the second half. "창-" leaves last
    // empty, which passes here and is reported by RunSrvlSearch as a missing range.
    return {TrimBlanks(range->left(dash)), TrimBlanks(range->mid(dash + 1))};
}

// The two sources follow different rules: a command-line end may be a name, a number or both,
// while a stored one is read by ScopeBookIndex.
int ScopeBook(const QString& text, bool fromCommandLine)
{
    if (fromCommandLine)
        return RangeBook(text);
    // A ConvertError is turned into a TUsageError, so callers have one exception type to handle
    // for either source, and the message points at the settings file instead of the command line.
    try {
        return ScopeBookIndex(text);
    } catch (const ConvertError&) {
        throw TUsageError(
            u"srvl: srvl.opt [성구찾기]의 범위가 책 번호로 시작하지 않습니다 (the stored range does not start with a book number): '%1'"_s
                .arg(QuotedArgument(text)));
    }
}

// grep's way: bold and the word's colour, the line's rest cleared to the end. On a terminal the
// verse's own control characters are shown, never taken for colours.
QString Coloured(const TResultLine& line, bool terminal)
{
    // Indexed by the word's position in the request: bold red, bold blue, bold green. The table
    // needs an entry for each of the MaxSearchWords words.
    static const char* const WordColors[MaxSearchWords] = {"01;31", "01;34", "01;32"};
    // Control characters are made visible piece by piece, because the colour ranges index the
    // original text; converting the whole line first could shift them. It also leaves the colour
    // sequences added below untouched.
    const auto shown = [&](qsizetype start, qsizetype length) {
        const QStringView piece = QStringView(line.text).mid(start, length);
        return terminal ? VisibleControls(piece) : piece.toString();
    };
    QString text;
    qsizetype at = 0;
    // Expects ranges in ascending order without overlap, since at moves only forward. For "abcdef"
    // with a range at 2 of length 3, "ab" is copied plain, "cde" is coloured, at becomes 5 and "f"
    // is left for the return.
    for (const TColourRange& range : line.colours) {
        text += shown(at, range.start - at);
        text += u"\x1b["_s + QLatin1StringView(WordColors[range.word]) + u"m\x1b[K"_s;
        text += shown(range.start, range.length) + u"\x1b[m\x1b[K"_s;
        at = range.start + range.length;
    }
    // A length of -1 makes mid take all that remains, so a line without ranges comes back whole
    // and uncoloured.
    return text + shown(at, -1);
}

// A terminal that cannot show colours overrules even --color=always. Into a pipe or file, always
// still colours and auto does not.
bool UsesColor(TColorWhen when)
{
    // A console that cannot show colours would show their escape sequences as text.
    if (StdoutIsTerminal() && !StdoutTakesColours())
        return false;
    // An unset TERM reads as an empty string, which is not "dumb", so it does not turn colours
    // off.
    if (when == TColorWhen::Auto)
        return StdoutIsTerminal() && qEnvironmentVariable("TERM") != u"dumb";
    return when == TColorWhen::Always;
}

// verses is the total over the translations searched. failed can be true with verses above zero,
// when one data file could not be used and others gave hits.
struct TSearchSummary {
    int verses = 0;
    bool failed = false; // a data file was missing or unreadable
};

// Through the pane's lines with their colour ranges, as grep colours a terminal.
TSearchSummary WriteColouredLines(const TWordSResults& results, const TWordSRequest& request,
                                  const TWordSOptions& options, QTextStream& out, QTextStream& err)
{
    TWordSPaneLines pane;
    const TWordSDelivery delivery = DeliverWordSResults(
        results, request, options, pane, [&](const QString& message) { err << message << u'\n'; });
    // Asked separately from UsesColor, because --color=always can send colours to a pipe. There
    // the verse text keeps its control characters unchanged for the program that reads it.
    const bool terminal = WritesToTerminal(out);
    QString text;
    for (const TResultLine& line : pane.Lines())
        text += Coloured(line, terminal) + u'\n';
    // The lines are gathered first and written in one go, then flushed, so they are out before the
    // caller writes the status line.
    WriteAsIs(out, text);
    out.flush();
    return {delivery.verses, delivery.failed};
}

// The workers' UTF-8 lines as they are, in the pane's order (slot 0 first), in one write; the
// messages first, in search order.
TSearchSummary WritePaneLines(const TWordSResults& results, const TWordSOptions& options,
                              QTextStream& out, QTextStream& err)
{
    TSearchSummary summary;
    // Counts and failures are gathered in the same pass; a translation with a failure message
    // marks the whole run as failed without stopping the loop.
    for (const TTranslationHits& translation : results.translations) {
        summary.verses += translation.count;
        if (!translation.failure.isEmpty()) {
            err << translation.failure << u'\n';
            summary.failed = true;
        }
    }
    // Flushed before the result lines are written, so that the messages come first when both
    // streams show on the same terminal.
    err.flush();
    const TWordSPaneText text = WordSPaneText(results, options);
    WriteUtf8Pieces(out, text.pieces);
    return summary;
}

// The request with its words as a message quotes an argument, for the status line: a word of
// any length takes a line, not the terminal.
TWordSRequest QuotedWords(TWordSRequest request)
{
    // Works on the by-value copy, so the caller's request keeps the words as they were searched.
    // Entries from wordCount on are left alone.
    for (int w = 0; w < request.wordCount; ++w)
        request.FSearchWords[w] = QuotedArgument(request.FSearchWords[w]);
    return request;
}

// The name line switch comes from the general section, while the label and empty-line switches are
// loaded through WordSSwitchKeys.
TWordSOptions OptionsFromSettings(const TSettingsFile& ini)
{
    const TOutputSwitchStates switches = LoadOutputSwitches(ini, WordSSwitchKeys);
    return WordSOptionsOf(
        ReadGeneralOptions(ini),
        ini.ReadBool(GeneralKeys::Section, WordSKeys::NameLine, WordSDefaults::NameLine),
        switches.versionName, switches.emptyLine);
}

} // namespace

int RunSrvlSearch(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const TSearchArguments parsed = ParseSearchArguments(arguments);
    if (parsed.help) {
        out << SrvlSearchHelp();
        return SrvlFound;
    }
    // Boxes without an argument stay empty strings, so one word gives one filled box and two empty
    // ones.
    std::array<QString, MaxSearchWords> boxes;
    std::copy(parsed.words.begin(), parsed.words.end(), boxes.begin());
    // Trimming is for this test alone; the words go into the request with their blanks. A blank
    // first box ends the run even if a later one is filled: "" 사랑 is refused.
    if (TrimBlanks(boxes[0]).isEmpty()) {
        err << NoWordMessage << u'\n';
        return SrvlFailed;
    }
    const TSettingsFile& ini = SettingsFile();
    const TScopeTexts scope = ScopeTexts(ini, parsed.range);
    // Catches an empty end from either source, such as "창-" on the command line or an empty stored
    // value, before ScopeBook would report it as an unknown or malformed book.
    if (scope.first.isEmpty() || scope.last.isEmpty()) {
        err << NoRangeMessage << u'\n';
        return SrvlFailed;
    }
    const QString storedKind =
        ini.ReadString(WordSKeys::Section, WordSKeys::FindKind, WordSDefaults::FindKind);
    // The end is read before the start, so that a range wrong at both ends names its end
    // whichever compiler built srvl (the order of a call's arguments is not fixed).
    const int lastBook = ScopeBook(scope.last, parsed.range.has_value());
    // Both ends are resolved with the same source flag, since ScopeTexts takes them from one
    // place.
    const int firstBook = ScopeBook(scope.first, parsed.range.has_value());
    TWordSRequest request = MakeWordSRequest(boxes, storedKind, firstBook, lastBook);
    // Applied after MakeWordSRequest, which was given the stored method, so that an explicit --or
    // or --and has the last word.
    if (parsed.combination)
        request.combination = *parsed.combination;
    request.ignoreSpaces = parsed.ignoreSpaces;
    // The window searches no book then; a terminal user is told why nothing comes.
    if (request.first > request.last)
        err << u"srvl: 범위의 처음(%1)이 끝(%2)보다 뒤에 있어 찾을 책이 없습니다 (the range ends before it starts: no book is searched)\n"_s
                   .arg(scope.first, scope.last);

    TCheckedVersions versions;
    BuildCheckedVersions(parsed.versions ? ChecksOfLabels(*parsed.versions)
                                         : LoadVersionChecks(ini, WordSKeys::Section),
                         versions);
    const TWordSOptions options = OptionsFromSettings(ini);
    // The stop flag SearchTranslations takes. Nothing here sets it, so the search is not
    // interrupted and the status line below can report a complete run.
    const std::atomic_bool never{false};
    // The hits are held as one buffer of lines per data file, so freeing them costs a few
    // hundred frees, not one per hit.
    const TWordSResults results = SearchTranslations(request, versions, options, never);
    // The choice is made once, after the search, so colouring affects how the hits are written and
    // not which are found.
    const TSearchSummary summary = UsesColor(parsed.color)
                                       ? WriteColouredLines(results, request, options, out, err)
                                       : WritePaneLines(results, options, out, err);
    // Written after the result lines and messages so that it ends err. The words are quoted for
    // this line alone.
    err << WordSStatusLine(QuotedWords(request), summary.verses, TWordSRunEnd::Complete) << u'\n';
    // Failure takes precedence over hits: if one data file is missing and another gives 12 verses,
    // the 12 are printed and the exit code still says failed.
    if (summary.failed)
        return SrvlFailed;
    return summary.verses > 0 ? SrvlFound : SrvlNotFound;
}

QString SrvlSearchHelp()
{
    // KnownLabels is joined on inside the call, so the folder names are handled over the complete
    // text. The word limit, the --color values and the exit codes stated here mirror the code
    // above and have to be changed with it.
    return WithSystemFolderNames(
        uR"(사용법: srvl search [--versions 목록] [--or|--and] [--range 처음-끝]
                   [--ignore-spaces] [--color=auto|always|never] [--] 낱말1 [낱말2 [낱말3]]

낱말이 든 성구를 찾아, 사로벨의 성구 찾기가 빈 결과 창에 넣는 줄을 위에서부터 그대로
UTF-8로 표준 출력에 쓰고, 상태 줄('"하나님" : 총 7170 절')을 표준 오류의 마지막 줄로
씁니다. 메시지도 표준 오류로 나갑니다.

  낱말              입력한 그대로 찾습니다 (대소문자와 공백 포함). 빈 인자는 빈 칸입니다:
                    srvl search -- 믿음 "" 사랑 은 믿음 하나만 찾습니다.
  --versions 목록   찾을 번역판의 약칭을 쉼표로 나누어 씁니다 (예: 개역,KJV).
                    없으면 srvl.opt [성구찾기]에 체크된 번역판을 찾습니다.
  --or, --and       낱말을 묶는 방법. 없으면 [성구찾기]의 찾기방법 ("OR"일 때만 OR).
  --range 처음-끝   찾을 범위: "01 창-66 계", 창-말, 마태복음-요한복음 처럼 씁니다.
                    없으면 [성구찾기]의 범위선택1, 범위선택2.
  --ignore-spaces   띄어쓰기 무시: 낱말의 글자 사이에 빈칸이 몇 개 있든(없어도) 찾습니다.
                    그때에는 "그 때에"도, "이 같이"는 "이같이"도 찾습니다.
  --color=언제      auto(기본값)는 터미널일 때 각 줄에서 처음 나온 낱말에 색을 칠합니다.
  --help            이 도움말을 보입니다.

srvl.opt에서 [성구찾기]의 번역판 체크, 찾기방법, 범위선택1, 범위선택2, 판명추가, 빈줄과
[기타]의 장절괄호, 본문괄호, 장절앞, 성구줄판명을 읽습니다 (파일이 없으면 기본값).
srvl.opt와 성경 파일(*.bdf)은 실행 파일 옆에 있습니다. 설치한 프로그램은 srvl.opt를
~/.config/sarovel/에 두고, 성경 파일을 ~/.local/share/sarovel/과 ../share/sarovel/
에서도 찾습니다.
종료 코드: 0 찾음, 1 낱말1이나 범위가 없음, 잘못된 인자, 없는 성경 파일 (다른 번역판은
찾음), 2 찾은 절이 없음.

Usage: srvl search [--versions LIST] [--or|--and] [--range FROM-TO]
                   [--ignore-spaces] [--color=auto|always|never] [--] WORD1 [WORD2 [WORD3]]

Finds the verses that contain the words and prints, as UTF-8 on standard output, exactly the
lines 사로벨's word search puts into an empty result pane, top to bottom; the status line
('"하나님" : 총 7170 절') is the last line on standard error, after any messages.

  WORD              searched exactly as typed (letter case and spaces count); an empty
                    argument is an empty box: srvl search -- 믿음 "" 사랑 searches 믿음 alone.
  --versions LIST   translation labels separated by commas (for example 개역,KJV);
                    default: the translations checked in [성구찾기] of srvl.opt
  --or, --and       how the words combine; default: 찾기방법 in [성구찾기] (OR only for "OR")
  --range FROM-TO   the books to search, as "01 창-66 계", 창-말 or 마태복음-요한복음;
                    default: 범위선택1 and 범위선택2 in [성구찾기]
  --ignore-spaces   blanks do not count: a word's characters are found with any number of
                    blanks (or none) between them; 그때에 also finds "그 때에", "이 같이" "이같이"
  --color=WHEN      auto (the default) colours each word's first occurrence in a line on a
                    terminal, as grep does; always; never
  --help            shows this help

The checked translations, 찾기방법, the range, the label switch (판명추가) and the empty-line
switch (빈줄) come from [성구찾기] of srvl.opt; the brackets, the reference position (장절앞)
and the name line (성구줄판명) from [기타]. A missing file gives the defaults. srvl.opt and
the data files (*.bdf) lie beside the executable; an installed program keeps srvl.opt in
~/.config/sarovel/ and also finds data files in ~/.local/share/sarovel/ and ../share/sarovel/.
Exit codes: 0 verses found; 1 no word 1 or no range, wrong arguments, a missing data file
(the other translations are still searched); 2 nothing found.

번역판 약칭 / translation labels: )"_s +
        KnownLabels() + u'\n');
}
