#include "support/srvlprocess.h"

#include "app/startup.h"
#include "support/testdata.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <array>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

bool PlaceSrvl(const TDataFolder& folder)
{
    return QFile::copy(BinDir() + ProgramFile(u"srvl"_s), folder.Path() + ProgramFile(u"srvl"_s));
}

namespace
{

// Longer than srvl ever takes on a loaded machine under wine (under a second), shorter than the
// test program's own time limit, so that a srvl that hangs fails its own case.
constexpr int SrvlTimeLimit = 120000;
// Wine creates a process with a fork of the test and an exec; on a loaded machine that can
// fail before srvl runs at all, which says nothing about srvl.
constexpr int StartAttempts = 3;

// The exit codes of a Windows process whose start-up failed before any of its own code ran:
// its image or a DLL could not be mapped or set up (no memory, the address range taken, a DLL
// missing or failing its start). srvl's own faults end with other codes (an access violation,
// a stack overrun) and fail at once; a start-up fault that repeats fails on the last attempt.
bool FailedInStartUp(const QProcess& process)
{
    constexpr std::array<quint32, 6> StartUpStatuses{
        0xC0000017, // STATUS_NO_MEMORY
        0xC0000018, // STATUS_CONFLICTING_ADDRESSES
        0xC000007B, // STATUS_INVALID_IMAGE_FORMAT
        0xC0000135, // STATUS_DLL_NOT_FOUND
        0xC0000139, // STATUS_ENTRYPOINT_NOT_FOUND
        0xC0000142, // STATUS_DLL_INIT_FAILED
    };
    if (process.error() == QProcess::FailedToStart)
        return true;
    return process.exitStatus() == QProcess::CrashExit &&
           std::ranges::find(StartUpStatuses, quint32(process.exitCode())) != StartUpStatuses.end();
}

// Why srvl gave no exit code, for the test's failure message.
QString NoExitCode(const QProcess& process, bool finished)
{
    if (process.error() == QProcess::FailedToStart)
        return u"srvl did not start: "_s + process.errorString();
    if (!finished)
        return u"srvl did not end within %1 s"_s.arg(SrvlTimeLimit / 1000);
    return u"srvl crashed with exit code 0x%1"_s.arg(unsigned(process.exitCode()), 0, 16);
}

} // namespace

TSrvlRun RunSrvlIn(const TDataFolder& folder, const QStringList& arguments)
{
    QProcess process;
    // Another working directory shows that srvl looks beside itself, not where it is started.
    process.setWorkingDirectory(QDir::rootPath());
    bool finished = false;
    for (int attempt = 1; attempt <= StartAttempts; ++attempt) {
        process.start(folder.Path() + ProgramFile(u"srvl"_s), arguments);
        finished = process.waitForStarted(SrvlTimeLimit) && process.waitForFinished(SrvlTimeLimit);
        if (!FailedInStartUp(process) || attempt == StartAttempts)
            break;
        // In the test's log, so that a start-up that fails now and then shows its code.
        qWarning("srvl's start-up failed (%s), started again",
                 qPrintable(NoExitCode(process, finished)));
    }
    TSrvlRun run;
    if (!finished || process.exitStatus() != QProcess::NormalExit) {
        run.err = NoExitCode(process, finished);
        return run;
    }
    run.exitCode = process.exitCode();
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(u'\n'))
        out.chop(1);
    run.out = out.isEmpty() ? QStringList() : out.split(u'\n');
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

#ifdef Q_OS_WIN

std::optional<QString> RunSrvlOnTerminal(const TDataFolder&, const QStringList&)
{
    return std::nullopt;
}

#else

namespace
{

// What the terminal holds so far; the writer would wait once its buffer is full.
void DrainTerminal(int master, QByteArray& received)
{
    char buffer[4096];
    qint64 got = 0;
    while ((got = read(master, buffer, sizeof buffer)) > 0)
        received.append(buffer, got);
}

} // namespace

std::optional<QString> RunSrvlOnTerminal(const TDataFolder& folder, const QStringList& arguments)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        if (master >= 0)
            close(master);
        return std::nullopt;
    }
    const QString terminal = QFile::decodeName(ptsname(master));
    QProcess process;
    process.setWorkingDirectory(QDir::rootPath());
    process.setStandardOutputFile(terminal);
    process.setStandardErrorFile(terminal);
    process.start(folder.Path() + ProgramFile(u"srvl"_s), arguments);
    QByteArray received;
    QDeadlineTimer deadline(30000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        process.waitForFinished(10);
        DrainTerminal(master, received);
    }
    DrainTerminal(master, received);
    close(master);
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return QString::fromUtf8(received).replace(u"\r\n"_s, u"\n"_s);
}

#endif

void TSrvlTestCase::initTestCase()
{
    QVERIFY(FFolder.IsValid());
    QVERIFY(FFolder.AddAllBundled());
    QVERIFY(PlaceSrvl(FFolder));
}

void TSrvlTestCase::init()
{
    FFolder.Remove(u"srvl.opt"_s);
    SetExeDirForTests(FFolder.Path());
}
