#include "import/importedbible.h"

#include "store/biblefile.h"
#include "store/catalogue.h"

#include <QRegularExpression>

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

using TVerseNumber = std::tuple<int, int, int>; // book, chapter, verse

QString VerseLine(const TVerseNumber& number, const QString& text)
{
    const auto [book, chapter, verse] = number;
    return u"%1%2 %3:%4 %5"_s.arg(book + 1, 2, 10, QChar(u'0'))
        .arg(DataFileAbbreviation(book))
        .arg(chapter)
        .arg(verse)
        .arg(text);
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
    return caption.left(caption.indexOf(u'('));
}

QString CleanVerseText(const QString& rendered)
{
    static const QRegularExpression leftoverTag(u"\\s*<[A-Za-z/!?][^<>]*>"_s);
    // Control characters count as blanks: the data-file reader drops them at a verse's ends.
    static const QRegularExpression blanks(u"[\\s\\x{0}-\\x{1f}\\x{7f}]+"_s);
    QString text = rendered;
    text.remove(leftoverTag);
    text.remove(u'¶');
    text.replace(blanks, u" "_s);
    return text.trimmed();
}

TImportedBible AssembleBible(const TModuleText& module)
{
    TImportedBible bible;
    bible.skippedBooks = module.skippedBooks;
    std::map<TVerseNumber, QString> texts;
    bool previousEmpty = true;
    for (const TModuleVerse& verse : module.verses) {
        TTestamentVerses& testament = bible.testaments[verse.book < OldTestamentBooks ? 0 : 1];
        testament.verses += verse.verse > 0 ? 1 : 0;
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
        joined = JoinedText(joined, text);
    }
    for (const auto& [number, text] : texts) {
        const auto [book, chapter, verse] = number;
        if (text.size() > ShownVerseLength)
            bible.longVerses << u"%1 %2:%3 (%4자)"_s.arg(DataFileAbbreviation(book))
                                    .arg(chapter)
                                    .arg(verse)
                                    .arg(text.size());
        bible.groupLines[BookGroupOf(book) - 1] << VerseLine(number, text);
    }
    bible.verses = int(texts.size());
    return bible;
}

QByteArray GroupFileBytes(const QStringList& lines)
{
    QByteArray bytes = "\xEF\xBB\xBF";
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}
