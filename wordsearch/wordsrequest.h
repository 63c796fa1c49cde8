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

// What one run looks for: the words exactly as typed (only the first wordCount are used) and
// the range of books, 0-based.
struct TWordSRequest {
    std::array<QString, MaxSearchWords> FSearchWords;
    int wordCount = 1;
    TWordCombination combination = TWordCombination::And;
    int first = 0;
    int last = BookCount - 1;
};

// From the three word boxes and the text of the combination box: word 2 and word 3 count only
// when they hold more than blanks (word 3 only after word 2), and only "OR" exactly combines
// with OR.
TWordSRequest MakeWordSRequest(const std::array<QString, MaxSearchWords>& boxes,
                               const QString& combination, int first, int last);

// The test of one body: each word an exact, case-sensitive substring, combined as asked.
bool BodyMatches(QStringView body, const TWordSRequest& request);

// What the hits look like: the brackets and reference position of "기타", "판" and "줄", and
// the name line of "기타"/"성구줄판명".
struct TWordSOptions : TCitationStyle {
    bool emptyLine = false;      // "줄": an empty line after each hit in the pane
    bool FWordSNameLine = false; // a line "<label>" before each translation's hits
};

// The output text of one hit: the body split into citation and text, in one of four layouts.
QString FormatSearchHit(const QString& body, const QString& label, const TWordSOptions& options);
