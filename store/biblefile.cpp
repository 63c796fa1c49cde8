#include "store/biblefile.h"

#include "base/codec.h"
#include "base/errors.h"
#include "base/installpaths.h"
#include "base/text.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

constexpr int MaxVerseTextLength = 900;
// The space after a verse number must come within this many characters of the ":".
constexpr int VerseNumberWindow = 30;
// First book index of each group 1..7.
constexpr int GroupFirstBooks[] = {0, 4, 10, 17, 23, 39, 43};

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
    return FindDataFile(prefix + QString::number(group) + u".bdf"_s);
}

QString MissingBibleFileMessage(const QString& path)
{
    return u"성경파일("_s + path + u")이 없습니다."_s;
}

QString BibleFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return MissingBibleFileMessage(path);
    if (!info.isFile())
        return u"성경파일("_s + path + u")을 읽을 수 없습니다: 보통 파일이 아닙니다."_s;
    if (info.size() > MaxBibleFileSize)
        return u"성경파일("_s + path + u")이 너무 큽니다: 64 MB를 넘습니다."_s;
    return {};
}

// The size is checked again on the bytes read, for a file that grew after the check.
std::optional<QByteArray> ReadBibleFileBytes(const QString& path)
{
    if (!BibleFileProblem(path).isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for the limit at once would take that much memory for every file; a file that
    // grew past its size since is read on to the limit.
    QByteArray bytes = file.read(std::min(file.size(), MaxBibleFileSize) + 1);
    if (bytes.size() > file.size() && bytes.size() <= MaxBibleFileSize)
        bytes += file.read(MaxBibleFileSize + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxBibleFileSize)
        return std::nullopt;
    return bytes;
}

bool LoadBibleFile(const QString& path, QStringList& lines)
{
    const std::optional<QByteArray> bytes = ReadBibleFileBytes(path);
    if (!bytes)
        return false;
    lines = SplitTextLines(DecodeText(*bytes));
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
