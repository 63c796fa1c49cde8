#include "wordsearch/wordsearchengine.h"

#include "base/text.h"
#include "store/biblebytes.h"
#include "store/biblefile.h"

#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// The words of a run in the bytes of each encoding, encoded once for all files.
class TSearchPattern final
{
public:
    explicit TSearchPattern(const TWordSRequest& request) : FRequest(request)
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

    const TWordSRequest& Request() const { return FRequest; }
    // None when only decoding every line finds the word.
    const std::optional<QByteArray>& Bytes(TTextEncoding encoding, int word) const
    {
        return FBytes[int(encoding)][word];
    }

private:
    const TWordSRequest& FRequest;
    std::array<std::array<std::optional<QByteArray>, MaxSearchWords>, TextEncodingCount> FBytes;
};

enum class TFileState { Done, Failed, Cancelled };

struct TFileOutcome {
    // The mapped file stays until the scan threads are gone: unmapping it while they run would
    // stop every one of them to forget the mapping.
    std::unique_ptr<QFile> data;
    TFileState state = TFileState::Done;
    QString failure; // why a file that failed could not be read
    QStringList bodies;
};

bool Cancelled(const std::atomic_bool& cancel)
{
    return cancel.load(std::memory_order_relaxed);
}

// The lines a run tests: from the first line of the first book up to the first line of a later
// book than the last. Lines without a book number are passed over, not a reason to stop.
struct TLineRange {
    qsizetype begin = 0;
    qsizetype end = 0;
};

TLineRange RangeOfBooks(const TBibleFileBytes& file, int firstBook, int lastBook)
{
    TLineRange range;
    const qsizetype count = file.LineCount();
    while (range.begin < count && file.BookNumber(range.begin).value_or(-1000) < firstBook)
        ++range.begin;
    range.end = range.begin;
    while (range.end < count && file.BookNumber(range.end).value_or(lastBook) <= lastBook)
        ++range.end;
    return range;
}

// The first place of needle in haystack at or after from, or -1. glibc's memmem is the fastest
// search of the long data files; other C libraries (Windows) have none, and Qt's search serves.
qsizetype IndexOfBytes(QByteArrayView haystack, QByteArrayView needle, qsizetype from)
{
#ifdef __GLIBC__
    const void* hit = memmem(haystack.data() + from, size_t(haystack.size() - from), needle.data(),
                             size_t(needle.size()));
    return hit ? static_cast<const char*>(hit) - haystack.data() : -1;
#else
    return haystack.indexOf(needle, from);
#endif
}

// The lines of the range whose bytes hold the word, in order. UTF-16 matches must start on a
// unit; every other false start is left for the test on the decoded line.
std::vector<qsizetype> LinesWithBytes(const TBibleFileBytes& file, TLineRange range,
                                      const QByteArray& word)
{
    std::vector<qsizetype> lines;
    if (range.begin >= range.end)
        return lines;
    const QByteArrayView bytes = file.Bytes();
    const bool utf16 =
        file.Encoding() == TTextEncoding::Utf16LE || file.Encoding() == TTextEncoding::Utf16BE;
    const qsizetype stop = file.LineEnd(range.end - 1);
    qsizetype line = range.begin;
    qsizetype from = file.LineStart(range.begin);
    while (from < stop) {
        const qsizetype at = IndexOfBytes(bytes.first(stop), word, from);
        if (at < 0)
            break;
        if (utf16 && at % 2 != 0) {
            from = at + 1;
            continue;
        }
        while (line < range.end && file.LineEnd(line) <= at)
            ++line;
        if (line == range.end)
            break;
        if (file.LineStart(line) <= at) {
            lines.push_back(line);
            from = file.LineEnd(line);
        } else {
            from = at + 1; // in a line break
        }
    }
    return lines;
}

std::vector<qsizetype> AllLines(TLineRange range)
{
    std::vector<qsizetype> lines(size_t(std::max<qsizetype>(0, range.end - range.begin)));
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i] = range.begin + qsizetype(i);
    return lines;
}

// Lines that may hold the words: for AND those whose bytes hold every word, for OR those whose
// bytes hold any.
std::vector<qsizetype> CandidateLines(const TBibleFileBytes& file, TLineRange range,
                                      const TSearchPattern& pattern)
{
    const TWordSRequest& request = pattern.Request();
    const bool all = request.wordCount == 1 || request.combination == TWordCombination::And;
    std::optional<std::vector<qsizetype>> candidates;
    for (int w = 0; w < request.wordCount; ++w) {
        const std::optional<QByteArray>& bytes = pattern.Bytes(file.Encoding(), w);
        if (!bytes) {
            if (all)
                continue;
            return AllLines(range);
        }
        std::vector<qsizetype> lines = LinesWithBytes(file, range, *bytes);
        if (!candidates) {
            candidates = std::move(lines);
            continue;
        }
        std::vector<qsizetype> combined;
        if (all)
            std::set_intersection(candidates->begin(), candidates->end(), lines.begin(),
                                  lines.end(), std::back_inserter(combined));
        else
            std::set_union(candidates->begin(), candidates->end(), lines.begin(), lines.end(),
                           std::back_inserter(combined));
        candidates = std::move(combined);
    }
    return candidates ? std::move(*candidates) : AllLines(range);
}

TFileOutcome SearchFile(const QString& path, const TSearchPattern& pattern,
                        const std::atomic_bool& cancel)
{
    TFileOutcome outcome;
    if (Cancelled(cancel)) {
        outcome.state = TFileState::Cancelled;
        return outcome;
    }
    // Mapped, the file's pages come straight from the system's cache: reading them into fresh
    // memory costs the threads more than the search itself.
    outcome.data = std::make_unique<QFile>();
    TBibleFileBytes file;
    outcome.failure = MapBibleFile(path, *outcome.data, file);
    if (!outcome.failure.isEmpty()) {
        outcome.state = TFileState::Failed;
        return outcome;
    }
    const TWordSRequest& request = pattern.Request();
    const TLineRange range = RangeOfBooks(file, request.first + 1, request.last + 1);
    int checked = 0;
    for (const qsizetype line : CandidateLines(file, range, pattern)) {
        if (++checked % 256 == 0 && Cancelled(cancel)) {
            outcome.state = TFileState::Cancelled;
            return outcome;
        }
        if (!file.BookNumber(line))
            continue;
        const QString body = VerseLineBody(file.Line(line));
        if (BodyMatches(body, request))
            outcome.bodies << body;
    }
    return outcome;
}

struct TFileTask {
    int slot;
    QString path;
};

std::vector<TFileTask> FileTasks(const TWordSRequest& request, const TCheckedVersions& versions)
{
    // A range box may hold a number outside 1..66; its group is that of the nearest book.
    const int firstGroup = BookGroupOf(std::clamp(request.first, 0, BookCount - 1));
    const int lastGroup = BookGroupOf(std::clamp(request.last, 0, BookCount - 1));
    std::vector<TFileTask> tasks;
    for (int slot = VersionCount - 1; slot >= 0; --slot) {
        if (!versions.IsChecked(slot))
            continue;
        for (int group = firstGroup; group <= lastGroup; ++group)
            tasks.push_back({slot, BibleFilePath(versions.FVersionPrefix[slot], group)});
    }
    return tasks;
}

std::vector<TFileOutcome> SearchFiles(const std::vector<TFileTask>& tasks,
                                      const TSearchPattern& pattern, const std::atomic_bool& cancel)
{
    std::vector<TFileOutcome> outcomes(tasks.size());
    QThreadPool pool;
    // More threads than a few only wait for each other in the system's memory map.
    constexpr int MaxScanThreads = 6;
    pool.setMaxThreadCount(
        std::max(1, std::min({MaxScanThreads, QThread::idealThreadCount(), int(tasks.size())})));
    for (size_t i = 0; i < tasks.size(); ++i)
        pool.start([&, i] { outcomes[i] = SearchFile(tasks[i].path, pattern, cancel); });
    pool.waitForDone();
    return outcomes;
}

// Every checked translation has its entry, also one whose range holds no file (a range that
// ends before it starts), so that its name line is written. A translation's scan ends at its
// first file that is missing or cannot be read; a cancelled file ends the whole run after the
// hits it had found.
TWordSResults Assemble(const TCheckedVersions& versions, const std::vector<TFileTask>& tasks,
                       std::vector<TFileOutcome>& outcomes)
{
    TWordSResults results;
    for (int slot = VersionCount - 1; slot >= 0; --slot) {
        if (versions.IsChecked(slot))
            results.translations.push_back({slot, {}, {}});
    }
    auto hits = results.translations.begin();
    bool translationEnded = false;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (hits->slot != tasks[i].slot) {
            ++hits;
            translationEnded = false;
        }
        if (translationEnded)
            continue;
        TFileOutcome& outcome = outcomes[i];
        hits->bodies += std::move(outcome.bodies);
        switch (outcome.state) {
        case TFileState::Done:
            break;
        case TFileState::Failed:
            hits->failure = outcome.failure;
            translationEnded = true;
            break;
        case TFileState::Cancelled:
            results.cancelled = true;
            results.translations.erase(hits + 1, results.translations.end());
            return results;
        }
    }
    return results;
}

TWordSLine HitLine(const QString& text, const TWordSRequest& request)
{
    return {text, WordColourRanges(text, request)};
}

} // namespace

TWordSRequest MakeWordSRequest(const std::array<QString, MaxSearchWords>& boxes,
                               const QString& combination, int first, int last)
{
    TWordSRequest request;
    request.FSearchWords = boxes;
    if (TrimBlanks(boxes[1]).isEmpty())
        request.wordCount = 1;
    else if (TrimBlanks(boxes[2]).isEmpty())
        request.wordCount = 2;
    else
        request.wordCount = 3;
    request.combination = combination == u"OR" ? TWordCombination::Or : TWordCombination::And;
    request.first = first;
    request.last = last;
    return request;
}

bool BodyMatches(QStringView body, const TWordSRequest& request)
{
    const bool any = request.wordCount > 1 && request.combination == TWordCombination::Or;
    for (int w = 0; w < request.wordCount; ++w) {
        const bool present = body.contains(request.FSearchWords[w], Qt::CaseSensitive);
        if (present == any)
            return any;
    }
    return !any;
}

TWordSResults SearchTranslations(const TWordSRequest& request, const TCheckedVersions& versions,
                                 const std::atomic_bool& cancel)
{
    const TSearchPattern pattern(request);
    const std::vector<TFileTask> tasks = FileTasks(request, versions);
    std::vector<TFileOutcome> outcomes = SearchFiles(tasks, pattern, cancel);
    return Assemble(versions, tasks, outcomes);
}

QString FormatSearchHit(const QString& body, const QString& label, const TWordSOptions& options)
{
    return FormatCitation(body, QString(), label, options);
}

QList<TColourRange> WordColourRanges(const QString& line, const TWordSRequest& request)
{
    // The first occurrence of each word, then the runs between their ends, each in the colour
    // of the highest word that covers it.
    std::array<qsizetype, MaxSearchWords> starts{};
    std::array<qsizetype, MaxSearchWords> ends{};
    std::array<qsizetype, 2 * MaxSearchWords> edges{};
    int found = 0;
    for (int w = 0; w < request.wordCount; ++w) {
        const QString& word = request.FSearchWords[w];
        const qsizetype at = word.isEmpty() ? -1 : line.indexOf(word, 0, Qt::CaseSensitive);
        starts[w] = at;
        ends[w] = at < 0 ? -1 : at + word.size();
        if (at >= 0) {
            edges[2 * found] = at;
            edges[2 * found + 1] = ends[w];
            ++found;
        }
    }
    QList<TColourRange> ranges;
    if (found == 0)
        return ranges;
    // At most six edges: an insertion sort.
    for (int e = 1; e < 2 * found; ++e) {
        for (int f = e; f > 0 && edges[f - 1] > edges[f]; --f)
            std::swap(edges[f - 1], edges[f]);
    }
    for (int e = 0; e + 1 < 2 * found; ++e) {
        const qsizetype from = edges[e];
        const qsizetype to = edges[e + 1];
        if (from == to)
            continue;
        int owner = -1;
        for (int w = 0; w < request.wordCount; ++w) {
            if (starts[w] >= 0 && starts[w] <= from && to <= ends[w])
                owner = w;
        }
        if (owner < 0)
            continue;
        if (!ranges.isEmpty() && ranges.last().word == owner &&
            ranges.last().start + ranges.last().length == from)
            ranges.last().length += to - from;
        else
            ranges.append({from, to - from, owner});
    }
    return ranges;
}

QStringList TWordSPaneLines::Texts() const
{
    QStringList texts;
    for (const TWordSLine& line : FLines)
        texts << line.text;
    return texts;
}

TWordSDelivery DeliverWordSResults(const TWordSResults& results, const TWordSRequest& request,
                                   const TWordSOptions& options, TWordSOutput& output,
                                   const MessageSink& showMessage)
{
    TWordSDelivery delivery;
    const bool toPane = output.Target() == TOutputTarget::Pane;
    // Each translation's block goes above the blocks before it, so the pane shows slot 0 first.
    std::vector<QList<TWordSLine>> blocks;
    try {
        for (const TTranslationHits& translation : results.translations) {
            const QString& label = VersionLabels().at(translation.slot);
            QList<TWordSLine> block;
            block.reserve(translation.bodies.size() * (options.EmptyLine ? 2 : 1) + 2);
            if (options.FWordSNameLine) {
                const QString name = u'<' + label + u'>';
                if (toPane)
                    block << TWordSLine{name, {}} << TWordSLine{};
                else
                    output.Send(name + u'\n');
            }
            for (const QString& body : translation.bodies) {
                const QString hit = FormatSearchHit(body, label, options);
                if (toPane) {
                    block << HitLine(hit, request);
                    if (options.EmptyLine)
                        block << TWordSLine{};
                } else {
                    output.Send(hit + u"\n\n"_s);
                }
                ++delivery.verses;
            }
            if (!translation.failure.isEmpty()) {
                showMessage(translation.failure);
                delivery.failed = true;
            }
            if (output.Target() == TOutputTarget::Hwp)
                output.HandOver();
            blocks.push_back(std::move(block));
        }
    } catch (const std::exception&) {
        delivery.stopped = true;
    }
    if (toPane) {
        QList<TWordSLine> lines;
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
            lines.append(std::move(*block));
        if (!lines.isEmpty())
            output.ShowHits(lines);
    }
    return delivery;
}

QString WordSStatusLine(const TWordSRequest& request, int verses, bool cancelled)
{
    QString status = u'"' + request.FSearchWords[0] + u'"';
    for (int w = 1; w < request.wordCount; ++w)
        status += u", \""_s + request.FSearchWords[w] + u'"';
    status += u" : 총 "_s + QString::number(verses) + u" 절"_s;
    if (cancelled)
        status += u" (중단됨)"_s;
    return status;
}
