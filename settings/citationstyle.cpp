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
        const qsizetype end = second >= 0 ? second : first;
        cite = end < 0 ? QString() : text.left(end);
        text = text.mid(end + 1, MaxBodyLength);
    }
    if (style.VersionName)
        cite += u", "_s + label;
    const QString citePart = style.FCiteOpen + cite + style.FCiteClose;
    const QString bodyPart = style.FBodyOpen + text + style.FBodyClose;
    return style.FCiteFirst ? citePart + u' ' + bodyPart : bodyPart + citePart;
}

TCitationStyle CitationStyleOf(const TGeneralOptions& general, bool versionName)
{
    TCitationStyle style;
    style.FCiteFirst = general.FCiteFirst;
    style.FCiteOpen = general.FCiteOpen;
    style.FCiteClose = general.FCiteClose;
    style.FBodyOpen = general.FBodyOpen;
    style.FBodyClose = general.FBodyClose;
    style.VersionName = versionName;
    return style;
}
