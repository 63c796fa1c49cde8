/*
 * Measures, wraps and pads text by terminal columns instead of by UTF-16 units. ForEachCodePoint
 * joins surrogate pairs, and CharColumns gives each code point 0, 1 or 2 columns; every other
 * width is a sum of these. WrapToColumns fills lines word by word and leaves the start of each new
 * line to CutWord, which shares its current line and column count.
 */
#include "cli/terminalcolumns.h"

#include <QChar>

namespace
{

// Both ends belong to the range.
struct TRange {
    char32_t first;
    char32_t last;
};

// East Asian wide and fullwidth characters.
constexpr TRange WideRanges[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool IsWide(char32_t c)
{
    for (const TRange& range : WideRanges) {
        if (c >= range.first && c <= range.last)
            return true;
    }
    return false;
}

// The code points of a text, a surrogate pair as one.
template <typename F> void ForEachCodePoint(QStringView text, F f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate without its partner is passed on alone with its own value, so no unit of the
        // text is lost.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            f(QChar::surrogateToUcs4(c, text.at(i + 1)), text.mid(i, 2));
            ++i;
        } else {
            f(char32_t(c.unicode()), text.mid(i, 1));
        }
    }
}

// Appends word to lines, cut into pieces of at most columns columns.
void CutWord(QStringView word, int columns, QStringList& lines, QString& line, int& used)
{
    ForEachCodePoint(word, [&](char32_t c, QStringView units) {
        const int width = CharColumns(c);
        // With 5 columns, "가나다" fills 4 with two syllables; the third would make 6, so "가나" is
        // closed and "다" starts the next line. The test of used lets a character wider than the
        // whole line stand alone instead of producing an empty line before it. The last piece
        // stays in line, so the next word can join it.
        if (used + width > columns && used > 0) {
            lines.append(line);
            line.clear();
            used = 0;
        }
        line += units;
        used += width;
    });
}

} // namespace

int CharColumns(char32_t c)
{
    const auto category = QChar::category(c);
    // Tested before IsWide because the wide ranges contain combining marks: U+3099 lies in 0x3041
    // to 0x33FF but must count 0, not 2.
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
        category == QChar::Other_Format)
        return 0;
    return IsWide(c) ? 2 : 1;
}

int TextColumns(QStringView text)
{
    int columns = 0;
    ForEachCodePoint(text, [&](char32_t c, QStringView) { columns += CharColumns(c); });
    return columns;
}

QStringList WrapToColumns(const QString& text, int columns)
{
    QStringList lines;
    QString line;
    int used = 0;
    // Skipping empty parts turns a run of blanks into one and drops blanks at both ends.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const int width = TextColumns(word);
        // The 1 is the blank between words: with 10 columns and 4 used, a word of 5 fits exactly
        // and a word of 6 does not.
        if (used > 0 && used + 1 + width <= columns) {
            line += u' ' + word;
            used += 1 + width;
            continue;
        }
        if (used > 0) {
            lines.append(line);
            line.clear();
            used = 0;
        }
        CutWord(word, columns, lines, line, used);
    }
    // Added without a test, so an empty text still gives one line.
    lines.append(line);
    return lines;
}

QString PadToColumns(const QString& text, int columns)
{
    // Text that is already wide enough comes back whole, never cut. "가" padded to 4 columns gets 2
    // blanks.
    const int width = TextColumns(text);
    return width >= columns ? text : text + QString(columns - width, u' ');
}
