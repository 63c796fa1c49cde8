/*
 * Builds a word search request, tests one text body against it and formats a hit. MakeWordSRequest
 * turns the boxes into a request; BodyMatches then takes each counted word through SearchedWord
 * and FindSearchedWord and combines the results. When blanks are ignored, SpacedWordEnd checks
 * each candidate position.
 */
#include "wordsearch/wordsrequest.h"

#include "base/text.h"

TWordSRequest MakeWordSRequest(const std::array<QString, MaxSearchWords>& boxes,
                               const QString& combination, int first, int last)
{
    TWordSRequest request;
    request.FSearchWords = boxes;
    // Word 1 is not tested, so the count is at least 1. Boxes "a", "", "b" give 1, and "b" is not
    // searched.
    if (TrimBlanks(boxes[1]).isEmpty())
        request.wordCount = 1;
    else if (TrimBlanks(boxes[2]).isEmpty())
        request.wordCount = 2;
    else
        request.wordCount = 3;
    request.combination = combination == u"OR" ? TWordCombination::Or : TWordCombination::And;
    request.first = first;
    request.last = last;
    return request;
}

namespace
{

// Where the word's characters end when they stand from at on with blanks between them, or -1.
qsizetype SpacedWordEnd(QStringView text, qsizetype at, QStringView word)
{
    for (qsizetype w = 0; w < word.size();) {
        const qsizetype length = WordCharacterLength(word, w);
        // The length test comes first because sliced must not reach past the end of the text.
        if (text.size() - at < length || text.sliced(at, length) != word.sliced(w, length))
            return -1;
        at += length;
        w += length;
        // Blanks are skipped only between characters, so those after the last one stay out of the
        // place's length.
        if (w < word.size()) {
            while (at < text.size() && text[at] == u' ')
                ++at;
        }
    }
    return at;
}

} // namespace

qsizetype WordCharacterLength(QStringView word, qsizetype at)
{
    return at + 1 < word.size() && word[at].isHighSurrogate() && word[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

QString SearchedWord(const TWordSRequest& request, int word)
{
    const QString& typed = request.FSearchWords[word];
    return request.ignoreSpaces ? QString(typed).remove(u' ') : typed;
}

TWordPlace FindSearchedWord(QStringView text, QStringView word, bool ignoreSpaces)
{
    // An empty word must go this way, since it has no first character to take below.
    if (!ignoreSpaces || word.isEmpty()) {
        const qsizetype at = text.indexOf(word, 0, Qt::CaseSensitive);
        return {at, at < 0 ? 0 : word.size()};
    }
    const QStringView first = word.first(WordCharacterLength(word, 0));
    // For "ab" in "a a b", the try at 0 fails on the second "a"; the one at 2 ends at 5, giving
    // start 2, length 3.
    for (qsizetype at = text.indexOf(first); at >= 0; at = text.indexOf(first, at + 1)) {
        if (const qsizetype end = SpacedWordEnd(text, at, word); end >= 0)
            return {at, end - at};
    }
    return {};
}

bool BodyMatches(QStringView body, const TWordSRequest& request)
{
    const bool any = request.wordCount > 1 && request.combination == TWordCombination::Or;
    for (int w = 0; w < request.wordCount; ++w) {
        const bool present =
            FindSearchedWord(body, SearchedWord(request, w), request.ignoreSpaces).start >= 0;
        // OR ends with true at the first word present, AND with false at the first one absent.
        if (present == any)
            return any;
    }
    return !any;
}

QString FormatSearchHit(const QString& body, const QString& label, const TWordSOptions& options)
{
    return FormatCitation(body, QString(), label, options);
}
