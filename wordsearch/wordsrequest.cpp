/*
 * Turns the search boxes into a request, tests a body against its words and passes a hit on to
 * FormatCitation.
 */
#include "wordsearch/wordsrequest.h"

#include "base/text.h"

TWordSRequest MakeWordSRequest(const std::array<QString, MaxSearchWords>& boxes,
                               const QString& combination, int first, int last)
{
    TWordSRequest request;
    request.FSearchWords = boxes;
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

bool BodyMatches(QStringView body, const TWordSRequest& request)
{
    const bool any = request.wordCount > 1 && request.combination == TWordCombination::Or;
    for (int w = 0; w < request.wordCount; ++w) {
        const bool present = body.contains(request.FSearchWords[w], Qt::CaseSensitive);
        // The first word that settles the answer ends the loop: a present one for OR, a missing
        // one for AND. With two words under AND, a missing first word returns false before the
        // second is looked for.
        if (present == any)
            return any;
    }
    return !any;
}

QString FormatSearchHit(const QString& body, const QString& label, const TWordSOptions& options)
{
    return FormatCitation(body, QString(), label, options);
}
