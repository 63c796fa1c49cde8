/*
 * Checks which kind OpenRegularFile reports for what stands at a path, and that the QFile ends up
 * open for a regular file and closed otherwise. Each data row sets up one case in a fresh
 * temporary folder. The opening runs in a second thread, so that the test's own thread can time it
 * and release it when it blocks. Its result is fetched before it is judged, because a failing
 * check leaves the function at once.
 */
#include "base/regularfile.h"

#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace
{

enum class TAt { Regular, Missing, Folder, Fifo, Device };

// A file opened in text mode would give the CR LF back as LF, so an equal comparison also shows
// that the bytes were not translated.
const QByteArray Contents = "01창 1:1 태초에\r\n";

// A device every system has, whose reading never ends or gives nothing.
QString DevicePath()
{
#ifdef Q_OS_WIN
    return u"\\\\.\\NUL"_s;
#else
    return u"/dev/zero"_s;
#endif
}

// Opens the FIFO's other side for a moment, which lets an opening that waits on it go on.
void ReleaseFifo(const QString& path)
{
#ifndef Q_OS_WIN
    // Either side may be the blocked one, so both are tried. O_NONBLOCK keeps this helper from
    // blocking in turn: opening for reading succeeds at once, and opening for writing fails when
    // nobody reads.
    for (const int access : {O_RDONLY, O_WRONLY}) {
        const int fd = ::open(QFile::encodeName(path).constData(), access | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

} // namespace

Q_DECLARE_METATYPE(TAt)
Q_DECLARE_METATYPE(TFileKind)

class tst_regularfile : public QObject
{
    Q_OBJECT

private slots:
    void openRegularFile_data()
    {
        QTest::addColumn<TAt>("at");
        QTest::addColumn<bool>("appending");
        QTest::addColumn<TFileKind>("kind");
        QTest::newRow("regular file, reading") << TAt::Regular << false << TFileKind::Regular;
        QTest::newRow("regular file, appending") << TAt::Regular << true << TFileKind::Regular;
        // This is the place whose answer depends on the mode: reading reports Missing, while
        // appending creates the file and so reports Regular.
        QTest::newRow("missing, reading") << TAt::Missing << false << TFileKind::Missing;
        QTest::newRow("missing, appending creates it")
            << TAt::Missing << true << TFileKind::Regular;
        QTest::newRow("folder, reading") << TAt::Folder << false << TFileKind::Folder;
        QTest::newRow("folder, appending") << TAt::Folder << true << TFileKind::Folder;
        QTest::newRow("FIFO without a writer, reading") << TAt::Fifo << false << TFileKind::Special;
        QTest::newRow("FIFO without a reader, appending")
            << TAt::Fifo << true << TFileKind::Special;
        QTest::newRow("device, reading") << TAt::Device << false << TFileKind::Special;
    }
    // What stands at the path is told within 100 ms, a FIFO too; the file is open only when it
    // is a regular one. An opening that blocks is released after a second, so the test fails
    // rather than hangs.
    void openRegularFile()
    {
        QFETCH(TAt, at);
        QFETCH(bool, appending);
        QFETCH(TFileKind, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(u"srvl.opt"_s);
#ifdef Q_OS_WIN
        HANDLE pipe = INVALID_HANDLE_VALUE;
        // Takes the handle by reference because it is set later, in the switch; a check that
        // returns early still closes it.
        const auto closePipe = qScopeGuard([&pipe] {
            if (pipe != INVALID_HANDLE_VALUE)
                CloseHandle(pipe);
        });
#endif
        switch (at) {
        case TAt::Regular:
            QVERIFY(WriteFileBytes(path, Contents));
            break;
        case TAt::Missing:
            break;
        case TAt::Folder:
            QVERIFY(QDir().mkdir(path));
            break;
        case TAt::Fifo:
#ifdef Q_OS_WIN
            // Windows keeps its pipes in a namespace of their own, where a server waits.
            path = u"\\\\.\\pipe\\sarovel-test-%1"_s.arg(GetCurrentProcessId());
            // The process id in the name keeps two runs apart. The handle stays open through the
            // test, since the pipe's name goes away with its last handle.
            pipe =
                CreateNamedPipeW(reinterpret_cast<const wchar_t*>(path.utf16()), PIPE_ACCESS_DUPLEX,
                                 PIPE_TYPE_BYTE | PIPE_WAIT, 2, 4096, 4096, 0, nullptr);
            QVERIFY(pipe != INVALID_HANDLE_VALUE);
#else
            QVERIFY(MakeFifo(path));
#endif
            break;
        case TAt::Device:
            path = DevicePath();
            break;
        }
        const QIODevice::OpenMode mode =
            appending ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly;

        QFile file;
        // The task uses file and path by reference, so this thread leaves file alone until get()
        // has returned.
        auto opening = std::async(
            std::launch::async, [&file, &path, mode] { return OpenRegularFile(file, path, mode); });
        // An opening that ends in the second after these 100 ms needs no release, yet it still
        // counts as too late.
        const bool answered = opening.wait_for(100ms) == std::future_status::ready;
        if (!answered && opening.wait_for(1s) != std::future_status::ready)
            ReleaseFifo(path);
        const TFileKind found = opening.get();

        QVERIFY2(answered, "the opening waited");
        QCOMPARE(found, kind);
        QCOMPARE(file.isOpen(), kind == TFileKind::Regular);
        if (at == TAt::Regular && !appending)
            QCOMPARE(file.readAll(), Contents);
        // Closing writes out QFile's buffer before the file is read again. The old contents must
        // still stand before the "x"; a file just created holds the "x" alone.
        if (appending && kind == TFileKind::Regular) {
            QCOMPARE(file.write("x"), 1);
            file.close();
            QCOMPARE(ReadFileBytes(path), at == TAt::Regular ? Contents + 'x' : QByteArray("x"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_regularfile)
#include "tst_regularfile.moc"
