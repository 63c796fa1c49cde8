// The side-by-side layout's wrapping: every line fits its column (a wide character alone may
// take two in a column of one), no character but the blanks between words is lost, and
// padding fills a line to its column.
//
// Input: one byte of column width, then the text in UTF-8.

#include "cli/terminalcolumns.h"

#include "fuzzsupport.h"

namespace
{

QString WithoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int columns = 1 + data[0] % 120;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const QStringList lines = WrapToColumns(text, columns);
    Require(!lines.isEmpty(), "at least one line");
    for (const QString& line : lines) {
        const int width = TextColumns(line);
        Require(width <= std::max(columns, 2), "a line within its column");
        Require(TextColumns(PadToColumns(line, columns)) == std::max(width, columns),
                "a padded line");
    }
    Require(WithoutBlanks(lines.join(QString())) == WithoutBlanks(text), "the wrapped text");
    return 0;
}
