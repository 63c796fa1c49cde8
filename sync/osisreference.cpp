/*
 * Turns verses into OSIS text and back through one table whose positions are the book indexes.
 * Parsing splits on ";", then ",", then "-", and hands each end to ParseOneVerse with the verse
 * before it. The first piece that names no existing verse refuses the whole text, so a caller gets
 * a complete list or nothing.
 */
#include "sync/osisreference.h"

#include "store/catalogue.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

// clang-format off
constexpr std::array<const char16_t*, BookCount> OsisBooks = {
    u"Gen", u"Exod", u"Lev", u"Num", u"Deut", u"Josh", u"Judg", u"Ruth", u"1Sam", u"2Sam",
    u"1Kgs", u"2Kgs", u"1Chr", u"2Chr", u"Ezra", u"Neh", u"Esth", u"Job", u"Ps", u"Prov",
    u"Eccl", u"Song", u"Isa", u"Jer", u"Lam", u"Ezek", u"Dan", u"Hos", u"Joel", u"Amos",
    u"Obad", u"Jonah", u"Mic", u"Nah", u"Hab", u"Zeph", u"Hag", u"Zech", u"Mal",
    u"Matt", u"Mark", u"Luke", u"John", u"Acts", u"Rom", u"1Cor", u"2Cor", u"Gal", u"Eph",
    u"Phil", u"Col", u"1Thess", u"2Thess", u"1Tim", u"2Tim", u"Titus", u"Phlm", u"Heb", u"Jas",
    u"1Pet", u"2Pet", u"1John", u"2John", u"3John", u"Jude", u"Rev",
};
// clang-format on

// A whole number without sign or blanks, small enough to be a chapter or verse.
std::optional<int> SmallNumber(QStringView text)
{
    // Three digits keep the value below 1000, so it cannot overflow, yet "176" of Psalm 119 fits.
    // Empty text is no number rather than 0.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The chapter is tested first, so the verse count is asked only for a chapter the book has. A 0
// passes SmallNumber and is refused here.
bool IsInBible(const TOsisVerse& verse)
{
    return verse.chapter >= 1 && verse.chapter <= BookChapterCounts(verse.book) &&
           verse.verse >= 1 && verse.verse <= BookVerseCounts(verse.book, verse.chapter);
}

// "John.3.16" or "John.3"; after a "," also "18", a verse of the chapter of previous.
std::optional<TOsisVerse> ParseOneVerse(QStringView text, const std::optional<TOsisVerse>& previous)
{
    // After "John.3.16", "18" keeps book 42 and chapter 3 and replaces only the verse. A number
    // out of range fails at once; other text goes on to be read as a full reference.
    if (previous) {
        if (const std::optional<int> verse = SmallNumber(text)) {
            TOsisVerse next = *previous;
            next.verse = *verse;
            return IsInBible(next) ? std::optional(next) : std::nullopt;
        }
    }
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const std::optional<int> book = BookOfOsisName(parts[0]);
    const std::optional<int> chapter = SmallNumber(parts[1]);
    // "Ps.23" has two parts and becomes book 18, chapter 23, verse 1.
    const std::optional<int> verse = parts.size() == 3 ? SmallNumber(parts[2]) : std::optional(1);
    if (!book || !chapter || !verse)
        return std::nullopt;
    const TOsisVerse parsed{*book, *chapter, *verse};
    return IsInBible(parsed) ? std::optional(parsed) : std::nullopt;
}

} // namespace

QString OsisBookName(int book)
{
    return QString::fromUtf16(OsisBooks[book]);
}

std::optional<int> BookOfOsisName(QStringView name)
{
    for (int book = 0; book < BookCount; ++book)
        if (name == QStringView(OsisBooks[book]))
            return book;
    return std::nullopt;
}

QString OsisReference(const TOsisVerse& verse)
{
    return OsisBookName(verse.book) + u'.' + QString::number(verse.chapter) + u'.' +
           QString::number(verse.verse);
}

std::optional<QList<TOsisVerse>> ParseOsisReferences(QStringView text)
{
    QList<TOsisVerse> starts;
    for (const QStringView group : text.split(u';')) {
        // Starts empty in each group, so a bare number directly after ";" is refused.
        std::optional<TOsisVerse> previous;
        for (const QStringView item : group.split(u',')) {
            // A range counts by its start; its end must be a reference too.
            const QList<QStringView> ends = item.trimmed().split(u'-');
            if (ends.size() > 2)
                return std::nullopt;
            const std::optional<TOsisVerse> start = ParseOneVerse(ends[0], previous);
            if (!start)
                return std::nullopt;
            // The start serves as context for the end, so "John.3.16-18" is accepted. The end is
            // only checked, not returned.
            if (ends.size() == 2 && !ParseOneVerse(ends[1], start))
                return std::nullopt;
            starts.append(*start);
            previous = start;
        }
    }
    return starts;
}
