#include "base/codec.h"

#include "base/cp949.h"

#include <QtEndian>

#include <algorithm>

namespace
{

constexpr char16_t Replacement = QChar::ReplacementCharacter;

// Unpaired surrogates are invalid UTF-16 just like a stray byte is invalid UTF-8.
void ReplaceUnpairedSurrogates(QString& text)
{
    char16_t* c = reinterpret_cast<char16_t*>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (!QChar::isSurrogate(c[i]))
            continue;
        if (QChar::isHighSurrogate(c[i]) && i + 1 < size && QChar::isLowSurrogate(c[i + 1]))
            ++i;
        else
            c[i] = Replacement;
    }
}

bool EndsInLineBreak(QStringView text)
{
    return text.endsWith(u'\n') || text.endsWith(u'\r');
}

// A text cut by one byte inside its last line break ends at that break: the byte left over is
// less than a character, and making it one would add a line of a broken character after the
// last whole line. Left over anywhere else, it is the broken end of the last line's character.
QString DecodeUtf16(QByteArrayView bytes, bool bigEndian)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (bigEndian)
        qFromBigEndian<char16_t>(bytes.data(), units, out);
    else
        qFromLittleEndian<char16_t>(bytes.data(), units, out);
    if (bytes.size() % 2 != 0 && !EndsInLineBreak(text))
        text += QChar(Replacement);
    ReplaceUnpairedSurrogates(text);
    return text;
}

// QString::fromUtf8 drops a byte-order mark at the start of what it decodes. Only the file's
// first mark selects the encoding; one at the start of a later line is a character of that line,
// so decoding the line alone must keep it (and any after it), as decoding the whole file does.
QString DecodeUtf8KeepingMarks(QByteArrayView bytes)
{
    constexpr QByteArrayView Mark("\xEF\xBB\xBF");
    qsizetype marks = 0;
    while (bytes.startsWith(Mark)) {
        bytes = bytes.sliced(Mark.size());
        ++marks;
    }
    if (marks == 0)
        return QString::fromUtf8(bytes);
    return QString(marks, QChar(QChar::ByteOrderMark)) + QString::fromUtf8(bytes);
}

bool IsPlainAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// The bytes the text had in the encoding: each decoder turns bytes that are no character into
// U+FFFD, which encodes back to other bytes (or, in CP949, to none).
QByteArray EncodedAs(const QString& text, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Utf8:
        return text.toUtf8();
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: {
        QByteArray bytes(text.size() * 2, Qt::Uninitialized);
        const auto* units = reinterpret_cast<const char16_t*>(text.constData());
        if (encoding == TTextEncoding::Utf16BE)
            qToBigEndian<char16_t>(units, text.size(), bytes.data());
        else
            qToLittleEndian<char16_t>(units, text.size(), bytes.data());
        return bytes;
    }
    case TTextEncoding::Cp949:
        break;
    }
    return EncodeCp949(text).value_or(QByteArray());
}

// Korean, like every script beyond U+07FF, takes three bytes in UTF-8. Short CP949 Korean
// ("첫째", "키") can pass for two-byte UTF-8 (Latin letters), never for three-byte sequences
// across a whole file.
bool HasThreeByteCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7FF; });
}

// Valid UTF-8 that is not plain ASCII, read as UTF-8 rather than CP949.
bool ReadsAsUtf8(QByteArrayView bytes, const QString& utf8, const TDecodedFile& asCp949)
{
    if (IsPlainAscii(bytes) || utf8.toUtf8() != bytes)
        return false;
    return HasThreeByteCharacters(utf8) || !asCp949.clean;
}

} // namespace

TDecodedFile DecodeFileDetectingUtf8(const QByteArray& bytes)
{
    const TEncodingMark mark = EncodingOfBytes(bytes);
    const QByteArrayView body = QByteArrayView(bytes).sliced(mark.length);
    TDecodedFile decoded;
    decoded.text = DecodeBytes(body, mark.encoding);
    decoded.clean = EncodedAs(decoded.text, mark.encoding) == body;
    if (mark.length == 0) {
        QString utf8 = QString::fromUtf8(body);
        if (ReadsAsUtf8(body, utf8, decoded))
            return {std::move(utf8), true, true};
    }
    return decoded;
}

TEncodingMark EncodingOfBytes(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {TTextEncoding::Utf8, 3};
    if (bytes.startsWith("\xFF\xFE"))
        return {TTextEncoding::Utf16LE, 2};
    if (bytes.startsWith("\xFE\xFF"))
        return {TTextEncoding::Utf16BE, 2};
    return {TTextEncoding::Cp949, 0};
}

QString DecodeBytes(QByteArrayView bytes, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Utf8:
        return DecodeUtf8KeepingMarks(bytes);
    case TTextEncoding::Utf16LE:
        return DecodeUtf16(bytes, false);
    case TTextEncoding::Utf16BE:
        return DecodeUtf16(bytes, true);
    case TTextEncoding::Cp949:
        break;
    }
    return DecodeCp949(bytes);
}

QString DecodeText(const QByteArray& bytes)
{
    const TEncodingMark mark = EncodingOfBytes(bytes);
    return DecodeBytes(QByteArrayView(bytes).sliced(mark.length), mark.encoding);
}

QByteArray EncodeCp949OrUtf8(const QString& text)
{
    // Read back as the program reads, so CP949 bytes that look like a byte-order mark count too.
    if (const std::optional<QByteArray> bytes = EncodeCp949(text);
        bytes && DecodeText(*bytes) == text)
        return *bytes;
    return "\xEF\xBB\xBF" + text.toUtf8();
}

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    const char16_t* begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* end = begin + text.size();
    const char16_t* lineStart = begin;
    for (const char16_t* c = begin; c != end; ++c) {
        if (*c != u'\n' && *c != u'\r')
            continue;
        lines.append(QString(reinterpret_cast<const QChar*>(lineStart), c - lineStart));
        if (*c == u'\r' && c + 1 != end && c[1] == u'\n')
            ++c;
        lineStart = c + 1;
    }
    if (lineStart != end)
        lines.append(QString(reinterpret_cast<const QChar*>(lineStart), end - lineStart));
    return lines;
}
