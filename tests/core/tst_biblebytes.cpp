/*
 * Checks the readers that work on a Bible file's raw bytes, TBibleFileBytes and TBookLinesReader,
 * against the plain route of DecodeText and SplitTextLines or against results written out by hand.
 * WithMark puts one text into a chosen encoding, so a single row can be run through all four.
 * LinesOf and ReadInPieces turn what the readers hold into string lists that can be compared. A
 * slot ending in _data fills the rows for the slot it is named after.
 */
#include "base/codec.h"
#include "base/cp949.h"
#include "base/errors.h"
#include "store/biblebytes.h"
#include "store/biblefile.h"

#include "support/datafolder.h"
#include "support/testdata.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// CP949 has no byte-order mark, so its bytes come back bare. The value() call counts on the text
// having a CP949 form, which binds every row that is run through AllEncodings.
QByteArray WithMark(const QString& text, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Utf8:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: {
        const bool big = encoding == TTextEncoding::Utf16BE;
        QStringEncoder encoder(big ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                               QStringConverter::Flag::WriteBom);
        return encoder.encode(text);
    }
    case TTextEncoding::Cp949:
        break;
    }
    return EncodeCp949(text).value();
}

QStringList LinesOf(const TBibleFileBytes& file)
{
    QStringList lines;
    for (qsizetype i = 0; i < file.LineCount(); ++i)
        lines << file.Line(i);
    return lines;
}

// What TBookLinesReader keeps when ReadBibleFilePieces hands it the bytes in pieces of that
// size; stopped tells whether it asked for no more bytes before the file's end.
struct TPieceRead {
    QStringList lines;
    bool stopped = false;
};

// Does the work of ReadBibleFilePieces without a file. Take returns how many bytes at the end it
// wants to see again, or a negative number to stop; the kept bytes go in front of the next piece.
// Ten bytes in pieces of 4 move next to 4, 8 and 10, and only the third Take is told that it is
// the last. Empty input gives one Take that is already the last.
TPieceRead ReadInPieces(const QByteArray& bytes, qsizetype pieceSize, int book,
                        const TLineTest& endsAt)
{
    TBookLinesReader reader(book, endsAt);
    reader.Restart(bytes.size());
    QByteArray held;
    qsizetype next = 0;
    for (;;) {
        held += bytes.mid(next, pieceSize);
        next = std::min(next + pieceSize, bytes.size());
        const bool atEnd = next == bytes.size();
        const qsizetype keep = reader.Take(held, atEnd);
        // A stop on the last piece does not count as stopped, since no bytes were left to spare.
        // The row whose end line is the file's last line expects false for this reason.
        if (keep < 0)
            return {reader.Lines(), !atEnd};
        if (atEnd)
            return {reader.Lines(), false};
        held = held.right(keep);
    }
}

const QList<TTextEncoding> AllEncodings{TTextEncoding::Cp949, TTextEncoding::Utf8,
                                        TTextEncoding::Utf16LE, TTextEncoding::Utf16BE};

} // namespace

class tst_biblebytes : public QObject
{
    Q_OBJECT
private slots:
    // Every bundled file, and the 개역 text again in the encodings no bundled file uses.
    void bundledFiles_sameLinesAsDecodingAll_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const QString& name : BundledFileNames())
            QTest::newRow(qPrintable(name)) << ReadBytes(TestDataDir() + name);
        const QString korhrv = DecodeText(ReadBytes(TestDataDir() + u"korhrv6.bdf"_s));
        QTest::newRow("korhrv6 as UTF-16BE") << WithMark(korhrv, TTextEncoding::Utf16BE);
        QTest::newRow("korhrv6 as UTF-8") << WithMark(korhrv, TTextEncoding::Utf8);
    }
    void bundledFiles_sameLinesAsDecodingAll()
    {
        QFETCH(QByteArray, bytes);
        // ReadBytes gives nothing for a file it cannot open, and two empty results would compare
        // equal.
        QVERIFY(!bytes.isEmpty());
        const TBibleFileBytes file(bytes);
        QCOMPARE(LinesOf(file), SplitTextLines(DecodeText(bytes)));
    }

    // Broken bytes next to line breaks must not change where lines end or what they hold.
    void brokenBytes_sameLinesAsDecodingAll_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // B0 opens a two-byte character, but neither CR nor LF can be its second byte, so the
        // break after it still ends the line. The final B0 has nothing after it at all.
        QTest::newRow("CP949 lead byte before CR LF") << "01a \xB0\r\n02\xB0\n\xB0"_ba;
        QTest::newRow("CP949 lone CR and trailing lead byte") << "01\xB0\xA1\r02\xC7"_ba;
        // E3 81 lacks its third byte and F0 9F its last two, so each break stands where a
        // continuation byte is due. The literal is split after the mark because a hex digit right
        // behind an escape would be read as part of it.
        QTest::newRow("UTF-8 cut sequence before LF") << "\xEF\xBB\xBF"
                                                         "01\xE3\x81\n02\xF0\x9F\r\n"_ba;
        QTest::newRow("UTF-8 stray continuation bytes") << "\xEF\xBB\xBF\x80\x80\r\r\n\xBF"_ba;
        QTest::newRow("UTF-16LE odd last byte after a break") << "\xFF\xFE"
                                                                 "0\x00\r\x00\n\x00\x41"_ba;
        // The units are 0030 D800 000D 0031 D800 DC00: the first D800 has no partner and stands
        // before a CR, the second forms a valid pair.
        QTest::newRow("UTF-16LE high surrogate before CR") << "\xFF\xFE"
                                                              "0\x00\x00\xD8\r\x00"
                                                              "1\x00\x00\xD8\x00\xDC"_ba;
        // In units these bytes are 010A 0A0D 0A00 000A 000A. Only the last two are line feeds, so
        // looking for single 0A or 0D bytes would break the line too early.
        QTest::newRow("UTF-16LE 0A and 0D bytes inside other units")
            << "\xFF\xFE\x0A\x01\x0D\x0A\x00\x0A\n\x00\x0A\x00"_ba;
        // The last CR is followed by the unit 0A00, whose first byte looks like a line feed but is
        // none, so that CR stands alone.
        QTest::newRow("UTF-16BE lone LF, CR LF, lone CR") << "\xFE\xFF\x00"
                                                             "1\x00\n\x00"
                                                             "2\x00\r\x00\n\x00"
                                                             "3\x00\r\x0A\x00"_ba;
        QTest::newRow("only a byte-order mark") << "\xEF\xBB\xBF"_ba;
        // Only the bytes at the file's start are a mark. Reading a later line by itself must treat
        // the same three bytes as DecodeText does when it meets them in the middle.
        QTest::newRow("UTF-8 mark again at a line start") << "\xEF\xBB\xBF"
                                                             "01\xE0\xA0\n\xEF\xBB\xBF"
                                                             "02x\n"_ba;
        QTest::newRow("UTF-8 mark twice") << "\xEF\xBB\xBF\xEF\xBB\xBF"_ba;
        QTest::newRow("UTF-8 marks twice at a line start")
            << "\xEF\xBB\xBF\n\xEF\xBB\xBF\xEF\xBB\xBF$"_ba;
        QTest::newRow("empty lines") << "\n\n\r\r\n"_ba;
    }
    void brokenBytes_sameLinesAsDecodingAll()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(LinesOf(TBibleFileBytes(bytes)), SplitTextLines(DecodeText(bytes)));
    }

    // One of the two places of the number may hold a space or a plus sign, as " 7" and "+5" show.
    // In the book column -1 stands for a line without a number, where BookNumber is empty and
    // BookNumberOrThrow throws.
    void bookNumber_asLineBookNumberReadsIt_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("book");
        QTest::newRow("two digits") << u"43요 3:16 하나님이"_s << 43;
        QTest::newRow("a space before a digit") << u" 7삿 1:1 x"_s << 7;
        QTest::newRow("a sign") << u"+5신 1:1"_s << 5;
        QTest::newRow("not a number") << u"창 1:1"_s << -1;
        QTest::newRow("empty line") << QString() << -1;
    }
    void bookNumber_asLineBookNumberReadsIt()
    {
        QFETCH(QString, line);
        QFETCH(int, book);
        for (const TTextEncoding encoding : AllEncodings) {
            const TBibleFileBytes file(WithMark(line + u"\r\n"_s, encoding));
            QCOMPARE(file.LineCount(), 1);
            QCOMPARE(file.BookNumber(0).value_or(-1), book);
            if (book < 0)
                QVERIFY_THROWS_EXCEPTION(ConvertError, file.BookNumberOrThrow(0));
            else
                QCOMPARE(file.BookNumberOrThrow(0), book);
        }
    }

    void searchBytes_foundInTheLineBytes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("Hangul") << u"하나님"_s;
        QTest::newRow("Hanja") << u"子孫"_s;
        QTest::newRow("Latin with a leading space") << u" God"_s;
        QTest::newRow("digits and colon") << u"1:1"_s;
    }
    // The bytes have to be the word as it stands inside a line, without a byte-order mark, or
    // indexOf would miss it.
    void searchBytes_foundInTheLineBytes()
    {
        QFETCH(QString, word);
        const QString line = u"01창 1:1 태초에 子孫 God 하나님이"_s;
        for (const TTextEncoding encoding : AllEncodings) {
            const TBibleFileBytes file(WithMark(line, encoding));
            const std::optional<QByteArray> bytes = SearchBytesOf(word, encoding);
            QVERIFY(bytes);
            QVERIFY(file.LineBytes(0).indexOf(*bytes) >= 0);
        }
    }

    // Texts that no byte search can promise to find: every line must then be decoded.
    void searchBytes_noneWhereBytesCannotPromise_data()
    {
        // Decoding turns different broken bytes into U+FFFD, so no single byte sequence covers it.
        // The lone surrogate and the emoji have no valid bytes of their own in the encoding of
        // their row.
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("encoding");
        QTest::newRow("replacement character, UTF-16")
            << u"a\uFFFD"_s << int(TTextEncoding::Utf16LE);
        QTest::newRow("replacement character, CP949") << u"\uFFFD"_s << int(TTextEncoding::Cp949);
        QTest::newRow("lone surrogate, UTF-8")
            << QString(QChar(0xD800)) << int(TTextEncoding::Utf8);
        QTest::newRow("no CP949 form") << u"😀"_s << int(TTextEncoding::Cp949);
    }
    void searchBytes_noneWhereBytesCannotPromise()
    {
        QFETCH(QString, word);
        QFETCH(int, encoding);
        QVERIFY(!SearchBytesOf(word, TTextEncoding(encoding)));
    }

    void firstLineOfBook_fromBytes()
    {
        const TBibleFileBytes file(
            WithMark(u"01a\r\n02b\r\n02c\r\n04d\r\n"_s, TTextEncoding::Utf8));
        QCOMPARE(FirstLineOfBook(file, 2), 1);
        QCOMPARE(FirstLineOfBook(file, 3), 3);
        QCOMPARE(FirstLineOfBook(file, 5), 4);
        const TBibleFileBytes broken(QByteArray("01a\r\nxx\r\n03c"));
        // The search meets xx before any line of book 3 and throws instead of passing over it.
        QVERIFY_THROWS_EXCEPTION(ConvertError, FirstLineOfBook(broken, 3));
    }

    // The lines a lookup's scan walks: from the book's first line (or a line before it without a
    // book number, which ends the walk) to the line marked "!", in pieces of every size, since
    // a line, a CR LF or a UTF-16 unit may be cut anywhere.
    void bookLines_asTheWalkFromTheStartMeetsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("book");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("sorted, ends inside the file")
            << u"01a\r\n02b\r\n02c!\r\n02d\r\n03e\r\n"_s << 2 << QStringList{u"02b"_s, u"02c!"_s}
            << true;
        // Once begun, the walk stops neither at an empty line nor at the next book, only at the
        // line the test marks.
        QTest::newRow("no end line: to the file's end")
            << u"01a\r\n02b\r\n\r\n03e"_s << 2 << QStringList{u"02b"_s, QString(), u"03e"_s}
            << false;
        // 03x is the first line whose number is not below 2, so the walk begins there although
        // book 2 comes later.
        QTest::newRow("unsorted: a later book first, the book after it")
            << u"01a\n03x\n02b!\n02c\n"_s << 2 << QStringList{u"03x"_s, u"02b!"_s} << true;
        // The line without a number is kept as the only one, so that whoever scans the lines meets
        // it just as a walk over the whole file would.
        QTest::newRow("a line without a book number before the book")
            << u"01a\r\nxx\r\n02b\r\n"_s << 2 << QStringList{u"xx"_s} << true;
        QTest::newRow("an empty line before the book")
            << u"01a\n\n02b\n"_s << 2 << QStringList{QString()} << true;
        QTest::newRow("lone CRs and an end line that is the last")
            << u"01a\r02b\r\r02c!"_s << 2 << QStringList{u"02b"_s, QString(), u"02c!"_s} << false;
        QTest::newRow("no line of the book or later")
            << u"01a\r\n01b\r\n"_s << 2 << QStringList() << false;
        QTest::newRow("Hangul lines, book 43")
            << u"42눅 24:53 끝\r\n43요 1:1 태초에\r\n43요 1:2 그가!\r\n43요 1:3"_s << 43
            << QStringList{u"43요 1:1 태초에"_s, u"43요 1:2 그가!"_s} << true;
        QTest::newRow("empty file") << QString() << 1 << QStringList() << false;
    }
    void bookLines_asTheWalkFromTheStartMeetsThem()
    {
        QFETCH(QString, text);
        QFETCH(int, book);
        QFETCH(QStringList, lines);
        QFETCH(bool, stopped);
        const TLineTest endsAt = [](const QString& line) { return line.endsWith(u'!'); };
        for (const TTextEncoding encoding : AllEncodings) {
            const QByteArray bytes = WithMark(text, encoding);
            // Running to one past the length hands over the whole file at once as well, and gives
            // the empty CP949 file, which has 0 bytes, its one round.
            for (qsizetype size = 1; size <= bytes.size() + 1; ++size) {
                const TPieceRead read = ReadInPieces(bytes, size, book, endsAt);
                const auto where = [&] {
                    return qPrintable(u"encoding %1, pieces of %2"_s.arg(int(encoding)).arg(size));
                };
                QVERIFY2(read.lines == lines, where());
                // Byte by byte, lines after the end line are never handed over.
                if (size == 1)
                    QVERIFY2(read.stopped == stopped, where());
            }
        }
    }

    void load_missingFile_fails()
    {
        TBibleFileBytes file;
        // The failed Load must leave the object usable, since the next one is called on it.
        QVERIFY(!file.Load(u"/nonexistent/korhrv1.bdf"_s));
        QVERIFY(file.Load(TestDataDir() + u"korhrv7.bdf"_s));
        // A file without a byte-order mark is taken as CP949.
        QCOMPARE(file.Encoding(), TTextEncoding::Cp949);
        QVERIFY(file.LineCount() > 4000);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_biblebytes)
#include "tst_biblebytes.moc"
