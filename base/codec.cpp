#include "base/codec.h"

#include "base/cp949.h"

#include <QStringEncoder>
#include <QtEndian>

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

QString DecodeUtf16(QByteArrayView bytes, bool bigEndian)
{
    const qsizetype units = bytes.size() / 2;
    const bool oddByte = bytes.size() % 2 != 0;
    QString text(units + (oddByte ? 1 : 0), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (bigEndian)
        qFromBigEndian<char16_t>(bytes.data(), units, out);
    else
        qFromLittleEndian<char16_t>(bytes.data(), units, out);
    if (oddByte)
        out[units] = Replacement;
    ReplaceUnpairedSurrogates(text);
    return text;
}

} // namespace

QString DecodeText(const QByteArray& bytes)
{
    static constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
    static constexpr char Utf16LeBom[] = "\xFF\xFE";
    static constexpr char Utf16BeBom[] = "\xFE\xFF";
    const QByteArrayView all(bytes);
    if (bytes.startsWith(Utf8Bom))
        return QString::fromUtf8(all.sliced(3));
    if (bytes.startsWith(Utf16LeBom))
        return DecodeUtf16(all.sliced(2), false);
    if (bytes.startsWith(Utf16BeBom))
        return DecodeUtf16(all.sliced(2), true);
    return DecodeCp949(all);
}

QByteArray EncodeCp949OrUtf8(const QString& text)
{
    QStringEncoder cp949("windows-949");
    const QByteArray bytes = cp949.encode(text);
    // Read back as the program reads, so CP949 bytes that look like a byte-order mark count too.
    if (!cp949.hasError() && DecodeText(bytes) == text)
        return bytes;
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
