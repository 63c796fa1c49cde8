// srvl's output on the systems with a POSIX terminal, which take bytes as they are.

#include "cli/consoleoutput.h"
#include "cli/consolewrite.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

TConsoleOutputSetup::TConsoleOutputSetup() = default;
TConsoleOutputSetup::~TConsoleOutputSetup() = default;

bool StdoutTakesColours()
{
    return true;
}

bool IsTerminal(int fd)
{
    return isatty(fd);
}

bool WriteConsoleText(int, QStringView)
{
    return false;
}

std::optional<int> StdoutTerminalColumns()
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return std::nullopt;
    return size.ws_col;
}

// A pipe takes 64 KiB at a time, so a long output would put the writer to sleep and wake the
// reader for each 64 KiB. Where the system lets a pipe grow, it is made large enough for the
// whole output, up to 1 MiB, and never smaller than it is.
void PrepareToWrite([[maybe_unused]] int fd,
                    [[maybe_unused]] const std::vector<QByteArrayView>& pieces)
{
#ifdef F_SETPIPE_SZ
    constexpr qsizetype Largest = 1 << 20;
    qsizetype bytes = 0;
    for (const QByteArrayView piece : pieces)
        bytes += piece.size();
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    const int size = fcntl(fd, F_GETPIPE_SZ);
    if (size > 0 && size < std::min(bytes, Largest))
        fcntl(fd, F_SETPIPE_SZ, int(std::min(bytes, Largest))); // a refusal keeps the pipe
#endif
}

qint64 WriteSomePieces(int fd, const std::vector<QByteArrayView>& pieces, size_t first)
{
    std::vector<iovec> vectors;
    for (size_t i = first; i < pieces.size() && vectors.size() < IOV_MAX; ++i)
        vectors.push_back({const_cast<char*>(pieces[i].data()), size_t(pieces[i].size())});
    return writev(fd, vectors.data(), int(vectors.size()));
}
