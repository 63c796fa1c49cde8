#include "store/biblefile.h"

#include "app/errors.h"
#include "app/startup.h"
#include "app/text.h"
#include "store/cp949.h"

#include <QFile>
#include <QStringEncoder>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace
{

constexpr char16_t Replacement = QChar::ReplacementCharacter;
constexpr int MaxVerseTextLength = 900;
// The space after a verse number must come within this many characters of the ":".
constexpr int VerseNumberWindow = 30;
// First book index of each group 1..7.
constexpr int GroupFirstBooks[] = {0, 4, 10, 17, 23, 39, 43};

// Unpaired surrogates are invalid UTF-16 just like a stray byte is invalid UTF-8.
void ReplaceUnpairedSurrogates(QString& text)
{
    char16_t* c = reinterpret_cast<char16_t*>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (!QChar::isSurrogate(c[i]))
            continue;
        if (QChar::isHighSurrogate(c[i]) && i + 1 < size && QChar::isLowSurrogate(c[i + 1]))
            ++i;
        else
            c[i] = Replacement;
    }
}

QString DecodeUtf16(QByteArrayView bytes, bool bigEndian)
{
    const qsizetype units = bytes.size() / 2;
    const bool oddByte = bytes.size() % 2 != 0;
    QString text(units + (oddByte ? 1 : 0), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (bigEndian)
        qFromBigEndian<char16_t>(bytes.data(), units, out);
    else
        qFromLittleEndian<char16_t>(bytes.data(), units, out);
    if (oddByte)
        out[units] = Replacement;
    ReplaceUnpairedSurrogates(text);
    return text;
}

// Characters first..last (1-based, inclusive) of a line; empty when last < first.
QString Positions(const QString& line, qsizetype first, qsizetype last)
{
    return last < first ? QString() : line.mid(first - 1, last - first + 1);
}

int NumberWithoutSpaces(QString text)
{
    return StrToInt(text.remove(u' '));
}

// At most 900 characters, without leaving half of a surrogate pair at the cut.
QString VerseText(const QString& line, qsizetype start)
{
    QStringView text = QStringView(line).mid(start - 1, MaxVerseTextLength);
    if (text.size() == MaxVerseTextLength && text.back().isHighSurrogate())
        text.chop(1);
    // Control characters go as well, so a stray tab never reaches the output.
    return TrimBlanks(text);
}

} // namespace

int BookGroupOf(int book)
{
    int group = 1;
    while (group < int(std::size(GroupFirstBooks)) && book >= GroupFirstBooks[group])
        ++group;
    return group;
}

QString BibleFilePath(const QString& prefix, int group)
{
    return ExeDir() + prefix + QString::number(group) + u".bdf"_s;
}

QString MissingBibleFileMessage(const QString& path)
{
    return u"성경파일("_s + path + u")이 없습니다."_s;
}

QString DecodeText(const QByteArray& bytes)
{
    static constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
    static constexpr char Utf16LeBom[] = "\xFF\xFE";
    static constexpr char Utf16BeBom[] = "\xFE\xFF";
    const QByteArrayView all(bytes);
    if (bytes.startsWith(Utf8Bom))
        return QString::fromUtf8(all.sliced(3));
    if (bytes.startsWith(Utf16LeBom))
        return DecodeUtf16(all.sliced(2), false);
    if (bytes.startsWith(Utf16BeBom))
        return DecodeUtf16(all.sliced(2), true);
    return DecodeCp949(all);
}

QByteArray EncodeCp949OrUtf8(const QString& text)
{
    QStringEncoder cp949("windows-949");
    const QByteArray bytes = cp949.encode(text);
    // Read back as the program reads, so CP949 bytes that look like a byte-order mark count too.
    if (!cp949.hasError() && DecodeText(bytes) == text)
        return bytes;
    return "\xEF\xBB\xBF" + text.toUtf8();
}

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    const char16_t* begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* end = begin + text.size();
    const char16_t* lineStart = begin;
    for (const char16_t* c = begin; c != end; ++c) {
        if (*c != u'\n' && *c != u'\r')
            continue;
        lines.append(QString(reinterpret_cast<const QChar*>(lineStart), c - lineStart));
        if (*c == u'\r' && c + 1 != end && c[1] == u'\n')
            ++c;
        lineStart = c + 1;
    }
    if (lineStart != end)
        lines.append(QString(reinterpret_cast<const QChar*>(lineStart), end - lineStart));
    return lines;
}

bool LoadBibleFile(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    lines = SplitTextLines(DecodeText(bytes));
    return true;
}

int LineBookNumber(const QString& line)
{
    return NumberWithoutSpaces(line.left(2));
}

qsizetype FirstLineOfBook(const QStringList& lines, int bookNumber)
{
    qsizetype index = 0;
    while (index < lines.size() && LineBookNumber(lines[index]) < bookNumber)
        ++index;
    return index;
}

QString VerseLineBody(const QString& line)
{
    return line.mid(2, MaxVerseTextLength);
}

bool SplitVerseLine(const QString& line, TVerseLine& verse)
{
    TVerseLine split;
    split.book = LineBookNumber(line);
    // 1-based positions as in the line layout; 0 when the character is missing.
    const qsizetype space = line.indexOf(u' ') + 1;
    const qsizetype colon = line.indexOf(u':') + 1;
    if (colon == 0) {
        verse.chapter = 0;
        verse.verse = 0;
        return false;
    }
    // Counted from the character after the ":" as 1; 0 leaves no verse number to convert.
    const qsizetype verseSpace = QStringView(line).mid(colon, VerseNumberWindow).indexOf(u' ') + 1;
    split.abbreviation = Positions(line, 3, space - 1);
    split.chapter = NumberWithoutSpaces(Positions(line, space + 1, colon - 1));
    split.verse = NumberWithoutSpaces(Positions(line, colon + 1, colon + verseSpace - 1));
    split.text = VerseText(line, colon + verseSpace + 1);
    verse = std::move(split);
    return true;
}
