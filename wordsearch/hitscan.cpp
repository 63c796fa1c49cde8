#include "wordsearch/hitscan.h"

#include "base/cp949.h"
#include "base/errors.h"
#include "base/utf8.h"
#include "store/biblebytes.h"
#include "store/biblefile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace
{

// A line of at most this many characters keeps its whole body under the 900-character cut.
constexpr qsizetype UncutLineLength = 902;

// Bit i set where the byte at + i is CR or LF, for the sixteen bytes from at on that lie
// before size; sixteen at once where SSE2 is there.
unsigned BreakByteMask(const char* data, qsizetype size, qsizetype at)
{
#ifdef __SSE2__
    if (at + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
                                            _mm_cmpeq_epi8(block, _mm_set1_epi8('\r')));
        return unsigned(_mm_movemask_epi8(breaks));
    }
#endif
    unsigned mask = 0;
    for (int i = 0; i < 16 && at + i < size; ++i) {
        if (data[at + i] == '\n' || data[at + i] == '\r')
            mask |= 1u << i;
    }
    return mask;
}

// Offsets of the bytes CR and LF from a position on.
class TBreakBytes final
{
public:
    TBreakBytes(const char* data, qsizetype size, qsizetype from)
        : FData(data), FSize(size), FNext(from)
    {
    }

    // The next such offset, or the size when there is none.
    qsizetype Next()
    {
        while (FMask == 0) {
            if (FNext >= FSize)
                return FSize;
            FBlock = FNext;
            FMask = BreakByteMask(FData, FSize, FBlock);
            FNext = FBlock + 16;
        }
        const int bit = std::countr_zero(FMask);
        FMask &= FMask - 1;
        return FBlock + bit;
    }

private:
    const char* FData;
    qsizetype FSize;
    qsizetype FNext;
    qsizetype FBlock = 0;
    unsigned FMask = 0;
};

// The text of a data file, or of a piece of one that starts on a unit, as code units of one or
// two bytes; only a file's first piece has the byte-order mark.
struct TUnits {
    TUnits(QByteArrayView bytes, TEncodingMark mark)
        : data(bytes.data()), size(bytes.size()), mark(mark),
          unit(mark.encoding == TTextEncoding::Utf16LE || mark.encoding == TTextEncoding::Utf16BE
                   ? 2
                   : 1),
          low(mark.encoding == TTextEncoding::Utf16BE ? 1 : 0),
          unitsEnd(mark.length + (size - mark.length) / unit * unit)
    {
    }

    TTextEncoding Encoding() const { return mark.encoding; }
    // Whether the unit at a unit's offset is CR or LF.
    bool IsBreakAt(qsizetype at) const
    {
        const char16_t c = At(at);
        return c == u'\n' || c == u'\r';
    }
    // The code unit at a unit's offset.
    char16_t At(qsizetype at) const
    {
        if (unit == 1)
            return uchar(data[at]);
        const char16_t first = uchar(data[at]);
        const char16_t second = uchar(data[at + 1]);
        return low == 0 ? char16_t(second << 8 | first) : char16_t(first << 8 | second);
    }
    QByteArrayView Bytes(qsizetype start, qsizetype end) const
    {
        return QByteArrayView(data + start, end - start);
    }

    const char* data;
    qsizetype size;
    TEncodingMark mark;
    int unit;
    int low; // offset of a unit's low byte
    qsizetype unitsEnd;
};

struct TSpan {
    qsizetype start;
    qsizetype end;
};

// Offsets of the units CR and LF from a unit's offset on.
class TBreakUnits final
{
public:
    TBreakUnits(const TUnits& text, qsizetype from)
        : FText(text), FBytes(text.data, text.unitsEnd, from + text.low)
    {
    }

    // The next such offset not before from, or the text's size when there is none.
    qsizetype Next(qsizetype from)
    {
        for (;;) {
            const qsizetype byte = FBytes.Next();
            if (byte >= FText.unitsEnd)
                return FText.size;
            const qsizetype at = byte - FText.low;
            if (at < from)
                continue;
            if (FText.unit == 2 && ((at - FText.mark.length) % 2 != 0 || FText.At(at) > 0xFF))
                continue;
            return at;
        }
    }

private:
    const TUnits& FText;
    TBreakBytes FBytes;
};

// The lines from one on, as the byte reader splits them: at CR LF, a lone CR or a lone LF.
class TLineWalk final
{
public:
    TLineWalk(const TUnits& text, qsizetype from) : FText(text), FBreaks(text, from), FStart(from)
    {
    }

    bool Next(TSpan& line)
    {
        if (FStart >= FText.size)
            return false;
        const qsizetype end = FBreaks.Next(FStart);
        line = {FStart, end};
        FStart = end + FText.unit;
        if (end < FText.unitsEnd && FText.At(end) == u'\r' && FStart < FText.unitsEnd &&
            FText.At(FStart) == u'\n')
            FStart += FText.unit;
        if (end >= FText.size)
            FStart = FText.size;
        return true;
    }
    // Where the line after the last one Next gave starts.
    qsizetype NextStart() const { return FStart; }

private:
    const TUnits& FText;
    TBreakUnits FBreaks;
    qsizetype FStart;
};

std::optional<int> DigitPair(const TUnits& text, TSpan line)
{
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (line.end - line.start < 2 * text.unit)
        return std::nullopt;
    const char16_t tens = text.At(line.start);
    const char16_t ones = text.At(line.start + text.unit);
    if (!digit(tens) || !digit(ones))
        return std::nullopt;
    return (tens - u'0') * 10 + (ones - u'0');
}

QString DecodedLine(const TUnits& text, TSpan line)
{
    return DecodeBytes(text.Bytes(line.start, line.end), text.Encoding());
}

// As the byte reader reads it: two digits, or the decoded line's first two characters.
inline std::optional<int> BookNumber(const TUnits& text, TSpan line)
{
    if (const std::optional<int> number = DigitPair(text, line))
        return number;
    try {
        return LineBookNumber(DecodedLine(text, line));
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

// Whether every line of the piece after its first begins with two ASCII digits of a book up to
// lastBook, so that none would end the range. Only the units after each break are looked at: a
// line that is not a verse line, or a unit cut in half at the end, says no, and the piece is
// walked line by line.
bool LaterLinesUpToBook(const TUnits& text, int lastBook)
{
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    TBreakUnits breaks(text, text.mark.length);
    for (qsizetype at = breaks.Next(text.mark.length); at < text.size;
         at = breaks.Next(at + text.unit)) {
        const qsizetype start = at + text.unit;
        if (start >= text.size)
            return true;
        if (start < text.unitsEnd && text.At(start) == u'\n' && text.At(at) == u'\r')
            continue; // the line starts after the LF, the next break
        if (start + 2 * text.unit > text.unitsEnd)
            return false;
        const char16_t tens = text.At(start);
        const char16_t ones = text.At(start + text.unit);
        if (!digit(tens) || !digit(ones) || (tens - u'0') * 10 + (ones - u'0') > lastBook)
            return false;
    }
    return true;
}

// Two characters give no number below -9; this stands for none.
constexpr int NoBook = std::numeric_limits<int>::min();

// BookNumber as a plain number, NoBook for none: the walk over every line of a file asks it
// once a line, and two ASCII digits answer without a detour.
int BookOrNone(const TUnits& text, TSpan line)
{
    if (line.end - line.start >= 2 * text.unit) {
        const unsigned tens = unsigned(text.At(line.start)) - '0';
        const unsigned ones = unsigned(text.At(line.start + text.unit)) - '0';
        if (tens <= 9 && ones <= 9)
            return int(tens * 10 + ones);
    }
    return BookNumber(text, line).value_or(NoBook);
}

// The first occurrence of word in bytes from a position on, or -1: a scan for the places where
// the word's rarest pair of bytes and its last pair both stand, sixteen places at a time where
// SSE2 is there, then a comparison of the whole word.
class TByteFinder final
{
public:
    explicit TByteFinder(const QByteArray& word)
        : FWord(word), FPair(RarestPair(word)), FLastPair(std::max<qsizetype>(0, word.size() - 2))
    {
    }

    qsizetype Length() const { return FWord.size(); }
    qsizetype Find(QByteArrayView bytes, qsizetype from) const
    {
        const qsizetype length = FWord.size();
        if (length == 0 || bytes.size() - from < length)
            return -1;
        const char* data = bytes.data();
        if (length == 1) {
            const void* hit = std::memchr(data + from, FWord[0], size_t(bytes.size() - from));
            return hit ? static_cast<const char*>(hit) - data : -1;
        }
        // Places of the pair's first byte where the whole word fits.
        qsizetype at = from + FPair;
        const qsizetype last = bytes.size() - length + FPair;
#ifdef __SSE2__
        // The last pair's bytes lie this far after the rarest pair's; the loads stay inside.
        const qsizetype lastOffset = FLastPair - FPair;
        const auto pairAt = [data](qsizetype offset, char first, char second) {
            const auto* here = reinterpret_cast<const __m128i*>(data + offset);
            const auto* next = reinterpret_cast<const __m128i*>(data + offset + 1);
            return _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(here), _mm_set1_epi8(first)),
                                 _mm_cmpeq_epi8(_mm_loadu_si128(next), _mm_set1_epi8(second)));
        };
        for (; at + 15 <= last; at += 16) {
            unsigned pairs = unsigned(_mm_movemask_epi8(
                _mm_and_si128(pairAt(at, FWord[FPair], FWord[FPair + 1]),
                              pairAt(at + lastOffset, FWord[FLastPair], FWord[FLastPair + 1]))));
            for (; pairs != 0; pairs &= pairs - 1) {
                const qsizetype start = at + std::countr_zero(pairs) - FPair;
                if (std::memcmp(data + start, FWord.constData(), size_t(length)) == 0)
                    return start;
            }
        }
#endif
        for (; at <= last; ++at) {
            if (data[at] == FWord[FPair] && data[at + 1] == FWord[FPair + 1] &&
                std::memcmp(data + at - FPair, FWord.constData(), size_t(length)) == 0)
                return at - FPair;
        }
        return -1;
    }

private:
    // Bytes a text holds often: zero bytes of UTF-16, spaces, lower-case letters, digits of
    // references, and the lead and continuation bytes of UTF-8 Hangul.
    static int Commonness(uchar byte)
    {
        if (byte == 0 || byte == ' ')
            return 4;
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xEA && byte <= 0xED))
            return 2;
        if ((byte >= '0' && byte <= '9') || (byte >= 0x80 && byte <= 0xBF))
            return 1;
        return 0;
    }
    static qsizetype RarestPair(const QByteArray& word)
    {
        qsizetype best = 0;
        int bestScore = 1000;
        for (qsizetype i = 0; i + 1 < word.size(); ++i) {
            const int score = Commonness(uchar(word[i])) + Commonness(uchar(word[i + 1]));
            if (score < bestScore) {
                best = i;
                bestScore = score;
            }
        }
        return best;
    }

    const QByteArray& FWord;
    qsizetype FPair;
    qsizetype FLastPair;
};

// The blank (U+0020) as one unit of the encoding: a byte of its own in CP949 and UTF-8, where
// no byte of a longer character is below 0x41 (CP949) or 0x80 (UTF-8), so a blank byte read at
// a character's start is a blank.
QByteArrayView BlankBytes(TTextEncoding encoding)
{
    static const char little[] = {' ', '\0'};
    static const char big[] = {'\0', ' '};
    switch (encoding) {
    case TTextEncoding::Utf16LE:
        return QByteArrayView(little, 2);
    case TTextEncoding::Utf16BE:
        return QByteArrayView(big, 2);
    case TTextEncoding::Cp949:
    case TTextEncoding::Utf8:
        break;
    }
    return QByteArrayView(" ", 1);
}

// A word in a body's bytes: where its first character's bytes stand, the rest is compared,
// skipping the blanks at each gap when blanks are ignored. Its anchor picks the lines to test.
class TWordFinder final
{
public:
    TWordFinder(const TWordBytes& word, TTextEncoding encoding)
        : FWord(word), FLead(word.lead), FAnchor(word.anchor), FBlank(BlankBytes(encoding))
    {
    }

    const TByteFinder& Anchor() const { return FAnchor; }
    // The next place of the word's first character (of the whole word when blanks count).
    qsizetype FindLead(QByteArrayView bytes, qsizetype from) const
    {
        return FLead.Find(bytes, from);
    }
    // Whether the rest of the word follows its first character at at.
    bool RestStandsAt(QByteArrayView bytes, qsizetype at) const
    {
        const std::vector<qsizetype>& gaps = FWord.gaps;
        if (gaps.empty())
            return true;
        at += FWord.lead.size();
        for (size_t g = 0; g < gaps.size(); ++g) {
            while (bytes.size() - at >= FBlank.size() && bytes.sliced(at, FBlank.size()) == FBlank)
                at += FBlank.size();
            const qsizetype start = gaps[g];
            const qsizetype end = g + 1 < gaps.size() ? gaps[g + 1] : FWord.bytes.size();
            const QByteArrayView character = QByteArrayView(FWord.bytes).sliced(start, end - start);
            if (bytes.size() - at < character.size() ||
                bytes.sliced(at, character.size()) != character)
                return false;
            at += character.size();
        }
        return true;
    }

private:
    const TWordBytes& FWord;
    TByteFinder FLead;
    TByteFinder FAnchor;
    QByteArrayView FBlank;
};

// Where the piece's last line that surely ended ends, after its break: a CR at the very end
// may still be followed by its LF in the next piece.
qsizetype WholeLinesEnd(const TUnits& text)
{
    const qsizetype last = text.unitsEnd - text.unit;
    for (qsizetype at = last; at >= text.mark.length; at -= text.unit) {
        if (text.IsBreakAt(at) && (at != last || text.At(at) == u'\n'))
            return at + text.unit;
    }
    return text.mark.length;
}

// The start of the line that holds a unit's offset: after the last break before it, and not
// before floor, a line's start. Sixteen bytes at a time backwards: a line is short, and most of
// a word's lines are found this way.
qsizetype LineStartBefore(const TUnits& text, qsizetype at, qsizetype floor)
{
    for (qsizetype end = at + text.low; end > floor;) {
        const qsizetype begin = std::max(floor, end - 16);
        for (unsigned mask = BreakByteMask(text.data, end, begin); mask != 0;) {
            const int bit = 31 - std::countl_zero(mask);
            mask &= ~(1u << bit);
            const qsizetype unit = begin + bit - text.low;
            if (unit >= floor && unit < at && (unit - text.mark.length) % text.unit == 0 &&
                text.IsBreakAt(unit))
                return unit + text.unit;
        }
        end = begin;
    }
    return floor;
}

// The lines of a span that may hold the words, in order and each once: for AND those whose
// bytes hold one word (the longest with a byte form), for OR those whose bytes hold any, and
// every line when a word has no byte form. Only the lines around the words' bytes are looked
// at.
class TCandidateLines final
{
public:
    // No finders: every line.
    TCandidateLines(const TUnits& text, TSpan span, std::vector<const TByteFinder*> finders)
        : FText(text), FSpan(span), FFinders(std::move(finders)), FNext(FFinders.size(), Unknown),
          FEveryLine(text, span.start), FFrom(span.start)
    {
    }

    bool Next(TSpan& line)
    {
        if (FFinders.empty())
            return FEveryLine.Next(line) && line.start < FSpan.end;
        for (;;) {
            const qsizetype at = NextWordBytes();
            if (at < 0)
                return false;
            // UTF-16 matches must start on a unit, and none starts in a line break; every
            // other false start is left for the test of the line.
            if ((at - FText.mark.length) % FText.unit != 0 || FText.IsBreakAt(at)) {
                FFrom = at + 1;
                continue;
            }
            TLineWalk walk(FText, LineStartBefore(FText, at, FSpan.start));
            walk.Next(line);
            FFrom = walk.NextStart();
            return true;
        }
    }

private:
    static constexpr qsizetype Unknown = -2;

    // The first place from FFrom on where a word's bytes stand, or -1.
    qsizetype NextWordBytes()
    {
        const QByteArrayView range = FText.Bytes(0, FSpan.end);
        qsizetype first = -1;
        for (size_t w = 0; w < FFinders.size(); ++w) {
            if (FNext[w] == Unknown || (FNext[w] >= 0 && FNext[w] < FFrom))
                FNext[w] = FFinders[w]->Find(range, FFrom);
            if (FNext[w] >= 0 && (first < 0 || FNext[w] < first))
                first = FNext[w];
        }
        return first;
    }

    const TUnits& FText;
    TSpan FSpan;
    std::vector<const TByteFinder*> FFinders;
    std::vector<qsizetype> FNext; // each word's next place, -1 when there is none
    TLineWalk FEveryLine;
    qsizetype FFrom;
};

// Whether the line's bytes give what its decoded text gives: two digits first, valid in the
// encoding, and whole under the 900-character cut.
bool ReadableFromBytes(const TUnits& text, TSpan line)
{
    if (!DigitPair(text, line))
        return false;
    const qsizetype length = line.end - line.start;
    switch (text.Encoding()) {
    case TTextEncoding::Cp949:
        return length <= UncutLineLength;
    case TTextEncoding::Utf8: {
        const qsizetype units = Utf16LengthOfUtf8(text.data + line.start, length);
        return units >= 0 && units <= UncutLineLength;
    }
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
        // Lone surrogates are found while the body is converted (BodyAsUtf8).
        return length % 2 == 0 && length <= 2 * UncutLineLength;
    }
    return false;
}

// Whether a byte below 0x80 is the second byte of some CP949 pair.
bool Cp949SecondByte(uchar byte)
{
    static const std::array<bool, 0x80> second = [] {
        std::array<bool, 0x80> found{};
        for (int first = 0; first < 0x80; ++first) {
            for (int next = 0; next < 0x80; ++next)
                found[next] = found[next] || Cp949Pairs[first << 8 | next] != 0;
        }
        return found;
    }();
    return second[byte];
}

// Whether reading the body's CP949 from its start meets a character's start at a byte.
// Reading needs to begin only after the last byte before it below 0x80 that no pair ends
// with: that byte is a character on its own whatever comes before it.
bool Cp949CharacterStartsAt(const uchar* bytes, TSpan body, qsizetype at)
{
    qsizetype read = at;
    while (read > body.start && (bytes[read - 1] >= 0x80 || Cp949SecondByte(bytes[read - 1])))
        --read;
    while (read < at)
        read += Cp949CharacterAt(bytes + read, body.end - read).length;
    return read == at;
}

// Whether a character starts at a byte of the body: anywhere in valid UTF-8, on a unit in
// UTF-16, and in CP949 where reading from the body's start reaches it.
bool CharacterStartsAt(const TUnits& text, TSpan body, qsizetype at)
{
    switch (text.Encoding()) {
    case TTextEncoding::Utf8:
        return true;
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
        return (at - body.start) % 2 == 0;
    case TTextEncoding::Cp949:
        return Cp949CharacterStartsAt(reinterpret_cast<const uchar*>(text.data), body, at);
    }
    return false;
}

// Whether the word stands in the body's bytes from a character's start on. The characters
// after the first then start where the decoded text has them: each is whole in the encoding,
// and so is a blank.
bool HoldsWord(const TUnits& text, TSpan body, const TWordFinder& word)
{
    const QByteArrayView bytes = text.Bytes(0, body.end);
    for (qsizetype from = body.start;;) {
        const qsizetype at = word.FindLead(bytes, from);
        if (at < 0)
            return false;
        if (word.RestStandsAt(bytes, at) && CharacterStartsAt(text, body, at))
            return true;
        from = at + 1;
    }
}

// UTF-16 units as UTF-8; false at a lone surrogate. Eight ASCII units at a time where SSE2 is
// there: most English text is nothing else.
bool WriteUtf16AsUtf8(const TUnits& text, TSpan units, char*& out)
{
    qsizetype at = units.start;
    // One character: a unit, or a pair of surrogates.
    const auto writeCharacter = [&] {
        char32_t c = text.At(at);
        if (QChar::isSurrogate(c)) {
            if (!QChar::isHighSurrogate(c) || at + 2 >= units.end ||
                !QChar::isLowSurrogate(text.At(at + 2)))
                return false;
            at += 2;
            c = QChar::surrogateToUcs4(char16_t(c), text.At(at));
        }
        out = WriteUtf8(c, out);
        at += 2;
        return true;
    };
#ifdef __SSE2__
    while (text.low == 0 && at + 16 <= units.end) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data + at));
        if (_mm_movemask_epi8(_mm_cmpgt_epi16(block, _mm_set1_epi16(0x7F))) == 0 &&
            _mm_movemask_epi8(_mm_cmplt_epi16(block, _mm_setzero_si128())) == 0) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(block, block));
            out += 8;
            at += 16;
            continue;
        }
        for (const qsizetype blockEnd = at + 16; at < blockEnd;) {
            if (!writeCharacter())
                return false;
        }
    }
#endif
    while (at < units.end) {
        if (!writeCharacter())
            return false;
    }
    return true;
}

// The body's bytes as UTF-8: themselves, or converted into scratch; none at a lone surrogate,
// which decoding replaces.
std::optional<QByteArrayView> BodyAsUtf8(const TUnits& text, TSpan body, QByteArray& scratch)
{
    const QByteArrayView bytes = text.Bytes(body.start, body.end);
    if (text.Encoding() == TTextEncoding::Utf8)
        return bytes;
    scratch.resize(bytes.size() * 3);
    char* out = scratch.data();
    if (text.Encoding() == TTextEncoding::Cp949)
        out = WriteCp949AsUtf8(bytes, out);
    else if (!WriteUtf16AsUtf8(text, body, out))
        return std::nullopt;
    return QByteArrayView(scratch.constData(), out - scratch.constData());
}

// Today's path for one line: decoded, its book number read, its body tested and formatted.
void ScanDecodedLine(const TUnits& text, TSpan line, const TSearchPattern& pattern,
                     const THitFormat& format, TFileHits& hits)
{
    if (!BookNumber(text, line))
        return;
    const QString body = VerseLineBody(DecodedLine(text, line));
    if (!BodyMatches(body, pattern.Request()))
        return;
    format.AppendHit(body, hits.lines);
    ++hits.count;
}

bool HasSurrogate(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

// Brackets or a label with half a surrogate pair could pair up with their neighbours in a
// decoded line only.
bool FormatsFromBytes(const THitFormat& format)
{
    const TWordSOptions& options = format.Options();
    return !HasSurrogate(format.Label()) && !HasSurrogate(options.FCiteOpen) &&
           !HasSurrogate(options.FCiteClose) && !HasSurrogate(options.FBodyOpen) &&
           !HasSurrogate(options.FBodyClose);
}

} // namespace

// The state of one file's scan between its pieces: its encoding, whether the range of books
// has begun or ended, and the hits so far.
class TFileScan final
{
public:
    TFileScan(const TSearchPattern& pattern, const THitFormat& format,
              const std::atomic_bool& cancel, TScanPath path)
        : FPattern(pattern), FFormat(format), FCancel(cancel), FPath(path),
          FFormatsFromBytes(FormatsFromBytes(format))
    {
    }

    void Restart(qint64 size)
    {
        FHits = {};
        // Room for every line of the file, whatever its encoding: pages never written take no
        // memory, and the lines are never copied to grow.
        FHits.lines.reserve(qsizetype(size) * 2 + 4096);
        FAtStart = true;
        FStarted = false;
        FEnded = false;
        FChecked = 0;
    }

    qsizetype Take(QByteArrayView bytes, bool atEnd)
    {
        if (FEnded || FHits.cancelled)
            return -1;
        // The byte-order mark takes up to three bytes.
        if (FAtStart && !atEnd && bytes.size() < 3)
            return bytes.size();
        const TEncodingMark mark = FAtStart ? EncodingOfBytes(bytes) : FMark;
        if (FAtStart)
            Begin(mark.encoding);
        const qsizetype end = atEnd ? bytes.size() : WholeLinesEnd(TUnits(bytes, mark));
        const TUnits text(bytes.first(end), mark);
        const std::optional<TSpan> whole = WholePieceInRange(text);
        ScanLines(text, whole ? *whole : LinesOfBooks(text));
        FAtStart = false;
        FMark = {mark.encoding, 0};
        return FEnded || FHits.cancelled ? -1 : bytes.size() - end;
    }

    TFileHits& Hits() { return FHits; }

private:
    void Begin(TTextEncoding encoding)
    {
        const TWordSRequest& request = FPattern.Request();
        FFromBytes = FFormatsFromBytes;
        for (int w = 0; w < request.wordCount; ++w) {
            const std::optional<TWordBytes>& bytes = FPattern.Bytes(encoding, w);
            FFinders[w].reset();
            if (bytes && !bytes->bytes.isEmpty())
                FFinders[w].emplace(*bytes, encoding);
            else
                FFromBytes = false;
        }
    }

    // The whole piece, without reading every line's book number, when the walk below would take
    // it all: its first line is of a book no later than the range's last (and not before its
    // first, unless the range began in an earlier piece) and no later line is of a book past the
    // range, as in every file sorted by book. The decoded path, the reference, always walks.
    std::optional<TSpan> WholePieceInRange(const TUnits& text)
    {
        if (FPath != TScanPath::Bytes)
            return std::nullopt;
        const int firstBook = FPattern.Request().first + 1;
        const int lastBook = FPattern.Request().last + 1;
        TLineWalk walk(text, text.mark.length);
        TSpan line{};
        if (!walk.Next(line))
            return std::nullopt;
        const std::optional<int> book = DigitPair(text, line);
        if (!book || *book > lastBook || (!FStarted && *book < firstBook) ||
            !LaterLinesUpToBook(text, lastBook))
            return std::nullopt;
        FStarted = true;
        return TSpan{text.mark.length, text.size};
    }

    // The piece's lines that a run tests: from the first line of the first book up to the
    // first line of a later book than the last. Lines without a book number are passed over,
    // not a reason to stop.
    TSpan LinesOfBooks(const TUnits& text)
    {
        const int firstBook = FPattern.Request().first + 1;
        const int lastBook = FPattern.Request().last + 1;
        TLineWalk walk(text, text.mark.length);
        TSpan line{};
        qsizetype from = FStarted ? text.mark.length : text.size;
        while (walk.Next(line)) {
            const int book = BookOrNone(text, line);
            if (!FStarted) {
                if (book == NoBook || book < firstBook)
                    continue;
                FStarted = true;
                from = line.start;
            }
            if (book != NoBook && book > lastBook) {
                FEnded = true;
                return {from, line.start};
            }
        }
        return {from, text.size};
    }

    // The finders whose words pick the lines to test; none when every line is tested.
    std::vector<const TByteFinder*> CandidateFinders() const
    {
        std::vector<const TByteFinder*> finders;
        if (FPath != TScanPath::Bytes)
            return finders;
        const TWordSRequest& request = FPattern.Request();
        const bool any = request.wordCount > 1 && request.combination == TWordCombination::Or;
        const TByteFinder* longest = nullptr;
        for (int w = 0; w < request.wordCount; ++w) {
            if (!FFinders[w]) {
                if (any)
                    return {};
                continue;
            }
            const TByteFinder& anchor = FFinders[w]->Anchor();
            if (any)
                finders.push_back(&anchor);
            else if (!longest || anchor.Length() > longest->Length())
                longest = &anchor;
        }
        if (longest)
            finders.push_back(longest);
        return finders;
    }

    void ScanLines(const TUnits& text, TSpan span)
    {
        TCandidateLines candidates(text, span, CandidateFinders());
        for (TSpan line{}; candidates.Next(line);) {
            if (++FChecked % 256 == 0 && FCancel.load(std::memory_order_relaxed)) {
                FHits.cancelled = true;
                return;
            }
            if (FPath != TScanPath::Bytes || !FFromBytes || !ReadableFromBytes(text, line) ||
                !ScanLineBytes(text, line))
                ScanDecodedLine(text, line, FPattern, FFormat, FHits);
        }
    }

    // False when only the decoded line tells.
    bool ScanLineBytes(const TUnits& text, TSpan line)
    {
        const TWordSRequest& request = FPattern.Request();
        const TSpan body{line.start + 2 * text.unit, line.end};
        const std::optional<QByteArrayView> utf8 = BodyAsUtf8(text, body, FScratch);
        if (!utf8)
            return false;
        const bool any = request.wordCount > 1 && request.combination == TWordCombination::Or;
        bool matches = !any;
        for (int w = 0; w < request.wordCount; ++w) {
            if (HoldsWord(text, body, *FFinders[w]) == any) {
                matches = any;
                break;
            }
        }
        if (matches) {
            FFormat.AppendHit(*utf8, FHits.lines);
            ++FHits.count;
        }
        return true;
    }

    const TSearchPattern& FPattern;
    const THitFormat& FFormat;
    const std::atomic_bool& FCancel;
    TScanPath FPath;
    bool FFormatsFromBytes;
    std::array<std::optional<TWordFinder>, MaxSearchWords> FFinders;
    bool FFromBytes = true;
    TEncodingMark FMark{};
    bool FAtStart = true;
    bool FStarted = false;
    bool FEnded = false;
    int FChecked = 0;
    TFileHits FHits;
    QByteArray FScratch;
};

namespace
{

// The pieces after what lines holds, in one copy: a hit's line is ten short pieces, and each
// append of its own would check the array's room and sharing again.
void AppendPieces(QByteArray& lines, std::initializer_list<QByteArrayView> pieces)
{
    qsizetype size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    const qsizetype at = lines.size();
    if (at + size > lines.capacity())
        lines.reserve(std::max(2 * lines.capacity(), at + size));
    lines.resize(at + size);
    char* out = lines.data() + at;
    for (const QByteArrayView piece : pieces) {
        if (!piece.isEmpty())
            std::memcpy(out, piece.data(), size_t(piece.size()));
        out += piece.size();
    }
}

// Syllables that most Korean verses hold, and lower-case letters: poor anchors.
bool CommonCharacter(QStringView character)
{
    static const QString common =
        u"이의에가는을를은고하그다여나로서지기라니도와과들자사아한리시면게어내너저대며께"_s;
    return character.size() == 1 &&
           ((character[0] >= u'a' && character[0] <= u'z') || common.contains(character[0]));
}

// The word's bytes in an encoding, character by character when blanks are ignored; none when
// a character has no byte form of its own. The anchor is the character with the most bytes
// that is not common.
std::optional<TWordBytes> WordBytesOf(const QString& word, bool ignoreSpaces,
                                      TTextEncoding encoding)
{
    if (!ignoreSpaces) {
        const std::optional<QByteArray> bytes = SearchBytesOf(word, encoding);
        if (!bytes)
            return std::nullopt;
        return TWordBytes{*bytes, {}, *bytes, *bytes};
    }
    TWordBytes spaced;
    qsizetype bestRank = -1;
    for (qsizetype at = 0; at < word.size();) {
        const QStringView character = QStringView(word).sliced(at, WordCharacterLength(word, at));
        const std::optional<QByteArray> bytes = SearchBytesOf(character.toString(), encoding);
        if (!bytes)
            return std::nullopt;
        if (at == 0)
            spaced.lead = *bytes;
        else
            spaced.gaps.push_back(spaced.bytes.size());
        spaced.bytes += *bytes;
        const qsizetype rank = bytes->size() + (CommonCharacter(character) ? 0 : 4);
        if (rank > bestRank) {
            spaced.anchor = *bytes;
            bestRank = rank;
        }
        at += character.size();
    }
    return spaced;
}

QByteArrayView TrimmedBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && uchar(text.front()) <= ' ')
        text = text.sliced(1);
    while (!text.isEmpty() && uchar(text.back()) <= ' ')
        text.chop(1);
    return text;
}

} // namespace

TSearchPattern::TSearchPattern(const TWordSRequest& request) : FRequest(request)
{
    for (int e = 0; e < TextEncodingCount; ++e) {
        for (int w = 0; w < request.wordCount; ++w)
            FBytes[e][w] =
                WordBytesOf(SearchedWord(request, w), request.ignoreSpaces, TTextEncoding(e));
    }
}

THitFormat::THitFormat(const TWordSOptions& options, const QString& label)
    : FOptions(options), FLabel(label), FCiteOpen(options.FCiteOpen.toUtf8()),
      FCiteClose(options.FCiteClose.toUtf8()), FBodyOpen(options.FBodyOpen.toUtf8()),
      FBodyClose(options.FBodyClose.toUtf8()), FLabelUtf8(label.toUtf8())
{
}

// As FormatSearchHit splits and composes a body, on its UTF-8 bytes: blanks and spaces are
// single bytes there, so the same cuts fall in the same places.
void THitFormat::AppendHit(QByteArrayView body, QByteArray& lines) const
{
    QByteArrayView text = TrimmedBlanks(body);
    const qsizetype first = text.indexOf(' ');
    const qsizetype second = first < 0 ? -1 : text.sliced(first + 1).indexOf(' ');
    const qsizetype end = second >= 0 ? first + 1 + second : first;
    const QByteArrayView cite = end < 0 ? QByteArrayView() : text.first(end);
    text = text.sliced(end + 1);
    const QByteArrayView separator = FOptions.versionName ? ", " : "";
    const QByteArrayView label = FOptions.versionName ? QByteArrayView(FLabelUtf8) : "";
    const QByteArrayView lineEnd = FOptions.emptyLine ? "\n\n" : "\n";
    if (FOptions.FCiteFirst)
        AppendPieces(lines, {FCiteOpen, cite, separator, label, FCiteClose, " ", FBodyOpen, text,
                             FBodyClose, lineEnd});
    else
        AppendPieces(lines, {FBodyOpen, text, FBodyClose, FCiteOpen, cite, separator, label,
                             FCiteClose, lineEnd});
}

void THitFormat::AppendHit(const QString& body, QByteArray& lines) const
{
    lines += FormatSearchHit(body, FLabel, FOptions).toUtf8();
    AppendLineEnd(lines);
}

void THitFormat::AppendLineEnd(QByteArray& lines) const
{
    lines += FOptions.emptyLine ? "\n\n" : "\n";
}

TFileHitScan::TFileHitScan(const TSearchPattern& pattern, const THitFormat& format,
                           const std::atomic_bool& cancel, TScanPath path)
    : FScan(std::make_unique<TFileScan>(pattern, format, cancel, path))
{
}

TFileHitScan::~TFileHitScan() = default;

void TFileHitScan::Restart(qint64 size)
{
    FScan->Restart(size);
}

qsizetype TFileHitScan::Take(QByteArrayView bytes, bool atEnd)
{
    return FScan->Take(bytes, atEnd);
}

TFileHits& TFileHitScan::Hits()
{
    return FScan->Hits();
}

TFileHits ScanFileHits(QByteArrayView bytes, const TSearchPattern& pattern,
                       const THitFormat& format, const std::atomic_bool& cancel, TScanPath path)
{
    TFileHitScan scan(pattern, format, cancel, path);
    scan.Restart(bytes.size());
    scan.Take(bytes, true);
    return std::move(scan.Hits());
}
