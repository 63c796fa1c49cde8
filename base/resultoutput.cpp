/*
 * Collects one text per result line, in order, empty texts included.
 */
#include "base/resultoutput.h"

QStringList TextsOf(const QList<TResultLine>& lines)
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const TResultLine& line : lines)
        texts << line.text;
    return texts;
}
