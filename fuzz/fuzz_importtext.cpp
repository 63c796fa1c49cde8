// The importer's text cleanup and line assembly over verses of any text and any place: a
// cleaned text is one line without tags' leftovers, paragraph marks or runs of blanks, and
// each group file the assembly writes reads back, line by line, as the verses it was made of,
// sorted, each in its own group.
//
// Input: verses separated by NUL bytes, each a byte for the book, one for the chapter, one for
// the verse (0 for a superscription) and one whose low bit links it to the verse before, then
// its rendered text in UTF-8.

#include "import/importedbible.h"
#include "store/biblebytes.h"
#include "store/biblefile.h"
#include "store/catalogue.h"

#include "fuzzsupport.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

constexpr int MaxChapter = 150;

TModuleText ModuleOf(const QByteArray& input)
{
    TModuleText module;
    for (const QByteArray& record : input.split('\0')) {
        if (record.size() < 4)
            continue;
        TModuleVerse verse;
        verse.book = uchar(record[0]) % BookCount;
        verse.chapter = 1 + uchar(record[1]) % MaxChapter;
        verse.verse = uchar(record[2]);
        verse.linked = record[3] & 1;
        verse.text = QString::fromUtf8(record.mid(4));
        verse.place = u"%1 %2:%3"_s.arg(verse.book).arg(verse.chapter).arg(verse.verse);
        module.verses.push_back(verse);
    }
    return module;
}

void CheckCleanText(const QString& text)
{
    Require(!text.contains(u'¶'), "no paragraph mark");
    Require(text == text.trimmed(), "no blank at either end");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        Require(c != u'\r' && c != u'\n' && c != u'\t', "one line without tabs");
        Require(c != u' ' || text.at(i + 1) != u' ', "no run of blanks");
    }
}

// Each line read back from the group's file: the line itself, in its group, after the line
// before it, and written as the data files write a verse line.
void CheckGroupFile(const QStringList& lines, int group)
{
    const TBibleFileBytes file(GroupFileBytes(lines));
    Require(file.LineCount() == lines.size(), "a group file's line count");
    std::tuple<int, int, int> previous{0, 0, 0};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = file.Line(i);
        Require(line == lines.at(i), "a line read back as written");
        TVerseLine verse;
        Require(SplitVerseLine(line, verse), "a verse line");
        const int book = verse.book - 1;
        Require(book >= 0 && book < BookCount && BookGroupOf(book) == group, "a book of the group");
        Require(file.BookNumber(i) == verse.book, "the book number the reader sees");
        const std::tuple<int, int, int> place{verse.book, verse.chapter, verse.verse};
        Require(previous < place && verse.verse >= 1, "verses sorted, each once");
        previous = place;
        const QString prefix = u"%1%2 %3:%4 "_s.arg(verse.book, 2, 10, QChar(u'0'))
                                   .arg(verse.abbreviation)
                                   .arg(verse.chapter)
                                   .arg(verse.verse);
        Require(line.startsWith(prefix), "a line's book, chapter and verse as written");
        // The reader shows a verse's first ShownVerseLength characters.
        const QString written = line.mid(prefix.size());
        Require(written.size() < ShownVerseLength ? verse.text == written
                                                  : written.startsWith(verse.text),
                "a verse's text read back");
        CheckCleanText(written);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TModuleText module = ModuleOf(BytesOf(data, size));
    for (const TModuleVerse& verse : module.verses)
        CheckCleanText(CleanVerseText(verse.text));
    const TImportedBible bible = AssembleBible(module);
    qsizetype lines = 0;
    for (int group = 1; group <= GroupCount; ++group) {
        CheckGroupFile(bible.groupLines[group - 1], group);
        lines += bible.groupLines[group - 1].size();
    }
    Require(lines == bible.verses, "a line per verse");
    return 0;
}
