#pragma once

// How a citation and its verse text are put together: the brackets and the reference position
// of section "기타", and whether the citation carries the translation's label ("판").

#include <QString>

struct TGeneralOptions;

struct TCitationStyle {
    bool FCiteFirst = true;
    QString FCiteOpen = QStringLiteral("(");
    QString FCiteClose = QStringLiteral(")");
    QString FBodyOpen = QStringLiteral("『");
    QString FBodyClose = QStringLiteral("』");
    bool versionName = true; // "판": the citation carries the translation's label
};

// One citation: the body in its brackets with the citation (and label) before or after it.
// An empty citation takes the reference from the front of body ("창 1:1 태초에 …": everything
// before the second space; before the only space when there is one; nothing when there is
// none), and the text after it counts at most 900 characters.
QString FormatCitation(const QString& body, const QString& citation, const QString& label,
                       const TCitationStyle& style);

// The brackets and the reference position as "기타" holds them, with the "판" switch.
TCitationStyle CitationStyleOf(const TGeneralOptions& general, bool versionName);
