/*
 * Trims by narrowing a view from both ends, copying only what is left.
 */
#include "base/text.h"

QString TrimBlanks(QStringView text)
{
    const auto isBlank = [](QChar c) { return c.unicode() <= u' '; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text.toString();
}
