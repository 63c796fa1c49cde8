#include "base/codec.h"
#include "base/cp949.h"
#include "store/catalogue.h"
#include "wordsearch/hitscan.h"

#include "support/testdata.h"

#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace
{

QByteArray Utf16(const QString& text, TTextEncoding encoding)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (encoding == TTextEncoding::Utf16BE)
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

// A text with its byte-order mark, or in CP949 without one.
QByteArray Encoded(const QString& text, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Cp949:
        return EncodeCp949(text).value();
    case TTextEncoding::Utf8:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case TTextEncoding::Utf16LE:
        return "\xFF\xFE" + Utf16(text, encoding);
    case TTextEncoding::Utf16BE:
        return "\xFE\xFF" + Utf16(text, encoding);
    }
    return {};
}

// Lines only decoding reads right: book numbers that are not two digits, a line past the
// 900-character cut, astral characters, blanks to trim, missing spaces, lone CRs, a book past
// the last one before lines of the first, and bytes invalid in the encoding.
QByteArray HardLines(TTextEncoding encoding)
{
    QString text = u"01창 1:1 하나님 the God\r\n"
                   u" 1창 1:2 하나님 the\r\n"
                   u"x1창 1:3 하나님 the\r\n"
                   u"01창 1:4 "_s +
                   QString(901, u'가') + u"하나님 the\r\n"_s + u"01창 1:5 "_s +
                   QString(300, u'가') +
                   u" 하나님 the\r\n"
                   u"01창 1:7\t하나님  the \t\r\n"
                   u"01창 1:8하나님\r\n"
                   u"01하나님\r\n"
                   u"01창 1:9 하나님\r01창 1:10 the\n"_s;
    if (encoding != TTextEncoding::Cp949)
        text += u"\uFEFF01창 1:11 하나님 the\r\n01창 1:6 😀 하나님 the \U0001D400\r\n"_s;
    QByteArray bytes = Encoded(text, encoding);
    switch (encoding) {
    case TTextEncoding::Cp949:
        // 가 is B0 A1, which also stands across the characters C7 B0 and A1 A1.
        bytes += Encoded(u"01창 1:12 "_s, encoding) + "\xB0\x80\xFF" +
                 Encoded(u"하나님 the\r\n01창 1:14 "_s, encoding) + "\xC7\xB0\xA1\xA1\r\n";
        // 가 나 stands in the bytes from the middle of the character C7 B0 on, with a blank
        // after the lead byte A1 that has no second byte.
        bytes += Encoded(u"01창 1:15 "_s, encoding) + "\xC7\xB0\xA1 \xB3\xAA\r\n";
        break;
    case TTextEncoding::Utf8:
        bytes += "01\xEC\xB0\xBD 1:12 \xED\xA0\x80\xC3 " + u"하나님 the\r\n"_s.toUtf8();
        break;
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
        bytes += Utf16(u"01창 1:12 \xD800하나님 the \xDC00\r\n"_s, encoding);
        break;
    }
    bytes += Encoded(u"02출 1:1 하나님 the\r\n99창 1:1 하나님\r\n01창 1:13 하나님 the"_s, encoding)
                 .sliced(EncodingOfBytes(Encoded({}, encoding)).length);
    if (encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE)
        bytes += 't'; // half a unit at the end
    return bytes;
}

struct TScanFile {
    QString name;
    QByteArray bytes;
};

QByteArray Reencoded(const QByteArray& bytes, TTextEncoding encoding)
{
    return Encoded(DecodeText(bytes), encoding);
}

// The words as the boxes hold them, from the first box on.
TWordSRequest Request(const QStringList& words, const QString& combination, int first, int last)
{
    std::array<QString, MaxSearchWords> boxes;
    std::copy(words.begin(), words.end(), boxes.begin());
    return MakeWordSRequest(boxes, combination, first, last);
}

TWordSOptions Options(const QString& switches)
{
    TWordSOptions options;
    options.versionName = !switches.contains(u"판없음");
    options.emptyLine = switches.contains(u"줄");
    options.FCiteFirst = !switches.contains(u"뒤");
    if (switches.contains(u"반쪽괄호")) {
        options.FBodyOpen = u"\xD83D"_s; // a bracket setting that splits a surrogate pair
        options.FBodyClose = u"\xDE00"_s;
    }
    return options;
}

// Hands the file to the scan as the reader of data files does: what the scan kept of the last
// piece, then the next piece of the file.
TFileHits ScanInPieces(const QByteArray& bytes, qsizetype pieceSize, const TSearchPattern& pattern,
                       const THitFormat& format)
{
    const std::atomic_bool never{false};
    TFileHitScan scan(pattern, format, never);
    scan.Restart(bytes.size());
    QByteArray held;
    for (qsizetype at = 0;; at += pieceSize) {
        held += bytes.mid(at, pieceSize);
        const bool atEnd = at + pieceSize >= bytes.size();
        const qsizetype keep = scan.Take(held, atEnd);
        if (keep < 0 || atEnd)
            break;
        held = held.right(keep);
    }
    return std::move(scan.Hits());
}

} // namespace

class tst_hitscan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const QString& prefix : {u"korhrv"_s, u"kchHRV"_s, u"engkjv"_s}) {
            for (int group = 1; group <= 7; ++group) {
                const QString name = prefix + QString::number(group);
                const QByteArray bytes = ReadFileBytes(TestDataDir() + name + u".bdf"_s);
                QVERIFY(!bytes.isEmpty());
                FFiles.append({name, bytes});
                if (prefix == u"korhrv")
                    FFiles.append({name + u" UTF-8"_s, Reencoded(bytes, TTextEncoding::Utf8)});
                else
                    FFiles.append(
                        {name + u" UTF-16BE"_s, Reencoded(bytes, TTextEncoding::Utf16BE)});
            }
        }
        for (int e = 0; e < TextEncodingCount; ++e)
            FFiles.append({u"hard lines %1"_s.arg(e), HardLines(TTextEncoding(e))});
    }

    // Every bundled file, its copy in another encoding and a file of hard lines in each
    // encoding: the lines written from bytes are exactly those of decoding every line.
    void bytePath_writesWhatDecodingWrites_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("combination");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("switches");
        const int all = BookCount - 1;
        QTest::newRow("Hangul") << QStringList{u"하나님"_s} << u"AND"_s << 0 << all << u""_s;
        QTest::newRow("a word in most lines")
            << QStringList{u"the"_s} << u"AND"_s << 0 << all << u"줄"_s;
        QTest::newRow("Hanja, citation after, no label")
            << QStringList{u"子孫"_s} << u"AND"_s << 0 << all << u"뒤판없음"_s;
        QTest::newRow("a leading space") << QStringList{u" God"_s} << u"AND"_s << 0 << all << u""_s;
        QTest::newRow("digits of references")
            << QStringList{u"1:1"_s} << u"AND"_s << 0 << all << u""_s;
        QTest::newRow("CP949 false starts on trail bytes")
            << QStringList{u"가"_s} << u"AND"_s << 0 << all << u""_s;
        QTest::newRow("an astral character")
            << QStringList{u"😀"_s} << u"AND"_s << 0 << all << u""_s;
        QTest::newRow("half a surrogate pair")
            << QStringList{u"\xD835"_s} << u"AND"_s << 0 << all << u""_s;
        QTest::newRow("no CP949 form, OR: every line decoded")
            << QStringList{u"ế"_s, u"the"_s} << u"OR"_s << 0 << all << u""_s;
        QTest::newRow("no CP949 form, AND")
            << QStringList{u"the"_s, u"\U0001D400"_s} << u"AND"_s << 0 << all << u""_s;
        QTest::newRow("the replacement character")
            << QStringList{u"\uFFFD"_s} << u"AND"_s << 0 << all << u""_s;
        QTest::newRow("three words AND")
            << QStringList{u"the"_s, u"하나님"_s, u"God"_s} << u"AND"_s << 0 << all << u""_s;
        QTest::newRow("three words OR")
            << QStringList{u"믿음"_s, u"faith"_s, u"信"_s} << u"OR"_s << 0 << all << u"줄"_s;
        QTest::newRow("one book") << QStringList{u"하나님"_s} << u"AND"_s << 0 << 0 << u""_s;
        QTest::newRow("books in the middle of a file")
            << QStringList{u"the"_s} << u"AND"_s << 1 << 2 << u""_s;
        QTest::newRow("brackets halves of a pair")
            << QStringList{u"하나님"_s} << u"AND"_s << 0 << all << u"반쪽괄호"_s;
        // With blanks ignored: any number of blanks between the characters, none included.
        QTest::newRow("blanks ignored: 그때에")
            << QStringList{u"그때에"_s} << u"AND"_s << 0 << all << u"띄어쓰기무시"_s;
        QTest::newRow("blanks ignored: a blank typed")
            << QStringList{u"이 같이"_s} << u"AND"_s << 0 << all << u"띄어쓰기무시"_s;
        QTest::newRow("blanks ignored: across words and two blanks, not a tab")
            << QStringList{u"님the"_s, u"7하"_s} << u"OR"_s << 0 << all << u"띄어쓰기무시"_s;
        QTest::newRow("blanks ignored: English, citation after")
            << QStringList{u"Godsaid"_s} << u"AND"_s << 0 << all << u"띄어쓰기무시뒤"_s;
        QTest::newRow("blanks ignored: the reference")
            << QStringList{u"1:1태초"_s} << u"AND"_s << 0 << all << u"띄어쓰기무시"_s;
        QTest::newRow("blanks ignored: CP949 false starts")
            << QStringList{u"가 나"_s, u"가가"_s} << u"OR"_s << 0 << all << u"띄어쓰기무시"_s;
        QTest::newRow("blanks ignored: astral and Hanja")
            << QStringList{u"😀하나님"_s, u"子 孫"_s} << u"OR"_s << 0 << all << u"띄어쓰기무시"_s;
        QTest::newRow("blanks ignored: half a surrogate pair")
            << QStringList{u"\xD835"_s} << u"AND"_s << 0 << all << u"띄어쓰기무시"_s;
        QTest::newRow("blanks ignored: three words AND, one book")
            << QStringList{u"하 나 님"_s, u"the"_s, u"하나"_s} << u"AND"_s << 0 << 0
            << u"띄어쓰기무시줄"_s;
        QTest::newRow("blanks ignored: no CP949 form")
            << QStringList{u"ế"_s, u"t he"_s} << u"OR"_s << 0 << all << u"띄어쓰기무시"_s;
    }
    void bytePath_writesWhatDecodingWrites()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, combination);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, switches);
        TWordSRequest request = Request(words, combination, first, last);
        request.ignoreSpaces = switches.contains(u"띄어쓰기무시");
        const TSearchPattern pattern(request);
        const TWordSOptions options = Options(switches);
        const THitFormat format(options, u"개역"_s);
        const std::atomic_bool never{false};
        int hits = 0;
        for (const TScanFile& file : FFiles) {
            const TFileHits bytes = ScanFileHits(file.bytes, pattern, format, never);
            const TFileHits decoded =
                ScanFileHits(file.bytes, pattern, format, never, TScanPath::Decoded);
            QVERIFY2(bytes.lines == decoded.lines, qPrintable(file.name));
            QCOMPARE(bytes.count, decoded.count);
            hits += bytes.count;
        }
        QVERIFY(hits > 0);
    }

    // A file handed over in pieces gives the hits of the whole file: pieces that split a
    // byte-order mark, a UTF-16 unit, a CR LF or a line, and a range of books that ends in one.
    void pieces_writeWhatTheWholeFileWrites_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("combination");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        const int all = BookCount - 1;
        QTest::newRow("Hangul") << QStringList{u"하나님"_s} << u"AND"_s << 0 << all;
        QTest::newRow("a word in most lines, books ending in a file")
            << QStringList{u"the"_s} << u"AND"_s << 1 << 2;
        QTest::newRow("OR") << QStringList{u"믿음"_s, u"faith"_s} << u"OR"_s << 0 << all;
        QTest::newRow("every line tested") << QStringList{u"ế"_s, u"the"_s} << u"OR"_s << 3 << all;
        QTest::newRow("blanks ignored")
            << QStringList{u"하나님the"_s, u"가 나"_s} << u"OR 띄어쓰기무시"_s << 0 << all;
    }
    void pieces_writeWhatTheWholeFileWrites()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, combination);
        QFETCH(int, first);
        QFETCH(int, last);
        TWordSRequest request = Request(words, combination.section(u' ', 0, 0), first, last);
        request.ignoreSpaces = combination.contains(u"띄어쓰기무시");
        const TSearchPattern pattern(request);
        const TWordSOptions options = Options(u"줄"_s);
        const THitFormat format(options, u"개역"_s);
        const std::atomic_bool never{false};
        for (const TScanFile& file : FFiles) {
            const TFileHits whole = ScanFileHits(file.bytes, pattern, format, never);
            const bool hard = file.name.startsWith(u"hard");
            for (qsizetype size = hard ? 1 : 4093; size <= (hard ? 40 : 4093); ++size) {
                const TFileHits pieces = ScanInPieces(file.bytes, size, pattern, format);
                QVERIFY2(pieces.lines == whole.lines,
                         qPrintable(u"%1 in pieces of %2"_s.arg(file.name).arg(size)));
                QCOMPARE(pieces.count, whole.count);
            }
        }
    }

    // What decoding writes for the hard lines: the lines it skips and cuts.
    void hardLines_decodedAsTheByteReaderReadsThem()
    {
        const TWordSRequest request =
            MakeWordSRequest({u"하나님"_s, {}, {}}, u"AND"_s, 0, BookCount - 1);
        const TSearchPattern pattern(request);
        const TWordSOptions options;
        const THitFormat format(options, u"개역"_s);
        const std::atomic_bool never{false};
        const QStringList lines =
            QString::fromUtf8(
                ScanFileHits(HardLines(TTextEncoding::Cp949), pattern, format, never).lines)
                .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(0), u"(창 1:1, 개역) 『하나님 the God』"_s);
        QCOMPARE(lines.at(1), u"(창 1:2, 개역) 『하나님 the』"_s);   // " 1" is book 1
        QVERIFY(lines.at(2).startsWith(u"(창 1:5, 개역) 『가가"_s)); // 1:4's word is past the cut
        QCOMPARE(lines.at(3), u"(창 1:7\t하나님, 개역) 『 the』"_s);
        QCOMPARE(lines.at(4), u"(창, 개역) 『1:8하나님』"_s);
        QCOMPARE(lines.at(5), u"(, 개역) 『하나님』"_s);
        QCOMPARE(lines.at(6), u"(창 1:9, 개역) 『하나님』"_s);
        QCOMPARE(lines.at(7), u"(창 1:12, 개역) 『\uFFFD\u0080\uF8F7하나님 the』"_s);
        QCOMPARE(lines.at(8), u"(출 1:1, 개역) 『하나님 the』"_s); // the run ends at book 99
    }

private:
    QList<TScanFile> FFiles;
};

QTEST_GUILESS_MAIN(tst_hitscan)
#include "tst_hitscan.moc"
