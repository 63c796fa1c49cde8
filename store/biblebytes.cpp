#include "store/biblebytes.h"

#include "base/cp949.h"
#include "base/errors.h"
#include "store/biblefile.h"

#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace
{

constexpr char16_t Replacement = QChar::ReplacementCharacter;

QByteArray Utf16Bytes(const QString& text, bool bigEndian)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (bigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

bool HasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

int UnitSize(TTextEncoding encoding)
{
    return encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE ? 2 : 1;
}

// Finds the code units CR or LF from a position on. A single-byte search finds the candidates;
// in UTF-16 the byte must sit in the unit's low half and the high half must be zero.
class TBreakFinder final
{
public:
    TBreakFinder(QByteArrayView text, TTextEncoding encoding, char unit)
        : FText(text), FUnitSize(UnitSize(encoding)),
          FLowHalf(encoding == TTextEncoding::Utf16BE ? 1 : 0), FUnit(unit)
    {
    }

    // Byte offset of the first such unit at or after from (a unit boundary), or the text's
    // size when there is none. Positions found earlier are reused while they lie ahead.
    qsizetype Next(qsizetype from)
    {
        if (FFound >= from)
            return FFound;
        FFound = Find(from);
        return FFound;
    }

private:
    qsizetype Find(qsizetype from) const
    {
        const qsizetype units = FText.size() / FUnitSize * FUnitSize;
        const char* data = FText.data();
        qsizetype at = from + FLowHalf;
        while (at < units) {
            const void* hit = std::memchr(data + at, FUnit, size_t(units - at));
            if (!hit)
                break;
            const qsizetype byte = static_cast<const char*>(hit) - data;
            const qsizetype unitStart = byte - FLowHalf;
            if (FUnitSize == 1)
                return byte;
            if ((byte - FLowHalf) % 2 == 0 && data[unitStart + 1 - FLowHalf] == 0)
                return unitStart;
            at = byte + 1;
        }
        return FText.size();
    }

    QByteArrayView FText;
    int FUnitSize;
    int FLowHalf; // offset of the low byte within a unit
    char FUnit;
    qsizetype FFound = -1;
};

// Where FindWholeLines looks. from: a line's start. textStart: where the file's text begins in
// the bytes, -1 when they begin after a line break. atEnd: no more bytes follow.
struct TLineWindow {
    qsizetype from;
    qsizetype textStart;
    bool atEnd;
};

// Adds the whole lines of text from window.from on. Lines end at CR LF, a lone CR or a lone
// LF; a break after the last line adds no line, nor does the odd byte of a UTF-16 file cut
// inside its last break (as DecodeText reads it). With more bytes to come, a line is whole
// only when a unit follows its break, since a CR's LF may be the next byte. Returns where the
// first line that is not whole starts (text's size when every line is).
qsizetype FindWholeLines(QByteArrayView text, TTextEncoding encoding, TLineWindow window,
                         std::vector<TLineSpan>& lines)
{
    const int unit = UnitSize(encoding);
    TBreakFinder lineFeeds(text, encoding, '\n');
    TBreakFinder returns(text, encoding, '\r');
    qsizetype start = window.from;
    while (start < text.size()) {
        if (text.size() - start < unit) {
            if (!window.atEnd)
                return start;
            if (start > window.textStart)
                break;
        }
        const qsizetype lf = lineFeeds.Next(start);
        const qsizetype cr = returns.Next(start);
        const qsizetype end = std::min(lf, cr);
        qsizetype next = end + unit;
        const bool lastLine = end == text.size();
        if (!window.atEnd && (lastLine || (end == cr && next + unit > text.size())))
            return start;
        lines.push_back({start, end});
        if (lastLine)
            break;
        if (end == cr && lf == next)
            next += unit;
        start = next;
    }
    return text.size();
}

// Two digits as the first two characters, read straight from the bytes.
std::optional<int> DigitPair(QByteArrayView bytes, TTextEncoding encoding)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    switch (encoding) {
    case TTextEncoding::Cp949:
    case TTextEncoding::Utf8:
        if (bytes.size() >= 2 && digit(bytes[0]) && digit(bytes[1]))
            return (bytes[0] - '0') * 10 + (bytes[1] - '0');
        break;
    case TTextEncoding::Utf16LE:
        if (bytes.size() >= 4 && digit(bytes[0]) && bytes[1] == 0 && digit(bytes[2]) &&
            bytes[3] == 0)
            return (bytes[0] - '0') * 10 + (bytes[2] - '0');
        break;
    case TTextEncoding::Utf16BE:
        if (bytes.size() >= 4 && bytes[0] == 0 && digit(bytes[1]) && bytes[2] == 0 &&
            digit(bytes[3]))
            return (bytes[1] - '0') * 10 + (bytes[3] - '0');
        break;
    }
    return std::nullopt;
}

int BookNumberOrThrowOf(QByteArrayView line, TTextEncoding encoding)
{
    if (const std::optional<int> number = DigitPair(line, encoding))
        return *number;
    return LineBookNumber(DecodeBytes(line, encoding));
}

std::optional<int> BookNumberOf(QByteArrayView line, TTextEncoding encoding)
{
    try {
        return BookNumberOrThrowOf(line, encoding);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<QByteArray> SearchBytesOf(const QString& text, TTextEncoding encoding)
{
    // Every invalid byte decodes to U+FFFD, whatever its value.
    if (text.contains(QChar(Replacement)))
        return std::nullopt;
    switch (encoding) {
    case TTextEncoding::Utf8:
        // A lone surrogate matches half of a pair, which UTF-8 stores as one sequence.
        if (HasLoneSurrogate(text))
            return std::nullopt;
        return text.toUtf8();
    case TTextEncoding::Utf16LE:
        return Utf16Bytes(text, false);
    case TTextEncoding::Utf16BE:
        return Utf16Bytes(text, true);
    case TTextEncoding::Cp949:
        break;
    }
    return EncodeCp949(text);
}

TBibleFileBytes::TBibleFileBytes(QByteArray bytes) : FBytes(std::move(bytes))
{
    const TEncodingMark mark = EncodingOfBytes(FBytes);
    FEncoding = mark.encoding;
    FindLines(mark.length);
}

bool TBibleFileBytes::Load(const QString& path)
{
    std::optional<QByteArray> bytes = ReadBibleFileBytes(path);
    if (!bytes)
        return false;
    *this = TBibleFileBytes(std::move(*bytes));
    return true;
}

QString TBibleFileBytes::Read(const QString& path)
{
    QString problem = ReadBibleFileInto(path, FBytes);
    if (!problem.isEmpty()) {
        *this = TBibleFileBytes();
        return problem;
    }
    const TEncodingMark mark = EncodingOfBytes(FBytes);
    FEncoding = mark.encoding;
    FindLines(mark.length);
    return {};
}

void TBibleFileBytes::FindLines(qsizetype textStart)
{
    FLines.clear();
    FindWholeLines(FBytes, FEncoding, {textStart, textStart, true}, FLines);
}

QByteArrayView TBibleFileBytes::LineBytes(qsizetype line) const
{
    const TLineSpan& span = FLines[line];
    return QByteArrayView(FBytes).sliced(span.start, span.end - span.start);
}

std::optional<int> TBibleFileBytes::BookNumber(qsizetype line) const
{
    return BookNumberOf(LineBytes(line), FEncoding);
}

int TBibleFileBytes::BookNumberOrThrow(qsizetype line) const
{
    return BookNumberOrThrowOf(LineBytes(line), FEncoding);
}

qsizetype FirstLineOfBook(const TBibleFileBytes& file, int bookNumber)
{
    qsizetype index = 0;
    while (index < file.LineCount() && file.BookNumberOrThrow(index) < bookNumber)
        ++index;
    return index;
}

TBookLinesReader::TBookLinesReader(int bookNumber, TLineTest endsAt)
    : FBook(bookNumber), FEndsAt(std::move(endsAt))
{
}

void TBookLinesReader::Restart(qint64 /*size*/)
{
    FTextBegun = false;
    FInBook = false;
    FLines.clear();
}

// A line of an earlier book, which FirstLineOfBook passes over; numbered is false for a line
// without a book number.
bool TBookLinesReader::IsBefore(QByteArrayView line, bool& numbered) const
{
    const std::optional<int> book = BookNumberOf(line, FEncoding);
    numbered = book.has_value();
    return numbered && *book < FBook;
}

qsizetype TBookLinesReader::Take(QByteArrayView bytes, bool atEnd)
{
    TLineWindow window{0, -1, atEnd};
    if (!FTextBegun) {
        const TEncodingMark mark = EncodingOfBytes(bytes);
        FEncoding = mark.encoding;
        window.from = window.textStart = mark.length;
    }
    FSpans.clear();
    const qsizetype rest = FindWholeLines(bytes, FEncoding, window, FSpans);
    if (!FTextBegun && FSpans.empty() && !atEnd)
        return bytes.size(); // the mark again with the next bytes
    FTextBegun = true;
    for (const TLineSpan& span : FSpans) {
        const QByteArrayView bytesOfLine = bytes.sliced(span.start, span.end - span.start);
        bool numbered = true;
        if (!FInBook && IsBefore(bytesOfLine, numbered))
            continue;
        FInBook = true;
        FLines << DecodeBytes(bytesOfLine, FEncoding);
        if (!numbered || FEndsAt(FLines.back()))
            return -1;
    }
    return bytes.size() - rest;
}
