#pragma once

// srvl's standard output: UTF-8 with line feeds on every system, written as it stands (a
// Windows console gets the same text as UTF-16), and what srvl asks of the terminal that shows
// it. Each system fills in its part in consoleoutput_posix.cpp or consoleoutput_win.cpp.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

// For the life of srvl's main, made before anything is written: a Windows console on standard
// output is asked to take the colours of a search as a terminal does, and gets its mode back
// at the end (also when Ctrl+C ends srvl); its code pages are never touched, since srvl writes
// it UTF-16. The C library is kept from adding carriage returns to a file or a pipe. Other
// systems write bytes as they are already.
class TConsoleOutputSetup final
{
    Q_DISABLE_COPY_MOVE(TConsoleOutputSetup)

public:
    TConsoleOutputSetup();
    ~TConsoleOutputSetup();
};

bool StdoutIsTerminal();
bool StderrIsTerminal();
// Whether the terminal on standard output shows srvl's escape sequences as colours: every
// POSIX terminal does; a Windows console only where they could be switched on.
bool StdoutTakesColours();

// The columns of the terminal that standard output shows; none when it is not a terminal.
std::optional<int> StdoutTerminalColumns();

// Writes the UTF-8 pieces in order after what out holds: straight to the file descriptor, all in
// one system call where it can, when out writes to standard output; through out otherwise.
void WriteUtf8Pieces(QTextStream& out, const std::vector<QByteArrayView>& pieces);

// The text with its control characters written as less shows them: the C0 controls but the tab
// and the line feed in caret form ("^[" for ESC), DEL as "^?", the C1 controls as "<U+009B>".
// A terminal then shows an escape sequence in a verse or an argument instead of obeying it.
QString VisibleControls(QStringView text);

// A terminal behind a file descriptor: what is written to it arrives with its control
// characters made visible, except what WriteAsIs sends.
class TTerminalOutput final : public QIODevice
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TTerminalOutput)

public:
    explicit TTerminalOutput(int fd);
    // srvl's own escape sequences (a search's colours), around text already made visible.
    void WriteAsIs(QStringView text);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int FFd;
};

// A text stream on standard output or standard error as srvl writes it: through a
// TTerminalOutput when it is a terminal, otherwise the bytes as they are.
class TConsoleStream final
{
    Q_DISABLE_COPY_MOVE(TConsoleStream)

public:
    explicit TConsoleStream(FILE* file);
    QTextStream& Stream() { return FStream; }

private:
    std::unique_ptr<TTerminalOutput> FTerminal;
    QTextStream FStream;
};

// Whether out writes to a terminal, whose text srvl makes visible.
bool WritesToTerminal(const QTextStream& out);
// text after what out holds, with no control character made visible: escape sequences of
// srvl's own around text that VisibleControls has shown already.
void WriteAsIs(QTextStream& out, const QString& text);
