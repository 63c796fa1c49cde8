/*
 * Checks the whole way from a Bible file on disk to its verses: building its path, refusing odd
 * files, reading, decoding, cutting the text into lines and the lines into book, chapter, verse
 * and text. The single steps have tables of rows written out by hand, and the last test takes the
 * bundled files through the full chain. Files a test makes live in a QTemporaryDir and vanish with
 * it. Where another program changes a file during a read, a thread or the callback of
 * TPieceRecorder plays that program.
 */
#include "app/startup.h"
#include "base/codec.h"
#include "base/cp949.h"
#include "base/errors.h"
#include "base/writefailure.h"
#include "store/biblebytes.h"
#include "store/biblefile.h"
#include "store/catalogue.h"

#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly empties an existing file in place, which the test of a truncated file relies on. A
// short write counts as a failure.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The mark is needed: without one DecodeText would take the bytes for CP949.
QByteArray Encoded(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// The value() call counts on each character having a CP949 form, so only such text may be passed.
QByteArray Cp949(const QString& text)
{
    return EncodeCp949(text).value();
}

using TVerseKey = std::tuple<int, int, int>;

// What a reader of pieces was handed since its last restart, keeping the last bytes of each
// piece to see them again in front of the next.
class TPieceRecorder final : public TBibleFilePieceReader
{
public:
    // A restart begins again at the file's first byte, so what was gathered is dropped. The count
    // of pieces runs on, which makes firstPiece fire once in the recorder's life and not again
    // after the restart it causes.
    void Restart(qint64) override
    {
        taken.clear();
        tail.clear();
        ++restarts;
    }
    // Each piece must begin with the bytes asked for last time, and only what follows them is new.
    // After a first piece of 1000 bytes the tail is its last 100 and Take returns 100, so the next
    // piece is added from its byte 100 on.
    qsizetype Take(QByteArrayView bytes, bool) override
    {
        keptComesBack = keptComesBack && bytes.startsWith(tail);
        taken += bytes.sliced(tail.size());
        // Runs inside the first Take, so the file changes while its reader is still in the middle
        // of it.
        if (++pieces == 1 && firstPiece)
            firstPiece();
        // Copied, because the view points into a buffer that the next piece may overwrite.
        tail = bytes.last(std::min<qsizetype>(bytes.size(), 100)).toByteArray();
        return tail.size();
    }

    QByteArray taken;
    QByteArray tail;
    int restarts = 0;
    int pieces = 0;
    bool keptComesBack = true;
    std::function<void()> firstPiece; // what another program does meanwhile
};

} // namespace

class tst_biblefile : public QObject
{
    Q_OBJECT
private slots:
    // Books count from 0 here, while the numbers in the files count from 1. The rows are the first
    // and last book of each group, 0 to 3, 4 to 9, 10 to 16, 17 to 22, 23 to 38, 39 to 42 and 43
    // to 65, where a limit off by one would show.
    void bookGroupOf_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("group");
        QTest::newRow("창세기 first book") << 0 << 1;
        QTest::newRow("민수기 last of 1") << 3 << 1;
        QTest::newRow("신명기 first of 2") << 4 << 2;
        QTest::newRow("사무엘하 last of 2") << 9 << 2;
        QTest::newRow("열왕기상 first of 3") << 10 << 3;
        QTest::newRow("에스더 last of 3") << 16 << 3;
        QTest::newRow("욥기 first of 4") << 17 << 4;
        QTest::newRow("이사야 last of 4") << 22 << 4;
        QTest::newRow("예레미야 first of 5") << 23 << 5;
        QTest::newRow("말라기 last of 5") << 38 << 5;
        QTest::newRow("마태복음 first of 6") << 39 << 6;
        QTest::newRow("요한복음 last of 6") << 42 << 6;
        QTest::newRow("사도행전 first of 7") << 43 << 7;
        QTest::newRow("요한계시록 last book") << 65 << 7;
    }
    void bookGroupOf()
    {
        QFETCH(int, book);
        QFETCH(int, group);
        QCOMPARE(BookGroupOf(book), group);
    }

    void bibleFilePath_besideTheExecutable()
    {
        QTemporaryDir dir;
        SetExeDirForTests(dir.path());
        QCOMPARE(BibleFilePath(u"kchHRV"_s, 3), dir.path() + u"/kchHRV3.bdf"_s);
    }

    // A message names a path the way the user sees paths on this system.
    void messages_nameThePathWithTheSystemsSeparators_data()
    {
#ifdef Q_OS_WIN
        const QChar separator = u'\\';
#else
        const QChar separator = u'/';
#endif
        // This folder is not created, so WriteFailureReason finds it missing. tempPath gives
        // forward slashes on every system, which is why the expected text has them replaced.
        const QString folder = QDir::tempPath() + u"/없는폴더"_s;
        const QString shownFolder = QString(folder).replace(u'/', separator);
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a missing data file")
            << MissingBibleFileMessage(folder + u"/engniv6.bdf"_s)
            << u"성경파일("_s + shownFolder + separator + u"engniv6.bdf)이 없습니다."_s;
        QTest::newRow("a write into a missing folder")
            << WriteFailureReason(folder + u"/srvl.opt"_s, 0)
            << u"폴더("_s + shownFolder + u")가 없습니다."_s;
    }
    void messages_nameThePathWithTheSystemsSeparators()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(message, expected);
    }

    // A line is a two-digit book, an abbreviation up to the first space, a chapter up to the
    // colon, a verse up to the next space, and a text trimmed at both ends. Later colons belong to
    // the text.
    void splitVerseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("text");
        QTest::newRow("창 1:1") << u"01창 1:1 태초에 하나님이 천지를 창조하시니라"_s << 1 << u"창"_s
                                << 1 << 1 << u"태초에 하나님이 천지를 창조하시니라"_s;
        QTest::newRow("출 3:14 text with surrounding spaces")
            << u"02출 3:14   스스로 있는 자  "_s << 2 << u"출"_s << 3 << 14 << u"스스로 있는 자"_s;
        QTest::newRow("spaces around the chapter")
            << u"19시  119 :176 주의 말씀"_s << 19 << u"시"_s << 119 << 176 << u"주의 말씀"_s;
        QTest::newRow("English abbreviation") << u"43John 3:16 For God so loved"_s << 43
                                              << u"John"_s << 3 << 16 << u"For God so loved"_s;
        QTest::newRow("colon inside the text")
            << u"01창 1:1 a:b"_s << 1 << u"창"_s << 1 << 1 << u"a:b"_s;
        QTest::newRow("empty text after the space")
            << u"66계 22:21 "_s << 66 << u"계"_s << 22 << 21 << QString();
        // The 1 is padded with zeros to 29 digits, so the space behind it is the 30th character
        // after the colon, the last place where it is still found. The table of throwing lines has
        // the row with one digit more.
        QTest::newRow("space as the 30th character after the colon")
            << u"01창 1:%1 x"_s.arg(u"1"_s.rightJustified(29, u'0')) << 1 << u"창"_s << 1 << 1
            << u"x"_s;
        QTest::newRow("tab around the text")
            << u"01창 1:2 \t땅이\t"_s << 1 << u"창"_s << 1 << 2 << u"땅이"_s;
    }
    void splitVerseLine()
    {
        QFETCH(QString, line);
        QFETCH(int, book);
        QFETCH(QString, abbreviation);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(QString, text);
        TVerseLine split;
        QVERIFY(SplitVerseLine(line, split));
        QCOMPARE(split.book, book);
        QCOMPARE(split.abbreviation, abbreviation);
        QCOMPARE(split.chapter, chapter);
        QCOMPARE(split.verse, verse);
        QCOMPARE(split.text, text);
    }

    // A line with a readable book but no colon gives false and does not throw. Chapter and verse
    // become 0 and the other fields keep what the struct held, so a caller that reuses one must
    // look at the result first.
    void splitVerseLine_noColon_failsWithZeroChapterAndVerse()
    {
        // Filled with values the line does not contain, so that untouched fields can be told from
        // reset ones.
        TVerseLine split{7, u"전"_s, 3, 4, u"old"_s};
        QVERIFY(!SplitVerseLine(u"01창 1 태초에"_s, split));
        QCOMPARE(split.chapter, 0);
        QCOMPARE(split.verse, 0);
        QCOMPARE(split.book, 7);
        QCOMPARE(split.abbreviation, u"전"_s);
        QCOMPARE(split.text, u"old"_s);
    }

    // An empty or blank line throws as well, so false is not the only sign of a line that cannot
    // be split.
    void splitVerseLine_notANumber_throws_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("empty line") << QString();
        QTest::newRow("only spaces") << u"    "_s;
        QTest::newRow("book not a number") << u"창세 1:1 태초에"_s;
        QTest::newRow("chapter not a number") << u"01창 일:1 태초에"_s;
        QTest::newRow("no space after the verse") << u"01창 1:1태초에하나님이천지를창조하시니라"_s;
        QTest::newRow("space as the 31st character after the colon")
            << u"01창 1:%1 x"_s.arg(u"1"_s.rightJustified(30, u'0'));
        // The first space ends the abbreviation; when it comes after the colon, no chapter is left
        // between the two.
        QTest::newRow("first space after the colon") << u"01창1:1 태초에"_s;
    }
    void splitVerseLine_notANumber_throws()
    {
        QFETCH(QString, line);
        TVerseLine split;
        QVERIFY_THROWS_EXCEPTION(ConvertError, SplitVerseLine(line, split));
    }

    void splitVerseLine_keepsFirst900Characters()
    {
        // The 900th character is the only 나, so a cut one place early or late changes the result.
        const QString text = QString(899, u'가') + u'나' + QString(50, u'다');
        TVerseLine split;
        QVERIFY(SplitVerseLine(u"01창 1:1 "_s + text, split));
        QCOMPARE(split.text, text.left(900));
        // VerseLineBody drops the two digits of the book and keeps the same limit of 900.
        QCOMPARE(VerseLineBody(u"01"_s + text), text.left(900));
    }

    void lineBookNumber_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
        QTest::newRow("two digits") << u"01창 1:1 x"_s << 1;
        QTest::newRow("last book") << u"66계 1:1 x"_s << 66;
        QTest::newRow("leading space") << u" 5신 1:1 x"_s << 5;
        QTest::newRow("trailing space") << u"5 신"_s << 5;
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("letters") << u"창세기"_s << -1;
    }
    void lineBookNumber()
    {
        QFETCH(QString, line);
        QFETCH(int, number);
        // In the table -1 marks the lines that must throw; LineBookNumber does not return it for
        // them.
        if (number < 0)
            QVERIFY_THROWS_EXCEPTION(ConvertError, LineBookNumber(line));
        else
            QCOMPARE(LineBookNumber(line), number);
    }

    // The index is that of the first line whose number is not below the one asked for. The lines
    // hold books 1, 1, 3 and 4, so book 2 gives index 2, where book 3 begins, and book 5 gives 4,
    // the size of the list. A caller has to check the index against the size before using it.
    void firstLineOfBook_data()
    {
        QTest::addColumn<int>("bookNumber");
        QTest::addColumn<int>("index");
        QTest::newRow("first book of the file") << 1 << 0;
        QTest::newRow("book missing from the file: the next one") << 2 << 2;
        QTest::newRow("book in the middle") << 3 << 2;
        QTest::newRow("last book") << 4 << 3;
        QTest::newRow("past the file") << 5 << 4;
    }
    void firstLineOfBook()
    {
        QFETCH(int, bookNumber);
        QFETCH(int, index);
        const QStringList lines = {u"01창 1:1 a"_s, u"01창 1:2 b"_s, u"03레 1:1 c"_s,
                                   u"04민 1:1 d"_s};
        QCOMPARE(FirstLineOfBook(lines, bookNumber), index);
    }

    void firstLineOfBook_stopsAtAnEmptyLine()
    {
        const QStringList lines = {u"01창 1:1 a"_s, QString(), u"03레 1:1 c"_s};
        // The search for book 3 reaches the empty line at index 1 and throws; the one for book 1
        // is done at index 0 and never sees it. An empty list gives 0, which is again its size.
        QVERIFY_THROWS_EXCEPTION(ConvertError, FirstLineOfBook(lines, 3));
        QCOMPARE(FirstLineOfBook(lines, 1), 0);
        QCOMPARE(FirstLineOfBook(QStringList(), 3), 0);
    }

    void splitTextLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << u"a\r\nb"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lone CR") << u"a\rb"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lone LF") << u"a\nb"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("LF CR is two breaks")
            << u"a\n\rb"_s << QStringList{u"a"_s, QString(), u"b"_s};
        // The first CR stands alone and the second pairs with the LF, which leaves exactly one
        // empty line between a and b.
        QTest::newRow("mixed") << u"a\r\r\nb\nc"_s
                               << QStringList{u"a"_s, QString(), u"b"_s, u"c"_s};
        QTest::newRow("final break adds no line") << u"a\r\nb\r\n"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("no final break") << u"a\r\nb"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("empty line kept")
            << u"a\r\n\r\nb\r\n"_s << QStringList{u"a"_s, QString(), u"b"_s};
        // A break ends a line and does not open another, so a lone break is one empty line while
        // an empty text has none.
        QTest::newRow("only a break") << u"\r\n"_s << QStringList{QString()};
        QTest::newRow("empty text") << QString() << QStringList();
    }
    void splitTextLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitTextLines(text), lines);
    }

    // A byte-order mark at the start picks UTF-8 or one of the two UTF-16 orders and is left out
    // of the text; bytes without a mark are read as CP949.
    void decodeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("CP949 Hangul") << "01\xC3\xA2 1:1"_ba << u"01창 1:1"_s;
        QTest::newRow("CP949 extended Hangul") << "\x81\x41"_ba << u"갂"_s;
        QTest::newRow("CP949 lead byte at the end") << "a\xB0"_ba << u"a\uFFFD"_s;
        // A colon cannot be the second byte of a pair, so B0 alone is replaced and the colon
        // survives. Swallowing it would cost a verse line its separator.
        QTest::newRow("CP949 lead byte keeps the ASCII after it")
            << "\xB0:1\r\n"_ba << u"\uFFFD:1\r\n"_s;
        // The pair is well formed but has no character, and each of its two bytes is replaced on
        // its own.
        QTest::newRow("CP949 unassigned pair") << "\xA2\xE8x"_ba << u"\uFFFD\uFFFDx"_s;
        QTest::newRow("UTF-8 BOM not part of the text") << "\xEF\xBB\xBF\xEC\xB0\xBD"_ba << u"창"_s;
        // The literal is split because b is a hex digit and would be taken into the escape before
        // it.
        QTest::newRow("UTF-8 invalid byte") << "\xEF\xBB\xBF"
                                               "a\xFF"
                                               "b"_ba
                                            << u"a\uFFFDb"_s;
        // 창 is U+CC3D, so its bytes are 3D CC here and CC 3D in the next row.
        QTest::newRow("UTF-16LE") << "\xFF\xFE\x3D\xCC\x0D\x00"_ba << u"창\r"_s;
        QTest::newRow("UTF-16BE") << "\xFE\xFF\xCC\x3D\x00\x0A"_ba << u"창\n"_s;
        QTest::newRow("UTF-16LE odd last byte") << "\xFF\xFE"
                                                   "a\x00"
                                                   "b"_ba
                                                << u"a\uFFFD"_s;
        // The odd last byte 0A is the first half of a line feed and is dropped, where the odd b of
        // the row above becomes U+FFFD.
        QTest::newRow("UTF-16LE cut inside its last CR LF") << "\xFF\xFE"
                                                               "a\x00\r\x00\n"_ba
                                                            << u"a\r"_s;
        // In this byte order the odd byte is the 00 that would begin another unit; it is dropped
        // too, and the whole line feed before it stays.
        QTest::newRow("UTF-16BE cut inside its last LF") << "\xFE\xFF\x00"
                                                            "a\x00\n\x00"_ba
                                                         << u"a\n"_s;
        // A surrogate without its partner becomes one U+FFFD, and the character next to it is
        // kept.
        QTest::newRow("UTF-16LE lone high surrogate") << "\xFF\xFE\x00\xD8"
                                                         "a\x00"_ba
                                                      << u"\uFFFDa"_s;
        QTest::newRow("UTF-16LE lone low surrogate") << "\xFF\xFE"
                                                        "a\x00\x00\xDC"_ba
                                                     << u"a\uFFFD"_s;
        // D83D and DE00 together make U+1F600, so the replacement of lone surrogates must let them
        // through.
        QTest::newRow("UTF-16BE surrogate pair kept")
            << "\xFE\xFF\xD8\x3D\xDE\x00"_ba << u"\U0001F600"_s;
        QTest::newRow("BOM only") << "\xFF\xFE"_ba << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
    }
    void decodeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeText(bytes), text);
    }

    void loadBibleFile_sameLinesInEveryEncoding_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("CP949 without BOM") << u"CP949"_s;
        QTest::newRow("UTF-8 with BOM") << u"UTF-8"_s;
        QTest::newRow("UTF-16LE with BOM") << u"UTF-16LE"_s;
        QTest::newRow("UTF-16BE with BOM") << u"UTF-16BE"_s;
    }
    void loadBibleFile_sameLinesInEveryEncoding()
    {
        QFETCH(QString, encoding);
        const QString text = DecodeCp949(ReadBytes(TestDataDir() + u"korhrv1.bdf"_s));
        // The file ends with a break, so split gives an empty last string, which takeLast checks
        // and removes.
        QStringList expected = text.split(u"\r\n"_s);
        QCOMPARE(expected.takeLast(), QString());

        // The CP949 row keeps these bytes; the other three rows encode the same text anew.
        QByteArray bytes = Cp949(text);
        if (encoding == u"UTF-8")
            bytes = Encoded(text, QStringConverter::Utf8);
        else if (encoding == u"UTF-16LE")
            bytes = Encoded(text, QStringConverter::Utf16LE);
        else if (encoding == u"UTF-16BE")
            bytes = Encoded(text, QStringConverter::Utf16BE);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"copy1.bdf"_s);
        QVERIFY(WriteBytes(path, bytes));

        QStringList lines;
        QVERIFY(LoadBibleFile(path, lines));
        // The count and the first verse are written out, so that the test does not rest on
        // DecodeCp949 alone.
        QCOMPARE(lines.size(), 4893);
        QCOMPARE(lines.first(), u"01창 1:1 태초에 하나님이 천지를 창조하시니라"_s);
        QCOMPARE(lines, expected);
    }

    // Neither a missing file nor a folder given as the path may touch the caller's list.
    void loadBibleFile_cannotOpen_keepsLines()
    {
        QTemporaryDir dir;
        QStringList lines = {u"01창 1:1 a"_s};
        QVERIFY(!LoadBibleFile(dir.filePath(u"missing1.bdf"_s), lines));
        QVERIFY(!LoadBibleFile(dir.path(), lines));
        QCOMPARE(lines, QStringList{u"01창 1:1 a"_s});
    }

    // A load that succeeds replaces the list and does not add to it.
    void loadBibleFile_replacesEarlierLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"one1.bdf"_s);
        QVERIFY(WriteBytes(path, Cp949(u"02출 1:1 x"_s)));
        QStringList lines = {u"a"_s, u"b"_s};
        QVERIFY(LoadBibleFile(path, lines));
        QCOMPARE(lines, QStringList{u"02출 1:1 x"_s});
    }

    void loadBibleFile_megabyteLine()
    {
        // At two bytes for each Hangul character this one line takes 2 MB in the file. The line
        // after it shows that the break behind so long a line is still found.
        const QString longText(1 << 20, u'가');
        QTemporaryDir dir;
        const QString path = dir.filePath(u"long1.bdf"_s);
        QVERIFY(WriteBytes(path, Cp949(u"01창 1:1 "_s + longText + u"\r\n01창 1:2 x\r\n"_s)));
        QStringList lines;
        QVERIFY(LoadBibleFile(path, lines));
        QCOMPARE(lines.size(), 2);
        TVerseLine verse;
        QVERIFY(SplitVerseLine(lines[0], verse));
        QCOMPARE(verse.text, longText.left(900));
        QCOMPARE(lines[1], u"01창 1:2 x"_s);
    }

    // The largest file still read: copies of a whole group cut to exactly the size limit.
    void loadBibleFile_atTheSizeLimit()
    {
        const QByteArray group = ReadBytes(TestDataDir() + u"korhrv1.bdf"_s);
        // One copy more than fits, so that left has something to cut. If a group had 3 MB, a limit
        // of 64 MB would give 22 copies, 66 MB, cut back to 64.
        const int copies = int(MaxBibleFileSize / group.size()) + 1;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"big1.bdf"_s);
        QVERIFY(WriteBytes(path, group.repeated(copies).left(MaxBibleFileSize)));
        QCOMPARE(BibleFileProblem(path), QString());
        QStringList lines;
        QVERIFY(LoadBibleFile(path, lines));
        // The cut falls into the last copy. The copies before it are whole, and the cut one adds
        // some lines of its own.
        QVERIFY(lines.size() > qsizetype(4893) * (copies - 1));
        // Index 9785 is the last line of the second copy and must equal the last line of the
        // first, so no line was lost or joined where copies meet.
        QCOMPARE(lines[4892 + 4893], lines[4892]);
    }

    // Files the readers must not open: one that would take the program's memory, and ones
    // whose reading would block the program (a FIFO without a writer) or fail (a folder).
    void bibleFileProblem_refusesWithAMessageNamingTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        // The message column holds only what follows the path, as the path differs from run to
        // run.
        QTest::addColumn<QString>("message");
        QTest::newRow("one byte over 64 MB")
            << u"large"_s << u")이 너무 큽니다: 64 MB를 넘습니다."_s;
        QTest::newRow("a FIFO") << u"fifo"_s << u")을 읽을 수 없습니다: 보통 파일이 아닙니다."_s;
        QTest::newRow("a folder") << u"folder"_s
                                  << u")을 읽을 수 없습니다: 보통 파일이 아닙니다."_s;
        QTest::newRow("missing") << u"missing"_s << u")이 없습니다."_s;
    }
    void bibleFileProblem_refusesWithAMessageNamingTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"odd1.bdf"_s);
        // The kind "missing" matches none of the branches, so nothing is made at the path.
        if (kind == u"large") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // resize sets the length without the test writing 64 MB of data.
            QVERIFY(file.resize(MaxBibleFileSize + 1));
        } else if (kind == u"fifo") {
            if (!HasFifos)
                QSKIP(NoFifos);
            QVERIFY(MakeFifo(path));
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
        }
        QCOMPARE(BibleFileProblem(path), u"성경파일("_s + QDir::toNativeSeparators(path) + message);
        QStringList lines = {u"01창 1:1 a"_s};
        // Both loaders must refuse what BibleFileProblem names. For the FIFO that means returning
        // at all, since opening one without a writer would wait.
        QVERIFY(!LoadBibleFile(path, lines));
        QCOMPARE(lines, QStringList{u"01창 1:1 a"_s});
        TBibleFileBytes bytes;
        QVERIFY(!bytes.Load(path));
    }

    // What a reader holds is its own copy: another program truncating the file in place and
    // writing it anew changes nothing in it (a mapping of the file would fault or change).
    void readBibleFile_keepsItsCopyWhenTheFileIsTruncated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"engkjv1.bdf"_s);
        const QByteArray whole = ReadBytes(TestDataDir() + u"engkjv1.bdf"_s);
        QVERIFY(WriteBytes(path, whole));
        TBibleFileBytes bytes;
        QCOMPARE(bytes.Read(path), QString());
        QVERIFY(QFile::resize(path, 0));
        // The file now holds nothing but a UTF-16LE mark, so a line fetched from disk after this
        // could not match.
        QVERIFY(WriteBytes(path, "\xFF\xFE"_ba));
        QCOMPARE(bytes.Bytes(), QByteArrayView(whole));
        QCOMPARE(bytes.Line(bytes.LineCount() - 1),
                 TBibleFileBytes(whole).Line(bytes.LineCount() - 1));
    }

    // A file that another program shrinks and grows back all the time, each in one write:
    // every read gives one of its two versions whole, or says that the file keeps changing.
    void readBibleFileInto_aFileChangingWhileRead_oneVersionOrItsMessage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"engkjv1.bdf"_s);
        const QByteArray whole = ReadBytes(TestDataDir() + u"engkjv1.bdf"_s);
        const QByteArray shortened = whole.first(whole.size() / 3);
        QVERIFY(WriteBytes(path, whole));
        std::atomic_bool stop{false};
        std::thread writer([&] {
            // ReadWrite keeps the content on opening, where WriteOnly would empty the file.
            // Unbuffered sends each write to the system at once and not in parts from QFile's own
            // buffer.
            QFile file(path);
            if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
                return;
            for (int round = 0; !stop; ++round) {
                // Even rounds cut the file to its first third, odd rounds put the other two thirds
                // back, so it has only these two versions.
                if (round % 2 == 0) {
                    file.resize(shortened.size());
                } else {
                    file.seek(shortened.size());
                    file.write(whole.sliced(shortened.size()));
                }
                // The pauses go through 0, 300, 600 and so on to 1800 microseconds, so the changes
                // fall at different moments of a read.
                std::this_thread::sleep_for(std::chrono::microseconds(round % 7 * 300));
            }
        });
        const QString changing = u"성경파일("_s + QDir::toNativeSeparators(path) +
                                 u")을 읽을 수 없습니다: 읽는 동안 계속 바뀝니다."_s;
        QString wrong; // what a read gave that is neither version nor the message
        // Nothing in this loop may use QVERIFY: on a failure it returns from the test, and
        // destroying a thread that was not joined ends the program. The first wrong result is kept
        // instead and checked after the join.
        for (int read = 0; read < 8 && wrong.isEmpty(); ++read) {
            QByteArray buffer;
            const QString problem = ReadBibleFileInto(path, buffer);
            if (!problem.isEmpty() && problem != changing)
                wrong = problem;
            else if (problem.isEmpty() && buffer != whole && buffer != shortened)
                wrong = u"%1 bytes read, of %2 or %3"_s.arg(buffer.size())
                            .arg(whole.size())
                            .arg(shortened.size());
        }
        stop = true;
        writer.join();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A file left alone comes in pieces, each with what the reader kept of the last in front,
    // in a buffer smaller than the file. When another program shortens it while it is read,
    // the reader starts again and is handed the file as it is now, whole.
    void readBibleFilePieces_piecesOfOneVersion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"engkjv1.bdf"_s);
        const QByteArray whole = ReadBytes(TestDataDir() + u"engkjv1.bdf"_s);
        const QByteArray shortened = whole.first(whole.size() / 3);
        QVERIFY(WriteBytes(path, whole));
        // Only a file unchanged for two seconds is read in pieces.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));

        QByteArray buffer;
        TPieceRecorder left;
        QCOMPARE(ReadBibleFilePieces(path, buffer, left), QString());
        QVERIFY(left.taken == whole);
        QVERIFY(left.keptComesBack);
        QVERIFY(left.pieces > 1);
        QVERIFY(buffer.size() < whole.size());

        TPieceRecorder changed;
        // A failing QVERIFY leaves only this lambda, but the test is still marked as failed.
        changed.firstPiece = [&] { QVERIFY(QFile::resize(path, shortened.size())); };
        QCOMPARE(ReadBibleFilePieces(path, buffer, changed), QString());
        // The first restart opens the read and the second answers the change. The recorder empties
        // taken at each one, so a match with the short version shows that no bytes of the first
        // pass are left in it.
        QCOMPARE(changed.restarts, 2);
        QVERIFY(changed.taken == shortened);
    }

    void bundledFiles_everyLineSplitsInOrder_data()
    {
        // Each row is a translation in another encoding. The totals are over its seven files, and
        // kchHRV has two lines more than the other two.
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("verses");
        QTest::newRow("korhrv CP949") << u"korhrv"_s << 31102;
        QTest::newRow("kchHRV UTF-8") << u"kchHRV"_s << 31104;
        QTest::newRow("engkjv UTF-16LE") << u"engkjv"_s << 31102;
    }
    void bundledFiles_everyLineSplitsInOrder()
    {
        QFETCH(QString, prefix);
        QFETCH(int, verses);
        qsizetype total = 0;
        for (int group = 1; group <= 7; ++group) {
            QStringList lines;
            QVERIFY(
                LoadBibleFile(TestDataDir() + prefix + QString::number(group) + u".bdf"_s, lines));
            total += lines.size();
            // Book numbers start at 1, so this is below any real verse. It starts anew for each
            // file, which is enough because the group check below ties each book to one file.
            TVerseKey previous{0, 0, 0};
            for (const QString& line : lines) {
                TVerseLine verse;
                QVERIFY2(SplitVerseLine(line, verse), qPrintable(line));
                // The line's book counts from 1, while BookGroupOf and BookChapterCounts take it
                // from 0.
                QVERIFY2(BookGroupOf(verse.book - 1) == group, qPrintable(line));
                QCOMPARE(LineBookNumber(line), verse.book);
                // Tuples compare by book, then chapter, then verse, so 1:31 comes before 2:1 of
                // the same book. The strict comparison below also fails on a verse that appears
                // twice.
                const TVerseKey key{verse.book, verse.chapter, verse.verse};
                QVERIFY2(previous < key, qPrintable(line));
                QVERIFY2(verse.chapter <= BookChapterCounts(verse.book - 1), qPrintable(line));
                QVERIFY2(!verse.text.isEmpty(), qPrintable(line));
                previous = key;
            }
        }
        // QCOMPARE wants both sides to have the same type, hence the conversion.
        QCOMPARE(total, qsizetype(verses));
    }
};

// Runs without a graphical session; the moc output follows the class because the class is declared
// in this .cpp.
QTEST_GUILESS_MAIN(tst_biblefile)
#include "tst_biblefile.moc"
