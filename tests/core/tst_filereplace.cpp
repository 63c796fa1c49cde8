/*
 * Checks on real files how ReplaceFile, ReplacedFileOf and MoveFileOver change what stands at a
 * path. ReplaceFile and MoveFileOver return a reason that is empty on success, so each test
 * compares that first and then reads the files back. The refused cases matter as much as the
 * successful ones: the old bytes must still be there. init runs before every test function and
 * every data row, so each starts in an empty folder of its own and the previous one is deleted.
 */
#include "base/filereplace.h"

#include "support/testdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// What stands at the target's place before the replacement.
enum class TBefore {
    Nothing,
    OldFile,
    OldFileAndFolderAtTemporary, // the new bytes cannot be written
    FolderWithFile,              // the new file cannot take its place
};

// 38 bytes against the 10 of NewBytes in UTF-8: writing over the old file without cutting it would
// leave 28 old bytes at the end, and the comparison would show them.
const QByteArray OldBytes = "old contents, longer than the new ones";
const QByteArray NewBytes = "새 내용";

// Has to build the same name as ReplaceFile does, process id included: for result.txt in process
// 1234 it is result.txt.1234.tmp. With another name the folder made by Prepare would block
// nothing, and the check for a left-over file would look in the wrong place.
QString TemporaryOf(const QString& target)
{
    return u"%1.%2.tmp"_s.arg(target).arg(QCoreApplication::applicationPid());
}

} // namespace

class tst_filereplace : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;

    QString PathOf(const QString& name) const { return FDir->filePath(name); }

    void Prepare(TBefore before, const QString& target)
    {
        if (before == TBefore::OldFile || before == TBefore::OldFileAndFolderAtTemporary)
            QVERIFY(WriteFileBytes(target, OldBytes));
        // A folder cannot be opened as a file for writing, so the replacement fails before the
        // target is touched.
        if (before == TBefore::OldFileAndFolderAtTemporary)
            QVERIFY(QDir().mkdir(TemporaryOf(target)));
        // Here the target itself becomes a folder. The temporary file can still be written beside
        // it, so the failure comes at the move.
        if (before == TBefore::FolderWithFile)
            QVERIFY(WriteFileBytes(target + u"/inside"_s, OldBytes));
    }

private slots:
    void init() { FDir = std::make_unique<QTemporaryDir>(); }

    void replaceFile_data()
    {
        QTest::addColumn<TBefore>("before");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replaces an existing file") << TBefore::OldFile << false << true;
        QTest::newRow("replaces an existing file, through to the disk")
            << TBefore::OldFile << true << true;
        QTest::newRow("creates a missing one") << TBefore::Nothing << false << true;
        QTest::newRow("temporary file cannot be written: the old file stays whole")
            << TBefore::OldFileAndFolderAtTemporary << false << false;
        QTest::newRow("move refused by a folder: its file stays, the temporary goes")
            << TBefore::FolderWithFile << true << false;
    }
    void replaceFile()
    {
        QFETCH(TBefore, before);
        QFETCH(bool, sync);
        QFETCH(bool, replaced);
        const QString target = PathOf(u"결과.txt"_s);
        Prepare(before, target);

        const QString reason = ReplaceFile(target, NewBytes, {.syncBeforeMove = sync});

        QCOMPARE(reason.isEmpty(), replaced);
        if (replaced)
            QCOMPARE(ReadFileBytes(target), NewBytes);
        else if (before == TBefore::FolderWithFile)
            QCOMPARE(ReadFileBytes(target + u"/inside"_s), OldBytes);
        else
            QCOMPARE(ReadFileBytes(target), OldBytes);
        // Asks for a file, not for mere existence: in the row where Prepare put a folder under
        // this name, that folder may still stand.
        QVERIFY(!QFileInfo(TemporaryOf(target)).isFile());
    }

    void replaceFile_keepsTheOldFilesMode()
    {
#ifdef Q_OS_WIN
        QSKIP("a Windows file has no permission bits for group and others to keep");
#endif
        const QString target = PathOf(u"srvl.opt"_s);
        QVERIFY(WriteFileBytes(target, OldBytes));
        // Mode 0640. Under the common umask 022 a new file gets 0644, so a replacement that did
        // not copy the old mode would show here.
        const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(target, mode));
        QCOMPARE(ReplaceFile(target, NewBytes), QString());
        // The "user" bits say what this process may do, not what the file allows.
        const auto ownGroupAndOthers =
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QCOMPARE(QFileInfo(target).permissions() & ownGroupAndOthers, mode);
    }

    void replacedFileOf_link_isItsTarget()
    {
#ifdef Q_OS_WIN
        QSKIP("Qt's links on Windows are shortcuts, which only Explorer follows");
#endif
        const QString file = PathOf(u"file.txt"_s);
        const QString link = PathOf(u"link.txt"_s);
        QVERIFY(WriteFileBytes(file, OldBytes));
        QVERIFY(QFile::link(file, link));

        // Compared with the canonical path because the temporary folder may itself be reached
        // through a link. A plain file's path comes back unchanged, as the next check shows.
        QCOMPARE(ReplacedFileOf(link), QFileInfo(file).canonicalFilePath());
        QCOMPARE(ReplacedFileOf(file), file);
        // The link is resolved first, so the new file takes the place of file.txt. Moved over
        // link.txt itself, it would turn the link into a plain file and leave file.txt old.
        QCOMPARE(ReplaceFile(ReplacedFileOf(link), NewBytes), QString());
        QVERIFY(QFileInfo(link).isSymbolicLink());
        QCOMPARE(ReadFileBytes(file), NewBytes);
    }

    void moveFileOver_data()
    {
        QTest::addColumn<bool>("fromExists");
        QTest::addColumn<bool>("toExists");
        QTest::newRow("onto an existing file (one left by an import that died)") << true << true;
        QTest::newRow("onto a missing name") << true << false;
        QTest::newRow("from a missing file: refused, the other stays") << false << true;
    }
    void moveFileOver()
    {
        QFETCH(bool, fromExists);
        QFETCH(bool, toExists);
        const QString from = PathOf(u"1.bdf.new"_s);
        const QString to = PathOf(u"1.bdf"_s);
        if (fromExists)
            QVERIFY(WriteFileBytes(from, NewBytes));
        if (toExists)
            QVERIFY(WriteFileBytes(to, OldBytes));

        const QString reason = MoveFileOver(from, to);

        // The source alone decides the outcome: if it exists, the move succeeds whether or not the
        // target does. The one row without a source has a target, so there are old bytes to read.
        QCOMPARE(reason.isEmpty(), fromExists);
        QCOMPARE(ReadFileBytes(to), fromExists ? NewBytes : OldBytes);
        QVERIFY(!QFile::exists(from));
    }
};

QTEST_GUILESS_MAIN(tst_filereplace)
#include "tst_filereplace.moc"
