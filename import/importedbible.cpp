/*
 * Turns a module's verses into the sorted lines and bytes of the group files. VerseMarkupOnly
 * works on stored markup, cutting out whole divisions by the positions of their tags;
 * CleanVerseText works on rendered text. AssembleBible cleans the verses, gathers them in a map
 * keyed by book, chapter and verse, and reads the lines off in that order while collecting the
 * places to report. GroupFileBytes then encodes one group's lines.
 */
#include "import/importedbible.h"

#include "store/biblefile.h"
#include "store/catalogue.h"

#include <QRegularExpression>

#include <map>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

using TVerseNumber = std::tuple<int, int, int>; // book, chapter, verse

// Number (0, 1, 1) gives "01창 1:1 " and the text. The text goes in last, because a "%1" inside it
// would otherwise be taken for a placeholder by a later arg.
QString VerseLine(const TVerseNumber& number, const QString& text)
{
    const auto [book, chapter, verse] = number;
    return u"%1%2 %3:%4 %5"_s.arg(book + 1, 2, 10, QChar(u'0'))
        .arg(DataFileAbbreviation(book))
        .arg(chapter)
        .arg(verse)
        .arg(text);
}

// A division's start or end tag: "<div type="glossary" sID="g1"/>", "<div eID="g1" …/>",
// "<div type="colophon">" or "</div>".
struct TDivisionTag {
    qsizetype start = 0;
    qsizetype end = 0;    // just past the tag
    bool closing = false; // "</div>"
    bool selfClosing = false;
    // Empty where the tag lacks the attribute; the functions below tell starts from ends by that.
    QString type, startId, endId;
};

std::vector<TDivisionTag> DivisionTags(const QString& markup)
{
    // The \b keeps longer names such as "<divineName>" from counting as divisions.
    static const QRegularExpression tag(u"<(/?)div\\b[^>]*>"_s);
    static const QRegularExpression attribute(u"\\b(type|sID|eID)=\"([^\"]*)\""_s);
    std::vector<TDivisionTag> tags;
    for (auto found = tag.globalMatch(markup); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        TDivisionTag division;
        division.start = match.capturedStart();
        division.end = match.capturedEnd();
        division.closing = !match.capturedView(1).isEmpty();
        division.selfClosing = match.capturedView().endsWith(u"/>");
        for (auto pairs = attribute.globalMatch(match.capturedView()); pairs.hasNext();) {
            const QRegularExpressionMatch pair = pairs.next();
            QString& value = pair.capturedView(1) == u"type"  ? division.type
                             : pair.capturedView(1) == u"sID" ? division.startId
                                                              : division.endId;
            value = pair.captured(2);
        }
        tags.push_back(division);
    }
    return tags;
}

// OSIS divisions that hold no verse text.
bool IsBesideTheText(const TDivisionTag& division)
{
    static const QStringList types{
        u"acknowledgement"_s,
        u"afterword"_s,
        u"annotant"_s,
        u"appendix"_s,
        u"back"_s,
        u"bibliography"_s,
        u"colophon"_s,
        u"commentary"_s,
        u"concordance"_s,
        u"coverPage"_s,
        u"dedication"_s,
        u"devotional"_s,
        u"front"_s,
        u"gazetteer"_s,
        u"glossary"_s,
        u"imprimatur"_s,
        u"index"_s,
        u"introduction"_s,
        u"map"_s,
        u"outline"_s,
        u"preface"_s,
        u"publicationData"_s,
        u"summary"_s,
        u"tableofContents"_s,
        u"titlePage"_s,
    };
    // An end milestone may repeat its start's type, so a tag with an eID is not taken for a start.
    return !division.closing && division.endId.isEmpty() && types.contains(division.type);
}

// Just past the end of the division that the tag at tags[open] starts: its end milestone
// ("<div eID=…/>" with its start's id) or the "</div>" that closes it; the end of the markup
// when the division runs on past the verse.
qsizetype DivisionEnd(const std::vector<TDivisionTag>& tags, std::size_t open, qsizetype markupEnd)
{
    const TDivisionTag& start = tags[open];
    // With no id to match and no content of its own, such a tag is left out alone.
    if (start.selfClosing && start.startId.isEmpty())
        return start.end;
    int depth = 0; // of divisions opened inside it
    for (std::size_t i = open + 1; i < tags.size(); ++i) {
        const TDivisionTag& tag = tags[i];
        // A start with an sID looks only for the same eID, whatever is nested between; one without
        // it counts nesting.
        if (!start.startId.isEmpty()) {
            if (tag.endId == start.startId)
                return tag.end;
        } else if (tag.closing) {
            // In "<div type="colophon"><div>a</div>b</div>" the inner start raises depth to 1, the
            // first "</div>" brings it back to 0, and the second finds 0 and ends the division.
            if (depth-- == 0)
                return tag.end;
        } else if (!tag.selfClosing) {
            ++depth;
        }
    }
    return markupEnd;
}

bool EndsTheBook(const TDivisionTag& division)
{
    // Only the milestone form is recognised, since a plain "</div>" carries no type.
    return division.type == u"book" && !division.endId.isEmpty();
}

QString JoinedText(const QString& before, const QString& text)
{
    return before.isEmpty() ? text : before + u' ' + text;
}

} // namespace

QString DataFileAbbreviation(int book)
{
    // The picker captions "스(라)" and "에(더)" hold the abbreviations the files use.
    const QString caption = BookPickerCaption(book);
    // For a caption without a bracket indexOf gives -1, and left(-1) returns the whole caption.
    return caption.left(caption.indexOf(u'('));
}

QString VerseMarkupOnly(const QString& markup)
{
    // "A<div type="colophon">B</div>C" becomes "AC": "A" is kept at the start tag, from moves past
    // "</div>", that end tag is skipped as lying before from, and the rest is added at the end.
    const std::vector<TDivisionTag> tags = DivisionTags(markup);
    QString kept;
    qsizetype from = 0; // the markup before it is done with
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].start < from)
            continue; // inside a division already left out
        if (EndsTheBook(tags[i]))
            return kept.append(QStringView(markup).sliced(from, tags[i].start - from));
        if (IsBesideTheText(tags[i])) {
            kept.append(QStringView(markup).sliced(from, tags[i].start - from));
            from = DivisionEnd(tags, i, markup.size());
        }
    }
    return kept.append(QStringView(markup).sliced(from));
}

QString CleanVerseText(const QString& rendered)
{
    // A letter, "/", "!" or "?" must follow "<", so "a < b" stays. Blanks before a tag go with it:
    // "God <H430>, who" becomes "God, who".
    static const QRegularExpression leftoverTag(u"\\s*<[A-Za-z/!?][^<>]*>"_s);
    // Control characters count as blanks: the data-file reader drops them at a verse's ends.
    static const QRegularExpression blanks(u"[\\s\\x{0}-\\x{1f}\\x{7f}]+"_s);
    QString text = rendered;
    text.remove(leftoverTag);
    text.remove(u'¶');
    // Runs after the removals, so the gap that a mark leaves shrinks to one blank. Line breaks go
    // too, which keeps a verse on one line of the group file.
    text.replace(blanks, u" "_s);
    return text.trimmed();
}

TImportedBible AssembleBible(const TModuleText& module)
{
    TImportedBible bible;
    bible.skippedBooks = module.skippedBooks;
    std::map<TVerseNumber, QString> texts;
    // Starts true so that a linked verse with nothing before it counts as empty, not as linked.
    bool previousEmpty = true;
    for (const TModuleVerse& verse : module.verses) {
        TTestamentVerses& testament = bible.testaments[verse.book < OldTestamentBooks ? 0 : 1];
        testament.verses += verse.verse > 0 ? 1 : 0;
        // Leaves previousEmpty as it is, so a run of linked verses all rest on the last verse that
        // had text. After an empty verse, a linked one is reported as empty instead.
        if (verse.linked && !previousEmpty) {
            bible.linkedVerses << verse.place;
            continue;
        }
        const QString text = verse.linked ? QString() : CleanVerseText(verse.text);
        previousEmpty = text.isEmpty();
        if (text.isEmpty()) {
            if (verse.verse > 0) {
                bible.emptyVerses << verse.place;
                ++testament.empty;
            }
            continue;
        }
        // A superscription opens the chapter's first verse.
        QString& joined = texts[{verse.book, verse.chapter, std::max(verse.verse, 1)}];
        // Verses that land on the same number are joined in module order, so none overwrites
        // another. Empty texts never get here, so the map holds no blank verse.
        joined = JoinedText(joined, text);
    }
    // The map iterates by book, chapter and verse, which sorts the lines even if the module's
    // order differs.
    for (const auto& [number, text] : texts) {
        const auto [book, chapter, verse] = number;
        if (text.size() > ShownVerseLength)
            bible.longVerses << u"%1 %2:%3 (%4자)"_s.arg(DataFileAbbreviation(book))
                                    .arg(chapter)
                                    .arg(verse)
                                    .arg(text.size());
        bible.groupLines[BookGroupOf(book) - 1] << VerseLine(number, text);
    }
    // Counts lines, not module verses: a verse with text, one linked to it and an empty one give 1
    // here, but 3 in the testament's verses.
    bible.verses = int(texts.size());
    return bible;
}

QByteArray GroupFileBytes(const QStringList& lines)
{
    // An empty list yields just these three bytes.
    QByteArray bytes = "\xEF\xBB\xBF";
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}
