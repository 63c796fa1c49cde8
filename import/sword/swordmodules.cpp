#include "import/sword/swordmodules.h"

#include "store/catalogue.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <markupfiltmgr.h>
#include <swfilter.h>
#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/wait.h>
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

// A SWORD manager that renders plain verse text.
struct TSwordLibrary {
    explicit TSwordLibrary(const QString& folder)
        : manager(folder.isEmpty()
                      ? std::make_unique<sword::SWMgr>(new sword::MarkupFilterMgr(sword::FMT_PLAIN))
                      : std::make_unique<sword::SWMgr>(QFile::encodeName(folder).constData(), true,
                                                       new sword::MarkupFilterMgr(sword::FMT_PLAIN),
                                                       false, false))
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

// The verses of the module's books [first, last) in its own versification.
std::vector<TModuleVerse> ReadBooks(const TSwordLibrary& library, const QString& name, int first,
                                    int last)
{
    sword::SWModule* module = library.Bible(name);
    std::vector<TModuleVerse> verses;
    if (!module)
        return verses;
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
                verses.push_back(
                    {place.book, place.chapter, place.verse,
                     linked ? QString() : QString::fromUtf8(module->renderText().c_str()),
                     u"%1 %2:%3"_s.arg(QString::fromLatin1(book.getOSISName()))
                         .arg(chapter)
                         .arg(verse),
                     linked});
                previous->copyFrom(*key);
            }
        }
    }
    return verses;
}

struct TBookSize {
    int book = 0; // in the module's versification
    int verses = 0;
};
using TBookSizes = std::vector<TBookSize>;

// The books cut into runs of about equal numbers of verses: [first, last) in the module's
// numbering.
std::vector<std::pair<int, int>> BalancedRuns(const TBookSizes& books, int runs)
{
    int total = 0;
    for (const TBookSize& book : books)
        total += book.verses;
    std::vector<std::pair<int, int>> cut;
    int done = 0;
    for (const TBookSize& book : books) {
        if (cut.empty() || done >= total * int(cut.size()) / runs)
            cut.push_back({book.book, book.book + 1});
        cut.back().second = book.book + 1;
        done += book.verses;
    }
    return cut;
}

bool WriteVerses(const QString& path, const std::vector<TModuleVerse>& verses)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream << qint64(verses.size());
    for (const TModuleVerse& verse : verses)
        stream << verse.book << verse.chapter << verse.verse << verse.text << verse.place
               << verse.linked;
    return stream.status() == QDataStream::Ok && file.flush();
}

bool ReadVerses(const QString& path, std::vector<TModuleVerse>& verses)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    qint64 count = 0;
    stream >> count;
    for (qint64 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        TModuleVerse verse;
        stream >> verse.book >> verse.chapter >> verse.verse >> verse.text >> verse.place >>
            verse.linked;
        verses.push_back(std::move(verse));
    }
    return stream.status() == QDataStream::Ok;
}

// Rendering is most of the work, so runs of books render side by side. libsword keeps
// process-wide state that threads would share unguarded (its list of open files, its locale
// caches), so each run renders in a child process of its own and hands its verses back in a
// file; the runs are joined in book order. None when a run failed.
std::optional<std::vector<TModuleVerse>>
RenderInChildren(const QString& folder, const QString& name, const TBookSizes& books)
{
    const QTemporaryDir handOver;
    if (!handOver.isValid())
        return std::nullopt;
    const int processes = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const std::vector<std::pair<int, int>> runs = BalancedRuns(books, processes);
    std::vector<pid_t> children;
    bool rendered = true;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const QString path = handOver.filePath(QString::number(i));
        const pid_t child = fork();
        if (child == 0) {
            const TSwordLibrary library(folder);
            const bool written =
                WriteVerses(path, ReadBooks(library, name, runs[i].first, runs[i].second));
            _exit(written ? 0 : 1);
        }
        if (child < 0) {
            rendered = false;
            break;
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        rendered = waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0 && rendered;
    }
    std::vector<TModuleVerse> verses;
    for (std::size_t i = 0; rendered && i < runs.size(); ++i)
        rendered = ReadVerses(handOver.filePath(QString::number(i)), verses);
    if (!rendered)
        return std::nullopt;
    return verses;
}

} // namespace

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
                           ConfigEntry(*module, "Versification"), LicenceLine(*module)});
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
        if (KjvPlace(system, book.getOSISName(), 1, 1).book < 0)
            text.skippedBooks.push_back(
                {QString::fromLatin1(book.getOSISName()), VersesOfBook(book)});
        else
            books.push_back({b, VersesOfBook(book)});
    }

    std::optional<std::vector<TModuleVerse>> verses = RenderInChildren(FFolder, name, books);
    if (!verses)
        return std::nullopt;
    text.verses = std::move(*verses);
    return text;
}
