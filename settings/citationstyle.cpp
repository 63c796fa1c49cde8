/*
 * Builds one citation string from a verse text, its reference and a style. The inputs are trimmed
 * first; when no reference is given, one is split off the front of the body, and then the two
 * bracketed pieces are joined in the style's order. The style itself is a plain copy of the
 * general options plus the label switch.
 */
#include "settings/citationstyle.h"

#include "base/text.h"
#include "settings/generaloptions.h"

using namespace Qt::StringLiterals;

namespace
{

constexpr int MaxBodyLength = 900;

} // namespace

QString FormatCitation(const QString& body, const QString& citation, const QString& label,
                       const TCitationStyle& style)
{
    QString text = TrimBlanks(body);
    QString cite = TrimBlanks(citation);
    if (cite.isEmpty()) {
        const qsizetype first = text.indexOf(u' ');
        const qsizetype second = first < 0 ? -1 : text.indexOf(u' ', first + 1);
        // In "창 1:1 태초에" the blanks are at 1 and 5, so end is 5 and the reference is "창 1:1".
        const qsizetype end = second >= 0 ? second : first;
        cite = end < 0 ? QString() : text.left(end);
        // Without a blank end is -1, so the text is taken from 0 and nothing is lost but the
        // excess over the limit.
        text = text.mid(end + 1, MaxBodyLength);
    }
    // Built in place: the word search formats every hit of a run with it.
    QString result;
    // The 8 spare characters cover the comma and blank, four one-character brackets and the blank
    // between the pieces.
    result.reserve(cite.size() + label.size() + text.size() + 8);
    const auto appendCitation = [&] {
        result += style.FCiteOpen;
        result += cite;
        if (style.versionName) {
            result += u", "_s;
            result += label;
        }
        result += style.FCiteClose;
    };
    const auto appendBody = [&] {
        result += style.FBodyOpen;
        result += text;
        result += style.FBodyClose;
    };
    // Only this order has a blank between the pieces: "(창 1:1) 『…』" against "『…』(창 1:1)".
    if (style.FCiteFirst) {
        appendCitation();
        result += u' ';
        appendBody();
    } else {
        appendBody();
        appendCitation();
    }
    return result;
}

TCitationStyle CitationStyleOf(const TGeneralOptions& general, bool versionName)
{
    TCitationStyle style;
    style.FCiteFirst = general.FCiteFirst;
    style.FCiteOpen = general.FCiteOpen;
    style.FCiteClose = general.FCiteClose;
    style.FBodyOpen = general.FBodyOpen;
    style.FBodyClose = general.FBodyClose;
    style.versionName = versionName;
    return style;
}
