// The word-search engine's scan of one data file, which finds and formats hit lines from their
// bytes, against a naive search that decodes the whole file, looks for the words in every line
// of the range and formats each hit from its decoded text: any difference in the pane's lines is
// a finding. (The file's reading is left out: a file just written is read twice, a moment apart.)
//
// Input: one byte of choices (AND or OR, the range of books within the file's group, the
// reference after the text, an empty line after each hit), the words in UTF-8 separated by
// tabs up to the first line feed (after a U+0001 when blanks are ignored), then the data file's
// bytes.

#include "base/codec.h"
#include "base/errors.h"
#include "base/text.h"
#include "store/biblefile.h"
#include "store/catalogue.h"
#include "wordsearch/hitscan.h"
#include "wordsearch/wordsearchengine.h"

#include "fuzzsupport.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

const QString Prefix = u"korhrv"_s;
constexpr int BooksOfGroupOne = 4; // 창세기 … 민수기

int SlotOfPrefix()
{
    for (int slot = 0; slot < VersionCount; ++slot) {
        if (VersionTable()[slot].prefix == Prefix)
            return slot;
    }
    Require(false, "the 개역한글판 slot");
    return 0;
}

std::optional<int> BookNumberOf(const QString& line)
{
    try {
        return LineBookNumber(line);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

// A text without its blanks, but for one between the halves of a surrogate pair: a word's
// characters may have blanks between them, a character's halves not.
QString WithoutBlanks(const QString& text)
{
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u' ' && !(i > 0 && text[i - 1].isHighSurrogate() && i + 1 < text.size() &&
                                 text[i + 1].isLowSurrogate()))
            continue;
        kept += text[i];
    }
    return kept;
}

bool NaiveMatch(const QString& body, const TWordSRequest& request)
{
    const bool any = request.combination == TWordCombination::Or;
    int found = 0;
    for (int w = 0; w < request.wordCount; ++w) {
        const QString& word = request.FSearchWords[w];
        found += request.ignoreSpaces
                     ? (WithoutBlanks(body).contains(QString(word).remove(u' ')) ? 1 : 0)
                     : (body.contains(word) ? 1 : 0);
    }
    return request.wordCount == 1 || !any ? found == request.wordCount : found > 0;
}

// Lines are sorted by book: from the first line of the first book to the first line of a later
// book than the last; lines without a book number are passed over.
QByteArray NaivePaneLines(const QByteArray& bytes, const TWordSRequest& request,
                          const QString& label, const TWordSOptions& options)
{
    QString hits;
    bool started = false;
    for (const QString& line : SplitTextLines(DecodeText(bytes))) {
        const std::optional<int> book = BookNumberOf(line);
        if (!book || (!started && *book < request.first + 1))
            continue;
        started = true;
        if (*book > request.last + 1)
            break;
        const QString body = VerseLineBody(line);
        if (NaiveMatch(body, request))
            hits +=
                FormatSearchHit(body, label, options) + (options.emptyLine ? u"\n\n"_s : u"\n"_s);
    }
    return hits.toUtf8();
}

TWordSOptions OptionsOf(uchar choices)
{
    TWordSOptions options;
    options.FCiteFirst = !(choices & 0x10);
    options.emptyLine = choices & 0x20;
    options.versionName = !(choices & 0x40);
    return options;
}

// Words that begin with U+0001 are searched with blanks ignored.
TWordSRequest RequestOf(uchar choices, QString words)
{
    const bool ignoreSpaces = words.startsWith(u'\x01');
    if (ignoreSpaces)
        words.remove(0, 1);
    const QStringList parts = words.split(u'\t');
    std::array<QString, MaxSearchWords> boxes;
    for (int w = 0; w < MaxSearchWords && w < parts.size(); ++w)
        boxes[w] = parts.at(w);
    const int first = choices % BooksOfGroupOne;
    const int last = std::min(BooksOfGroupOne - 1, first + (choices >> 2) % BooksOfGroupOne);
    TWordSRequest request =
        MakeWordSRequest(boxes, (choices & 0x80) ? u"OR"_s : u"AND"_s, first, last);
    request.ignoreSpaces = ignoreSpaces;
    return request;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString label = VersionLabels().at(SlotOfPrefix());
    const QByteArray input = BytesOf(data, size);
    if (input.isEmpty())
        return 0;
    const qsizetype wordsEnd = input.indexOf('\n');
    if (wordsEnd < 0)
        return 0;
    const TWordSRequest request =
        RequestOf(uchar(input.at(0)), QString::fromUtf8(input.sliced(1, wordsEnd - 1)));
    if (TrimBlanks(request.FSearchWords[0]).isEmpty())
        return 0; // the window and srvl refuse the run
    const QByteArray file = input.sliced(wordsEnd + 1);
    const TWordSOptions options = OptionsOf(uchar(input.at(0)));
    const TSearchPattern pattern(request);
    const THitFormat format(options, label);
    const std::atomic_bool cancel = false;
    const TFileHits hits = ScanFileHits(file, pattern, format, cancel);
    Require(hits.lines == NaivePaneLines(file, request, label, options),
            "the pane lines of a naive search");
    return 0;
}
