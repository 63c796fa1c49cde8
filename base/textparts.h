#pragma once

// Parts of a text by 1-based character position, as references and verse lines count them:
// a count that is not positive gives an empty part, never "to the end".

#include <QString>

inline QString CopyText(const QString& text, qsizetype pos, qsizetype count)
{
    if (count <= 0 || pos < 1)
        return QString();
    return text.mid(pos - 1, count);
}

inline QString CopyFrom(const QString& text, qsizetype pos)
{
    return CopyText(text, pos, text.size());
}

// 1-based position of the first c in text, 0 when there is none.
inline qsizetype PosOf(QChar c, const QString& text)
{
    return text.indexOf(c) + 1;
}
