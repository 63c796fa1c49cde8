#include "import/sword/swordsystem.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <new>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QStringList SwordLibraryFolders(const QString& chosen)
{
    return chosen.isEmpty() ? QStringList() : QStringList{chosen};
}

QByteArray SwordPath(const QString& path)
{
    return QFile::encodeName(path);
}

namespace
{

constexpr rlim_t RenderProcessorSeconds = 60;

// The books cut into runs of about equal numbers of verses: [first, last) in the module's
// numbering.
std::vector<std::pair<int, int>> BalancedRuns(const TBookSizes& books, int runs)
{
    int total = 0;
    for (const TBookSize& book : books)
        total += book.verses;
    std::vector<std::pair<int, int>> cut;
    int done = 0;
    for (const TBookSize& book : books) {
        if (cut.empty() || done >= total * int(cut.size()) / runs)
            cut.push_back({book.book, book.book + 1});
        cut.back().second = book.book + 1;
        done += book.verses;
    }
    return cut;
}

bool WriteRun(const QString& path, const TRun& run)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream << run.errors << qint64(run.verses.size());
    for (const TModuleVerse& verse : run.verses)
        stream << verse.book << verse.chapter << verse.verse << verse.text << verse.place
               << verse.linked;
    return stream.status() == QDataStream::Ok && file.flush();
}

// Appends the run's verses to text, and its errors.
bool ReadRun(const QString& path, TModuleText& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    QStringList errors;
    qint64 count = 0;
    stream >> errors >> count;
    text.errors += errors;
    for (qint64 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        TModuleVerse verse;
        stream >> verse.book >> verse.chapter >> verse.verse >> verse.text >> verse.place >>
            verse.linked;
        text.verses.push_back(std::move(verse));
    }
    return stream.status() == QDataStream::Ok;
}

// Sanitizers reserve terabytes of address space for their shadow memory; a limit on it would
// fail their every allocation.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) // GCC's
#define SAROVEL_SHADOW_MEMORY
#elif defined(__has_feature) // clang's
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define SAROVEL_SHADOW_MEMORY
#endif
#endif
#ifdef SAROVEL_SHADOW_MEMORY
constexpr bool LimitAddressSpace = false;
#else
constexpr bool LimitAddressSpace = true;
#endif

// Puts the calling child under the render's bounds, and ends it with its parent.
void BoundChild(pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) // the parent ended before the line above
        _exit(1);
    if (LimitAddressSpace) {
        const rlimit memory{rlim_t(RenderMemory), rlim_t(RenderMemory)};
        setrlimit(RLIMIT_AS, &memory);
    }
    // SIGXCPU at the soft limit; the hard one kills a child that ignores it.
    const rlimit processor{RenderProcessorSeconds, RenderProcessorSeconds + 1};
    setrlimit(RLIMIT_CPU, &processor);
}

// Renders one run in the calling child, under its bounds, and hands it over in the file at
// path.
[[noreturn]] void RenderChild(pid_t parent, TSharedTally& tally, const QString& folder,
                              const QString& name, std::pair<int, int> books, const QString& path)
{
    BoundChild(parent);
    const TRun run = RenderRun(tally, folder, name, books, path + u".err"_s);
    _exit(WriteRun(path, run) ? 0 : 1);
}

// Why the child that ended with status failed, in words for the user; empty when it did not.
QString ChildFailure(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? QString() : HandOverReason();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
        return OutOfTimeReason();
    return u"읽던 프로세스가 신호 %1로 끝났습니다 (the reading process ended by signal %1)"_s.arg(
        WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Waits for the children until the render's time is up and kills those still running then,
// telling progress how many verses they have read whenever that grows. Returns why any
// failed, in words for the user.
QStringList AwaitChildren(std::vector<pid_t> running, const TSharedTally& tally,
                          const TReadProgress& progress)
{
    int told = -1;
    const auto deadline = std::chrono::steady_clock::now() + RenderTime;
    QStringList failures;
    const auto fail = [&](const QString& failure) {
        if (!failure.isEmpty() && !failures.contains(failure))
            failures << failure;
    };
    while (!running.empty()) {
        std::erase_if(running, [&](pid_t child) {
            int status = 0;
            const pid_t ended = waitpid(child, &status, WNOHANG);
            if (ended == child)
                fail(ChildFailure(status));
            return ended != 0;
        });
        if (const int read = tally.read; read > told) {
            progress(read, tally.verses);
            told = read;
        }
        if (running.empty())
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            for (const pid_t child : running) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
            }
            fail(OutOfTimeReason());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return failures;
}

// The tally in memory that the children forked after it share.
class TSharedMemory final
{
public:
    TSharedMemory()
        : FMemory(mmap(nullptr, sizeof(TSharedTally), PROT_READ | PROT_WRITE,
                       MAP_SHARED | MAP_ANONYMOUS, -1, 0))
    {
        if (FMemory != MAP_FAILED)
            new (FMemory) TSharedTally;
    }
    ~TSharedMemory()
    {
        if (FMemory != MAP_FAILED)
            munmap(FMemory, sizeof(TSharedTally));
    }
    Q_DISABLE_COPY_MOVE(TSharedMemory)

    TSharedTally* Tally() const
    {
        return FMemory == MAP_FAILED ? nullptr : static_cast<TSharedTally*>(FMemory);
    }

private:
    void* FMemory;
};

} // namespace

// Rendering is most of the work, so runs of books render side by side. libsword keeps
// process-wide state that threads would share unguarded (its list of open files, its locale
// caches), so each run renders in a child process of its own, under bounds of memory and time,
// and hands its verses back in a file; the runs are joined in book order into text, or their
// errors are. A child stuck past its time is killed, so the render always returns.
void RenderBooks(const QString& folder, const QString& name, const TBookSizes& books,
                 const TReadProgress& progress, const TRefusalNotice&, TModuleText& text)
{
    const QString cannotRender =
        u"본문을 읽을 프로세스를 만들지 못했습니다 (no process to read the text)"_s;
    const QTemporaryDir handOver;
    const TSharedMemory shared;
    TSharedTally* tally = shared.Tally();
    if (!handOver.isValid() || !tally) {
        text.errors << cannotRender;
        return;
    }
    for (const TBookSize& book : books)
        tally->verses += book.verses;
    tally->deadline = std::chrono::steady_clock::now() + RenderTime;
    const int processes = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const std::vector<std::pair<int, int>> runs = BalancedRuns(books, processes);
    const pid_t parent = getpid();
    std::vector<pid_t> children;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const pid_t child = fork();
        if (child == 0)
            RenderChild(parent, *tally, folder, name, runs[i],
                        handOver.filePath(QString::number(i)));
        if (child < 0) {
            text.errors << cannotRender;
            break;
        }
        children.push_back(child);
    }
    text.errors += AwaitChildren(std::move(children), *tally, progress);
    for (std::size_t i = 0; text.errors.isEmpty() && i < runs.size(); ++i) {
        if (!ReadRun(handOver.filePath(QString::number(i)), text))
            text.errors << HandOverReason();
    }
    if (!text.errors.isEmpty())
        text.verses.clear();
}
