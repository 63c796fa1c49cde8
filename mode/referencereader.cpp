#include "mode/referencereader.h"

#include "base/text.h"
#include "store/booknames.h"
#include "store/catalogue.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Longer names are not looked for among the characters in front of a number.
constexpr qsizetype LongestBookName = 24;
// No chapter or verse has more digits; a longer number is left to the mode to refuse.
constexpr qsizetype LongestNumber = 3;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// The pieces of the numbers after the book: "12장 5절-13장 3절" is Number Chapter Number Verse
// Dash Number Chapter Number Verse.
enum class TTokenKind { Number, Chapter, Verse, Colon, Dash, Comma };

struct TToken {
    TTokenKind kind;
    QString digits; // a Number's, as typed
};

TTokenKind KindOfMark(QChar c, bool& known)
{
    known = true;
    switch (c.unicode()) {
    case u'장':
    case u'편':
        return TTokenKind::Chapter;
    case u'절':
        return TTokenKind::Verse;
    case u':':
    case u'：':
        return TTokenKind::Colon;
    case u'-':
    case u'~':
    case u'～':
    case u'–': // the en dash of printed references
        return TTokenKind::Dash;
    case u',':
        return TTokenKind::Comma;
    default:
        known = false;
        return TTokenKind::Comma;
    }
}

std::optional<QList<TToken>> Tokens(const QString& numbers)
{
    QList<TToken> tokens;
    for (qsizetype i = 0; i < numbers.size();) {
        const QChar c = numbers.at(i);
        if (IsBlank(c)) {
            ++i;
            continue;
        }
        if (IsDigit(c)) {
            const qsizetype start = i;
            while (i < numbers.size() && IsDigit(numbers.at(i)))
                ++i;
            if (i - start > LongestNumber)
                return std::nullopt;
            tokens.append({TTokenKind::Number, numbers.mid(start, i - start)});
            continue;
        }
        bool known = false;
        const TTokenKind kind = KindOfMark(c, known);
        if (!known)
            return std::nullopt;
        tokens.append({kind, {}});
        ++i;
    }
    return tokens;
}

// A chapter, a verse or both, as one end of a reference stands: "12", "12장", "12:", "12:1",
// "12장 1절", "5절".
struct TPoint {
    QString chapter;     // empty for a verse alone
    QString verse;       // empty for a chapter alone
    bool marked = false; // a chapter alone followed by 장, 편 or ":"
    bool colon = false;  // the mark was ":"
};

// Reads the tokens from a position on, one part of the grammar at a time.
class TNumberReader final
{
public:
    explicit TNumberReader(const QList<TToken>& tokens) : FTokens(tokens) {}

    std::optional<TEntryPart> Read(const QString& book);

private:
    bool At(TTokenKind kind) const { return FAt < FTokens.size() && FTokens[FAt].kind == kind; }
    bool Take(TTokenKind kind);
    bool AtEnd() const { return FAt == FTokens.size(); }
    std::optional<QString> TakeNumber();
    std::optional<TPoint> TakePoint();
    std::optional<QString> TakeListItem();
    std::optional<TEntryPart> ReadRange(const QString& book, const TPoint& from);
    std::optional<TEntryPart> ReadList(const QString& book, const QString& chapter,
                                       QString firstItem);

    const QList<TToken>& FTokens;
    qsizetype FAt = 0;
};

bool TNumberReader::Take(TTokenKind kind)
{
    if (!At(kind))
        return false;
    ++FAt;
    return true;
}

std::optional<QString> TNumberReader::TakeNumber()
{
    if (!At(TTokenKind::Number))
        return std::nullopt;
    return FTokens[FAt++].digits;
}

std::optional<TPoint> TNumberReader::TakePoint()
{
    const std::optional<QString> first = TakeNumber();
    if (!first)
        return std::nullopt;
    TPoint point;
    if (Take(TTokenKind::Verse)) {
        point.verse = *first;
        return point;
    }
    point.chapter = *first;
    const bool colon = At(TTokenKind::Colon);
    if (!Take(TTokenKind::Colon) && !Take(TTokenKind::Chapter))
        return point;
    if (const std::optional<QString> verse = TakeNumber()) {
        point.verse = *verse;
        Take(TTokenKind::Verse);
        return point;
    }
    point.marked = true;
    point.colon = colon;
    return point;
}

// "7" or "1-5" of a verse list, with a 절 after it or not.
std::optional<QString> TNumberReader::TakeListItem()
{
    std::optional<QString> item = TakeNumber();
    if (!item)
        return std::nullopt;
    if (Take(TTokenKind::Dash)) {
        const std::optional<QString> last = TakeNumber();
        if (!last)
            return std::nullopt;
        *item += u'-' + *last;
    }
    Take(TTokenKind::Verse);
    return item;
}

std::optional<TEntryPart> TNumberReader::Read(const QString& book)
{
    const std::optional<TPoint> from = TakePoint();
    if (!from || from->chapter.isEmpty())
        return std::nullopt;
    if (Take(TTokenKind::Dash))
        return ReadRange(book, *from);
    if (!from->verse.isEmpty() && Take(TTokenKind::Comma))
        return ReadList(book, from->chapter, from->verse);
    if (!AtEnd())
        return std::nullopt;
    const QString numbers =
        from->verse.isEmpty() ? from->chapter : from->chapter + u':' + from->verse;
    const QString reference = book + u' ' + numbers;
    return TEntryPart{{}, {reference}, reference};
}

std::optional<TEntryPart> TNumberReader::ReadRange(const QString& book, const TPoint& from)
{
    const std::optional<TPoint> to = TakePoint();
    if (!to)
        return std::nullopt;
    QString numbers;
    if (from.verse.isEmpty()) {
        // Chapters: "5-7", "5-7장", "5장-7장", "5:-7:"; "5:-7" and "5장-7" say too little.
        const bool plain = !from.marked && !to->marked;
        const bool chapterMark = to->marked && !to->colon && !from.colon;
        const bool colons = from.colon && to->colon;
        if (!to->verse.isEmpty() || !(plain || chapterMark || colons))
            return std::nullopt;
        numbers = from.chapter + u'-' + to->chapter;
    } else if (to->chapter.isEmpty() || (to->verse.isEmpty() && !to->marked)) {
        // Verses of one chapter: "12:1-5", "12장 1-5절", "12장 1절-5절".
        const QString last = to->verse.isEmpty() ? to->chapter : to->verse;
        if (Take(TTokenKind::Comma))
            return ReadList(book, from.chapter, from.verse + u'-' + last);
        numbers = from.chapter + u':' + from.verse + u'-' + last;
    } else if (!to->verse.isEmpty()) {
        // Across chapters: "12:5-13:3", "12장 5절-13장 3절".
        numbers = from.chapter + u':' + from.verse + u'-' + to->chapter + u':' + to->verse;
    } else {
        return std::nullopt;
    }
    if (!AtEnd())
        return std::nullopt;
    const QString reference = book + u' ' + numbers;
    return TEntryPart{{}, {reference}, reference};
}

// Verses of one chapter parted by commas, ranges among them: a range is looked up on its own,
// the single verses between ranges together as a list.
std::optional<TEntryPart> TNumberReader::ReadList(const QString& book, const QString& chapter,
                                                  QString firstItem)
{
    QStringList items{firstItem};
    do {
        const std::optional<QString> item = TakeListItem();
        if (!item)
            return std::nullopt;
        items << *item;
    } while (Take(TTokenKind::Comma));
    if (!AtEnd())
        return std::nullopt;
    const QString prefix = book + u' ' + chapter + u':';
    TEntryPart part{{}, {}, prefix + items.join(u',')};
    QStringList singles;
    const auto flushSingles = [&] {
        if (!singles.isEmpty())
            part.references << prefix + singles.join(u',');
        singles.clear();
    };
    for (const QString& item : items) {
        if (!item.contains(u'-')) {
            singles << item;
            continue;
        }
        flushSingles();
        part.references << prefix + item;
    }
    flushSingles();
    return part;
}

// The book in front of the numbers: the longest run of characters up to a digit that names a
// book ("요한 1서 1:9" is 요한일서, "요한 1:9" 요한복음), and where its numbers start.
std::optional<std::pair<int, qsizetype>> BookInFront(const QString& reference)
{
    std::optional<std::pair<int, qsizetype>> found;
    QString name;
    for (qsizetype i = 0; i < reference.size() && name.size() <= LongestBookName; ++i) {
        const QChar c = reference.at(i);
        if (IsDigit(c) && !name.isEmpty() && !IsDigit(name.back())) {
            if (const std::optional<int> book = FindWrittenBookIndex(name))
                found = std::pair{*book, i};
        }
        if (!IsBlank(c))
            name += c;
    }
    return found;
}

} // namespace

QString TReferenceEntry::Shown(const QString& entryText) const
{
    if (asTyped)
        return entryText;
    QStringList shown;
    for (const TEntryPart& part : parts)
        shown << part.shown;
    return shown.join(u"; "_s);
}

TEntryPart ReadWrittenReference(const QString& reference)
{
    const QString typed = TrimBlanks(reference);
    TEntryPart unread{typed, {}, typed};
    const std::optional<std::pair<int, qsizetype>> book = BookInFront(typed);
    if (!book)
        return unread;
    const std::optional<QList<TToken>> tokens = Tokens(typed.mid(book->second));
    if (!tokens)
        return unread;
    std::optional<TEntryPart> part = TNumberReader(*tokens).Read(BookAbbreviation(book->first));
    if (!part)
        return unread;
    part->typed = typed;
    return *part;
}

TReferenceEntry ReadReferenceEntry(const QString& entryText, const TReadsAsTyped& readsAsTyped)
{
    const QString trimmed = TrimBlanks(entryText);
    if (readsAsTyped(entryText))
        return {{TEntryPart{trimmed, {entryText}, entryText}}, true};
    TReferenceEntry entry;
    for (const QString& piece : entryText.split(u';')) {
        const QString typed = TrimBlanks(piece);
        if (typed.isEmpty())
            continue;
        if (readsAsTyped(typed))
            entry.parts << TEntryPart{typed, {typed}, typed};
        else
            entry.parts << ReadWrittenReference(typed);
    }
    if (entry.parts.isEmpty())
        entry.parts << TEntryPart{trimmed, {}, trimmed};
    return entry;
}

QString PartMessage(const QString& part, const QString& message)
{
    return u"\"%1\" : %2"_s.arg(part, message);
}
