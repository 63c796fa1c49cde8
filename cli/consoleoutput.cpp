#include "cli/consoleoutput.h"

#include "cli/consolewrite.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

#include <unistd.h>

namespace
{

bool WritesStandardOutput(const QTextStream& out)
{
    const auto* file = qobject_cast<const QFile*>(out.device());
    return file && file->handle() == fileno(stdout);
}

// Stops when the system refuses a write; a write cut short goes on with the rest.
void WriteAll(int fd, std::vector<QByteArrayView> pieces)
{
    PrepareToWrite(fd, pieces);
    size_t next = 0;
    while (next < pieces.size()) {
        const qint64 written = WriteSomePieces(fd, pieces, next);
        if (written < 0)
            return;
        qsizetype left = qsizetype(written);
        while (next < pieces.size() && left >= pieces[next].size())
            left -= pieces[next++].size();
        if (next < pieces.size())
            pieces[next] = pieces[next].sliced(left);
    }
}

} // namespace

bool StdoutIsTerminal()
{
    return isatty(STDOUT_FILENO);
}

void WriteUtf8Pieces(QTextStream& out, const std::vector<QByteArrayView>& pieces)
{
    if (WritesStandardOutput(out)) {
        out.flush();
        std::fflush(stdout);
        WriteAll(fileno(stdout), pieces);
        return;
    }
    for (const QByteArrayView piece : pieces)
        out << QString::fromUtf8(piece);
}
