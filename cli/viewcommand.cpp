/*
 * Shows one chapter in several translations, either pane after pane or side by side in columns.
 * RunViewCommand settles the arguments, settings and reference, loads a TPaneChapter for each
 * translation, prints them, and only then works out the exit code from what the panes hold. Side
 * by side, the lines are grouped by verse for each pane and printed as rows over all the verses
 * found. Wrong arguments leave as TUsageError, for which RunSrvl has the handler.
 */
#include "cli/viewcommand.h"
#include "base/userfolders.h"

#include "base/errors.h"
#include "cli/commandline.h"
#include "cli/consoleoutput.h"
#include "cli/terminalcolumns.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "store/catalogue.h"
#include "view/biblefilecache.h"
#include "view/chapterlines.h"
#include "view/viewbsettings.h"
#include "view/viewnavigation.h"

#include <QTextStream>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace
{

constexpr int DefaultTerminalWidth = 80;
// Wider than any terminal a screen holds; every output line is padded to the width, so an
// unbounded one would fill the memory.
constexpr int MaxTerminalWidth = 1000;
// PrintSideBySide refuses a layout whose columns would be narrower than this.
constexpr int MinColumnWidth = 10;
// The rule under the headings uses "-+-", which must stay as wide as this separator for the
// columns to line up.
const QString ColumnSeparator = u" | "_s;

// An unset versions means the stored panes, and an unset width means a measured one. The width
// stays as typed until TerminalWidth checks it.
struct TViewArguments {
    QStringList reference; // joined with blanks, so "창 3:16" may come as two arguments
    std::optional<QString> versions;
    bool sideBySide = false;
    std::optional<QString> width;
    bool help = false;
};

// One pane as srvl shows it.
struct TShownPane {
    QString name;
    TPaneChapter chapter;
};

// Lists the two spellings that ViewNameOf accepts, for the help and for its error message.
QString KnownVersions()
{
    QStringList known;
    for (const TVersionInfo& version : VersionTable())
        known << version.label + u" ("_s + version.viewName + u')';
    return known.join(u", "_s);
}

} // namespace

QString SrvlViewHelp()
{
    // A raw string: a closing parenthesis directly followed by a double quote would end it early.
    // The list of translations is added at run time, so it follows the catalogue.
    return WithSystemFolderNames(
        uR"(사용법: srvl view [--versions 목록] [--side-by-side[=폭]] 성경절
        srvl view --help

사로벨의 성경보기 창에 들어가는 줄을 그대로 UTF-8로 표준 출력에 씁니다. 번역판마다
"(k) 번역판 이름" 줄 다음에 그 창의 줄이 옵니다. 메시지는 표준 오류로 나갑니다.

  성경절              성경보기의 입력란처럼 씁니다: 창 3, 창 3:, 창 3:16.
                      여러 인자로 나누어 써도 됩니다: srvl view 요 3:16
                      풀어 쓴 장절(요한복음 3장 16절, 시편 23편), 붙여 쓴 책명(요3:16),
                      다른 책 이름(요한 1서)도 됩니다. ";"로 나눈 여러 성경절은 첫
                      성경절로 갑니다.
  --versions 목록     창마다 보일 번역판을 쉼표로 나누어 씁니다. 약칭(개역, KJV)이나
                      번역판 이름(개역한글판, 영문KJV) 모두 됩니다. 없으면 srvl.opt
                      [성경보기]에 저장된 보이는 창들의 번역판을 씁니다.
  --side-by-side[=폭] 번역판을 터미널의 열로 나란히 절마다 맞추어 보입니다. 한글과 한자는
                      두 칸으로 셉니다. 폭이 없으면 COLUMNS, 그것도 없으면 터미널의 폭,
                      터미널이 아니면 80칸입니다.
                      폭은 1000칸까지입니다.
  --help              이 도움말을 보입니다.

[성경보기]의 책장절, 장절, 판명추가, 빈줄, 창수, 창모양, 번역판과 [기타]의
보기장절괄호, 보기본문괄호를 srvl.opt에서 읽습니다 (파일이 없으면 기본값). srvl.opt와
성경 파일(*.bdf)은 실행 파일 옆에 있습니다. 설치한 프로그램은 srvl.opt를
~/.config/sarovel/에 두고, 성경 파일을 ~/.local/share/sarovel/과 ../share/sarovel/
에서도 찾습니다.
종료 코드: 0 보임, 1 잘못된 입력이나 인자, 2 어느 창에 입력한 절이 없음 (장은 보임).

Usage: srvl view [--versions LIST] [--side-by-side[=WIDTH]] REFERENCE
       srvl view --help

Prints, as UTF-8 on standard output, exactly the lines that 사로벨's Bible view puts into its
panes: for each translation a line "(k) view name" and then that pane's lines. Messages go
to standard error.

  REFERENCE             what the view's input box takes: 창 3, 창 3:, 창 3:16; it may
                        span several arguments: srvl view 요 3:16
                        It may also be written out (요한복음 3장 16절, 시편 23편),
                        without a blank (요3:16) or with other book names (요한 1서);
                        of references parted by ";" the first is shown
  --versions LIST       the translation of each pane, separated by commas, as labels
                        (개역, KJV) or view names (개역한글판, 영문KJV); default: the stored
                        translations of the visible panes in [성경보기] of srvl.opt
  --side-by-side[=WIDTH] lays the translations out side by side in terminal columns,
                        aligned verse by verse; Korean and Hanja count as two columns.
                        WIDTH defaults to COLUMNS, else the terminal's width, else
                        80; at most 1000
  --help                shows this help

The labels and empty lines (책장절, 장절, 판명추가, 빈줄), the panes (창수, 창모양, 번역판)
come from [성경보기], the brackets (보기장절괄호, 보기본문괄호) from [기타] of srvl.opt; a
missing file gives the defaults. srvl.opt and the data files (*.bdf) lie beside the
executable; an installed program keeps srvl.opt in ~/.config/sarovel/ and also finds data
files in ~/.local/share/sarovel/ and ../share/sarovel/.
Exit codes: 0 shown; 1 refused reference or arguments; 2 a pane lacks the typed verse (the
chapter is still shown).

번역판 / translations: )"_s +
        KnownVersions() + u'\n');
}

namespace
{

TViewArguments ParseViewArguments(const QStringList& arguments)
{
    using TValue = std::optional<QString>;
    TViewArguments parsed;
    const TSrvlArguments line =
        ParseSrvlArguments(arguments, {
                                          {u"--versions"_s, TOptionValue::Required,
                                           [&](const TValue& value) { parsed.versions = value; }},
                                          // Its width is optional, so only "--side-by-side=WIDTH"
                                          // gives one; a second "=" ends it.
                                          {u"--side-by-side"_s, TOptionValue::Optional,
                                           [&](const TValue& width) {
                                               // Set with or without a width. A later bare
                                               // --side-by-side therefore keeps a width given
                                               // earlier.
                                               parsed.sideBySide = true;
                                               if (width)
                                                   parsed.width = width->section(u'=', 0, 0);
                                           }},
                                      });
    parsed.reference = line.operands;
    parsed.help = line.help;
    return parsed;
}

// A view name as the view compares it, or a label in any letter case.
QString ViewNameOf(const QString& item)
{
    // A view name must match exactly, while a label may differ in letter case. Either way the view
    // name is returned, so the code after this deals with one spelling.
    for (const TVersionInfo& version : VersionTable()) {
        if (version.viewName == item || version.label.compare(item, Qt::CaseInsensitive) == 0)
            return version.viewName;
    }
    throw TUsageError(u"srvl: 모르는 번역판입니다 (unknown translation): '%1'\n"
                      u"번역판 / translations: %2"_s.arg(QuotedArgument(item), KnownVersions()));
}

// Keeps the order typed, and a translation named twice gets two panes. The names are looked up
// before they are counted, so an unknown name is reported ahead of too many panes.
QStringList NamesOfList(const QString& list)
{
    QStringList names;
    for (const QString& item : list.split(u','))
        names << ViewNameOf(item.trimmed());
    if (names.size() > MaxViewPanes)
        throw TUsageError(u"srvl: 창은 %1개까지입니다 (at most %1 panes)."_s.arg(MaxViewPanes));
    return names;
}

// A typed width outside the bounds is refused. Without one, an exported COLUMNS wins (as for
// ls), then the terminal's own width; either is clamped.
int TerminalWidth(const std::optional<QString>& width)
{
    bool ok = false;
    if (width) {
        // 1 and 1000 pass; 0, 1001 and "80x" are refused.
        const int columns = width->toInt(&ok);
        if (!ok || columns <= 0 || columns > MaxTerminalWidth)
            throw TUsageError(u"srvl: --side-by-side의 폭은 1에서 %1까지의 정수입니다 (WIDTH is a "
                              u"number from 1 to %1): %2"_s.arg(MaxTerminalWidth)
                                  .arg(QuotedArgument(*width)));
        return columns;
    }
    int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
    // An unset, unreadable or non-positive COLUMNS counts as none. The terminal is asked next, and
    // 80 is used when it gives no width, as when the output goes to a file.
    if (!ok || columns <= 0)
        columns = StdoutTerminalColumns().value_or(DefaultTerminalWidth);
    return std::min(columns, MaxTerminalWidth);
}

// Panes are counted from 0 in the code and from 1 on the screen.
QString PaneHeading(int pane, const QString& name)
{
    return u'(' + QString::number(pane + 1) + u") "_s + name;
}

// The lines go out unwrapped and unpadded, as the panes hold them; the terminal width plays no
// part.
void PrintPanes(const QList<TShownPane>& panes, QTextStream& out)
{
    for (qsizetype k = 0; k < panes.size(); ++k) {
        out << PaneHeading(int(k), panes.at(k).name) << u'\n';
        for (const TPaneLine& line : panes.at(k).chapter.FLines)
            out << line.FText << u'\n';
    }
}

using TVerseKey = std::pair<int, int>; // chapter, verse; 0:0 for the lines before any verse

// The lines of a pane by the verse they belong to: a verse line with the lines after it.
std::map<TVerseKey, QStringList> LinesByVerse(const QList<TPaneLine>& lines)
{
    std::map<TVerseKey, QStringList> byVerse;
    // The key stays in force until the next verse line. In chapter 3, a heading, verse 1, an empty
    // line and verse 2 become 0:0 with the heading, 3:1 with verse 1 and the empty line, and 3:2
    // with verse 2.
    TVerseKey key{0, 0};
    for (const TPaneLine& line : lines) {
        if (line.ShowsVerse())
            key = {line.FChapter, line.FVerse};
        byVerse[key] << line.FText;
    }
    return byVerse;
}

// One row of cells, each wrapped into its column; the last column leaves no blanks behind.
void PrintRow(const QList<QStringList>& cells, int columnWidth, QTextStream& out)
{
    QList<QStringList> wrapped;
    qsizetype height = 0;
    for (const QStringList& texts : cells) {
        QStringList lines;
        // An empty text still wraps to one line, so an empty line of a pane keeps its height here.
        for (const QString& text : texts)
            lines << WrapToColumns(text, columnWidth);
        // The tallest cell sets the height of the row. When all the cells are without texts,
        // nothing is printed.
        height = std::max(height, lines.size());
        wrapped << lines;
    }
    for (qsizetype row = 0; row < height; ++row) {
        QStringList parts;
        // A cell that has run out of lines is filled with blanks so that the separators below it
        // stay in their columns.
        for (const QStringList& lines : wrapped)
            parts << PadToColumns(row < lines.size() ? lines.at(row) : QString(), columnWidth);
        QString line = parts.join(ColumnSeparator);
        // This also takes the blank of a separator when the last cell is empty, so such a line
        // ends with the bar itself.
        while (line.endsWith(u' '))
            line.chop(1);
        out << line << u'\n';
    }
}

void PrintSideBySide(const QList<TShownPane>& panes, int width, QTextStream& out)
{
    const int count = int(panes.size());
    // The separators are taken off first: 80 columns and 3 panes give (80 - 6) / 3 = 24, and the 2
    // columns left over stay unused. The max() avoids a division by zero when there are no panes.
    const int columnWidth =
        (width - int(ColumnSeparator.size()) * (count - 1)) / std::max(count, 1);
    // Two translations need at least 23 columns, since (23 - 3) / 2 = 10. The check comes before
    // any output, so a refused layout prints no part of the chapter.
    if (columnWidth < MinColumnWidth)
        throw TUsageError(
            u"srvl: %1칸에 번역판 %2개를 나란히 놓을 수 없습니다 (%1 columns are too few for %2 "
            u"translations)."_s.arg(width)
                .arg(count));
    std::vector<std::map<TVerseKey, QStringList>> byVerse;
    // The verses of all the panes together, sorted by chapter and then verse. 0:0 comes first, so
    // the lines before any verse open the table, and a verse found in only one pane still gets its
    // row.
    std::set<TVerseKey> keys;
    QList<QStringList> headings;
    for (int k = 0; k < count; ++k) {
        byVerse.push_back(LinesByVerse(panes.at(k).chapter.FLines));
        for (const auto& entry : byVerse.back())
            keys.insert(entry.first);
        headings << QStringList{PaneHeading(k, panes.at(k).name)};
    }
    PrintRow(headings, columnWidth, out);
    out << QStringList(count, QString(columnWidth, u'-')).join(u"-+-"_s) << u'\n';
    for (const TVerseKey& key : keys) {
        QList<QStringList> cells;
        for (const auto& pane : byVerse) {
            const auto found = pane.find(key);
            // A pane without this verse gives an empty cell, which keeps the other panes in their
            // own columns.
            cells << (found == pane.end() ? QStringList() : found->second);
        }
        PrintRow(cells, columnWidth, out);
    }
}

bool AnyPaneLacks(const QList<TShownPane>& panes, const TViewReference& ref)
{
    for (const TShownPane& pane : panes) {
        // A negative result of LineOfVerse is taken as "not in this pane"; one such pane is
        // enough.
        if (LineOfVerse(pane.chapter.FLines, ref.FPlace.FViewChapter, ref.FViewVerse) < 0)
            return true;
    }
    return false;
}

bool AnyPaneStopped(const QList<TShownPane>& panes)
{
    for (const TShownPane& pane : panes) {
        if (pane.chapter.FOutcome == TPaneLoad::Stopped)
            return true;
    }
    return false;
}

// The translations and the width are checked before the reference is read, and the reference
// before any chapter is loaded, so a refused command line prints no chapter.
int RunViewCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const TViewArguments parsed = ParseViewArguments(arguments);
    if (parsed.help) {
        out << SrvlViewHelp();
        return SrvlFound;
    }
    const TSettingsFile& ini = SettingsFile();
    const TViewBSettings settings = ReadViewBSettings(ini, ViewBDefaults::FontName);
    const TViewOptions options =
        ViewOptionsOf(ReadGeneralOptions(ini), settings.all, settings.jangJeol,
                      settings.versionName, settings.emptyLine);
    const QStringList names =
        parsed.versions ? NamesOfList(*parsed.versions) : ShownPaneVersions(settings);
    // Worked out early so that a wrong width is refused first; the 0 is not used when the panes
    // are printed one after another.
    const int width = parsed.sideBySide ? TerminalWidth(parsed.width) : 0;

    // The arguments are joined with blanks, so "요" and "3:16" are read as the one entry "요 3:16".
    // A refusal explains itself on err through the callback.
    const TViewReference ref = ReadViewEntry(
        parsed.reference.join(u' '), [&](const QString& message) { err << message << u'\n'; });
    if (ref.FOutcome != TViewEntry::Accepted)
        return SrvlFailed;

    // One cache is handed to the loading of every pane in this run.
    TBibleFileCache files;
    TViewLineFields fields;
    // Starts above 0 so that the check for the typed verse at the end still takes place when no
    // pane gives fields of its own.
    fields.FViewLineVerse = 1;
    QList<TShownPane> panes;
    for (const QString& name : names) {
        TPaneChapter chapter = PaneChapterLines(name, name, ref.FPlace.FViewBook,
                                                ref.FPlace.FViewChapter, options, files);
        // The last pane that has fields wins. They must be copied before the chapter is moved into
        // the list below.
        if (chapter.FFields)
            fields = *chapter.FFields;
        panes.append({name, std::move(chapter)});
    }
    if (parsed.sideBySide)
        PrintSideBySide(panes, width, out);
    else
        PrintPanes(panes, out);

    // Checked after printing, so the lines that were read are shown, and before the check for a
    // lacking verse. A pane that stopped early may lack the verse for that very reason, and the
    // result is then SrvlFailed, not SrvlNotFound.
    if (AnyPaneStopped(panes)) {
        // The window stops such a pane silently; a command line must still say why.
        err << u"srvl: 성경 파일을 끝까지 읽지 못했습니다: 읽을 수 없는 파일, 절 줄이 아닌 줄이나\n"
               u"창 하나에 담기지 않는 긴 장 (a data file could not be read to its end: "
               u"unreadable, "
               u"a line that is not a verse line, or a chapter longer than a pane holds)\n"_s;
        return SrvlFailed;
    }
    // With a line verse of 0 the panes are not searched and the run counts as found. Otherwise one
    // pane without the verse is enough for SrvlNotFound, although the chapter has been printed.
    if (fields.FViewLineVerse > 0 && AnyPaneLacks(panes, ref)) {
        err << VerseMissingMessage() << u'\n';
        return SrvlNotFound;
    }
    return SrvlFound;
}

} // namespace

int RunSrvlView(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Text already written to out before the error stays there; the message goes to err alone.
    try {
        return RunViewCommand(arguments, out, err);
    } catch (const ConvertError& error) {
        // A chapter or verse that is not a number: the window's standard error box.
        err << error.message() << u'\n';
        return SrvlFailed;
    }
}
