#include "wordsearch/hitscan.h"

#include "base/cp949.h"
#include "base/errors.h"
#include "store/biblebytes.h"
#include "store/biblefile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace
{

// A line of at most this many characters keeps its whole body under the 900-character cut.
constexpr qsizetype UncutLineLength = 902;

// Offsets of the bytes CR and LF from a position on, sixteen at a time where SSE2 is there.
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
            FMask = MaskAt(FBlock);
            FNext = FBlock + 16;
        }
        const int bit = std::countr_zero(FMask);
        FMask &= FMask - 1;
        return FBlock + bit;
    }

private:
    unsigned MaskAt(qsizetype at) const
    {
#ifdef __SSE2__
        if (at + 16 <= FSize) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(FData + at));
            const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
                                                _mm_cmpeq_epi8(block, _mm_set1_epi8('\r')));
            return unsigned(_mm_movemask_epi8(breaks));
        }
#endif
        unsigned mask = 0;
        for (int i = 0; i < 16 && at + i < FSize; ++i) {
            if (FData[at + i] == '\n' || FData[at + i] == '\r')
                mask |= 1u << i;
        }
        return mask;
    }

    const char* FData;
    qsizetype FSize;
    qsizetype FNext;
    qsizetype FBlock = 0;
    unsigned FMask = 0;
};

// The text of a data file as code units of one or two bytes.
struct TUnits {
    explicit TUnits(QByteArrayView bytes)
        : data(bytes.data()), size(bytes.size()), mark(EncodingOfBytes(bytes)),
          unit(mark.encoding == TTextEncoding::Utf16LE || mark.encoding == TTextEncoding::Utf16BE
                   ? 2
                   : 1),
          low(mark.encoding == TTextEncoding::Utf16BE ? 1 : 0),
          unitsEnd(mark.length + (size - mark.length) / unit * unit)
    {
    }

    TTextEncoding Encoding() const { return mark.encoding; }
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

// The lines from one on, as the byte reader splits them: at CR LF, a lone CR or a lone LF.
class TLineWalk final
{
public:
    TLineWalk(const TUnits& text, qsizetype from)
        : FText(text), FBreaks(text.data, text.unitsEnd, from + text.low), FStart(from)
    {
    }

    bool Next(TSpan& line)
    {
        if (FStart >= FText.size)
            return false;
        const qsizetype end = NextBreak();
        line = {FStart, end};
        FStart = end + FText.unit;
        if (end < FText.unitsEnd && FText.At(end) == u'\r' && FStart < FText.unitsEnd &&
            FText.At(FStart) == u'\n')
            FStart += FText.unit;
        if (end >= FText.size)
            FStart = FText.size;
        return true;
    }

private:
    qsizetype NextBreak()
    {
        for (;;) {
            const qsizetype byte = FBreaks.Next();
            if (byte >= FText.unitsEnd)
                return FText.size;
            const qsizetype at = byte - FText.low;
            if (at < FStart)
                continue;
            if (FText.unit == 2 && ((at - FText.mark.length) % 2 != 0 || FText.At(at) > 0xFF))
                continue;
            return at;
        }
    }

    const TUnits& FText;
    TBreakBytes FBreaks;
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

// The lines a run tests: from the first line of the first book up to the first line of a later
// book than the last. Lines without a book number are passed over, not a reason to stop.
std::vector<TSpan> LinesOfBooks(const TUnits& text, int firstBook, int lastBook)
{
    std::vector<TSpan> lines;
    TLineWalk walk(text, text.mark.length);
    TSpan line{};
    bool started = false;
    while (walk.Next(line)) {
        const std::optional<int> book = BookNumber(text, line);
        if (!started) {
            if (book.value_or(-1000) < firstBook)
                continue;
            started = true;
        }
        if (book.value_or(lastBook) > lastBook)
            break;
        lines.push_back(line);
    }
    return lines;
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

// The lines whose bytes hold the word, as indexes into lines. UTF-16 matches must start on a
// unit; every other false start is left for the test of the line.
std::vector<qsizetype> LinesWithBytes(const TUnits& text, const std::vector<TSpan>& lines,
                                      const QByteArray& word)
{
    std::vector<qsizetype> found;
    if (lines.empty())
        return found;
    const TByteFinder finder(word);
    const QByteArrayView range = text.Bytes(0, lines.back().end);
    size_t line = 0;
    qsizetype from = lines.front().start;
    for (;;) {
        const qsizetype at = finder.Find(range, from);
        if (at < 0)
            break;
        if (text.unit == 2 && (at - text.mark.length) % 2 != 0) {
            from = at + 1;
            continue;
        }
        while (line < lines.size() && lines[line].end <= at)
            ++line;
        if (line == lines.size())
            break;
        if (lines[line].start <= at) {
            found.push_back(qsizetype(line));
            from = lines[line].end;
        } else {
            from = at + 1; // in a line break
        }
    }
    return found;
}

std::vector<qsizetype> AllLines(const std::vector<TSpan>& lines)
{
    std::vector<qsizetype> all(lines.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = qsizetype(i);
    return all;
}

// Lines that may hold the words: for AND those whose bytes hold one word (the longest with a
// byte form), for OR those whose bytes hold any, every line when one has no byte form.
std::vector<qsizetype> CandidateLines(const TUnits& text, const std::vector<TSpan>& lines,
                                      const TSearchPattern& pattern)
{
    const TWordSRequest& request = pattern.Request();
    const bool all = request.wordCount == 1 || request.combination == TWordCombination::And;
    if (all) {
        const QByteArray* longest = nullptr;
        for (int w = 0; w < request.wordCount; ++w) {
            const std::optional<QByteArray>& bytes = pattern.Bytes(text.Encoding(), w);
            if (bytes && (!longest || bytes->size() > longest->size()))
                longest = &*bytes;
        }
        return longest ? LinesWithBytes(text, lines, *longest) : AllLines(lines);
    }
    std::vector<qsizetype> candidates;
    for (int w = 0; w < request.wordCount; ++w) {
        const std::optional<QByteArray>& bytes = pattern.Bytes(text.Encoding(), w);
        if (!bytes)
            return AllLines(lines);
        const std::vector<qsizetype> found = LinesWithBytes(text, lines, *bytes);
        std::vector<qsizetype> combined;
        std::set_union(candidates.begin(), candidates.end(), found.begin(), found.end(),
                       std::back_inserter(combined));
        candidates = std::move(combined);
    }
    return candidates;
}

// UTF-16 code units of valid UTF-8: one per sequence, two for the four-byte ones.
qsizetype Utf16Length(QByteArrayView utf8)
{
    qsizetype units = 0;
    for (const char c : utf8) {
        const uchar byte = uchar(c);
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
    }
    return units;
}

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
        const QByteArrayView bytes = text.Bytes(line.start, line.end);
        return bytes.isValidUtf8() &&
               (length <= UncutLineLength || Utf16Length(bytes) <= UncutLineLength);
    }
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
        // Lone surrogates are found while the body is converted (BodyAsUtf8).
        return length % 2 == 0 && length <= 2 * UncutLineLength;
    }
    return false;
}

// Whether word occurs in the body's bytes at a character's start: anywhere in valid UTF-8, on
// a unit in UTF-16, and in CP949 where reading from the body's start reaches it.
bool HoldsWord(const TUnits& text, TSpan body, const TByteFinder& finder)
{
    const QByteArrayView bytes = text.Bytes(0, body.end);
    qsizetype read = body.start; // CP949: the start of the next character
    for (qsizetype from = body.start;;) {
        const qsizetype at = finder.Find(bytes, from);
        if (at < 0)
            return false;
        switch (text.Encoding()) {
        case TTextEncoding::Utf8:
            return true;
        case TTextEncoding::Utf16LE:
        case TTextEncoding::Utf16BE:
            if ((at - body.start) % 2 == 0)
                return true;
            break;
        case TTextEncoding::Cp949: {
            const auto* in = reinterpret_cast<const uchar*>(text.data);
            while (read < at)
                read += Cp949CharacterAt(in + read, body.end - read).length;
            if (read == at)
                return true;
            break;
        }
        }
        from = at + 1;
    }
}

char* WriteUtf8(char32_t c, char* out)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | c >> 6);
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | c >> 12);
        *out++ = char(0x80 | (c >> 6 & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | c >> 18);
        *out++ = char(0x80 | (c >> 12 & 0x3F));
        *out++ = char(0x80 | (c >> 6 & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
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

bool HasSurrogate(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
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

class TFileScan final
{
public:
    TFileScan(QByteArrayView bytes, const TSearchPattern& pattern, const THitFormat& format)
        : FText(bytes), FPattern(pattern), FFormat(format)
    {
        const TWordSRequest& request = pattern.Request();
        // Brackets or a label with half a surrogate pair could pair up with their neighbours
        // in a decoded line only.
        FFromBytes = !HasSurrogate(format.Label()) && !HasSurrogate(format.Options().FCiteOpen) &&
                     !HasSurrogate(format.Options().FCiteClose) &&
                     !HasSurrogate(format.Options().FBodyOpen) &&
                     !HasSurrogate(format.Options().FBodyClose);
        for (int w = 0; w < request.wordCount; ++w) {
            const std::optional<QByteArray>& bytes = pattern.Bytes(FText.Encoding(), w);
            if (bytes && !bytes->isEmpty())
                FFinders[w].emplace(*bytes);
            else
                FFromBytes = false;
        }
    }

    TFileHits Scan(const std::atomic_bool& cancel, TScanPath path)
    {
        const TWordSRequest& request = FPattern.Request();
        const std::vector<TSpan> lines = LinesOfBooks(FText, request.first + 1, request.last + 1);
        TFileHits hits;
        // Room for every line of the file: pages never written take no memory.
        hits.lines.reserve(FText.size * (FText.unit == 1 ? 2 : 1) + 4096);
        const std::vector<qsizetype> candidates =
            path == TScanPath::Bytes ? CandidateLines(FText, lines, FPattern) : AllLines(lines);
        int checked = 0;
        for (const qsizetype index : candidates) {
            if (++checked % 256 == 0 && cancel.load(std::memory_order_relaxed)) {
                hits.cancelled = true;
                return hits;
            }
            const TSpan line = lines[size_t(index)];
            if (path != TScanPath::Bytes || !FFromBytes || !ReadableFromBytes(FText, line) ||
                !ScanLineBytes(line, hits))
                ScanDecodedLine(FText, line, FPattern, FFormat, hits);
        }
        return hits;
    }

private:
    // False when only the decoded line tells.
    bool ScanLineBytes(TSpan line, TFileHits& hits)
    {
        const TWordSRequest& request = FPattern.Request();
        const TSpan body{line.start + 2 * FText.unit, line.end};
        const std::optional<QByteArrayView> utf8 = BodyAsUtf8(FText, body, FScratch);
        if (!utf8)
            return false;
        const bool any = request.wordCount > 1 && request.combination == TWordCombination::Or;
        bool matches = !any;
        for (int w = 0; w < request.wordCount; ++w) {
            if (HoldsWord(FText, body, *FFinders[w]) == any) {
                matches = any;
                break;
            }
        }
        if (matches) {
            FFormat.AppendHit(*utf8, hits.lines);
            ++hits.count;
        }
        return true;
    }

    TUnits FText;
    const TSearchPattern& FPattern;
    const THitFormat& FFormat;
    std::array<std::optional<TByteFinder>, MaxSearchWords> FFinders;
    bool FFromBytes = true;
    QByteArray FScratch;
};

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
        for (int w = 0; w < request.wordCount; ++w) {
            const std::optional<QByteArray> bytes =
                SearchBytesOf(request.FSearchWords[w], TTextEncoding(e));
            if (bytes)
                FBytes[e][w] = *bytes;
        }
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
    const auto appendCitation = [&] {
        lines += FCiteOpen;
        lines += cite;
        if (FOptions.VersionName) {
            lines += ", ";
            lines += FLabelUtf8;
        }
        lines += FCiteClose;
    };
    const auto appendBody = [&] {
        lines += FBodyOpen;
        lines += text;
        lines += FBodyClose;
    };
    if (FOptions.FCiteFirst) {
        appendCitation();
        lines += ' ';
        appendBody();
    } else {
        appendBody();
        appendCitation();
    }
    AppendLineEnd(lines);
}

void THitFormat::AppendHit(const QString& body, QByteArray& lines) const
{
    lines += FormatSearchHit(body, FLabel, FOptions).toUtf8();
    AppendLineEnd(lines);
}

void THitFormat::AppendLineEnd(QByteArray& lines) const
{
    lines += FOptions.EmptyLine ? "\n\n" : "\n";
}

TFileHits ScanFileHits(QByteArrayView bytes, const TSearchPattern& pattern,
                       const THitFormat& format, const std::atomic_bool& cancel, TScanPath path)
{
    return TFileScan(bytes, pattern, format).Scan(cancel, path);
}
