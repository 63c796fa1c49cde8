#include "wordsearch/wordsearchengine.h"

#include "store/biblefile.h"
#include "wordsearch/hitscan.h"

#include <QThread>

#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

enum class TFileState { Done, Failed, Cancelled };

struct TFileOutcome {
    TFileState state = TFileState::Done;
    QString failure; // why a file that failed could not be read
    TFileHits hits;
};

bool Cancelled(const std::atomic_bool& cancel)
{
    return cancel.load(std::memory_order_relaxed);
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

// The file is read piece by piece into the scanning thread's own small buffer, which every
// piece and the thread's next file reuse: it stays in the cache and costs no page faults after
// the first piece, and a copy (unlike a mapping) cannot change or vanish under the scan when
// another program rewrites the file.
TFileOutcome SearchFile(const TFileTask& task, QByteArray& buffer, const TSearchPattern& pattern,
                        const THitFormat& format, const std::atomic_bool& cancel)
{
    TFileOutcome outcome;
    if (Cancelled(cancel)) {
        outcome.state = TFileState::Cancelled;
        return outcome;
    }
    TFileHitScan scan(pattern, format, cancel);
    outcome.failure = ReadBibleFilePieces(task.path, buffer, scan);
    if (!outcome.failure.isEmpty()) {
        outcome.state = TFileState::Failed;
        return outcome;
    }
    outcome.hits = std::move(scan.Hits());
    if (outcome.hits.cancelled)
        outcome.state = TFileState::Cancelled;
    return outcome;
}

// Threads to scan with: one a file, up to what the machine runs at once and at most six (more
// measured no faster on the 21 files of three translations); none for a single file, which the
// caller scans itself.
int ScanThreadCount(size_t tasks)
{
    constexpr int MaxScanThreads = 6;
    if (tasks <= 1)
        return 0;
    return std::min({MaxScanThreads, QThread::idealThreadCount(), int(tasks)});
}

// The threads take the files in search order, each the next that is left, while the caller
// waits: a thread started beside a busy caller was measured to share its processor rather
// than take another. Plain threads start and end in a fraction of what a pool's take; when the
// system refuses one, those there are do the work, or the caller alone.
std::vector<TFileOutcome> SearchFiles(const std::vector<TFileTask>& tasks,
                                      const TSearchPattern& pattern,
                                      const std::vector<std::unique_ptr<THitFormat>>& formats,
                                      const std::atomic_bool& cancel)
{
    std::vector<TFileOutcome> outcomes(tasks.size());
    std::atomic_size_t next{0};
    const auto scanFiles = [&] {
        QByteArray buffer;
        for (size_t i; (i = next.fetch_add(1)) < tasks.size();)
            outcomes[i] = SearchFile(tasks[i], buffer, pattern, *formats[tasks[i].slot], cancel);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < ScanThreadCount(tasks.size()); ++t) {
        try {
            threads.emplace_back(scanFiles);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (threads.empty())
        scanFiles();
    for (std::thread& thread : threads)
        thread.join();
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
            results.translations.push_back({slot, {}, 0, {}});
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
        if (outcome.hits.count > 0) {
            hits->files.push_back(std::move(outcome.hits.lines));
            hits->count += outcome.hits.count;
        }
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

// Calls line for each line of the UTF-8 pane lines, the empty lines of "줄" included.
template <class F> void ForEachPaneLine(const QByteArray& lines, F&& line)
{
    qsizetype start = 0;
    while (start < lines.size()) {
        const qsizetype end = lines.indexOf('\n', start);
        line(QByteArrayView(lines).sliced(start, end - start));
        start = end + 1;
    }
}

} // namespace

TWordSResults SearchTranslations(const TWordSRequest& request, const TCheckedVersions& versions,
                                 const TWordSOptions& options, const std::atomic_bool& cancel)
{
    const TSearchPattern pattern(request);
    const std::vector<TFileTask> tasks = FileTasks(request, versions);
    std::vector<std::unique_ptr<THitFormat>> formats(VersionCount);
    for (const TFileTask& task : tasks) {
        if (!formats[task.slot])
            formats[task.slot] =
                std::make_unique<THitFormat>(options, VersionLabels().at(task.slot));
    }
    std::vector<TFileOutcome> outcomes = SearchFiles(tasks, pattern, formats, cancel);
    return Assemble(versions, tasks, outcomes);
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
        const QString word = SearchedWord(request, w);
        const TWordPlace place =
            word.isEmpty() ? TWordPlace() : FindSearchedWord(line, word, request.ignoreSpaces);
        const qsizetype at = place.start;
        starts[w] = at;
        ends[w] = at < 0 ? -1 : at + place.length;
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

TWordSDelivery DeliverWordSResults(const TWordSResults& results, const TWordSRequest& request,
                                   const TWordSOptions& options, TResultOutput& output,
                                   const MessageSink& showMessage)
{
    TWordSDelivery delivery;
    const bool toPane = output.Target() == TOutputTarget::Pane;
    const bool colours = toPane && output.ShowsColours();
    // Each translation's block goes above the blocks before it, so the pane shows slot 0 first.
    std::vector<QList<TResultLine>> blocks;
    QStringList failures;
    // The verses among the texts sent, up to each one: a word processor may have taken fewer
    // texts than were sent when it failed.
    std::vector<int> versesUpTo;
    const auto send = [&](const QString& text, bool verse) {
        versesUpTo.push_back((versesUpTo.empty() ? 0 : versesUpTo.back()) + (verse ? 1 : 0));
        output.Send(text);
    };
    try {
        for (const TTranslationHits& translation : results.translations) {
            QList<TResultLine> block;
            if (options.FWordSNameLine) {
                const QString name = TranslationNameLine(translation.slot);
                if (toPane)
                    block << TResultLine{name, {}} << TResultLine{};
                else
                    send(name + u'\n', false);
            }
            if (toPane)
                block.reserve(block.size() + translation.count * (options.emptyLine ? 2 : 1));
            for (const QByteArray& lines : translation.files) {
                ForEachPaneLine(lines, [&](QByteArrayView line) {
                    const QString text = QString::fromUtf8(line);
                    if (toPane) {
                        block << TResultLine{text, colours ? WordColourRanges(text, request)
                                                           : QList<TColourRange>()};
                    } else if (!text.isEmpty()) {
                        send(text + u"\n\n"_s, true);
                    }
                });
            }
            if (toPane)
                delivery.verses += translation.count;
            if (!translation.failure.isEmpty())
                failures << translation.failure;
            if (output.Target() == TOutputTarget::Hwp)
                output.HandOver();
            blocks.push_back(std::move(block));
        }
        if (output.Target() == TOutputTarget::Word)
            output.HandOver();
    } catch (const std::exception&) {
        delivery.stopped = true;
    }
    if (!toPane) {
        const qsizetype taken = output.DeliveredTexts();
        delivery.verses = taken > 0 ? versesUpTo.at(taken - 1) : 0;
    }
    // One box for all the files that were missing, not one for each translation, in slot
    // order as the pane shows the translations.
    if (!failures.isEmpty()) {
        std::reverse(failures.begin(), failures.end());
        showMessage(failures.join(u'\n'));
        delivery.failed = true;
    }
    if (toPane) {
        QList<TResultLine> lines;
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
            lines.append(std::move(*block));
        if (!lines.isEmpty())
            output.ShowLines(lines);
    }
    return delivery;
}

QString TranslationNameLine(int slot)
{
    return u'<' + VersionLabels().at(slot) + u'>';
}

TWordSPaneText WordSPaneText(const TWordSResults& results, const TWordSOptions& options)
{
    TWordSPaneText text;
    text.nameLines.reserve(results.translations.size());
    for (auto translation = results.translations.rbegin();
         translation != results.translations.rend(); ++translation) {
        if (options.FWordSNameLine) {
            text.nameLines.push_back(TranslationNameLine(translation->slot).toUtf8() + "\n\n");
            text.pieces.push_back(text.nameLines.back());
        }
        for (const QByteArray& lines : translation->files)
            text.pieces.push_back(lines);
    }
    return text;
}

QString WordSStatusLine(const TWordSRequest& request, int verses, TWordSRunEnd end)
{
    QString status = u'"' + request.FSearchWords[0] + u'"';
    for (int w = 1; w < request.wordCount; ++w)
        status += u", \""_s + request.FSearchWords[w] + u'"';
    status += u" : 총 "_s + QString::number(verses) + u" 절"_s;
    switch (end) {
    case TWordSRunEnd::Complete:
        break;
    case TWordSRunEnd::Cancelled:
        status += u" (중단됨)"_s;
        break;
    case TWordSRunEnd::SendFailed:
        status += SendFailedNote;
        break;
    }
    return status;
}
