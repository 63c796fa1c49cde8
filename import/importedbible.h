#pragma once

// A module's verses turned into the seven group files of a translation: cleaned of what the
// renderer leaves behind, superscriptions joined to their first verse, sorted, one verse line
// each, with what a user must hear about the text.

#include "import/biblemodule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

constexpr int GroupCount = 7;
// The program shows at most this many characters of a verse.
constexpr int ShownVerseLength = 900;
// A small share of a module's verses, in thousandths: as many as may lack their text or be
// longer than shown (a translation leaves out a few verses, as the WEB does nine) before the
// module is taken for damaged or unfinished.
constexpr int SmallSharePerMille = 10;

// The book abbreviation the bundled data files print in their verse lines ("창"; "스", "에").
QString DataFileAbbreviation(int book);

// The stored markup of a verse without what a module stores with it that is not its text:
// divisions beside the Bible's text (a glossary, a colophon, an introduction, …) and whatever
// follows the end of the book. Markup is ASCII, so the text may be of any encoding read as
// Latin-1.
QString VerseMarkupOnly(const QString& markup);

// The rendered text without leftover tags ("<H2416>"), paragraph marks, control characters
// and runs of blanks.
QString CleanVerseText(const QString& rendered);

// The verses of a testament as the module numbers them (superscriptions aside), and how many of
// them have no text.
struct TTestamentVerses {
    int verses = 0;
    int empty = 0;
};

struct TImportedBible {
    std::array<QStringList, GroupCount> groupLines; // verse lines of groups 1..7, sorted
    int verses = 0;
    QStringList emptyVerses;  // module places of verses with no text
    QStringList linkedVerses; // module places of verses sharing the text before them
    QStringList longVerses;   // "계 22:21 (17521자)"
    std::vector<TSkippedBook> skippedBooks;
    std::array<TTestamentVerses, 2> testaments; // the Old, the New
};

TImportedBible AssembleBible(const TModuleText& module);

// One group file: UTF-8 with a byte-order mark, CR LF after every line.
QByteArray GroupFileBytes(const QStringList& lines);
