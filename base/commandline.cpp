/*
 * Sorts a subcommand's arguments into operands and calls on its option table, and writes long
 * UTF-8 output straight to the standard output descriptor. ParseSrvlArguments finds a row with
 * Matches and passes the result of ValueOf to the row's take at once, so earlier options have
 * already taken effect when a later argument throws TUsageError. The argument index travels by
 * reference, which is how the loop skips a value taken from the next argument. WriteUtf8Pieces
 * empties the buffers before WriteAll bypasses them, which keeps the output in order.
 */
#include "base/commandline.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include "base/windowsapi.h"
#else
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace
{

constexpr qsizetype MaxQuotedLength = 60;

bool WritesStandardOutput(const QTextStream& out)
{
    // A stream on a string has no device; the cast then gives null and the stream counts as not
    // standard output.
    const auto* file = qobject_cast<const QFile*>(out.device());
    return file && file->handle() == fileno(stdout);
}

#ifdef F_SETPIPE_SZ
// A pipe takes 64 KiB at a time, so a long output would put the writer to sleep and wake the
// reader for each 64 KiB. Where the system lets a pipe grow, it is made large enough for the
// whole output, up to 1 MiB, and never smaller than it is.
void GrowPipeFor(int fd, const std::vector<QByteArrayView>& pieces)
{
    constexpr qsizetype Largest = 1 << 20;
    qsizetype bytes = 0;
    for (const QByteArrayView piece : pieces)
        bytes += piece.size();
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    // For 300000 bytes and a pipe of 65536 the request is 300000; for 5 MiB it stops at 1048576.
    const int size = fcntl(fd, F_GETPIPE_SZ);
    if (size > 0 && size < std::min(bytes, Largest))
        fcntl(fd, F_SETPIPE_SZ, int(std::min(bytes, Largest))); // a refusal keeps the pipe
}
#endif

// Stops when the system refuses a write; a write cut short goes on with the rest.
void WriteAll(int fd, std::vector<QByteArrayView> pieces)
{
#ifdef F_SETPIPE_SZ
    GrowPipeFor(fd, pieces);
#endif
    size_t next = 0;
    while (next < pieces.size()) {
#ifdef Q_OS_WIN
        const QByteArrayView piece = pieces[next];
        const int written =
            _write(fd, piece.data(), unsigned(std::min<qsizetype>(piece.size(), 1 << 30)));
#else
        // writev accepts at most IOV_MAX buffers a call, so a longer list goes out over several
        // rounds of the outer loop.
        std::vector<iovec> vectors;
        for (size_t i = next; i < pieces.size() && vectors.size() < IOV_MAX; ++i)
            vectors.push_back({const_cast<char*>(pieces[i].data()), size_t(pieces[i].size())});
        const ssize_t written = writev(fd, vectors.data(), int(vectors.size()));
#endif
        if (written < 0)
            return;
        qsizetype left = qsizetype(written);
        // Passes over the pieces written whole, empty ones included. With pieces of 5, 0 and 8
        // bytes and 7 written, next stops at the third, which keeps its last 6 bytes.
        while (next < pieces.size() && left >= pieces[next].size())
            left -= pieces[next++].size();
        if (next < pieces.size())
            pieces[next] = pieces[next].sliced(left);
    }
}

} // namespace

QString QuotedArgument(const QString& argument)
{
    if (argument.size() <= MaxQuotedLength)
        return argument;
    // Cutting between the halves of a surrogate pair would leave an invalid character, so the cut
    // then moves back to 59.
    qsizetype kept = MaxQuotedLength;
    if (argument.at(kept - 1).isHighSurrogate())
        --kept;
    return u"%1… (%2자 / %2 characters)"_s.arg(argument.first(kept)).arg(argument.size());
}

QString OptionValue(const QStringList& arguments, qsizetype& i, const QString& option)
{
    const QString& argument = arguments.at(i);
    // The caller has matched the name, so anything longer continues with "=". "--versions="
    // therefore gives an empty value, not an error.
    if (argument.size() > option.size())
        return argument.mid(option.size() + 1);
    if (i + 1 >= arguments.size())
        throw TUsageError(u"srvl: %1 뒤에 값이 없습니다 (%1 needs a value)."_s.arg(option));
    // The next argument is the value whatever it looks like, even when it starts with "--".
    return arguments.at(++i);
}

bool IsOption(const QString& argument, const QString& option)
{
    return argument == option || argument.startsWith(option + u'=');
}

namespace
{

bool Matches(const TSrvlOption& option, const QString& argument)
{
    // A switch must match exactly: "--or=1" fits no row and is reported as unknown.
    return option.value == TOptionValue::None ? argument == option.name
                                              : IsOption(argument, option.name);
}

std::optional<QString> ValueOf(const TSrvlOption& option, const QStringList& arguments,
                               qsizetype& i)
{
    const QString& argument = arguments.at(i);
    switch (option.value) {
    case TOptionValue::None:
        return std::nullopt;
    case TOptionValue::Required:
        return OptionValue(arguments, i, option.name);
    case TOptionValue::Optional:
        break;
    }
    // Without "=" the next argument is left alone and is parsed in its own right.
    if (argument.size() == option.name.size())
        return std::nullopt;
    return argument.mid(option.name.size() + 1);
}

} // namespace

TSrvlArguments ParseSrvlArguments(const QStringList& arguments,
                                  const std::vector<TSrvlOption>& options)
{
    TSrvlArguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded || !argument.startsWith(u"--")) {
            parsed.operands << argument;
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        // Parsing goes on after "--help", so an unknown option behind it still throws.
        if (argument == u"--help") {
            parsed.help = true;
            continue;
        }
        const auto option = std::find_if(options.begin(), options.end(), [&](const TSrvlOption& o) {
            return Matches(o, argument);
        });
        if (option == options.end())
            throw TUsageError(
                u"srvl: 모르는 옵션입니다 (unknown option): %1"_s.arg(QuotedArgument(argument)));
        option->take(ValueOf(*option, arguments, i));
    }
    return parsed;
}

std::optional<int> StdoutTerminalColumns()
{
#ifdef Q_OS_WIN
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &console))
        return std::nullopt;
    // Both edges belong to the window: 0 to 79 is 80 columns.
    return console.srWindow.Right - console.srWindow.Left + 1;
#else
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return std::nullopt;
    return size.ws_col;
#endif
}

void WriteUtf8Pieces(QTextStream& out, const std::vector<QByteArrayView>& pieces)
{
    if (WritesStandardOutput(out)) {
        // Earlier text may wait in the stream or in stdio; both must be written out before the
        // descriptor is used directly.
        out.flush();
        std::fflush(stdout);
        WriteAll(fileno(stdout), pieces);
        return;
    }
    for (const QByteArrayView piece : pieces)
        out << QString::fromUtf8(piece);
}
