#include "import/sword/swordmodules.h"
#include "import/sword/swordsystem.h"

#include "base/regularfile.h"
#include "import/importedbible.h"
#include "store/biblefile.h"
#include "store/catalogue.h"

#include <QDir>
#include <QFile>

#include <markupfiltmgr.h>
#include <swfilter.h>
#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

using TVersification = sword::VersificationMgr::System;

// Every rendering option that would put more than the verse's words into the text.
const char* const OptionsOff[] = {
    "Footnotes",
    "Strong's Numbers",
    "Morphological Tags",
    "Headings",
    "Cross-references",
    "Lemmas",
    "Words of Christ in Red",
    "Morpheme Segmentation",
    "Transliterated Forms",
    "Enumerations",
    "Glosses",
    "Word Javascript",
};

// The catalogue numbers its verses as the KJV does.
const TVersification* KjvVersification()
{
    return sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
}

bool StartsWordByte(unsigned char c)
{
    // ASCII letters and digits, and the lead bytes of letters beyond ASCII; not the general
    // punctuation (quotes, dashes) that starts with 0xE2 0x80.
    return std::isalnum(c) || (c >= 0xC0 && c != 0xE2);
}

// The first note element at or after text: "<note …>…</note>" or "<note …/>".
const char* FindNote(const char* text)
{
    for (const char* open = std::strstr(text, "<note"); open;
         open = std::strstr(open + 5, "<note")) {
        if (open[5] == ' ' || open[5] == '>' || open[5] == '/')
            return open;
    }
    return nullptr;
}

// Just past the note that opens at open (notes do not nest).
const char* NoteEnd(const char* open)
{
    const char* tagEnd = std::strchr(open, '>');
    if (!tagEnd)
        return open + std::strlen(open);
    if (tagEnd[-1] == '/')
        return tagEnd + 1;
    const char* close = std::strstr(tagEnd, "</note>");
    return close ? close + 7 : tagEnd + std::strlen(tagEnd);
}

// Whether text, past the tags that end it, ends in something other than a blank.
bool EndsInText(const sword::SWBuf& text)
{
    const char* const start = text.c_str();
    const char* end = start + text.length();
    while (end > start && end[-1] == '>') {
        const char* tag = end - 1;
        while (tag > start && *tag != '<')
            --tag;
        end = tag;
    }
    return end > start && !std::isspace(static_cast<unsigned char>(end[-1]));
}

// Whether a word begins at text, past the tags that stand before it.
bool StartsWithWord(const char* text)
{
    while (*text == '<') {
        const char* tagEnd = std::strchr(text, '>');
        if (!tagEnd)
            return false;
        text = tagEnd + 1;
    }
    return StartsWordByte(static_cast<unsigned char>(*text));
}

// Footnotes and cross-references out of the raw text, whatever filters the module declares;
// a note that stood between two words leaves a space, else they would run together
// ("only born<note>…</note>Son").
class TNoteFilter final : public sword::SWFilter
{
public:
    char processText(sword::SWBuf& text, const sword::SWKey*, const sword::SWModule*) override
    {
        const char* rest = text.c_str();
        if (!FindNote(rest))
            return 0;
        sword::SWBuf kept;
        while (const char* open = FindNote(rest)) {
            kept.append(rest, int(open - rest));
            rest = NoteEnd(open);
            if (EndsInText(kept) && StartsWithWord(rest))
                kept.append(' ');
        }
        kept.append(rest);
        text = kept;
        return 0;
    }
};

// What a module stores with a verse but is not its text out of the raw text: the WEB keeps its
// whole glossary after the last verse of Revelation. The markup is read as Latin-1, which keeps
// every byte of any encoding in its place.
class TBesideTheTextFilter final : public sword::SWFilter
{
public:
    char processText(sword::SWBuf& text, const sword::SWKey*, const sword::SWModule*) override
    {
        if (!std::strstr(text.c_str(), "<div"))
            return 0;
        const QString markup = QString::fromLatin1(text.c_str(), text.length());
        const QString kept = VerseMarkupOnly(markup);
        if (kept.size() != markup.size())
            text = kept.toLatin1().constData();
        return 0;
    }
};

// libsword reports what it cannot read of a module ("Error reading compressed text") on the
// standard error, through its log or by itself, once for every verse. A run sends that to a
// file of its own while it renders, so the user hears each kind once and the run stops at the
// first.
class TReports final
{
public:
    explicit TReports(const QString& path) : FFile(path), FStandardError(dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        // dup2 gives the new descriptor on POSIX systems and 0 on Windows.
        FOpen = FStandardError >= 0 && FFile.open(QIODevice::ReadWrite | QIODevice::Truncate) &&
                dup2(FFile.handle(), STDERR_FILENO) >= 0;
    }
    ~TReports()
    {
        std::fflush(stderr);
        if (FStandardError >= 0) {
            dup2(FStandardError, STDERR_FILENO);
            close(FStandardError);
        }
    }
    Q_DISABLE_COPY_MOVE(TReports)

    bool IsOpen() const { return FOpen; }
    bool Any() const { return lseek(STDERR_FILENO, 0, SEEK_CUR) > 0; }
    // The first few kinds of report, each once.
    QStringList Kinds()
    {
        QStringList kinds;
        FFile.seek(0);
        while (kinds.size() < 10 && !FFile.atEnd()) {
            const QString line = QString::fromUtf8(FFile.readLine(1024)).trimmed();
            if (!line.isEmpty() && !kinds.contains(line))
                kinds << line;
        }
        return kinds;
    }

private:
    QFile FFile;
    int FStandardError; // the standard error before the run, back after it
    bool FOpen = false;
};

// A SWORD manager of the library folders, or of every place libsword looks when there are
// none, that renders plain verse text.
std::unique_ptr<sword::SWMgr> OpenLibrary(const QStringList& folders)
{
    auto* plain = new sword::MarkupFilterMgr(sword::FMT_PLAIN);
    if (folders.isEmpty())
        return std::make_unique<sword::SWMgr>(plain);
    auto manager = std::make_unique<sword::SWMgr>(SwordPath(folders.front()).constData(), true,
                                                  plain, false, false);
    for (const QString& folder : folders.mid(1))
        manager->augmentModules(SwordPath(folder).constData(), false);
    return manager;
}

struct TSwordLibrary {
    explicit TSwordLibrary(const QString& folder)
        : manager(OpenLibrary(SwordLibraryFolders(folder)))
    {
        for (const char* option : OptionsOff)
            manager->setGlobalOption(option, "Off");
        manager->setGlobalOption("Textual Variants", "Primary Reading");
    }

    sword::SWModule* Bible(const QString& name) const
    {
        sword::SWModule* module = manager->getModule(name.toUtf8().constData());
        if (!module || std::strcmp(module->getType(), sword::SWMgr::MODTYPE_BIBLES) != 0)
            return nullptr;
        return module;
    }

    std::unique_ptr<sword::SWMgr> manager;
};

QString ConfigEntry(const sword::SWModule& module, const char* key)
{
    const char* value = module.getConfigEntry(key);
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

QString LicenceLine(const sword::SWModule& module)
{
    for (const char* key : {"DistributionLicense", "ShortCopyright", "Copyright"}) {
        const QString value = ConfigEntry(module, key);
        if (!value.isEmpty())
            return value;
    }
    return u"?"_s;
}

int VersesOfBook(const sword::VersificationMgr::Book& book)
{
    int verses = 0;
    for (int chapter = 1; chapter <= book.getChapterMax(); ++chapter)
        verses += book.getVerseMax(chapter);
    return verses;
}

// Where the catalogue numbers a verse of the module: the book index 0..65 (or -1), chapter and
// verse.
struct TKjvPlace {
    int book = -1;
    int chapter = 0;
    int verse = 0;
};

TKjvPlace KjvPlace(const TVersification& from, const char* osisBook, int chapter, int verse)
{
    const TVersification* kjv = KjvVersification();
    const char* book = osisBook;
    int verseEnd = verse;
    if (&from != kjv)
        from.translateVerse(kjv, &book, &chapter, &verse, &verseEnd);
    const int number = kjv->getBookNumberByOSISName(book); // 1..66, -1 for another book
    if (number < 1 || number > BookCount)
        return {};
    return {number - 1, chapter, verse};
}

// Whether the book is one of the 66.
bool HasKjvPlace(const TVersification& system, const sword::VersificationMgr::Book& book)
{
    return KjvPlace(system, book.getOSISName(), 1, 1).book >= 0;
}

QString TooLargeReason()
{
    return u"한 묶음의 본문이 %1 MB를 넘습니다 (a group's text is over %1 MB)"_s.arg(
        MaxBibleFileSize / (1024 * 1024));
}

QString TooManyLongReason()
{
    return u"%1자보다 긴 절이 너무 많습니다 (too many verses longer than the %1 characters shown)"_s
        .arg(ShownVerseLength);
}

// Why the module must be refused, found after a verse of book was rendered; empty while it
// need not be: libsword reported an error, the render's time is up, the text of a group grew
// past what a data file may hold, or more than a small share of the verses would not be shown
// whole (a damaged index gives each verse the text of the ones after it).
QStringList Refusal(TSharedTally& tally, TReports& reports, int book, const sword::SWBuf& rendered)
{
    if (reports.Any())
        return reports.Kinds();
    if (std::chrono::steady_clock::now() > tally.deadline)
        return {OutOfTimeReason()};
    if ((tally.groupBytes[BookGroupOf(book) - 1] += rendered.length()) > MaxBibleFileSize)
        return {TooLargeReason()};
    // A verse has at least as many bytes as characters, so the shorter ones need no cleaning.
    if (rendered.length() > ShownVerseLength &&
        CleanVerseText(QString::fromUtf8(rendered.c_str())).size() > ShownVerseLength &&
        qint64(++tally.longVerses) * 1000 > qint64(tally.verses) * SmallSharePerMille)
        return {TooManyLongReason()};
    return {};
}

// The verses of the module's books [first, last) in its own versification, telling progress
// (when there is one) after each chapter how many verses every run has read; the run stops at
// the first reason to refuse the module, here or in another run.
TRun ReadBooks(const TSwordLibrary& library, TSharedTally& tally, TReports& reports,
               const QString& name, int first, int last, const TReadProgress& progress)
{
    TRun run;
    sword::SWModule* module = library.Bible(name);
    if (!module)
        return run;
    module->addRawFilter(new TBesideTheTextFilter);
    module->addRawFilter(new TNoteFilter);
    std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey*>(module->createKey()));
    std::unique_ptr<sword::VerseKey> previous(static_cast<sword::VerseKey*>(module->createKey()));
    key->setIntros(true);
    key->setAutoNormalize(false);
    const TVersification& system =
        *sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
            key->getVersificationSystem());
    const int oldTestament = system.getBMAX()[0];
    for (int b = first; b < last; ++b) {
        const sword::VersificationMgr::Book& book = *system.getBook(b);
        const bool counted = HasKjvPlace(system, book);
        for (int chapter = 1; chapter <= book.getChapterMax(); ++chapter) {
            for (int verse = 0; verse <= book.getVerseMax(chapter); ++verse) {
                const TKjvPlace place = KjvPlace(system, book.getOSISName(), chapter, verse);
                if (place.book < 0)
                    continue;
                key->setTestament(b < oldTestament ? 1 : 2);
                key->setBook(char(b < oldTestament ? b + 1 : b + 1 - oldTestament));
                key->setChapter(chapter);
                key->setVerse(verse);
                module->setKey(*key);
                const bool linked = verse > 1 && module->isLinked(previous.get(), key.get());
                const sword::SWBuf rendered = linked ? sword::SWBuf() : module->renderText();
                run.errors = Refusal(tally, reports, place.book, rendered);
                if (!run.errors.isEmpty())
                    tally.refused = true;
                if (tally.refused) // the run that found why says so
                    return run;
                run.verses.push_back({place.book, place.chapter, place.verse,
                                      QString::fromUtf8(rendered.c_str()),
                                      u"%1 %2:%3"_s.arg(QString::fromLatin1(book.getOSISName()))
                                          .arg(chapter)
                                          .arg(verse),
                                      linked});
                previous->copyFrom(*key);
            }
            if (counted)
                tally.read += book.getVerseMax(chapter);
            if (progress)
                progress(tally.read, tally.verses);
        }
    }
    return run;
}

// Why the module's data files cannot be read, one line per file; empty when all can. libsword
// takes a file it cannot open for a testament without text, and would wait for good on a FIFO.
QStringList UnreadableDataFiles(const sword::SWModule& module)
{
    QStringList problems;
    const QDir folder(ConfigEntry(module, "AbsoluteDataPath"));
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        QFile file;
        switch (OpenRegularFile(file, entry.filePath(), QIODevice::ReadOnly)) {
        case TFileKind::Regular:
        case TFileKind::Folder:
            break;
        case TFileKind::Special:
            problems << u"%1: 보통 파일이 아닙니다 (not a regular file)"_s.arg(entry.filePath());
            break;
        case TFileKind::Missing:
        case TFileKind::Unopened:
            problems << u"%1: 열 수 없습니다 (cannot open): %2"_s.arg(
                entry.filePath(), QString::fromLocal8Bit(std::strerror(errno)));
            break;
        }
    }
    return problems;
}

} // namespace

QString HandOverReason()
{
    return u"읽은 본문을 넘겨받지 못했습니다 (the text read could not be handed over)"_s;
}

QString OutOfTimeReason()
{
    return u"%1초 안에 다 읽지 못했습니다 (not read within %1 s)"_s.arg(RenderTime.count());
}

QString OutOfMemoryReason()
{
    return u"메모리 %1 MB 안에 다 읽지 못했습니다 (not read within %1 MB of memory)"_s.arg(
        RenderMemory / (1024 * 1024));
}

TRun RenderRun(TSharedTally& tally, const QString& folder, const QString& name,
               std::pair<int, int> books, const QString& reportsPath, const TReadProgress& progress)
{
    try {
        const TSwordLibrary library(folder);
        // From here on what libsword reports is of the module's text, not of the library's
        // other modules.
        TReports reports(reportsPath);
        if (!reports.IsOpen())
            return {{}, {HandOverReason()}};
        return ReadBooks(library, tally, reports, name, books.first, books.second, progress);
    } catch (const std::bad_alloc&) {
        return {{}, {OutOfMemoryReason()}};
    }
}

TSwordModules::TSwordModules(QString folder) : FFolder(std::move(folder))
{
    sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
}

std::vector<TModuleInfo> TSwordModules::BibleModules()
{
    TSwordLibrary library(FFolder);
    std::vector<TModuleInfo> modules;
    for (const auto& [name, module] : library.manager->getModules()) {
        if (std::strcmp(module->getType(), sword::SWMgr::MODTYPE_BIBLES) != 0)
            continue;
        modules.push_back({QString::fromUtf8(name.c_str()), ConfigEntry(*module, "Abbreviation"),
                           QString::fromUtf8(module->getDescription()),
                           ConfigEntry(*module, "Versification"), LicenceLine(*module),
                           ConfigEntry(*module, "Lang")});
        if (modules.back().versification.isEmpty())
            modules.back().versification = u"KJV"_s;
    }
    return modules;
}

std::optional<TModuleText> TSwordModules::ReadModule(const QString& name)
{
    TSwordLibrary library(FFolder);
    sword::SWModule* module = library.Bible(name);
    if (!module)
        return std::nullopt;
    std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey*>(module->createKey()));
    const TVersification& system =
        *sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
            key->getVersificationSystem());

    TModuleText text;
    TBookSizes books; // the module's books that have a place among the 66, with their sizes
    for (int b = 0; b < system.getBookCount(); ++b) {
        const sword::VersificationMgr::Book& book = *system.getBook(b);
        if (!HasKjvPlace(system, book))
            text.skippedBooks.push_back(
                {QString::fromLatin1(book.getOSISName()), VersesOfBook(book)});
        else
            books.push_back({b, VersesOfBook(book)});
    }

    text.errors = UnreadableDataFiles(*module);
    if (text.errors.isEmpty())
        RenderBooks(
            FFolder, name, books, [this](int done, int total) { ReportReadProgress(done, total); },
            RefusalNotice(), text);
    return text;
}
