#include "store/biblefile.h"

#include "base/codec.h"
#include "base/errors.h"
#include "base/filestamp.h"
#include "base/installpaths.h"
#include "base/regularfile.h"
#include "base/text.h"
#include "store/catalogue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstring>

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

QString TooLargeMessage(const QString& path)
{
    return u"성경파일("_s + QDir::toNativeSeparators(path) +
           u")이 너무 큽니다: 64 MB를 넘습니다."_s;
}

QString NotRegularMessage(const QString& path)
{
    return u"성경파일("_s + QDir::toNativeSeparators(path) +
           u")을 읽을 수 없습니다: 보통 파일이 아닙니다."_s;
}

QString CannotReadMessage(const QString& path)
{
    return u"성경파일("_s + QDir::toNativeSeparators(path) + u")을 읽을 수 없습니다."_s;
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
    return u"성경파일("_s + QDir::toNativeSeparators(path) + u")이 없습니다."_s;
}

QStringList MissingBibleFiles(const QString& prefix)
{
    QStringList missing;
    for (int group = 1; group <= BookGroupOf(BookCount - 1); ++group) {
        const QString name = prefix + QString::number(group) + u".bdf"_s;
        if (!QFileInfo(FindDataFile(name)).isFile())
            missing << name;
    }
    return missing;
}

QString MissingBibleFilesHint(const QString& prefix)
{
    const QStringList missing = MissingBibleFiles(prefix);
    if (missing.isEmpty())
        return {};
    const bool all = missing.size() == BookGroupOf(BookCount - 1);
    const QString files = all ? missing.first() + u" … "_s + missing.last() : missing.join(u", "_s);
    return u"성경파일이 없습니다: "_s + files;
}

// One look at the file's status for a file that can be read; asking first whether it exists
// would be a second.
QString BibleFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return info.size() > MaxBibleFileSize ? TooLargeMessage(path) : QString();
    if (!info.exists())
        return MissingBibleFileMessage(path);
    return NotRegularMessage(path);
}

namespace
{

// Up to MaxBibleFileSize + 1 bytes, so that a file that grew past the limit is noticed; the
// buffer's memory is reused when it is large enough. False on a read error.
bool ReadAll(QFile& file, qint64 expected, QByteArray& buffer)
{
    qint64 capacity = std::min(expected, MaxBibleFileSize) + 1;
    buffer.resize(qsizetype(capacity));
    qint64 filled = 0;
    for (;;) {
        const qint64 got = file.read(buffer.data() + filled, capacity - filled);
        if (got < 0)
            return false;
        filled += got;
        if (got == 0 || filled > MaxBibleFileSize)
            break;
        if (filled == capacity) { // the file grew: read on to the limit
            capacity = std::min(2 * capacity, MaxBibleFileSize + 1);
            buffer.resize(qsizetype(capacity));
        }
    }
    buffer.resize(qsizetype(filled));
    return true;
}

// A file changed this recently may still be being written: it counts only when a read after
// it has been left alone for a moment gives the same bytes again.
constexpr qint64 SettledNanoseconds = 2'000'000'000;
constexpr qint64 QuietNanoseconds = 100'000'000;
constexpr int ReadAttempts = 5;

enum class TReadResult { Whole, Changed, Failed };

// Nanoseconds since the file's last change.
qint64 AgeOf(const TFileStamp& stamp)
{
    return QDateTime::currentMSecsSinceEpoch() * 1000000 - std::max(stamp.modified, stamp.changed);
}

TReadResult ReadOneVersion(QFile& file, QByteArray& buffer)
{
    const std::optional<TFileStamp> before = StampOf(file);
    if (!before || !ReadAll(file, before->size, buffer))
        return TReadResult::Failed;
    if (buffer.size() > MaxBibleFileSize)
        return TReadResult::Changed;
    if (buffer.size() != before->size || StampOf(file) != before)
        return TReadResult::Changed;
    const qint64 age = AgeOf(*before);
    if (age > SettledNanoseconds)
        return TReadResult::Whole;
    if (age < QuietNanoseconds)
        QThread::usleep(static_cast<unsigned long>((QuietNanoseconds - age) / 1000));
    QByteArray again;
    if (!file.seek(0) || !ReadAll(file, before->size, again))
        return TReadResult::Failed;
    return again == buffer && StampOf(file) == before ? TReadResult::Whole : TReadResult::Changed;
}

// Opens the data file for reading; why it cannot be read otherwise, as BibleFileProblem says.
// The opening never waits on a FIFO put in the file's place, whenever that happened.
QString OpenBibleFile(QFile& file, const QString& path)
{
    switch (OpenRegularFile(file, path, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    case TFileKind::Regular:
        return file.size() > MaxBibleFileSize ? TooLargeMessage(path) : QString();
    case TFileKind::Missing:
        return MissingBibleFileMessage(path);
    case TFileKind::Folder:
    case TFileKind::Special:
        return NotRegularMessage(path);
    case TFileKind::Unopened:
        break;
    }
    return CannotReadMessage(path);
}

// Why a file that could not be read is not read: removed between the check and the
// opening gives the message of a missing file.
QString FailureMessage(const QString& path)
{
    if (QString problem = BibleFileProblem(path); !problem.isEmpty())
        return problem;
    return CannotReadMessage(path);
}

// A piece of this size stays in a core's own cache; a line longer than it grows the buffer.
constexpr qsizetype PieceSize = 128 * 1024;

// A file left alone for a while is handed over as it is read; it counts when its stamp after
// the last read is the one from before the first. One changed more recently is Changed here.
TReadResult ReadPieces(QFile& file, QByteArray& buffer, TBibleFilePieceReader& reader)
{
    const std::optional<TFileStamp> before = StampOf(file);
    if (!before)
        return TReadResult::Failed;
    if (AgeOf(*before) <= SettledNanoseconds)
        return TReadResult::Changed;
    buffer.resize(std::max(buffer.size(), std::min(PieceSize, qsizetype(before->size) + 1)));
    reader.Restart(before->size);
    qint64 total = 0;
    qsizetype kept = 0;
    for (;;) {
        if (kept == buffer.size())
            buffer.resize(2 * buffer.size());
        const qint64 got = file.read(buffer.data() + kept, buffer.size() - kept);
        if (got < 0)
            return TReadResult::Failed;
        total += got;
        if (total > MaxBibleFileSize)
            return TReadResult::Changed;
        const bool atEnd = got == 0 || total >= before->size;
        const qsizetype filled = kept + qsizetype(got);
        const qsizetype keep = reader.Take(QByteArrayView(buffer.constData(), filled), atEnd);
        if (keep < 0)
            break;
        if (atEnd) {
            if (total != before->size)
                return TReadResult::Changed;
            break;
        }
        std::memmove(buffer.data(), buffer.constData() + filled - keep, size_t(keep));
        kept = keep;
    }
    return StampOf(file) == before ? TReadResult::Whole : TReadResult::Changed;
}

} // namespace

QString ReadBibleFileInto(const QString& path, QByteArray& buffer)
{
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        QFile file;
        if (QString problem = OpenBibleFile(file, path); !problem.isEmpty())
            return problem;
        switch (ReadOneVersion(file, buffer)) {
        case TReadResult::Whole:
            return {};
        case TReadResult::Failed:
            return FailureMessage(path);
        case TReadResult::Changed:
            break;
        }
    }
    return u"성경파일("_s + QDir::toNativeSeparators(path) +
           u")을 읽을 수 없습니다: 읽는 동안 계속 바뀝니다."_s;
}

QString ReadBibleFilePieces(const QString& path, QByteArray& buffer, TBibleFilePieceReader& reader)
{
    QFile file;
    if (QString problem = OpenBibleFile(file, path); !problem.isEmpty())
        return problem;
    switch (ReadPieces(file, buffer, reader)) {
    case TReadResult::Whole:
        return {};
    case TReadResult::Failed:
        reader.Restart(0);
        return FailureMessage(path);
    case TReadResult::Changed:
        break;
    }
    if (QString problem = ReadBibleFileInto(path, buffer); !problem.isEmpty()) {
        reader.Restart(0);
        return problem;
    }
    reader.Restart(buffer.size());
    reader.Take(buffer, true);
    return {};
}

std::optional<QByteArray> ReadBibleFileBytes(const QString& path)
{
    QByteArray bytes;
    if (!ReadBibleFileInto(path, bytes).isEmpty())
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
