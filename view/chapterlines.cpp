/*
 * Turns one chapter of a translation's data file into the labelled lines a pane shows.
 * PaneChapterLines derives the path from view name and book, answers a problem file with one line
 * of text, and otherwise asks the cache for the book's scan, handing it ScanBook for when none is
 * kept. ChapterOfScan then picks the chapter out of the scan and builds each line. The scan holds
 * only the split parts, without label or brackets, so another chapter or other display options can
 * use the same scan.
 */
#include "view/chapterlines.h"

#include "base/textparts.h"
#include "store/biblefile.h"
#include "store/catalogue.h"
#include "view/biblefilecache.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

// Counted from 0 like the other book indexes; in the data file the same book has number 19, as
// ScanBook adds 1.
constexpr int PsalmsIndex = 18;
constexpr int MaxCaptionName = 20;

int SlotOfViewName(const QString& viewName)
{
    // Gives −1 for an unknown name, so callers test the slot before they index a table with it.
    return int(ViewVersionNames().indexOf(viewName));
}

QString VerseLabel(const TViewLineFields& fields, const QString& shortLabel,
                   const TViewOptions& options)
{
    const QString chapterVerse =
        QString::number(fields.FViewLineChapter) + u':' + QString::number(fields.FViewLineVerse);
    QString label;
    // For a verse of "창" 3:16 and the short label "개역", FJangJeol gives "3:16, 개역" and FAll alone
    // "창 3:16, 개역".
    if (options.FJangJeol)
        label = chapterVerse;
    else if (options.FAll)
        label = fields.FViewLineName + u' ' + chapterVerse;
    if (options.FVersionName)
        label += u", "_s + shortLabel;
    return label;
}

QString DisplayLine(const QString& label, const QString& verseText, const TViewOptions& options)
{
    // With the default brackets the line reads "(창 3:16, 개역) " and then the verse text.
    return options.FViewCiteOpen + label + options.FViewCiteClose + u' ' + options.FViewBodyOpen +
           verseText + options.FViewBodyClose;
}

// Lines are sorted by book: the book's run ends at the first line of another book. A line
// that cannot be split ends the scan; the lines before it stay.
TBookScan ScanBook(const TBibleFileBytes& file, int book)
{
    const int bookNumber = book + 1;
    TBookScan scan;
    try {
        TViewLineFields fields;
        // LineCount is tested first, so no line past the end is asked for its book number.
        for (qsizetype i = FirstLineOfBook(file, bookNumber);
             i < file.LineCount() && file.BookNumberOrThrow(i) == bookNumber; ++i) {
            QString text;
            // A line without a colon still gets an entry, because ChapterOfScan has to reset
            // chapter and verse when it passes one.
            if (ParseViewLine(file.Line(i), fields, text))
                scan.lines.append({true, fields.FViewLineName, fields.FViewLineChapter,
                                   fields.FViewLineVerse, std::move(text)});
            else
                scan.lines.append(TScannedLine{});
        }
    } catch (const std::exception&) {
        // The exception ends here, so a partial scan comes back as an ordinary result and
        // PaneChapterLines reports it through this flag.
        scan.stopped = true;
    }
    return scan;
}

// The book's lines pass through the view's fields one by one, as if parsed now; those of the
// chapter become the pane's lines.
void ChapterOfScan(const TBookScan& scan, int chapter, const QString& shortLabel,
                   const TViewOptions& options, TPaneChapter& out)
{
    // Has to come before emplace, which would give FFields a value although no line was read.
    if (scan.lines.isEmpty())
        return;
    // Updated by lines of other chapters too: a scan that ends at 50:26 leaves 50 and 26 here even
    // when chapter 3 was asked for.
    TViewLineFields& fields = out.FFields.emplace();
    for (const TScannedLine& line : scan.lines) {
        if (!line.hasColon) {
            fields.FViewLineChapter = 0;
            fields.FViewLineVerse = 0;
            continue;
        }
        fields = {line.name, line.chapter, line.verse};
        if (line.chapter != chapter)
            continue;
        // Tested before appending, so a verse is never added without its empty line. With
        // FEmptyLine, 2500 verses fill the 5000 lines exactly (4998 + 2) and the next one stops
        // the load, leaving the fields at that refused verse.
        if (out.FLines.size() + (options.FEmptyLine ? 2 : 1) > MaxPaneLines) {
            out.FOutcome = TPaneLoad::Stopped;
            return;
        }
        out.FLines.append({DisplayLine(VerseLabel(fields, shortLabel, options), line.text, options),
                           line.chapter, line.verse});
        if (options.FEmptyLine)
            out.FLines.append(TPaneLine{});
    }
}

} // namespace

bool ParseViewLine(const QString& line, TViewLineFields& fields, QString& verseText)
{
    // Split into a local first, so the fields keep their earlier values when SplitVerseLine
    // throws. On false verseText is left untouched.
    TVerseLine verse;
    if (!SplitVerseLine(line, verse)) {
        fields.FViewLineChapter = 0;
        fields.FViewLineVerse = 0;
        return false;
    }
    fields.FViewLineName = verse.abbreviation;
    fields.FViewLineChapter = verse.chapter;
    fields.FViewLineVerse = verse.verse;
    verseText = verse.text;
    return true;
}

const QStringList& ViewVersionNames()
{
    // Built once, at the first call, in the order of VersionTable, so that an index in this list
    // is also the slot in that table.
    static const QStringList names = [] {
        QStringList built;
        for (const TVersionInfo& version : VersionTable())
            built.append(version.viewName);
        return built;
    }();
    return names;
}

QString ViewVersionLabel(const QString& viewName)
{
    const int slot = SlotOfViewName(viewName);
    return slot < 0 ? QString() : VersionLabels().at(slot);
}

QString ViewBibleFilePath(const QString& viewName, int book)
{
    const int slot = SlotOfViewName(viewName);
    const QString prefix = slot < 0 ? QString() : VersionTable()[slot].prefix;
    return BibleFilePath(prefix, BookGroupOf(book));
}

TPaneChapter PaneChapterLines(const QString& name, const QString& paneVersion, int book,
                              int chapter, const TViewOptions& options, TBibleFileCache& files)
{
    const QString path = ViewBibleFilePath(name, book);
    // Runs at each load before the cache is asked, so a file deleted since the last load is
    // reported even if its scan is still kept.
    if (const QString problem = BibleFileProblem(path); !problem.isEmpty()) {
        // A FIFO or a device would block the reader, an oversized file take its memory: the
        // pane names them as it names a missing file.
        const QString text =
            QFileInfo::exists(path)
                ? QString(name + u' ' + problem)
                : QString(name + u" 성경파일("_s + QDir::toNativeSeparators(path) + u")이 없음."_s);
        return {TPaneLoad::MissingFile, {TPaneLine{text}}, std::nullopt};
    }
    // A bad line or an unreadable file ends the load silently with what was built so far.
    const auto scan = files.BookScan(path, book, ScanBook);
    if (!scan)
        return {TPaneLoad::Stopped, {}, std::nullopt};
    TPaneChapter chapterLines;
    ChapterOfScan(*scan, chapter, ViewVersionLabel(paneVersion), options, chapterLines);
    // Set last and for the whole book: a bad line in chapter 10 marks the load of a complete
    // chapter 3 as Stopped too.
    if (scan->stopped)
        chapterLines.FOutcome = TPaneLoad::Stopped;
    return chapterLines;
}

QString BookButtonCaption(int book)
{
    // Copies from the 4th character, counted from 1, so the first three characters of the full
    // label are left out.
    return CopyText(BookFullLabels().at(book), 4, MaxCaptionName) + u"(&J)"_s;
}

QString ChapterButtonCaption(int book, int chapter)
{
    return QString::number(chapter) + (book == PsalmsIndex ? u" 편(&K)"_s : u" 장(&K)"_s);
}
