/*
 * Carries srvl's text to a terminal, a file or a pipe. On a terminal, TConsoleStream's text passes
 * through TTerminalOutput, whose writeData makes control characters visible; WriteAsIs goes round
 * that step for text already prepared. Elsewhere the stream writes to the C file, and
 * WriteUtf8Pieces can hand its pieces directly to the descriptor. Whatever goes round a stream's
 * buffer has to flush it first, or the output changes order.
 */
#include "cli/consoleoutput.h"

#include "cli/consolewrite.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

bool WritesStandardOutput(const QTextStream& out)
{
    // A terminal's device is a TTerminalOutput, not a QFile, so the cast fails and its text keeps
    // going through the stream.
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
        // With pieces of 5 and 10 bytes and 8 written, the first is passed over and the second
        // continues from its byte 3; empty pieces are passed over too.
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
    return IsTerminal(STDOUT_FILENO);
}

bool StderrIsTerminal()
{
    return IsTerminal(STDERR_FILENO);
}

namespace
{

bool IsC0OrDel(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n') || c == 0x7F;
}

bool IsC1(char16_t c)
{
    return c >= 0x80 && c <= 0x9F;
}

} // namespace

QString VisibleControls(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (IsC0OrDel(unit)) {
            shown += u'^';
            // Flipping bit 0x40 gives the caret character: ESC 0x1B becomes "[" (0x5B) and DEL
            // 0x7F becomes "?" (0x3F).
            shown += QChar(char16_t(unit ^ 0x40));
        } else if (IsC1(unit)) {
            shown += u"<U+%1>"_s.arg(QString::number(unit, 16).toUpper(), 4, u'0');
        } else {
            shown += c;
        }
    }
    return shown;
}

TTerminalOutput::TTerminalOutput(int fd) : FFd(fd)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void TTerminalOutput::WriteAsIs(QStringView text)
{
    if (!WriteConsoleText(FFd, text))
        WriteAll(FFd, {text.toUtf8()});
}

qint64 TTerminalOutput::readData(char*, qint64)
{
    return -1;
}

// The stream hands over whole characters: it encodes all the text it holds at once.
qint64 TTerminalOutput::writeData(const char* data, qint64 size)
{
    WriteAsIs(VisibleControls(QString::fromUtf8(data, size)));
    return size;
}

TConsoleStream::TConsoleStream(FILE* file) : FStream(file)
{
    if (!IsTerminal(fileno(file)))
        return;
    // FTerminal is declared before FStream, so it is destroyed after it and the stream's last
    // flush still finds its device.
    FTerminal = std::make_unique<TTerminalOutput>(fileno(file));
    FStream.setDevice(FTerminal.get());
}

bool WritesToTerminal(const QTextStream& out)
{
    return qobject_cast<const TTerminalOutput*>(out.device()) != nullptr;
}

void WriteAsIs(QTextStream& out, const QString& text)
{
    auto* terminal = qobject_cast<TTerminalOutput*>(out.device());
    if (!terminal) {
        out << text;
        return;
    }
    out.flush();
    terminal->WriteAsIs(text);
}

void WriteUtf8Pieces(QTextStream& out, const std::vector<QByteArrayView>& pieces)
{
    if (WritesStandardOutput(out)) {
        out.flush();
        // The stream may have left text in the C library's buffer, which must go out before the
        // direct write.
        std::fflush(stdout);
        WriteAll(fileno(stdout), pieces);
        return;
    }
    for (const QByteArrayView piece : pieces)
        out << QString::fromUtf8(piece);
}
