#include "import/sword/swordsystem.h"

#include "import/deadlinewatch.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <io.h>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace
{

// Where Windows programs keep SWORD modules: the folder SWORD_PATH names, the one of all users
// and the user's own (%ALLUSERSPROFILE%\Application Data\Sword, %APPDATA%\Sword).
QStringList WindowsModuleFolders()
{
    const std::pair<const char*, QString> places[] = {
        {"SWORD_PATH", QString()},
        {"ALLUSERSPROFILE", u"Application Data/Sword"_s},
        {"APPDATA", u"Sword"_s},
    };
    QStringList folders;
    for (const auto& [variable, below] : places) {
        const QString root = qEnvironmentVariable(variable);
        if (root.isEmpty())
            continue;
        const QString folder = QDir::cleanPath(QDir(root).filePath(below));
        if (QDir(folder).exists(u"mods.d"_s) && !folders.contains(folder, Qt::CaseInsensitive))
            folders << folder;
    }
    return folders;
}

} // namespace

QStringList SwordLibraryFolders(const QString& chosen)
{
    return chosen.isEmpty() ? WindowsModuleFolders() : QStringList{chosen};
}

// libsword takes UTF-8 paths on Windows and opens them as wide-character ones.
QByteArray SwordPath(const QString& path)
{
    return path.toUtf8();
}

namespace
{

// The process's committed memory held under RenderMemory while it renders, as a child's address
// space is on Linux: an allocation past it fails (std::bad_alloc, the refusal of the module).
// The process joins a job of its own for that, where the system lets it.
class TMemoryBound final
{
public:
    TMemoryBound() : FJob(CreateJobObjectW(nullptr, nullptr))
    {
        if (FJob && Limit(RenderMemory))
            AssignProcessToJobObject(FJob, GetCurrentProcess());
    }
    ~TMemoryBound()
    {
        if (FJob) {
            Limit(0); // the process stays in the job, without its limit
            CloseHandle(FJob);
        }
    }
    Q_DISABLE_COPY_MOVE(TMemoryBound)

private:
    // A limit of 0 bytes is none.
    bool Limit(qint64 bytes)
    {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        if (bytes > 0) {
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
            limits.ProcessMemoryLimit = SIZE_T(bytes);
        }
        return SetInformationJobObject(FJob, JobObjectExtendedLimitInformation, &limits,
                                       sizeof limits);
    }

    HANDLE FJob;
};

// A failure inside libsword ends the program as a refusal or an exit code, never in an error
// box that the import window could not close.
void KeepErrorBoxesAway()
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    _set_error_mode(_OUT_TO_STDERR); // what abort() says, also in a program without a console
}

// A render stuck inside one libsword call past its time: the user is told on the standard
// error the render had taken for libsword's reports, and the program ends at once. Nothing of
// the module is written before its render has returned, so the slot keeps its files.
[[noreturn]] void EndStuckRender(int standardError, const TRefusalNotice& stuck)
{
    if (standardError >= 0)
        _dup2(standardError, _fileno(stderr));
    const int exitCode = stuck ? stuck({OutOfTimeReason()}) : 1;
    TerminateProcess(GetCurrentProcess(), UINT(exitCode));
    std::_Exit(exitCode); // not reached
}

} // namespace

// Windows has no fork: the books render in one run in this process, under a bound of its
// memory; the run stops itself at the render's time between verses, and a watch ends the
// program when it is stuck inside libsword then.
void RenderBooks(const QString& folder, const QString& name, const TBookSizes& books,
                 const TReadProgress& progress, const TRefusalNotice& stuck, TModuleText& text)
{
    if (books.empty())
        return;
    const QTemporaryDir reports;
    if (!reports.isValid()) {
        text.errors << HandOverReason();
        return;
    }
    KeepErrorBoxesAway();
    TSharedTally tally;
    for (const TBookSize& book : books)
        tally.verses += book.verses;
    tally.deadline = std::chrono::steady_clock::now() + RenderTime;
    const int standardError = _dup(_fileno(stderr));
    TRun run;
    {
        const TMemoryBound memory;
        // A moment past the deadline, so that a run between verses stops itself.
        const TDeadlineWatch watch(tally.deadline + std::chrono::seconds(1),
                                   [&] { EndStuckRender(standardError, stuck); });
        run = RenderRun(tally, folder, name, {books.front().book, books.back().book + 1},
                        reports.filePath(u"reports"_s), progress);
    }
    if (standardError >= 0)
        _close(standardError);
    text.errors += run.errors;
    if (text.errors.isEmpty())
        text.verses = std::move(run.verses);
}
