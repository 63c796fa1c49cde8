/*
 * Imports an installed Bible module into the data files of one translation slot, or lists the
 * modules. RunSrvlImportProgram runs the separate import program with the same arguments and
 * passes on its output and exit code; RunSrvlImport does the work on the TBibleModules it is
 * given. Import picks the slot, reads the module, assembles and tests the text and only then
 * writes, so a TUsageError thrown before that leaves the slot's files as they were. Warnings do
 * not stop it: they go to err and turn the exit code from SrvlFound to SrvlImportWarned.
 */
#include "cli/importcommand.h"
#include "base/userfolders.h"

#include "cli/commandline.h"
#include "import/importedbible.h"
#include "import/importprogram.h"
#include "import/slotfiles.h"
#include "import/slotmatch.h"
#include "store/biblefile.h"
#include "store/catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// The import was done, but something was warned of. It has the same number as SrvlNotFound, which
// the code here does not use.
constexpr int SrvlImportWarned = 2;
// A report names this many places of a kind and counts the rest.
constexpr int NamedPlaces = 10;

// Filled by ParseImportArguments; names holds one or two entries when neither help nor list is
// set, which Import relies on.
struct TImportArguments {
    QStringList names; // MODULE [SLOT]
    QString modules;   // --modules DIR
    bool list = false;
    bool force = false;
    bool asSlot = false;
    bool help = false;
    // The import window's: the list as a table, and the reading's progress.
    bool table = false;
    bool progress = false;
};

TImportArguments ParseImportArguments(const QStringList& arguments)
{
    using TValue = std::optional<QString>;
    TImportArguments parsed;
    // The lambdas write into parsed while the line is being read, so parsed has to exist before
    // this call.
    const TSrvlArguments line = ParseSrvlArguments(
        arguments,
        {
            {u"--list"_s, TOptionValue::None, [&](const TValue&) { parsed.list = true; }},
            {u"--force"_s, TOptionValue::None, [&](const TValue&) { parsed.force = true; }},
            {u"--as-slot"_s, TOptionValue::None, [&](const TValue&) { parsed.asSlot = true; }},
            {TableOption, TOptionValue::None, [&](const TValue&) { parsed.table = true; }},
            {ProgressOption, TOptionValue::None, [&](const TValue&) { parsed.progress = true; }},
            {u"--modules"_s, TOptionValue::Required,
             [&](const TValue& folder) { parsed.modules = folder.value_or(QString()); }},
        });
    parsed.names = line.operands;
    parsed.help = line.help;
    // --help and --list work without a module name, so the count matters only for an import. Names
    // given along with --list are ignored.
    if (!parsed.help && !parsed.list && (parsed.names.isEmpty() || parsed.names.size() > 2))
        throw TUsageError(
            u"srvl: 사용법 (usage): srvl import [--list] [--modules 폴더] 모듈 [번역판]"_s);
    return parsed;
}

QString SlotName(int slot)
{
    // slot is an index into VersionTable and is not checked here.
    return VersionTable()[slot].viewName;
}

void ListModules(const std::vector<TModuleInfo>& modules, QTextStream& out)
{
    for (const TModuleInfo& module : modules) {
        const std::optional<int> slot = SlotOfModule(module);
        out << module.name << u"  "_s << module.description << u"  ["_s << module.versification
            << u"]  "_s << module.licence;
        // A module that fits no slot is still listed, without the arrow; importing it takes a
        // named slot and --as-slot.
        if (slot)
            out << u"  → "_s << SlotName(*slot);
        out << u'\n';
    }
}

void ListModuleTable(const std::vector<TModuleInfo>& modules, QTextStream& out)
{
    for (const TModuleInfo& module : modules)
        out << ModuleTableLine(module) << u'\n';
}

// The slot the import goes into; throws TUsageError when the user's choice would misattribute
// the text without --as-slot.
int ChosenSlot(const TImportArguments& arguments, const TModuleInfo& module, QTextStream& err,
               bool& warned)
{
    const std::optional<int> own = SlotOfModule(module);
    if (arguments.names.size() < 2) {
        // --as-slot alone does not help here: without a name there is no slot to put the text in.
        if (!own)
            throw TUsageError(
                u"srvl import: %1 모듈에 맞는 번역판이 없습니다. 번역판을 쓰고 --as-slot을 붙이세요 (no slot matches the module: name a slot with --as-slot)."_s
                    .arg(module.name));
        return *own;
    }
    const std::optional<int> named = SlotNamed(arguments.names.at(1));
    if (!named)
        throw TUsageError(
            u"srvl import: 모르는 번역판입니다 (unknown slot): %1"_s.arg(arguments.names.at(1)));
    // Both are optionals: a module without a slot of its own is unequal to any named one and goes
    // on to the --as-slot check.
    if (own == named)
        return *named;
    const QString label = VersionLabels()[*named];
    if (!arguments.asSlot) {
        // Empty when the module has no slot of its own, so that %3 then vanishes from the message.
        const QString fits =
            own ? u" (모듈의 번역판 / the module's slot: %1)"_s.arg(SlotName(*own)) : QString();
        throw TUsageError(
            u"srvl import: %1 모듈은 %2 번역판이 아닙니다%3. 인용문마다 약칭 \"%4\"가 붙게 되니, 그래도 넣으려면 --as-slot을 붙이세요 (%1 is not the slot's translation; citations would say \"%4\": add --as-slot to import it anyway)."_s
                .arg(module.name, SlotName(*named), fits, label));
    }
    err << u"srvl import: 경고 (warning): %1 → %2 자리. 인용문에는 약칭 \"%3\"가 붙습니다 (citations will carry the label \"%3\")."_s
               .arg(module.name, SlotName(*named), label)
        << u'\n';
    // Passed back so that the exit code reports it even when WarnAboutText finds nothing.
    warned = true;
    return *named;
}

QString NamedList(const QStringList& places)
{
    // For 13 places this gives the first ten and " … (+3)"; for exactly ten nothing is added.
    QString named = places.mid(0, NamedPlaces).join(u", "_s);
    if (places.size() > NamedPlaces)
        named += u" … (+%1)"_s.arg(places.size() - NamedPlaces);
    return named;
}

// Warns of each kind of place the user should know about; true when there was any.
bool WarnAboutText(const TImportedBible& bible, QTextStream& err)
{
    bool warned = false;
    const auto warn = [&](const QString& what, const QStringList& places) {
        // An empty list prints nothing and leaves warned alone, so the calls below need no test of
        // their own.
        if (places.isEmpty())
            return;
        err << u"srvl import: 경고 (warning): "_s << what << u' ' << places.size() << u": "_s
            << NamedList(places) << u'\n';
        warned = true;
    };
    warn(u"모듈에 본문이 없는 절 (verses empty in the module)"_s, bible.emptyVerses);
    warn(u"앞 절과 본문을 함께 쓰는 절, 앞 절에 넣음 (linked verses, text kept at the first)"_s,
         bible.linkedVerses);
    warn(u"900자보다 긴 절, 앞 900자만 보임 (verses longer than the 900 characters shown)"_s,
         bible.longVerses);
    QStringList skipped;
    int skippedVerses = 0;
    for (const TSkippedBook& book : bible.skippedBooks) {
        skipped << book.name;
        // The warning counts the books by the length of its list, so the verses of all of them are
        // summed separately for its text.
        skippedVerses += book.verses;
    }
    if (!skipped.isEmpty())
        warn(u"66권 밖의 책, %1절 건너뜀 (books outside the 66, %1 verses skipped)"_s.arg(
                 skippedVerses),
             skipped);
    return warned;
}

std::array<QByteArray, GroupCount> GroupFiles(const TImportedBible& bible)
{
    // Entry n holds the bytes for the nth name of SlotFileNames, which is how
    // RefuseUnreadableFiles pairs them.
    std::array<QByteArray, GroupCount> files;
    for (int group = 0; group < GroupCount; ++group)
        files[group] = GroupFileBytes(bible.groupLines[group]);
    return files;
}

// Throws TUsageError when a testament the module has text for lacks more than a small share of
// it: the gaps would show all over the program. A testament without any text (a New Testament
// alone) is not the module's.
void RefuseMissingText(const QString& module, const TImportedBible& bible)
{
    // Paired with bible.testaments by index, so the Old Testament must come first there.
    const std::pair<QString, QString> names[] = {{u"구약"_s, u"Old Testament"_s},
                                                 {u"신약"_s, u"New Testament"_s}};
    for (std::size_t i = 0; i < bible.testaments.size(); ++i) {
        const TTestamentVerses& testament = bible.testaments[i];
        // False when every verse is empty, and also when there are no verses at all.
        const bool held = testament.empty < testament.verses;
        // Multiplying both sides keeps the test in whole numbers. Were the share 5 per mille, 1000
        // verses could lack 5 (5000 > 5000 is false) but not 6 (6000 > 5000). The qint64 keeps the
        // products from overflowing an int.
        if (held && qint64(testament.empty) * 1000 > qint64(testament.verses) * SmallSharePerMille)
            throw TUsageError(
                u"srvl import: %1 모듈의 %2에 본문이 없는 절이 %4절 중 %5절이라 번역판의 파일을 그대로 둡니다 (%5 of the %4 verses of the %3 have no text; the slot's files are kept)."_s
                    .arg(module, names[i].first, names[i].second)
                    .arg(testament.verses)
                    .arg(testament.empty));
    }
}

// Throws TUsageError when the program would refuse to read one of the files.
void RefuseUnreadableFiles(const QString& prefix, const std::array<QByteArray, GroupCount>& files)
{
    for (int group = 0; group < GroupCount; ++group) {
        // A file of exactly the limit passes; the first one over it stops the import before
        // anything is written.
        if (files[group].size() > MaxBibleFileSize)
            throw TUsageError(
                u"srvl import: %1이 %2 MB를 넘어 사로벨이 읽지 않으니 번역판의 파일을 그대로 둡니다 (over the %2 MB a data file may have; the slot's files are kept)."_s
                    .arg(SlotFileNames(prefix)[group])
                    .arg(MaxBibleFileSize / (1024 * 1024)));
    }
}

QString UnreadModuleMessage(const QString& module, const QStringList& errors)
{
    // One wording for two ways out: the refusal notice and the errors that ReadModule hands back.
    return u"srvl import: %1 모듈을 다 읽을 수 없어 번역판의 파일을 그대로 둡니다 (the module cannot be read whole; the slot's files are kept): %2"_s
        .arg(module, NamedList(errors));
}

std::optional<TModuleInfo> FindModule(const std::vector<TModuleInfo>& modules, const QString& name)
{
    for (const TModuleInfo& module : modules) {
        // Case is ignored, so engkjv2006eb finds engKJV2006eb; the first match in the list's order
        // wins.
        if (module.name.compare(name, Qt::CaseInsensitive) == 0)
            return module;
    }
    return std::nullopt;
}

int Import(const TImportArguments& arguments, TBibleModules& modules, QTextStream& out,
           QTextStream& err)
{
    // front() needs a name: ParseImportArguments guarantees one unless --help or --list is set,
    // and RunSrvlImport returns before this call for both.
    const QString& moduleName = arguments.names.front();
    const std::optional<TModuleInfo> module = FindModule(modules.BibleModules(), moduleName);
    if (!module)
        throw TUsageError(
            u"srvl import: 설치된 성경 모듈이 아닙니다 (no such Bible module): %1. srvl import --list"_s
                .arg(moduleName));
    bool warned = false;
    const int slot = ChosenSlot(arguments, *module, err, warned);
    const QString prefix = VersionTable()[slot].prefix;
    const QString folder = ImportFolder();
    const QStringList existing = ExistingSlotFiles(folder, prefix);
    // Tested before the module is read, so the user learns of it without waiting for the reading.
    if (!existing.isEmpty() && !arguments.force)
        throw TUsageError(
            u"srvl import: %1의 파일이 이미 있습니다. 바꾸려면 --force를 붙이세요 (the slot's files exist; --force replaces them): %2"_s
                .arg(SlotName(slot), QDir::toNativeSeparators(folder) + existing.join(u", "_s)));

    // What the user is told before the program ends, as main would tell it.
    modules.SetRefusalNotice([&](const QStringList& errors) {
        err << UnreadModuleMessage(module->name, errors) << u'\n';
        // The program may end right after the notice, so buffered text has to go out now.
        err.flush();
        return SrvlFailed;
    });
    const std::optional<TModuleText> text = modules.ReadModule(module->name);
    // The notice refers to locals of this function, so it is taken off before they go out of
    // scope.
    modules.SetRefusalNotice({});
    if (!text)
        throw TUsageError(
            u"srvl import: 모듈을 읽을 수 없습니다 (cannot read the module): %1"_s.arg(
                module->name));
    // Text that comes with errors is refused as a whole, not written in part.
    if (!text->errors.isEmpty())
        throw TUsageError(UnreadModuleMessage(module->name, text->errors));
    const TImportedBible bible = AssembleBible(*text);
    // RefuseMissingText passes over a testament without text, so a module with none at all has to
    // be caught here.
    if (bible.verses == 0)
        throw TUsageError(
            u"srvl import: %1에 66권의 본문이 없습니다 (no text of the 66 books)."_s.arg(
                module->name));
    RefuseMissingText(module->name, bible);
    const std::array<QByteArray, GroupCount> files = GroupFiles(bible);
    RefuseUnreadableFiles(prefix, files);
    const QString problem = WriteSlotFiles(folder, prefix, files);
    if (!problem.isEmpty())
        throw TUsageError(u"srvl import: "_s + problem);

    // WarnAboutText stands on the left of || so that it runs and prints even when ChosenSlot has
    // warned already.
    warned = WarnAboutText(bible, err) || warned;
    // Each arg call fills the lowest numbers left: %1 to %3, then %4, then %5 to %7. The folder is
    // joined to the file name with nothing between, so it has to end in a separator.
    out << u"%1 (%2) → %3: %4절 (verses), %5%6 … %7\n"_s
               .arg(module->name, module->description, SlotName(slot))
               .arg(bible.verses)
               .arg(QDir::toNativeSeparators(folder), SlotFileNames(prefix).front(),
                    SlotFileNames(prefix).back());
    return warned ? SrvlImportWarned : SrvlFound;
}

// The help names the folders where this system's programs keep SWORD modules, which
// srvl-import reads when no folder is named; on Linux SWORD itself knows them.
QString WithModulePlaces(const QString& help)
{
#ifdef Q_OS_WIN
    // replace does nothing when its text is not found, so both passages must stay the same as in
    // SrvlImportHelp, down to the line break and the spaces in the English one.
    return QString(help)
        .replace(u"(없으면 SWORD가 찾는 곳 모두)"_s,
                 u"(없으면 SWORD_PATH의 폴더,\n                    "
                 u"%ALLUSERSPROFILE%\\Application Data\\Sword, %APPDATA%\\Sword)"_s)
        .replace(u"instead of every\n                    place SWORD looks."_s,
                 u"instead of\n                    the folder SWORD_PATH names, "
                 u"%ALLUSERSPROFILE%\\Application Data\\Sword\n                    and "
                 u"%APPDATA%\\Sword."_s);
#else
    return help;
#endif
}

} // namespace

QString SrvlImportHelp()
{
    // WithSystemFolderNames works first, so the passages WithModulePlaces looks for have to come
    // through it unchanged.
    return WithModulePlaces(WithSystemFolderNames(
        uR"(사용법: srvl import [--modules 폴더] [--force] [--as-slot] 모듈 [번역판]
        srvl import [--modules 폴더] --list

설치된 SWORD 성경 모듈을 사로벨 번역판 자리의 성경 파일 일곱 개(UTF-8)로 바꿉니다.
절 번호는 KJV 절 체계로 옮기고, 각주, 스트롱 번호, 원어 분석, 소제목, 관주는 뺍니다.

  모듈              모듈 이름 (예: engKJV2006eb). 번역판을 쓰지 않으면 모듈의 번역판에 넣습니다.
  번역판            번역판 약칭이나 이름 (예: KJV, 영문KJV, 개역).
  --list            설치된 성경 모듈과 설명, 절 체계, 사용 허가, 맞는 번역판을 보입니다.
  --modules 폴더    mods.d/가 있는 SWORD 모듈 폴더만 봅니다 (없으면 SWORD가 찾는 곳 모두).
  --force           번역판의 파일이 이미 있으면 바꿉니다 (일곱 개 모두 아니면 하나도 안 바꿈).
  --as-slot         다른 번역판의 자리에 넣습니다. 인용문에는 그 자리의 약칭이 붙습니다.
  --help            이 도움말을 보입니다.

파일은 사로벨이 성경 파일을 찾는 곳에 씁니다: 빌드 폴더에서는 실행 파일 옆, 설치한
프로그램은 ~/.local/share/sarovel/ ($XDG_DATA_HOME/sarovel/).
종료 코드: 0 마침, 1 거절이나 실패 (아무것도 쓰지 않음), 2 마쳤으나 경고가 있음.

Usage: srvl import [--modules DIR] [--force] [--as-slot] MODULE [SLOT]
       srvl import [--modules DIR] --list

Turns an installed SWORD Bible module into the seven data files (UTF-8) of a 사로벨
translation slot. Verses are renumbered into the KJV versification; footnotes, Strong's
numbers, morphology, headings and cross-references are left out.

  MODULE            The module's name (for example engKJV2006eb). Without SLOT the module
                    goes into the slot of its own translation.
  SLOT              A translation's label or name (for example KJV, 영문KJV, 개역).
  --list            Lists the installed Bible modules with their description,
                    versification, licence and the slot they match.
  --modules DIR     Reads only the SWORD library in DIR (holding mods.d/), instead of every
                    place SWORD looks.
  --force           Replaces the slot's existing files (all seven or none).
  --as-slot         Imports into another translation's slot; citations then carry that
                    slot's label.
  --help            Shows this help.

The files go where 사로벨 looks for its data: beside the executable in a build folder,
~/.local/share/sarovel/ ($XDG_DATA_HOME/sarovel/) for an installed program.
Exit codes: 0 done, 1 refused or failed (nothing written), 2 done with warnings.
)"_s));
}

QString ModulesFolderArgument(const QStringList& arguments)
{
    // Parses the whole line, so a wrong argument throws TUsageError here already. The result is
    // empty when --modules is not given.
    return ParseImportArguments(arguments).modules;
}

int RunSrvlImport(const QStringList& arguments, TBibleModules& modules, QTextStream& out,
                  QTextStream& err)
{
    const TImportArguments parsed = ParseImportArguments(arguments);
    // Help wins over --list, and --list over an import; the table option matters only together
    // with --list.
    if (parsed.help) {
        out << SrvlImportHelp();
        return SrvlFound;
    }
    if (parsed.list) {
        if (parsed.table)
            ListModuleTable(modules.BibleModules(), out);
        else
            ListModules(modules.BibleModules(), out);
        return SrvlFound;
    }
    // The callback holds out by reference and stays set on modules after this function returns, so
    // out must outlive any later reading.
    if (parsed.progress)
        modules.SetReadProgress([&out](int done, int total) {
            out << ProgressLine(done, total) << u'\n';
            // Without the flush the lines could wait in the buffer and arrive together, too late
            // to show progress.
            out.flush();
        });
    return Import(parsed, modules, out, err);
}

int RunSrvlImportProgram(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.contains(u"--help"_s)) { // the help needs no SWORD
        out << SrvlImportHelp();
        return SrvlFound;
    }
    const QString program = ImportProgramPath();
    if (!QFileInfo(program).isExecutable())
        throw TUsageError(
            u"srvl import: 이 사로벨은 SWORD 없이 만들어져 가져오기가 없습니다 (built without SWORD: %1 is missing)."_s
                .arg(QDir::toNativeSeparators(program)));
    QProcess process;
    process.start(program, arguments);
    // -1 waits without a time limit. QProcess holds the output meanwhile, so out and err get
    // nothing until the wait is over, and then all of standard output before standard error.
    process.waitForFinished(-1);
    out << QString::fromUtf8(process.readAllStandardOutput());
    err << QString::fromUtf8(process.readAllStandardError());
    // After a crash the exit code means nothing, so failure is reported instead.
    if (process.exitStatus() != QProcess::NormalExit)
        return SrvlFailed;
    // Passed on as it is, so that a 2 for warnings reaches the caller.
    return process.exitCode();
}
