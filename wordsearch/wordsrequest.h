#pragma once

// What a word search looks for and how a hit is written: the request, the test of one body
// and the layout of one hit, shared by the engine and its byte scan.

#include "settings/citationstyle.h"
#include "store/catalogue.h"

#include <QString>
#include <QStringView>

#include <array>

constexpr int MaxSearchWords = 3;

enum class TWordCombination { And, Or };

// What one run looks for: the words exactly as typed (only the first wordCount are used), the
// range of books, 0-based, and whether blanks count ("띄어쓰기 무시" off) or not.
struct TWordSRequest {
    std::array<QString, MaxSearchWords> FSearchWords;
    int wordCount = 1;
    TWordCombination combination = TWordCombination::And;
    int first = 0;
    int last = BookCount - 1;
    bool ignoreSpaces = false;
};

// From the three word boxes and the text of the combination box: word 2 and word 3 count only
// when they hold more than blanks (word 3 only after word 2), and only "OR" exactly combines
// with OR.
TWordSRequest MakeWordSRequest(const std::array<QString, MaxSearchWords>& boxes,
                               const QString& combination, int first, int last);

// A word as the run searches it: as typed, or without its blanks (U+0020) when they are
// ignored.
QString SearchedWord(const TWordSRequest& request, int word);

// The length of the word's character at a unit: one unit, or two for a surrogate pair. Blanks
// that are ignored may stand between such characters.
qsizetype WordCharacterLength(QStringView word, qsizetype at);

// Where a searched word first stands in a text, from its first character to its last; start
// -1 when it does not.
struct TWordPlace {
    qsizetype start = -1;
    qsizetype length = 0;
};
// Exactly, case-sensitive; or, with blanks ignored, the word's characters in order with any
// number of blanks between them. An empty word stands at the start.
TWordPlace FindSearchedWord(QStringView text, QStringView word, bool ignoreSpaces);

// The test of one body: each word found in it as FindSearchedWord finds it, combined as asked.
bool BodyMatches(QStringView body, const TWordSRequest& request);

// What the hits look like: the brackets and reference position of "기타", "판" and "줄", and
// the name line of "기타"/"성구줄판명".
struct TWordSOptions : TCitationStyle {
    bool emptyLine = false;      // "줄": an empty line after each hit in the pane
    bool FWordSNameLine = false; // a line "<label>" before each translation's hits
};

// The output text of one hit: the body split into citation and text, in one of four layouts.
QString FormatSearchHit(const QString& body, const QString& label, const TWordSOptions& options);
