#pragma once

// Verses as BibleSync peers name them: OSIS references ("John.3.16"), whose book names are
// fixed by OSIS, and the lists and ranges a sync may carry ("John.3.16-John.3.18;Rom.1.1").

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A verse in the program's numbering: book 0..65, chapter and verse from 1.
struct TOsisVerse {
    int book = 0;
    int chapter = 1;
    int verse = 1;
    bool operator==(const TOsisVerse&) const = default;
};

// "Gen" … "Rev" by book index 0..65.
QString OsisBookName(int book);
// The book index of an OSIS book name, exactly as OSIS spells it.
std::optional<int> BookOfOsisName(QStringView name);

// "John.3.16".
QString OsisReference(const TOsisVerse& verse);

// The start of each reference of a sync's verse: ";" and "," separate references, "-" joins
// the two ends of a range, a chapter alone ("Ps.23") starts at its first verse, and after a
// "," a bare number is another verse of the chapter before it ("John.3.16,18"). Nothing when
// any part is no reference to a chapter and verse the Bible has.
std::optional<QList<TOsisVerse>> ParseOsisReferences(QStringView text);
