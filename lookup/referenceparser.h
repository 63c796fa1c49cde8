#pragma once

// Typed Bible references: "창 12:1", "창 12:1-5", "창 12:5-13:3", "창 12", "창 5-7",
// "창 12:1,3,5,9", and the book names in front of them.

#include "base/errors.h"
#include "store/bookindex.h"

#include <QString>

#include <array>

// The reference fields; each parse overwrites only the fields its kind sets.
struct TReference {
    int FRefKind = 0; // 1 one verse, 2 verses of a chapter, 3 across chapters, 4 chapters, 5 list
    int FRefBook = 0; // book index 0..65
    int FRefChapter = 0;
    int FRefVerse = 0;
    int FRefEndBook = 0;
    int FRefEndChapter = 0;
    int FRefEndVerse = 0;
    std::array<int, 5> FRefVerses{}; // kind 5, in the order typed, 0 when unused
};

// The lookup's current position: book index (−1 for none), chapter, verse.
struct TClaSPosition {
    int FClaSBook = 0;
    int FClaSChapter = 0;
    int FClaSVerse = 0;
};

// "성경절의 입력 형식이 틀렸습니다.": an entry in none of the reference forms.
QString EntryFormMessage();

// The lookup's entry checks on the trimmed entry text; false after showing the message.
bool CheckReferenceEntry(const QString& entryText, const MessageSink& showMessage);

// Parses the trimmed entry text into the fields and moves the position to the reference's
// end. False when the book is unknown (message shown). Throws ConvertError, without message,
// when a number part is empty or not a number.
bool ParseReference(const QString& entryText, TReference& ref, TClaSPosition& position,
                    const MessageSink& showMessage);

// The trimmed entry text as far as the parsed reference uses it, for its citation: a list of
// more verses than it takes ends after the last one taken.
QString CitedReference(const QString& entryText, const TReference& ref);

// The entry takes ";" for ":", so that a reference can be typed without the shift key; a ";"
// followed, past blanks, by a letter parts two references ("롬 8:28; 빌 4:13") and stays. One
// that only blanks follow stays while the entry is typed and becomes ":" once it is complete.
// True when a ";" was replaced.
bool ReplaceSemicolonsForColons(QString& text, bool entryComplete);
