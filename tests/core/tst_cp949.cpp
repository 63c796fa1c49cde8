#include "base/codec.h"
#include "base/cp949.h"

#include "support/testdata.h"

#include <QTest>

#if __has_include(<iconv.h>)
#include <iconv.h>
#define SAROVEL_HAS_ICONV 1
#endif

using namespace Qt::StringLiterals;

namespace
{

// What the table holds beyond the system's CP949: the user-defined rows in the private-use
// area and two single bytes, as the Windows code page reads them.
char16_t ExtraCharacter(QByteArrayView bytes)
{
    // A result of 0 means the code is not an extra one. Input must be one or two bytes long.
    if (bytes.size() == 1)
        return bytes[0] == '\x80' ? u'\u0080' : bytes[0] == '\xFF' ? u'\uF8F7' : 0;
    const int lead = uchar(bytes[0]);
    const int trail = uchar(bytes[1]);
    if ((lead != 0xC9 && lead != 0xFE) || trail < 0xA1 || trail > 0xFE)
        return 0;
    // Each lead covers 94 trail bytes, 0xA1 to 0xFE. Lead 0xC9 fills U+E000 to U+E05D and lead
    // 0xFE carries on from U+E05E, so FE A1 gives 0xE000 + 94.
    return char16_t(0xE000 + (lead == 0xFE ? 94 : 0) + trail - 0xA1);
}

#ifdef SAROVEL_HAS_ICONV
class TIconv final
{
public:
    TIconv(const char* to, const char* from) : FHandle(iconv_open(to, from)) {}
    ~TIconv() { iconv_close(FHandle); }
    // The object owns the iconv handle, and a copy would close it a second time.
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    bool IsOpen() const { return FHandle != iconv_t(-1); }
    // None when iconv does not take all of the input as whole characters.
    std::optional<QByteArray> Convert(QByteArrayView input)
    {
        // This call with null arguments resets the conversion state, so a failed conversion cannot
        // affect the next one.
        iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
        // Sized for the worst case, because iconv reports a full output buffer as an error and
        // that would look like invalid input.
        QByteArray output(input.size() * 4 + 16, Qt::Uninitialized);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = size_t(input.size());
        char* out = output.data();
        size_t outLeft = size_t(output.size());
        if (iconv(FHandle, &in, &inLeft, &out, &outLeft) == size_t(-1) || inLeft != 0)
            return std::nullopt;
        // iconv has moved out past the last byte written, so the distance from the start is the
        // output length.
        output.truncate(out - output.data());
        return output;
    }

private:
    iconv_t FHandle;
};

// The one character iconv reads in bytes as CP949, or the table's own for the extra codes.
char16_t ExpectedCharacter(TIconv& decoder, QByteArrayView bytes)
{
    if (const char16_t extra = ExtraCharacter(bytes))
        return extra;
    const std::optional<QByteArray> utf16 = decoder.Convert(bytes);
    // Two bytes are exactly one UTF-16 unit. A pair read as two separate characters gives four
    // bytes and counts as no character.
    if (!utf16 || utf16->size() != 2)
        return 0;
    // Joins the little-endian bytes by value: 00 AC becomes U+AC00.
    return char16_t(uchar(utf16->at(0)) | uchar(utf16->at(1)) << 8);
}
#endif

// The table is generated from it; a system without it has nothing to compare with.
[[maybe_unused]] constexpr char NoIconv[] = "no iconv here to compare the table with";

} // namespace

class tst_cp949 : public QObject
{
    Q_OBJECT

private slots:
    // No pair ends in a byte below 0x41, so a blank (0x20) is a character of its own wherever
    // it stands: the word search skips blanks in a file's bytes.
    void noPairEndsInABlank()
    {
        for (int lead = 0; lead < 0x80; ++lead) {
            for (int trail = 0; trail < 0x41; ++trail)
                QCOMPARE(Cp949Pairs[lead << 8 | trail], char16_t(0));
        }
        QCOMPARE(DecodeCp949("\xB0 \xB0\xA1"), u"\uFFFD 가"_s);
    }

    // Every byte and every lead with every trail byte: the character iconv reads, or not one
    // character where iconv reads none.
    void everyCode_decodesAsIconv()
    {
#ifndef SAROVEL_HAS_ICONV
        QSKIP(NoIconv);
#else
        TIconv decoder("UTF-16LE", "CP949");
        QVERIFY(decoder.IsOpen());
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const QByteArray bytes(1, char(byte));
            const char16_t expected = ExpectedCharacter(decoder, bytes);
            // A byte with no character of its own, such as a lead byte standing alone, must decode
            // to U+FFFD.
            QCOMPARE(DecodeCp949(bytes), QString(QChar(expected ? expected : u'\uFFFD')));
        }
        int characters = 0;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0; trail < 0x100; ++trail) {
                const QByteArray bytes = QByteArray(1, char(lead)) + char(trail);
                const char16_t expected = ExpectedCharacter(decoder, bytes);
                const QString decoded = DecodeCp949(bytes);
                if (expected) {
                    QVERIFY2(decoded == QString(QChar(expected)), bytes.toHex().constData());
                    ++characters;
                } else {
                    // A pair that is no character must still give two, one for each byte, so the
                    // decoder may not swallow the trail byte.
                    QVERIFY2(decoded.size() == 2, bytes.toHex().constData());
                }
            }
        }
        // 188 is the two extra rows of 94 codes; the rest are the pairs that iconv reads itself.
        QCOMPARE(characters, 17048 + 188);
#endif
    }

    // Every character of the Basic Multilingual Plane: the bytes iconv writes, and back.
    void everyCharacter_encodesAsIconv()
    {
#ifndef SAROVEL_HAS_ICONV
        QSKIP(NoIconv);
#else
        TIconv encoder("CP949", "UTF-16LE");
        QVERIFY(encoder.IsOpen());
        // Starts at 1; the null character is covered by the string check after the loop.
        for (int unit = 1; unit < 0x10000; ++unit) {
            const QChar c{char16_t(unit)};
            const std::optional<QByteArray> bytes = EncodeCp949(QStringView(&c, 1));
            std::optional<QByteArray> expected =
                encoder.Convert(QByteArrayView(reinterpret_cast<const char*>(&unit), 2));
            // Where iconv has no code, the table's bytes are accepted only if ExtraCharacter maps
            // them back to the same character, as C9 A1 does for U+E000.
            if (!expected && bytes && ExtraCharacter(*bytes) == unit)
                expected = bytes;
            QVERIFY2(bytes == expected, QByteArray::number(unit, 16).constData());
            if (bytes)
                QCOMPARE(DecodeCp949(*bytes), QString(c));
        }
        // The length is passed explicitly because the expected bytes contain a null.
        QCOMPARE(EncodeCp949(u"A가\0"_s), QByteArray("A\xB0\xA1\0", 4));
        // One character without a code makes the whole result empty, not just shorter.
        QCOMPARE(EncodeCp949(u"가\U0001F600"_s), std::nullopt);
#endif
    }

    void bundledFiles_decodeAsIconv()
    {
#ifndef SAROVEL_HAS_ICONV
        QSKIP(NoIconv);
#else
        TIconv utf16("UTF-16LE", "CP949");
        TIconv utf8("UTF-8", "CP949");
        for (int group = 1; group <= 7; ++group) {
            const QByteArray bytes = ReadFileBytes(TestDataDir() + u"korhrv%1.bdf"_s.arg(group));
            QVERIFY(!bytes.isEmpty());
            // DecodeText is handed only the bytes, so it depends on this detection being right.
            QCOMPARE(EncodingOfBytes(bytes).encoding, TTextEncoding::Cp949);
            const std::optional<QByteArray> units = utf16.Convert(bytes);
            QVERIFY(units);
            const QString expected(reinterpret_cast<const QChar*>(units->constData()),
                                   units->size() / 2);
            QVERIFY2(DecodeText(bytes) == expected, qPrintable(QString::number(group)));

            // Three bytes for each input byte is enough even if all are invalid, as U+FFFD takes
            // three in UTF-8. WriteCp949AsUtf8 returns the end of what it wrote, which gives the
            // length.
            QByteArray written(bytes.size() * 3, Qt::Uninitialized);
            written.truncate(WriteCp949AsUtf8(bytes, written.data()) - written.data());
            QVERIFY2(written == utf8.Convert(bytes), qPrintable(QString::number(group)));
        }
#endif
    }

    // Invalid bytes become U+FFFD one at a time, in both directions of output alike.
    void invalidBytes_becomeReplacementCharacters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("lead at the end") << "a\xB0"_ba << u"a\uFFFD"_s;
        QTest::newRow("lead before a line feed") << "\xB0\n\xB0\xA1"_ba << u"\uFFFD\n가"_s;
        // Byte 0x30 is the digit 0, so the expected text is U+FFFD followed by "0".
        QTest::newRow("trail below the range") << "\xB0\x30"_ba << u"\uFFFD0"_s;
        // After A2 fails, decoding resumes at E8, which fails with "x" as its trail byte; the "x"
        // itself survives.
        QTest::newRow("undefined pair") << "\xA2\xE8x"_ba << u"\uFFFD\uFFFDx"_s;
    }
    void invalidBytes_becomeReplacementCharacters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeCp949(bytes), text);
        QByteArray written(bytes.size() * 3, Qt::Uninitialized);
        written.truncate(WriteCp949AsUtf8(bytes, written.data()) - written.data());
        QCOMPARE(written, text.toUtf8());
    }
};

QTEST_GUILESS_MAIN(tst_cp949)
#include "tst_cp949.moc"
