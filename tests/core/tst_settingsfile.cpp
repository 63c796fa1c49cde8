/*
 * Exercises TSettingsFile against real files in a temporary folder: how values are read, how a
 * save changes the text and its encoding, and what happens when a save is refused or meets another
 * writer. Many checks compare the raw bytes on disk, since the encoding and the untouched lines
 * matter as much as the value read back. Where a second process is needed, the test starts its own
 * program again with a command word, and main hands that to one of the helpers instead of running
 * the tests.
 */
#include "base/cp949.h"
#include "base/errors.h"
#include "settings/settingsfile.h"
#include "support/testdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

const QByteArray Utf8Mark = "\xEF\xBB\xBF";

// Throws std::bad_optional_access when the text has a character outside CP949, so it is meant for
// texts known to fit.
QByteArray Cp949(const QString& text)
{
    return EncodeCp949(text).value();
}

QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding)
{
    // WriteBom puts the byte-order mark first. encode() gives a proxy object, and turning it into
    // the QByteArray to return does the encoding while encoder still exists.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Writes straight to the path, without the lock, as a program that knows nothing of TSettingsFile
// would. A failed check returns from this helper alone; the calling test goes on, already marked
// as failed.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A missing or unreadable file gives empty bytes, just as an empty file does.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class Kind { String, Integer, Bool };

// Every form read as text, so that one table covers them all.
QString ReadAs(Kind kind, const TSettingsFile& ini, const QString& section, const QString& key,
               const QString& def)
{
    // The default is turned from text into the reader's type and the result back into text. An
    // integer row with "0x1F" thus expects "31", and for a bool "1" stands for true and anything
    // else for false.
    switch (kind) {
    case Kind::String:
        return ini.ReadString(section, key, def);
    case Kind::Integer:
        return QString::number(ini.ReadInteger(section, key, def.toInt()));
    case Kind::Bool:
        return ini.ReadBool(section, key, def == u"1"_s) ? u"1"_s : u"0"_s;
    }
    return {};
}

// The blank line between the sections matters: a key added to "기타" has to land before it. All
// characters fit CP949, so the text can be stored in either encoding.
const QString OldInstallation = u"[기타]\r\n본문괄호=『』\r\nHWPVersion=한글 2007\r\n\r\n"
                                u"[성구찾기]\r\n낱말1=255\r\n글꼴=굴림체\r\n"_s;

enum class Obstacle {
    MissingFolder,
    DirectoryAtTemporary,
    DirectoryAtFile,
    ReadOnlyFile,
    ReadOnlyFolder
};

// What another process of this test does to a settings file (see main).
const QString WriteKeysCommand = u"--write-keys"_s;
const QString RewriteCommand = u"--rewrite-until"_s;

// Writes count keys into section, one write each; the number of refused writes is the exit code.
int WriteKeys(const QString& path, const QString& section, int count)
{
    TSettingsFile ini(path);
    int refused = 0;
    // A refused write does not end the loop, so that the exit code counts the refusals and stderr
    // holds a message for each.
    for (int i = 0; i < count; ++i) {
        try {
            ini.WriteInteger(section, u"키%1"_s.arg(i), i);
        } catch (const FileWriteError& error) {
            std::fprintf(stderr, "%s\n", qPrintable(error.message()));
            ++refused;
        }
    }
    // Unix keeps just the low 8 bits of an exit code, so 256 refusals would look like 0, which
    // means success. The cap keeps any failure different from 0.
    return std::min(refused, 100);
}

// Rewrites one key of "기타" in a loop, as fast as it can, until the stop file exists.
int RewriteUntil(const QString& path, const QString& stopFile)
{
    // The values run 1, 2, 3, 4 and then start again at 1, so each save differs from the one
    // before but the length of the file stays the same.
    TSettingsFile ini(path);
    for (int round = 0; !QFile::exists(stopFile); ++round)
        ini.WriteInteger(u"기타"_s, u"출력형식"_s, 1 + round % 4);
    return 0;
}

#ifndef Q_OS_WIN
constexpr uid_t Nobody = 65534;
#endif

#ifdef Q_OS_LINUX
// A save on a small file system that another file fills (see main): run in a mount namespace of
// its own, the child mounts a 64 KB tmpfs at the folder, fills it as the case says, saves a key
// into a settings file of the user nobody and prints what became of it.
const QString SaveOnSmallDiskCommand = u"--save-on-small-disk"_s;
// Exit code by which the child tells the test that the mount was refused, as opposed to 1 for
// other failures; the test then skips instead of failing.
constexpr int CannotMount = 77;
// tmpfs hands out space in whole pages. With this page size the 64 KB hold 16 of them.
constexpr int PageSize = 4096;

// Old and new contents of two and three tmpfs pages: writing the new where the old stands
// needs one page more than the old gives back.
const QByteArray SmallDiskOld = Cp949(OldInstallation + u"[채움]\r\n긴값="_s + QString(4800, u'a'));
// SmallDiskOld takes 4896 bytes, two pages. The save ends its last line with CR LF (2 bytes) and
// adds "새값=" (5 bytes), this value and another CR LF, which makes 8905 bytes, three pages.
const QString SmallDiskValue(4000, u'b');

// Fills the file system at folder but for pages free ones; false when that fails.
bool FillLeaving(const QString& folder, int pages)
{
    QFile filler(folder + u"/filler"_s);
    // Unbuffered, so that write() reports at once whether the file system took the block; with a
    // buffer the loop below would see success for data not yet stored.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(PageSize, 'f');
    // Runs until a block is not taken whole, which is when the file system is full.
    while (filler.write(block) == block.size()) {
    }
    // Counts a partly filled last page as a whole one. If the filler got 14 pages and 4 shall be
    // free, it is cut to 10 pages, 40960 bytes.
    const qint64 used = (filler.size() + PageSize - 1) / PageSize;
    return filler.resize((used - pages) * PageSize);
}

// Uses up the file system's inodes with empty files.
void UseUpFileEntries(const QString& folder)
{
    // Ends when a file can no longer be created. The limit nr_inodes=16 of the mount makes that
    // happen after a few rounds.
    for (int i = 0;; ++i) {
        QFile file(folder + u"/%1"_s.arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return;
    }
}

// Prints the message of the save (empty when it was done), whether the file holds its old or
// its new contents, its owner and its mode.
int SaveOnSmallDisk(const QString& folder, const QString& kind)
{
    const QByteArray options = kind == u"inodes"_s ? "size=64k,nr_inodes=16" : "size=64k";
    // The mount belongs to the child's own mount namespace and ends with it. The test cannot look
    // at these files, which is why the results are printed.
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
        return CannotMount;
    const QString path = folder + u"/srvl.opt"_s;
    // The settings file is written and given to its owner before the disk is filled, since it
    // needs room of its own.
    WriteBytes(path, SmallDiskOld);
    if (chown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0 ||
        chmod(QFile::encodeName(path).constData(), 0640) != 0)
        return 1;
    // kind is either "inodes" or the number of pages to leave free.
    if (kind == u"inodes"_s)
        UseUpFileEntries(folder);
    else if (!FillLeaving(folder, kind.toInt()))
        return 1;
    QString message;
    try {
        TSettingsFile(path).WriteString(u"기타"_s, u"새값"_s, SmallDiskValue);
    } catch (const FileWriteError& error) {
        message = error.message();
    }
    const QByteArray bytes = ReadBytes(path);
    // The key is left out of the search, as its bytes depend on the encoding, while the value is
    // plain ASCII and the same in CP949 and UTF-8.
    const QByteArray newEntry = "=" + SmallDiskValue.toLatin1() + "\r\n";
    // The old contents have no line break at the end, so requiring one, together with the whole
    // entry, tells a complete new file from one that was cut.
    const bool isNew = bytes.endsWith("\r\n") && bytes.contains(newEntry);
    struct stat status;
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return 1;
    // Anything that is neither whole old nor whole new contents is reported with its size, which
    // then shows in the failed comparison.
    const QString contents = bytes == SmallDiskOld ? u"old"_s
                             : isNew               ? u"new"_s
                                                   : u"cut at %1 bytes"_s.arg(bytes.size());
    // Four lines in a fixed order, which the test takes apart by position. An empty message still
    // prints its line, so the others do not move up.
    std::printf("%s\n%s\n%u\n%o\n", qPrintable(message), qPrintable(contents),
                unsigned(status.st_uid), unsigned(status.st_mode & 07777));
    return 0;
}
#endif

// Leaves what a save in progress has beside the settings file at path (its temporary file, and
// with "lock" the lock and a waiter's mark), says so and waits to be killed.
const QString LeaveLeftoversCommand = u"--leave-leftovers"_s;

int LeaveLeftovers(const QString& path, bool lock)
{
    // The lock is held by this local object. Its destructor would remove the lock file, so the
    // lock stays behind because the process is killed before it gets there.
    QLockFile lockFile(path + u".lock"_s);
    // The mark is written only after the lock was taken; without "lock" neither is made.
    if (lock && (!lockFile.tryLock() || !WriteFileBytes(path + u".lock.wait"_s, {})))
        return 1;
    // The name carries the id of this process, which is what ties a temporary file to a living or
    // a dead saver.
    if (!WriteFileBytes(u"%1.%2.tmp"_s.arg(path).arg(QCoreApplication::applicationPid()), "반"))
        return 1;
    std::printf("ready\n");
    // Output to a pipe is buffered; without the flush the test would wait for "ready" in vain.
    std::fflush(stdout);
    // Long enough for the test to kill the process first, and still an end of its own should
    // nobody do so.
    QThread::sleep(600);
    return 0;
}

constexpr QFileDevice::Permissions ReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
constexpr QFileDevice::Permissions AnyWrite =
    QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Obstacle)

class tst_settingsfile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    // Path of the settings file in the current test's folder. No file stands there until the test
    // makes one.
    QString FPath;

private slots:
    // Qt Test calls this before each test function and again for each data row, so that no row
    // sees files of another. Assigning the new folder object deletes the previous folder.
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FPath = FDir->filePath(u"srvl.opt"_s);
    }

    void readValueForms_data()
    {
        QTest::addColumn<QString>("fileText");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("def");
        QTest::addColumn<QString>("expected");

        const QString window = u"윈도우"_s;
        // Builds a file with the one key Top in "윈도우" and asks for that key, so that these rows
        // differ just in the value, the kind, the default and the result.
        auto row = [&](const char* name, const QString& value, Kind kind, const QString& def,
                       const QString& expected) {
            QTest::newRow(name) << u"[윈도우]\r\nTop="_s + value + u"\r\n"_s << window << u"Top"_s
                                << kind << def << expected;
        };
        row("decimal integer", u"-12"_s, Kind::Integer, u"1"_s, u"-12"_s);
        row("hexadecimal 0x", u"0x1F"_s, Kind::Integer, u"1"_s, u"31"_s);
        row("hexadecimal 0X", u"0XfF"_s, Kind::Integer, u"1"_s, u"255"_s);
        // Hex digits may fill all 32 bits and are then taken as signed: 0xFF00000F is 4278190095,
        // and less 4294967296 that is -16777201.
        row("hex system colour is negative", u"0xFF00000F"_s, Kind::Integer, u"1"_s,
            u"-16777201"_s);
        // The default 7 differs from 12 and from 0, so neither a reading that stops at the first
        // letter nor a failed conversion passes for it.
        row("text is no integer", u"12a"_s, Kind::Integer, u"7"_s, u"7"_s);
        row("empty is no integer", QString(), Kind::Integer, u"7"_s, u"7"_s);
        row("bare 0x is no integer", u"0x"_s, Kind::Integer, u"7"_s, u"7"_s);
        row("signed hex is no integer", u"0x-1"_s, Kind::Integer, u"7"_s, u"7"_s);
        // The value is 2 to the power of 32. Cut to 32 bits it would be 0, but the default is
        // expected.
        row("decimal beyond 32 bits", u"4294967296"_s, Kind::Integer, u"7"_s, u"7"_s);
        row("bool 1", u"1"_s, Kind::Bool, u"0"_s, u"1"_s);
        row("bool 0", u"0"_s, Kind::Bool, u"1"_s, u"0"_s);
        row("any non-zero integer is true", u"-5"_s, Kind::Bool, u"0"_s, u"1"_s);
        row("hex bool", u"0x10"_s, Kind::Bool, u"0"_s, u"1"_s);
        // The two text rows use opposite defaults, so that a fixed answer for unreadable text
        // cannot pass both.
        row("bool text gives default true", u"yes"_s, Kind::Bool, u"1"_s, u"1"_s);
        row("bool text gives default false", u"true"_s, Kind::Bool, u"0"_s, u"0"_s);
        row("string as stored", u"『』"_s, Kind::String, u"x"_s, u"『』"_s);
        // A key without a value is present, so the default does not apply; for an integer the same
        // empty value gives the default.
        row("empty string is empty, not the default", QString(), Kind::String, u"없음"_s,
            QString());
        // The quotes let a value keep blanks at its ends, which are otherwise cut off around the
        // "=".
        row("quotes around a string are dropped", u"\" ( \""_s, Kind::String, u"x"_s, u" ( "_s);
        row("ideographic space is part of the value", u"\u3000가"_s, Kind::String, u"x"_s,
            u"\u3000가"_s);
        // 3000 characters are stored and the first 2047 come back. The limit counts characters and
        // not bytes, as each of these takes two bytes in CP949.
        row("at most 2047 characters", QString(3000, u'가'), Kind::String, u"x"_s,
            QString(2047, u'가'));

        QTest::newRow("missing key") << u"[윈도우]\r\nLeft=5\r\n"_s << window << u"Top"_s
                                     << Kind::Integer << u"1"_s << u"1"_s;
        QTest::newRow("missing section")
            << u"[기타]\r\nTop=5\r\n"_s << window << u"Top"_s << Kind::Integer << u"1"_s << u"1"_s;
        // "윈도우" is there but empty; the search has to stop at the next header instead of running
        // on to Top in "기타".
        QTest::newRow("key of the next section is not seen")
            << u"[윈도우]\r\n[기타]\r\nTop=5\r\n"_s << window << u"Top"_s << Kind::Integer << u"1"_s
            << u"1"_s;
        QTest::newRow("key before any section is not seen")
            << u"Top=5\r\n[윈도우]\r\n"_s << window << u"Top"_s << Kind::Integer << u"1"_s
            << u"1"_s;
        QTest::newRow("comment is not a key") << u"[윈도우]\r\n;Top=5\r\n"_s << window << u"Top"_s
                                              << Kind::Integer << u"1"_s << u"1"_s;
        QTest::newRow("blanks around names and =")
            << u"  [ 윈도우 ]  \r\n  Top =  5 \r\n"_s << window << u"Top"_s << Kind::Integer
            << u"1"_s << u"5"_s;
        QTest::newRow("ASCII case of section and key ignored")
            << u"[Other]\r\nhwpversion=한글 2007\r\n"_s << u"OTHER"_s << u"HWPVersion"_s
            << Kind::String << QString() << u"한글 2007"_s;
        QTest::newRow("first of duplicate keys wins")
            << u"[윈도우]\r\nTop=5\r\nTop=6\r\n"_s << window << u"Top"_s << Kind::Integer << u"1"_s
            << u"5"_s;
        // Were the lone CR no line end, Left would be "4\rTop=5" and Top would be missing, giving
        // the default 1. The last line also ends without a break.
        QTest::newRow("LF and lone CR end lines") << u"[윈도우]\nLeft=4\rTop=5"_s << window
                                                  << u"Top"_s << Kind::Integer << u"1"_s << u"5"_s;
    }
    void readValueForms()
    {
        QFETCH(QString, fileText);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(Kind, kind);
        QFETCH(QString, def);
        QFETCH(QString, expected);
        WriteBytes(FPath, Cp949(fileText));
        QCOMPARE(ReadAs(kind, TSettingsFile(FPath), section, key, def), expected);
    }

    // Reading must leave no trace: neither a file nor, for the second path, the folder may come
    // into being.
    void missingFile_givesDefaultsAndStaysMissing()
    {
        const QString inMissingFolder = FDir->filePath(u"없는폴더/srvl.opt"_s);
        for (const QString& path : {FPath, inMissingFolder}) {
            const TSettingsFile ini(path);
            QCOMPARE(ini.ReadString(u"기타"_s, u"본문괄호"_s, u"『』"_s), u"『』"_s);
            QCOMPARE(ini.ReadInteger(u"윈도우"_s, u"Width"_s, 1000), 1000);
            QCOMPARE(ini.ReadBool(u"윈도우"_s, u"최대화"_s, true), true);
            QVERIFY(!QFile::exists(path));
        }
    }

    void twoObjectsOnOneFile_seeEachOthersWrites()
    {
        TSettingsFile first(FPath);
        TSettingsFile second(FPath);
        first.WriteString(u"기타"_s, u"절괄호"_s, u"〔〕"_s);
        QCOMPARE(second.ReadString(u"기타"_s, u"절괄호"_s, u"[]"_s), u"〔〕"_s);
        // This object has not written before. Its save must build on what is on the disk now, or
        // it would drop what first stored.
        second.WriteInteger(u"기타"_s, u"출력형식"_s, 3);
        second.WriteString(u"기타"_s, u"절괄호"_s, u"없음"_s);
        QCOMPARE(first.ReadInteger(u"기타"_s, u"출력형식"_s, 1), 3);
        QCOMPARE(first.ReadString(u"기타"_s, u"절괄호"_s, u"[]"_s), u"없음"_s);

        // A change made from outside replaces the contents as a whole: the number is the new one,
        // and the key that is gone falls back to its default instead of keeping "없음".
        WriteBytes(FPath, Cp949(u"[기타]\r\n출력형식=4\r\n"_s));
        QCOMPARE(first.ReadInteger(u"기타"_s, u"출력형식"_s, 1), 4);
        QCOMPARE(first.ReadString(u"기타"_s, u"절괄호"_s, u"[]"_s), u"[]"_s);
    }

    void write_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");

        // The null text stands for no file at all; write() checks for it and then leaves the path
        // empty.
        QTest::newRow("first write creates the file")
            << QString() << u"기타"_s << u"장절앞"_s << u"1"_s << u"[기타]\r\n장절앞=1\r\n"_s;
        // The new line goes right behind x=1 and before the blank line, so that the blank line
        // still parts the two sections.
        QTest::newRow("new key after the last key of its section")
            << u"[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"_s << u"A"_s << u"z"_s << u"3"_s
            << u"[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"_s;
        QTest::newRow("new section at the end of the file")
            << u"[A]\r\nx=1\r\n"_s << u"B"_s << u"y"_s << u"2"_s
            << u"[A]\r\nx=1\r\n[B]\r\ny=2\r\n"_s;
        // Section B has a key x as well, which must stay 1.
        QTest::newRow("existing key replaced in place")
            << u"[A]\r\nx=1\r\ny=2\r\n[B]\r\nx=1\r\n"_s << u"A"_s << u"x"_s << u"9"_s
            << u"[A]\r\nx=9\r\ny=2\r\n[B]\r\nx=1\r\n"_s;
        QTest::newRow("key found ignoring ASCII case keeps its spelling")
            << u"[a]\r\nTop=1\r\n"_s << u"A"_s << u"TOP"_s << u"5"_s << u"[a]\r\nTop=5\r\n"_s;
        // The input mixes no line ends, but its last line has none; the save turns both LF into CR
        // LF and ends the last line too.
        QTest::newRow("LF file rewritten with CR LF, comment kept")
            << u"; 사로벨\n[A]\nx=1"_s << u"A"_s << u"x"_s << u"2"_s
            << u"; 사로벨\r\n[A]\r\nx=2\r\n"_s;
        // Without the quotes a reader would drop the leading blank.
        QTest::newRow("value with outer blanks is quoted")
            << QString() << u"A"_s << u"x"_s << u" ("_s << u"[A]\r\nx=\" (\"\r\n"_s;
        // CR and LF are each replaced by a blank, hence the two blanks in "a  [B]". Written as
        // they are, they would put "[B]" on a line of its own, as a header.
        QTest::newRow("line break in a value cannot start a section")
            << u"[A]\r\n"_s << u"A"_s << u"x"_s << u"a\r\n[B]"_s << u"[A]\r\nx=a  [B]\r\n"_s;
    }
    void write()
    {
        QFETCH(QString, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, after);
        if (!before.isNull())
            WriteBytes(FPath, Cp949(before));
        TSettingsFile(FPath).WriteString(section, key, value);
        // The decoded text comes first because a mismatch is then shown as readable text. The
        // bytes are compared as well, to show that the file really is CP949.
        QCOMPARE(DecodeCp949(ReadBytes(FPath)), after);
        QCOMPARE(ReadBytes(FPath), Cp949(after));
        QVERIFY(!QFile::exists(FPath + u".tmp"_s));
    }

    // A file whose times step by seconds may change again without a new size or time: a
    // change that keeps both still shows while the file was changed just before the read.
    void recentChangeKeepingSizeAndTime_isSeen()
    {
        WriteBytes(FPath, Cp949(u"[윈도우]\r\nWidth=111\r\n"_s));
        const QDateTime modified = QFileInfo(FPath).lastModified();
        const TSettingsFile ini(FPath);
        QCOMPARE(ini.ReadInteger(u"윈도우"_s, u"Width"_s, 0), 111);
        // The second read is there so that contents kept from the first would be in use when the
        // file changes.
        QCOMPARE(ini.ReadInteger(u"윈도우"_s, u"Width"_s, 0), 111);
        WriteBytes(FPath, Cp949(u"[윈도우]\r\nWidth=222\r\n"_s));
        QFile file(FPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The new text has the length of the old one, and this gives it the old time too, so size
        // and time no longer tell the two apart.
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(ini.ReadInteger(u"윈도우"_s, u"Width"_s, 0), 222);
    }

    // A short run reads a settled file once; one changed just before is looked at on every
    // read, and its own writes are always seen.
    void keptSettledContents_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::addColumn<bool>("ownWrite");
        QTest::addColumn<int>("expected");
        // Here the file on the disk holds 2 after the other object's write, but the reader still
        // gives the 1 it kept.
        QTest::newRow("settled file: a change by another is not looked at") << true << false << 1;
        QTest::newRow("settled file: its own write is seen") << true << true << 2;
        QTest::newRow("just changed file: a change by another is seen") << false << false << 2;
        QTest::newRow("just changed file: its own write is seen") << false << true << 2;
    }
    void keptSettledContents()
    {
        QFETCH(bool, settled);
        QFETCH(bool, ownWrite);
        QFETCH(int, expected);
        WriteBytes(FPath, Cp949(u"[윈도우]\r\nWidth=1\r\n"_s));
        // Setting the time a minute back makes the file count as settled. Without this it was
        // changed a moment ago, just before the first read.
        if (settled) {
            QFile file(FPath);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        }
        TSettingsFile ini(FPath);
        // Called before the first read, as that read is the one whose contents are kept.
        ini.KeepSettledContents();
        QCOMPARE(ini.ReadInteger(u"윈도우"_s, u"Width"_s, 0), 1);
        if (ownWrite)
            ini.WriteInteger(u"윈도우"_s, u"Width"_s, 2);
        else
            TSettingsFile(FPath).WriteInteger(u"윈도우"_s, u"Width"_s, 2);
        QCOMPARE(ini.ReadInteger(u"윈도우"_s, u"Width"_s, 0), expected);
    }

    void writeIntegerAndBool_storeDecimalAndDigit()
    {
        TSettingsFile ini(FPath);
        // Stored in decimal, although reading would also take 0xFF00000F for this number.
        ini.WriteInteger(u"A"_s, u"색"_s, -16777201);
        ini.WriteBool(u"A"_s, u"켬"_s, true);
        ini.WriteBool(u"A"_s, u"끔"_s, false);
        QCOMPARE(ReadBytes(FPath), Cp949(u"[A]\r\n색=-16777201\r\n켬=1\r\n끔=0\r\n"_s));
    }

    void rewrite_keepsPermissions()
    {
#ifdef Q_OS_WIN
        QSKIP("a Windows file has no permission bits for group and others to keep");
#endif
        WriteBytes(FPath, Cp949(OldInstallation));
        // Rights narrower than a new file commonly gets, so that a save which made a new file and
        // forgot the rights would show.
        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        QVERIFY(QFile::setPermissions(FPath, ownerOnly));
        TSettingsFile(FPath).WriteString(u"기타"_s, u"절괄호"_s, u"()"_s);
        // The User bits are masked out because what Qt reports in them differs between platforms.
        QCOMPARE(QFile::permissions(FPath) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
    }

    void stringRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("leading blank") << u"  굴림"_s;
        QTest::newRow("trailing tab") << u"굴림\t"_s;
        // Reading drops a pair of quotes around a value, so the writer has to protect quotes that
        // belong to the value.
        QTest::newRow("double-quoted") << u"\"굴림\""_s;
        QTest::newRow("two single quotes") << u"''"_s;
        QTest::newRow("one quote") << u"\""_s;
        QTest::newRow("equals signs") << u"=a=b="_s;
        QTest::newRow("section lookalike") << u"[성구찾기]"_s;
        QTest::newRow("2047 characters") << QString(2047, u'말');
        QTest::newRow("starts with a byte-order mark") << u"\uFEFF굴림"_s;
    }
    void stringRoundTrip()
    {
        QFETCH(QString, value);
        TSettingsFile ini(FPath);
        ini.WriteString(u"A"_s, u"x"_s, value);
        // The second key shows that the first value did not spill over its line or swallow what
        // follows.
        ini.WriteString(u"A"_s, u"y"_s, u"after"_s);
        // A lost key would give "default", which sets it apart from a value that is stored as
        // empty.
        QCOMPARE(ini.ReadString(u"A"_s, u"x"_s, u"default"_s), value);
        QCOMPARE(ini.ReadString(u"A"_s, u"y"_s, u"default"_s), u"after"_s);
    }

    void readByByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = u"[기타]\r\n본문괄호=〔〕\r\n출력형식=0x3\r\n"_s;
        QTest::newRow("CP949 without mark") << Cp949(text);
        QTest::newRow("UTF-8 with mark") << Utf8Mark + text.toUtf8();
        QTest::newRow("UTF-16LE with mark") << Utf16(text, QStringConverter::Utf16LE);
        QTest::newRow("UTF-16BE with mark") << Utf16(text, QStringConverter::Utf16BE);
        // There is no mark to go by here, so the encoding has to be told from the bytes
        // themselves.
        QTest::newRow("UTF-8 without mark, as a Linux editor writes it") << text.toUtf8();
    }
    void readByByteOrderMark()
    {
        QFETCH(QByteArray, bytes);
        WriteBytes(FPath, bytes);
        const TSettingsFile ini(FPath);
        QCOMPARE(ini.ReadString(u"기타"_s, u"본문괄호"_s, u"『』"_s), u"〔〕"_s);
        QCOMPARE(ini.ReadInteger(u"기타"_s, u"출력형식"_s, 1), 3);
    }

    // A few Korean syllables in CP949 ("첫째", "키") are also two-byte UTF-8 (Latin letters):
    // a file of only such bytes stays CP949.
    void cp949PassingForTwoByteUtf8_staysCp949()
    {
        const QByteArray bytes = Cp949(u"[첫째]\r\n키0=0\r\n"_s);
        // Makes sure of the test's premise. Bytes that are not valid UTF-8 would turn into U+FFFD
        // and not come back the same.
        QVERIFY(QString::fromUtf8(bytes).toUtf8() == bytes);
        WriteBytes(FPath, bytes);
        TSettingsFile ini(FPath);
        QCOMPARE(ini.ReadInteger(u"첫째"_s, u"키0"_s, -1), 0);
        ini.WriteInteger(u"첫째"_s, u"키1"_s, 1);
        // The added key must be in CP949 as well; taken for UTF-8, the old section name would not
        // have matched "첫째".
        QCOMPARE(ReadBytes(FPath), Cp949(u"[첫째]\r\n키0=0\r\n키1=1\r\n"_s));
    }

    // What a user's editor saved as UTF-8 without a mark is written back so, like CP949 as
    // CP949; a value outside CP949 needs no mark in it either.
    void utf8FileWithoutMark_staysUtf8WithoutMark_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("value that CP949 holds") << u"《》"_s;
        QTest::newRow("value outside CP949") << u"ก"_s;
    }
    void utf8FileWithoutMark_staysUtf8WithoutMark()
    {
        QFETCH(QString, value);
        WriteBytes(FPath, OldInstallation.toUtf8());
        TSettingsFile(FPath).WriteString(u"기타"_s, u"장절괄호"_s, value);
        // The comparison takes in the start of the file, so a byte-order mark added by the save
        // would fail it. The new key again goes before the blank line.
        QCOMPARE(ReadBytes(FPath),
                 (u"[기타]\r\n본문괄호=『』\r\nHWPVersion=한글 2007\r\n장절괄호="_s + value +
                  u"\r\n\r\n[성구찾기]\r\n낱말1=255\r\n글꼴=굴림체\r\n"_s)
                     .toUtf8());
    }

    // Bytes that are no character read as U+FFFD; a rewrite would lose them, so it is refused
    // with a message and the file is kept.
    void bytesThatAreNoCharacter_refuseTheRewriteAndStay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A1 begins a two-byte character in CP949, but the CR that follows cannot be its second
        // byte.
        QTest::newRow("CP949 with a first byte cut from its second")
            << Cp949(u"[기타]\r\n본문괄호="_s) + "\xA1\r\n";
        QTest::newRow("UTF-8 with mark and a stray byte")
            << Utf8Mark + u"[기타]\r\n본문괄호=『"_s.toUtf8() + "\x80\r\n";
        // The last LF is the two bytes 0A 00, and the cut leaves the 0A alone.
        QTest::newRow("UTF-16LE missing its last byte")
            << Utf16(u"[기타]\r\n본문괄호=『』\r\n"_s, QStringConverter::Utf16LE).chopped(1);
    }
    void bytesThatAreNoCharacter_refuseTheRewriteAndStay()
    {
        QFETCH(QByteArray, bytes);
        WriteBytes(FPath, bytes);
        try {
            // The write sets another key than the damaged one. It is refused all the same, because
            // a save writes the whole file again.
            TSettingsFile(FPath).WriteString(u"기타"_s, u"장절괄호"_s, u"《》"_s);
            QFAIL("the write was reported as done");
        } catch (const FileWriteError& error) {
            QCOMPARE(error.message(),
                     u"설정 파일("_s + QDir::toNativeSeparators(FPath) +
                         u")에 쓸 수 없습니다. 글자로 읽을 수 없는 바이트가 있어, 다시 쓰면 그 "
                         u"바이트를 잃습니다."_s);
        }
        QCOMPARE(ReadBytes(FPath), bytes);
    }

    void oldInstallationFile_staysCp949()
    {
        WriteBytes(FPath, Cp949(OldInstallation));
        TSettingsFile ini(FPath);
        QCOMPARE(ini.ReadString(u"기타"_s, u"HWPVersion"_s, u"한글 2010"_s), u"한글 2007"_s);
        QCOMPARE(ini.ReadInteger(u"성구찾기"_s, u"낱말1"_s, 0), 255);

        // This value fits CP949, so nothing forces another encoding, and the bytes of the other
        // lines must stay as they were.
        ini.WriteString(u"기타"_s, u"장절괄호"_s, u"《》"_s);
        QCOMPARE(ReadBytes(FPath),
                 Cp949(u"[기타]\r\n본문괄호=『』\r\nHWPVersion=한글 2007\r\n장절괄호=《》\r\n\r\n"
                       u"[성구찾기]\r\n낱말1=255\r\n글꼴=굴림체\r\n"_s));
    }

    void valueOutsideCp949_writesUtf8WithMark()
    {
        const QString vietnamese = u"Tiếng Việt"_s;
        // Makes sure that the text really does not fit CP949, on which the rest of the test
        // depends.
        QCOMPARE(EncodeCp949(vietnamese), std::nullopt);

        WriteBytes(FPath, Cp949(OldInstallation));
        TSettingsFile ini(FPath);
        ini.WriteString(u"성구찾기"_s, u"글꼴"_s, vietnamese);
        const QByteArray bytes = ReadBytes(FPath);
        QVERIFY(bytes.startsWith(Utf8Mark));
        // Apart from the font value the text is the same: changing the encoding must not disturb
        // the other keys.
        QCOMPARE(QString::fromUtf8(bytes.sliced(Utf8Mark.size())),
                 QString(OldInstallation).replace(u"굴림체"_s, vietnamese));
        QCOMPARE(ini.ReadString(u"성구찾기"_s, u"글꼴"_s, QString()), vietnamese);
        QCOMPARE(ini.ReadString(u"기타"_s, u"HWPVersion"_s, QString()), u"한글 2007"_s);

        // Once every value fits again, older installations can read the file again.
        ini.WriteString(u"성구찾기"_s, u"글꼴"_s, u"굴림체"_s);
        // Byte for byte the file from the start: the mark is gone again and the encoding is back
        // to CP949.
        QCOMPARE(ReadBytes(FPath), Cp949(OldInstallation));
    }

    void refusedWrite_throwsNamingFileAndKeepsOldFile_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::newRow("folder does not exist") << Obstacle::MissingFolder;
        QTest::newRow("directory where the temporary file goes") << Obstacle::DirectoryAtTemporary;
        QTest::newRow("directory where the file goes") << Obstacle::DirectoryAtFile;
        QTest::newRow("read-only file, also for root") << Obstacle::ReadOnlyFile;
        QTest::newRow("read-only folder") << Obstacle::ReadOnlyFolder;
    }
    void refusedWrite_throwsNamingFileAndKeepsOldFile()
    {
        QFETCH(Obstacle, obstacle);
        QString path = FPath;
        const QByteArray old = Cp949(OldInstallation);
        switch (obstacle) {
        case Obstacle::MissingFolder:
            path = FDir->filePath(u"없는폴더/srvl.opt"_s);
            break;
        case Obstacle::DirectoryAtTemporary:
            WriteBytes(path, old);
            // The temporary file is named after the saving process, which is this one, so its name
            // can be taken by a folder beforehand.
            QVERIFY(QDir().mkdir(u"%1.%2.tmp"_s.arg(path).arg(QCoreApplication::applicationPid())));
            break;
        // Root may write such a file whatever its permission bits say, so the refusal cannot be
        // left to the system.
        case Obstacle::ReadOnlyFile:
            WriteBytes(path, old);
            QVERIFY(QFile::setPermissions(path, ReadOnly));
            break;
        case Obstacle::DirectoryAtFile:
            QVERIFY(QDir().mkdir(path));
            break;
        case Obstacle::ReadOnlyFolder:
            path = FDir->filePath(u"읽기전용/srvl.opt"_s);
            QVERIFY(QDir().mkdir(QFileInfo(path).path()));
            WriteBytes(path, old);
            // Reading and entering stay allowed, so the file can still be read, but no new file
            // can be made beside it.
            QVERIFY(
                QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::ExeOwner));
            if (QFileInfo(QFileInfo(path).path()).isWritable())
                QSKIP("a user who may write anything (root) writes into a read-only folder");
            break;
        }
        const QString folder = QFileInfo(path).path();
        // The reason for DirectoryAtTemporary ends with an open bracket because the system's own
        // words follow, and they vary. That is why the message is compared by its beginning.
        const QHash<Obstacle, QString> reasons{
            {Obstacle::MissingFolder,
             u"폴더("_s + QDir::toNativeSeparators(folder) + u")가 없습니다."_s},
            {Obstacle::DirectoryAtTemporary, u"시스템이 쓰기를 거부했습니다("_s},
            {Obstacle::DirectoryAtFile, u"그 이름의 폴더가 있습니다."_s},
            {Obstacle::ReadOnlyFile, u"읽기 전용 파일입니다."_s},
            {Obstacle::ReadOnlyFolder,
             u"폴더("_s + QDir::toNativeSeparators(folder) + u")에 쓸 수 없습니다."_s}};

        TSettingsFile ini(path);
        try {
            ini.WriteString(u"기타"_s, u"장절괄호"_s, u"《》"_s);
            QFAIL("the write was reported as done");
        } catch (const FileWriteError& error) {
            const QString sentence =
                u"설정 파일("_s + QDir::toNativeSeparators(path) + u")에 쓸 수 없습니다. "_s;
            QVERIFY2(error.message().startsWith(sentence + reasons[obstacle]),
                     qPrintable(error.message()));
        }
        // The folder needs its write permission back before the temporary folder around it can be
        // removed.
        if (obstacle == Obstacle::ReadOnlyFolder)
            QVERIFY(QFile::setPermissions(folder,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // These are the cases that had an old file; its bytes must be untouched by the refused
        // save.
        if (obstacle == Obstacle::DirectoryAtTemporary || obstacle == Obstacle::ReadOnlyFile ||
            obstacle == Obstacle::ReadOnlyFolder)
            QCOMPARE(ReadBytes(path), old);
        // The save must not have made the file writable on its way to being refused.
        if (obstacle == Obstacle::ReadOnlyFile)
            QCOMPARE(QFile::permissions(path) & AnyWrite, QFileDevice::Permissions());
        if (obstacle == Obstacle::DirectoryAtFile)
            QVERIFY(QFileInfo(path).isDir());
        // A refused save must not have created the missing folder.
        if (obstacle == Obstacle::MissingFolder)
            QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
    }

    // What is no settings file is not read (a FIFO would block, a device never end): every read
    // gives its default at once, the message names the file, and no write replaces it.
    void notARegularFileOrHuge_readsDefaultsAndIsKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString special = u"보통 파일이 아닙니다(FIFO나 장치)."_s;
        QTest::newRow("FIFO") << u"fifo"_s << special;
        QTest::newRow("link to /dev/zero") << u"zero"_s << special;
        QTest::newRow("folder") << u"folder"_s << u"그 이름의 폴더가 있습니다."_s;
        QTest::newRow("50 MB")
            << u"huge"_s << u"파일이 너무 큽니다(52428800바이트, 4194304바이트까지 읽습니다)."_s;
    }
    void notARegularFileOrHuge_readsDefaultsAndIsKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
#ifdef Q_OS_WIN
        if (kind == u"fifo" || kind == u"zero")
            QSKIP("Windows has no FIFOs (mkfifo) or /dev/zero");
#else
        if (kind == u"fifo")
            QVERIFY(MakeFifo(FPath));
        else if (kind == u"zero")
            QVERIFY(QFile::link(u"/dev/zero"_s, FPath));
#endif
        if (kind == u"folder")
            QVERIFY(QDir().mkdir(FPath));
        else if (kind == u"huge") {
            // The file starts with a proper key, so reading even its beginning would give 5
            // instead of the default 1000.
            WriteBytes(FPath, Cp949(u"[윈도우]\r\nWidth=5\r\n"_s));
            // Makes the file 52428800 bytes long, the number in the expected message, without
            // writing them all.
            QVERIFY(QFile(FPath).resize(50 * 1024 * 1024));
        }
        const TSettingsFile ini(FPath);
        QCOMPARE(ini.ReadInteger(u"윈도우"_s, u"Width"_s, 1000), 1000);
        QCOMPARE(ini.Problem(), u"설정 파일("_s + QDir::toNativeSeparators(FPath) +
                                    u")을 읽지 않고 기본 설정을 씁니다. "_s + reason);
        QVERIFY_THROWS_EXCEPTION(FileWriteError,
                                 TSettingsFile(FPath).WriteInteger(u"윈도우"_s, u"Width"_s, 7));
        // For the huge file this must still be true. A link is judged by what it leads to, so the
        // one to /dev/zero is no file either.
        QCOMPARE(QFileInfo(FPath).isFile(), kind == u"huge");
        if (kind == u"huge")
            QCOMPARE(QFileInfo(FPath).size(), 50 * 1024 * 1024);
    }

    // A linked srvl.opt stays a link: its target, in the target's folder, takes the settings.
    void linkedFile_writesTheTarget()
    {
#ifdef Q_OS_WIN
        QSKIP("Qt's links on Windows are shortcuts, which only Explorer follows");
#endif
        QVERIFY(QDir().mkdir(FDir->filePath(u"설정"_s)));
        const QString target = FDir->filePath(u"설정/진짜.opt"_s);
        WriteBytes(target, Cp949(OldInstallation));
        // The link's target is relative and is taken from the folder of the link, not from the
        // current one.
        QVERIFY(QFile::link(u"설정/진짜.opt"_s, FPath));
        TSettingsFile ini(FPath);
        ini.WriteString(u"기타"_s, u"절괄호"_s, u"〔〕"_s);
        QVERIFY(QFileInfo(FPath).isSymbolicLink());
        QCOMPARE(TSettingsFile(target).ReadString(u"기타"_s, u"절괄호"_s, u"[]"_s), u"〔〕"_s);
        QCOMPARE(ini.ReadString(u"성구찾기"_s, u"글꼴"_s, QString()), u"굴림체"_s);
        // The link is the single entry left in its folder: the save leaves no temporary or lock
        // file beside it. The folder "설정" is not listed, as QDir::Dirs is not asked for.
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::System),
                 QStringList{u"srvl.opt"_s});
    }

    // Root saving a user's settings must not take the file from the user.
    void otherOwnersFile_keepsItsOwner()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows files have no owner ids to keep (chown)");
#else
        if (geteuid() != 0)
            QSKIP("only a user who may write anything (root) writes another user's file");
        WriteBytes(FPath, Cp949(OldInstallation));
        // Giving a file away needs root, hence the skip above. A new file made by root would
        // belong to root, which the owner check below would show.
        QCOMPARE(chown(QFile::encodeName(FPath).constData(), Nobody, Nobody), 0);
        TSettingsFile(FPath).WriteString(u"기타"_s, u"절괄호"_s, u"〔〕"_s);
        QCOMPARE(QFileInfo(FPath).ownerId(), Nobody);
        QCOMPARE(TSettingsFile(FPath).ReadString(u"기타"_s, u"절괄호"_s, u"[]"_s), u"〔〕"_s);
#endif
    }

    // On a full disk a save of another user's file (root's, as the README's scripts run) leaves
    // the old file whole or the new one, with its owner and mode, and the message names why.
    void smallDisk_keepsOldOrNewFileAndNamesTheCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("reason");
        // The lock takes one of the four free pages and the new contents the other three, so the
        // save just fits while the old file still stands.
        QTest::newRow("room for the new file beside the old, not for writing in place")
            << u"4"_s << u"new"_s << QString();
        // The single free page goes to the lock; nothing is left for the new contents, and the old
        // file must survive.
        QTest::newRow("room for the lock only")
            << u"1"_s << u"old"_s << u"디스크에 남은 공간이 없습니다."_s;
        QTest::newRow("0 bytes free") << u"0"_s << u"old"_s << u"디스크에 남은 공간이 없습니다."_s;
        QTest::newRow("no free inodes")
            << u"inodes"_s << u"old"_s
            << u"파일 시스템에 새 파일을 만들 자리가 없습니다(아이노드가 다 찼습니다)."_s;
    }
    void smallDisk_keepsOldOrNewFileAndNamesTheCause()
    {
        QFETCH(QString, kind);
        QFETCH(QString, contents);
        QFETCH(QString, reason);
#ifndef Q_OS_LINUX
        QSKIP("a small file system of its own needs Linux's mount namespaces");
#else
        if (geteuid() != 0)
            QSKIP("mounting a small file system and giving a file to nobody need root");
        const QString folder = FDir->filePath(u"small"_s);
        QVERIFY(QDir().mkdir(folder));
        QProcess child;
        // unshare -m starts this same program in a mount namespace of its own. It takes its option
        // away, so main sees the command, the folder and the kind.
        child.start(u"unshare"_s, {u"-m"_s, QCoreApplication::applicationFilePath(),
                                   SaveOnSmallDiskCommand, folder, kind});
        QVERIFY(child.waitForFinished(60000));
        // Without the rights for a namespace or a mount nothing can be tested. That shows as a
        // crash, as the child's own code, or as a failure that printed nothing.
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() == CannotMount ||
            (child.exitCode() != 0 && child.readAllStandardOutput().isEmpty()))
            QSKIP(qPrintable(u"no mount namespace with a tmpfs here: "_s +
                             QString::fromLocal8Bit(child.readAllStandardError())));
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        QCOMPARE(child.exitCode(), 0);
        // Four printed lines, and the empty text that split() gives after the last line break.
        QCOMPARE(lines.size(), 5);
        const QString path = folder + u"/srvl.opt"_s;
        QCOMPARE(lines[0], reason.isEmpty() ? QString()
                                            : u"설정 파일("_s + QDir::toNativeSeparators(path) +
                                                  u")에 쓸 수 없습니다. "_s + reason);
        QCOMPARE(lines[1], contents);
        QCOMPARE(lines[2], QString::number(Nobody));
        QCOMPARE(lines[3], u"640"_s);
#endif
    }

    // A save clears what a process killed during its own save left (its temporary file, its
    // lock and a waiter's mark), and keeps the temporary file of one that still runs.
    void leftoversOfAKilledSaver_goAtTheNextSave()
    {
        WriteBytes(FPath, Cp949(OldInstallation));
        const QString self = QCoreApplication::applicationFilePath();
        QProcess killed;
        QProcess living;
        killed.start(self, {LeaveLeftoversCommand, FPath, u"lock"_s});
        living.start(self, {LeaveLeftoversCommand, FPath, u"nolock"_s});
        // Both must have made their files before one of them is killed, and "ready" is the sign
        // for that.
        for (QProcess* saver : {&killed, &living}) {
            QVERIFY(saver->waitForReadyRead(30000));
            QCOMPARE(saver->readAllStandardOutput().trimmed(), QByteArray("ready"));
        }
        // The second process has to live through the save, and it must be stopped even when a
        // check returns early.
        const auto stopLiving = qScopeGuard([&living] {
            living.kill();
            living.waitForFinished();
        });
        killed.kill();
        // Waiting also collects the dead process; until then its id would still exist, and it
        // could pass for a running one.
        QVERIFY(killed.waitForFinished());
        // The waiter died a while ago: its mark has not been touched since.
        QFile mark(FPath + u".lock.wait"_s);
        QVERIFY(mark.open(QIODevice::ReadWrite));
        QVERIFY(mark.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2),
                                 QFileDevice::FileModificationTime));
        mark.close();

        TSettingsFile(FPath).WriteString(u"기타"_s, u"장절괄호"_s, u"《》"_s);

        const QString livingTemporary = u"srvl.opt.%1.tmp"_s.arg(living.processId());
        // Leaves room for nothing else: the killed process's temporary file, the lock and the mark
        // must be gone, and hidden files would show as well.
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{u"srvl.opt"_s, livingTemporary}));
        QCOMPARE(TSettingsFile(FPath).ReadString(u"기타"_s, u"장절괄호"_s, {}), u"《》"_s);
    }

    // A link that leads back to itself has no file to write: writing over it would turn the
    // link into a file, so it is refused as a link into a missing folder is.
    void linkWithoutAFile_isRefusedAndStays_data()
    {
        QTest::addColumn<QString>("linksTo");
        QTest::addColumn<QString>("reason");
        QTest::newRow("into a missing folder")
            << u"없는폴더/srvl.opt"_s << u"폴더(%1/없는폴더)가 없습니다."_s;
        // Both loops are reported under the name of the settings file itself, whichever other
        // links the loop goes through.
        const QString loop = u"링크(%1/srvl.opt)가 돌고 돌아 어느 파일에도 닿지 않습니다."_s;
        QTest::newRow("to itself") << u"srvl.opt"_s << loop;
        // srvl.opt leads to 고리.opt, and the test makes that one lead back to srvl.opt.
        QTest::newRow("through another link back to itself") << u"고리.opt"_s << loop;
    }
    void linkWithoutAFile_isRefusedAndStays()
    {
        QFETCH(QString, linksTo);
        QFETCH(QString, reason);
#ifdef Q_OS_WIN
        QSKIP("Qt's links on Windows are shortcuts, which only Explorer follows");
#endif
        QVERIFY(QFile::link(linksTo, FPath));
        if (linksTo == u"고리.opt"_s)
            QVERIFY(QFile::link(u"srvl.opt"_s, FDir->filePath(linksTo)));
        try {
            TSettingsFile(FPath).WriteString(u"기타"_s, u"장절괄호"_s, u"《》"_s);
            QFAIL("the write was reported as done");
        } catch (const FileWriteError& error) {
            QCOMPARE(error.message(), u"설정 파일("_s + QDir::toNativeSeparators(FPath) +
                                          u")에 쓸 수 없습니다. "_s +
                                          QDir::toNativeSeparators(reason.arg(FDir->path())));
        }
        QVERIFY(QFileInfo(FPath).isSymbolicLink());
        // The link must also still lead to the same place, not just be some link.
        QCOMPARE(QFileInfo(FPath).symLinkTarget(), FDir->filePath(linksTo));
    }

    // Two saving programs and a third that rewrites the file in a loop: every key of the two
    // lands, and none of their writes is refused.
    void twoSaversBesideARewriter_loseAndAreRefusedNone()
    {
        constexpr int KeysEach = 500;
        const QString stop = FDir->filePath(u"stop"_s);
        const QString self = QCoreApplication::applicationFilePath();
        QProcess rewriter;
        rewriter.start(self, {RewriteCommand, FPath, stop});
        QVERIFY(rewriter.waitForStarted());
        // The savers start only when the rewriter has made its first write, so that they meet it
        // from the beginning.
        QTRY_VERIFY(QFile::exists(FPath));
        QElapsedTimer timer;
        timer.start();
        QProcess savers[2];
        for (int k = 0; k < 2; ++k)
            savers[k].start(self,
                            {WriteKeysCommand, FPath, u"창%1"_s.arg(k), QString::number(KeysEach)});
        for (QProcess& saver : savers) {
            QVERIFY(saver.waitForFinished(240000));
            // A refused write leaves its message here, so this check names the cause before the
            // bare number of refusals is compared.
            QCOMPARE(saver.readAllStandardError(), QByteArray());
            QCOMPARE(saver.exitCode(), 0);
        }
        qInfo("two savers of %d keys beside a rewriter: %lld ms", KeysEach, timer.elapsed());
        // An empty file at this path ends the rewriter's loop. It comes after both savers are
        // done, so that they had competition to the end.
        WriteBytes(stop, {});
        QVERIFY(rewriter.waitForFinished(30000));
        const TSettingsFile ini(FPath);
        // The default -1 is no value that was written, so a lost key cannot pass for a stored one.
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < KeysEach; ++i)
                QCOMPARE(ini.ReadInteger(u"창%1"_s.arg(k), u"키%1"_s.arg(i), -1), i);
    }

    // Two windows, or the window and srvl, writing at once must both land every key.
    void concurrentWriters_loseNoKey()
    {
        constexpr int KeysEach = 40;
        // Each thread has a TSettingsFile of its own, so the two share nothing but the file and
        // have to agree through it.
        const auto writer = [this](const QString& section) {
            TSettingsFile ini(FPath);
            for (int i = 0; i < KeysEach; ++i)
                ini.WriteInteger(section, u"키%1"_s.arg(i), i);
        };
        std::thread first(writer, u"첫째"_s);
        std::thread second(writer, u"둘째"_s);
        first.join();
        second.join();
        const TSettingsFile ini(FPath);
        for (const QString& section : {u"첫째"_s, u"둘째"_s})
            for (int i = 0; i < KeysEach; ++i)
                QCOMPARE(ini.ReadInteger(section, u"키%1"_s.arg(i), -1), i);
        // The last writer must have removed the lock, or the next save would find a leftover.
        QVERIFY(!QFile::exists(FPath + u".lock"_s));
    }

    // A FIFO at the wait mark must not hold the waiting writer: it gives up at its time limit
    // (5 s) as with any busy lock. Should its opening block, the FIFO is moved aside and
    // released after 20 s, so that the test fails instead of hanging.
    void fifoAtTheWaitMark_writerGivesUpInTime()
    {
        if (!HasFifos)
            QSKIP(NoFifos);
        WriteBytes(FPath, Cp949(OldInstallation));
        const QString mark = FPath + u".lock.wait"_s;
        QVERIFY(MakeFifo(mark));
        // With the lock taken here, the writer has to wait, and waiting is when the mark beside
        // the lock comes into play.
        QLockFile other(FPath + u".lock"_s);
        QVERIFY(other.tryLock());
        QElapsedTimer timer;
        timer.start();
        // The writer runs in another thread, so that this one can watch the time. Its result is
        // the message, empty if the write went through.
        auto writing = std::async(std::launch::async, [this] {
            try {
                TSettingsFile(FPath).WriteString(u"기타"_s, u"장절괄호"_s, u"《》"_s);
            } catch (const FileWriteError& error) {
                return error.message();
            }
            return QString();
        });
        const bool gaveUp = writing.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        if (!gaveUp) {
            const QString aside = FDir->filePath(u"fifo"_s);
            // With the FIFO out of the way the writer cannot run into it a second time, while an
            // opening that already waits still hangs on the renamed FIFO.
            QVERIFY(QFile::rename(mark, aside));
            QFile reader(aside);
            QVERIFY(reader.open(QIODevice::ReadOnly)); // lets the blocked opening go on
        }
        const QString message = writing.get();
        QVERIFY2(gaveUp, "the writer waited on the FIFO");
        // Twice the writer's limit of 5 s leaves room for a slow machine and still rules out a
        // wait for the release after 20 s.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(message, u"설정 파일("_s + QDir::toNativeSeparators(FPath) +
                              u")을 다른 프로그램이 쓰고 있어 쓸 수 없습니다."_s);
        QCOMPARE(ReadBytes(FPath), Cp949(OldInstallation));
    }

    void lockHeldByAnotherWriter_namesTheFileAndKeepsIt()
    {
        WriteBytes(FPath, Cp949(OldInstallation));
        QLockFile other(FPath + u".lock"_s);
        // A second QLockFile on the same path counts as another holder, even within one process,
        // so no other program is needed here.
        QVERIFY(other.tryLock());
        try {
            TSettingsFile(FPath).WriteString(u"기타"_s, u"장절괄호"_s, u"《》"_s);
            QFAIL("the write was reported as done");
        } catch (const FileWriteError& error) {
            QCOMPARE(error.message(), u"설정 파일("_s + QDir::toNativeSeparators(FPath) +
                                          u")을 다른 프로그램이 쓰고 있어 쓸 수 없습니다."_s);
        }
        QCOMPARE(ReadBytes(FPath), Cp949(OldInstallation));
    }
};

// The test, or one of the other programs its concurrency test starts.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The counts include the program's name: this command has a path, a section and a number after
    // it. Anything that matches no command falls through to Qt Test, which reads its own options
    // from the arguments.
    if (arguments.size() == 5 && arguments.at(1) == WriteKeysCommand)
        return WriteKeys(arguments.at(2), arguments.at(3), arguments.at(4).toInt());
    if (arguments.size() == 4 && arguments.at(1) == RewriteCommand)
        return RewriteUntil(arguments.at(2), arguments.at(3));
    if (arguments.size() == 4 && arguments.at(1) == LeaveLeftoversCommand)
        return LeaveLeftovers(arguments.at(2), arguments.at(3) == u"lock"_s);
#ifdef Q_OS_LINUX
    if (arguments.size() == 4 && arguments.at(1) == SaveOnSmallDiskCommand)
        return SaveOnSmallDisk(arguments.at(2), arguments.at(3));
#endif
    tst_settingsfile test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsfile.moc"
