#include "settings/settingsfile.h"

#include "base/codec.h"
#include "base/errors.h"
#include "base/filereplace.h"
#include "base/regularfile.h"
#include "base/writefailure.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// How long a write waits for other programs' writes of the same file, how often it looks, and
// when a lock left by a program that died counts as gone.
constexpr int LockWaitMs = 5000;
constexpr int LockPollMs = 1;
constexpr int StaleLockMs = 10000;
// A process that has just written lets a waiting one go first for this long.
constexpr int YieldToWaitingMs = 3;
// A waiter touches its mark every LockPollMs: a mark untouched for this long was left by a
// waiter that died.
constexpr int StaleWaitMarkMs = 1000;

// The settings the program writes take a few kilobytes; a file far beyond any of them is not
// read, so that it cannot hold up a start or a mode switch.
constexpr qint64 MaxSettingsFileSize = 4 * 1024 * 1024;
// Timestamps of some file systems step by up to two seconds: a file changed less than this
// before it was read may change again without a new size or time, so it is read again.
constexpr std::chrono::milliseconds SettledAfter{3000};

// The profile functions return a value through a 2,048-character buffer, terminator included.
constexpr qsizetype MaxStringLength = 2047;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only blanks and tabs: an ideographic space at the start of a Korean value is part of it.
QStringView TrimSpacesAndTabs(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

char16_t FoldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

bool SameName(QStringView a, QStringView b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) {
        return FoldAscii(x.unicode()) == FoldAscii(y.unicode());
    });
}

std::optional<QStringView> SectionNameOf(QStringView line)
{
    line = TrimSpacesAndTabs(line);
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return TrimSpacesAndTabs(line.sliced(1, close - 1));
}

struct TEntry {
    QStringView key;
    QStringView storedValue;
};

std::optional<TEntry> EntryOf(QStringView line)
{
    line = TrimSpacesAndTabs(line);
    const qsizetype equals = line.indexOf(u'=');
    if (line.startsWith(u';') || equals <= 0)
        return std::nullopt;
    return TEntry{TrimSpacesAndTabs(line.first(equals)),
                  TrimSpacesAndTabs(line.sliced(equals + 1))};
}

bool IsQuoted(QStringView value)
{
    return value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
           value.back() == value.front();
}

// Reading drops the blanks around a value and one pair of quotes around it, as the profile
// functions do; a value that would lose either is written inside quotes so that it reads back
// unchanged. A line break would end the entry and start a stray line, so it becomes a blank.
QString StoredValueOf(const QString& value)
{
    QString stored = value;
    stored.replace(u'\r', u' ').replace(u'\n', u' ');
    const bool needsQuotes = !stored.isEmpty() && (IsBlank(stored.front()) ||
                                                   IsBlank(stored.back()) || IsQuoted(stored));
    return needsQuotes ? u'"' + stored + u'"' : stored;
}

QString ValueOf(QStringView storedValue)
{
    if (IsQuoted(storedValue))
        storedValue = storedValue.sliced(1, storedValue.size() - 2);
    return storedValue.toString();
}

// Index of the section's header line, or -1.
qsizetype FindSection(const QStringList& lines, QStringView section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = SectionNameOf(lines[i]);
        if (name && SameName(*name, section))
            return i;
    }
    return -1;
}

// One past the section's last line: the next header or the end of the file.
qsizetype SectionEnd(const QStringList& lines, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < lines.size() && !SectionNameOf(lines[i]))
        ++i;
    return i;
}

// Index of the key's line inside the section starting at header, or -1; the first one wins.
qsizetype FindKey(const QStringList& lines, qsizetype header, QStringView key)
{
    const qsizetype end = SectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto entry = EntryOf(lines[i]);
        if (entry && SameName(entry->key, key))
            return i;
    }
    return -1;
}

// Blank lines that close a section stay between it and the next header.
qsizetype AfterLastEntry(const QStringList& lines, qsizetype header)
{
    qsizetype end = SectionEnd(lines, header);
    while (end > header + 1 && TrimSpacesAndTabs(lines[end - 1]).isEmpty())
        --end;
    return end;
}

// The settings file as a message names it, with the system's own separators.
QString AbsolutePath(const QString& fileName)
{
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
}

// What reading the file found: its bytes, or why a file that is there is not read (a FIFO or
// a device would block or never end, and a huge file would hold up every read); neither when
// it is missing or the system refused the opening.
struct TSettingsBytes {
    std::optional<QByteArray> bytes;
    QString refusal;
};

QString TooLargeRefusal(qint64 size)
{
    return u"파일이 너무 큽니다(%1바이트, %2바이트까지 읽습니다)."_s.arg(size).arg(
        MaxSettingsFileSize);
}

// Read no further than the size limit even when the file grows after the opening.
std::optional<QByteArray> ReadUpToLimit(QFile& file)
{
    // As much as the file holds now, and more only while it grows.
    const qint64 chunkSize = std::clamp<qint64>(file.size() + 1, 4096, MaxSettingsFileSize + 1);
    QByteArray bytes;
    while (bytes.size() <= MaxSettingsFileSize) {
        const QByteArray chunk = file.read(chunkSize);
        if (chunk.isEmpty())
            return bytes;
        bytes += chunk;
    }
    return std::nullopt;
}

TSettingsBytes ReadSettingsBytes(const QString& fileName)
{
    QFile file;
    switch (OpenRegularFile(file, fileName, QIODevice::ReadOnly)) {
    case TFileKind::Regular:
        break;
    case TFileKind::Folder:
        return {std::nullopt, u"그 이름의 폴더가 있습니다."_s};
    case TFileKind::Special:
        return {std::nullopt, u"보통 파일이 아닙니다(FIFO나 장치)."_s};
    case TFileKind::Missing:
    case TFileKind::Unopened:
        return {};
    }
    if (file.size() > MaxSettingsFileSize)
        return {std::nullopt, TooLargeRefusal(file.size())};
    if (auto bytes = ReadUpToLimit(file))
        return {std::move(bytes), {}};
    return {std::nullopt, TooLargeRefusal(file.size())};
}

QString FoldedName(QStringView name)
{
    QString folded = name.toString();
    for (QChar& c : folded)
        c = QChar(FoldAscii(c.unicode()));
    return folded;
}

// Section and key names folded to ASCII lower case.
QString EntryKey(QStringView section, QStringView key)
{
    return FoldedName(section) + u'\n' + FoldedName(key);
}

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::optional<int> ParseInteger(QStringView text)
{
    bool ok = false;
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        const QStringView digits = text.sliced(2);
        if (!std::all_of(digits.begin(), digits.end(), IsHexDigit))
            return std::nullopt;
        // Colours are 32-bit values: 0xFF00000F is the negative system colour it always was.
        const uint value = digits.toUInt(&ok, 16);
        return ok ? std::optional<int>(int(value)) : std::nullopt;
    }
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The values the file holds, as the profile functions find them: the first section of a name,
// and in it the first entry of a key.
QHash<QString, QString> ValuesOf(const QStringList& lines)
{
    QHash<QString, QString> values;
    QSet<QString> sections;
    std::optional<QString> section; // none before the first header and in a repeated section
    for (const QString& line : lines) {
        if (const auto name = SectionNameOf(line)) {
            const QString folded = FoldedName(*name);
            section = sections.contains(folded) ? std::nullopt : std::optional<QString>(folded);
            sections.insert(folded);
            continue;
        }
        const auto entry = section ? EntryOf(line) : std::nullopt;
        if (!entry)
            continue;
        const QString key = *section + u'\n' + FoldedName(entry->key);
        if (!values.contains(key))
            values.insert(key, ValueOf(entry->storedValue));
    }
    return values;
}

QString CannotWriteMessage(const QString& fileName, const QString& reason)
{
    return u"설정 파일(%1)에 쓸 수 없습니다. %2"_s.arg(AbsolutePath(fileName), reason);
}

QString BusyMessage(const QString& fileName)
{
    return u"설정 파일(%1)을 다른 프로그램이 쓰고 있어 쓸 수 없습니다."_s.arg(
        AbsolutePath(fileName));
}

// When this process last let go of a settings lock.
std::atomic<std::chrono::steady_clock::rep> LastRelease{0};

std::chrono::steady_clock::rep Now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

// Two programs on one file (two windows, or the window and srvl) each read, change and replace
// it; without one lock around the three steps the later replace drops the other's key. A writer
// that waits looks every millisecond and leaves a mark beside the lock; a writer that finds the
// mark right after its own write waits a moment first, so that one saving many keys cannot keep
// the others out until they give up.
class TRewriteLock final
{
public:
    explicit TRewriteLock(const QString& target)
        : FLock(target + u".lock"_s), FWaitMark(target + u".lock.wait"_s)
    {
        FLock.setStaleLockTime(StaleLockMs);
    }
    ~TRewriteLock()
    {
        if (!FLock.isLocked())
            return;
        FLock.unlock();
        LastRelease = Now();
    }
    TRewriteLock(const TRewriteLock&) = delete;
    TRewriteLock& operator=(const TRewriteLock&) = delete;

    void Acquire(const QString& fileName, const QString& target)
    {
        LetWaitingWriterFirst();
        const QDeadlineTimer deadline(LockWaitMs);
        while (!FLock.tryLock(0)) {
            const int error = errno;
            if (FLock.error() != QLockFile::LockFailedError)
                throw FileWriteError(
                    CannotWriteMessage(fileName, WriteFailureReason(target, 0, error)));
            if (deadline.hasExpired()) {
                QFile::remove(FWaitMark); // another waiter that is still there marks again
                throw FileWriteError(BusyMessage(fileName));
            }
            MarkWaiting();
            QThread::msleep(LockPollMs);
        }
        RemoveStaleWaitMark();
    }

private:
    void MarkWaiting()
    {
        QFile mark; // a FIFO in its place is left alone, never waited on
        if (OpenRegularFile(mark, FWaitMark, QIODevice::WriteOnly | QIODevice::Append) ==
            TFileKind::Regular)
            mark.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    }

    void RemoveStaleWaitMark()
    {
        const QFileInfo mark(FWaitMark);
        if (mark.isFile() &&
            mark.lastModified().msecsTo(QDateTime::currentDateTimeUtc()) > StaleWaitMarkMs)
            QFile::remove(FWaitMark);
    }

    void LetWaitingWriterFirst()
    {
        const auto since = std::chrono::steady_clock::duration(Now() - LastRelease.load());
        if (since >= std::chrono::milliseconds(YieldToWaitingMs) || !QFile::exists(FWaitMark))
            return;
        QFile::remove(FWaitMark); // a waiter that is still there marks again while it waits
        QThread::msleep(YieldToWaitingMs);
    }

    QLockFile FLock;
    QString FWaitMark;
};

// The file's lines as a rewrite takes them, and the form it is written back in.
struct TRewrittenText {
    QStringList lines;
    bool utf8WithoutMark = false;
};

// A read-only file refuses the write although a rename could replace it; without the old
// contents a rewrite would drop every other setting; and bytes that are no character would be
// lost in it.
TRewrittenText CurrentTextForRewrite(const QString& fileName, const QString& target)
{
    const QFileInfo info(target);
    if (!info.exists())
        return {};
    const TSettingsBytes read = ReadSettingsBytes(target);
    if (!read.refusal.isEmpty())
        throw FileWriteError(CannotWriteMessage(fileName, read.refusal));
    if (!read.bytes || !IsWritableFile(info))
        throw FileWriteError(CannotWriteMessage(fileName, WriteFailureReason(target, 0)));
    const TDecodedFile decoded = DecodeFileDetectingUtf8(*read.bytes);
    if (!decoded.clean)
        throw FileWriteError(CannotWriteMessage(
            fileName, u"글자로 읽을 수 없는 바이트가 있어, 다시 쓰면 그 바이트를 잃습니다."_s));
    return {SplitTextLines(decoded.text), decoded.utf8WithoutMark};
}

// What a user's editor wrote as UTF-8 without a mark stays so; all else as the program writes.
QByteArray EncodeSettingsText(const TRewrittenText& text)
{
    const QString joined = text.lines.join(u"\r\n"_s) + u"\r\n"_s;
    return text.utf8WithoutMark ? joined.toUtf8() : EncodeCp949OrUtf8(joined);
}

// False when the key already held the value, so the file need not be written again.
bool SetEntry(QStringList& lines, const QString& section, const QString& key, const QString& value)
{
    const QString stored = StoredValueOf(value);
    const qsizetype header = FindSection(lines, section);
    if (header < 0) {
        lines << u'[' + section + u']' << key + u'=' + stored;
        return true;
    }
    const qsizetype line = FindKey(lines, header, key);
    if (line < 0) {
        lines.insert(AfterLastEntry(lines, header), key + u'=' + stored);
        return true;
    }
    const TEntry entry = *EntryOf(lines[line]);
    if (ValueOf(entry.storedValue) == value)
        return false;
    lines[line] = entry.key.toString() + u'=' + stored;
    return true;
}

// The new contents go to a file beside the old one and take its place in one move: a crash or
// a full disk leaves the old file or the new one, never a part. There is no flush to the disk
// before the move: it doubles the cost of saving a mode, and ext4 and btrfs already write the
// data of a file renamed over another before the rename itself. The new file takes the old
// one's owner and mode; only where the system refuses the owner (a user other than root
// saving another user's file) is it written where it is, the one way to keep that owner.
void WriteSettingsFile(const QString& fileName, const QString& target, const QByteArray& bytes)
{
    const QString reason = ReplaceFile(target, bytes, {.writeInPlaceForOtherOwner = true});
    if (!reason.isEmpty())
        throw FileWriteError(CannotWriteMessage(fileName, reason));
}

// Whether the file was changed long enough before readAt for its stamp to show a later change.
bool IsSettled(const QDateTime& modified, const QDateTime& readAt)
{
    return modified.isValid() && modified.toUTC().msecsTo(readAt) >= SettledAfter.count();
}

} // namespace

TSettingsFile::TSettingsFile(QString fileName) : FFileName(std::move(fileName)) {}

// The file is read again when its size or time differ from the last read. One changed so
// shortly before that read that a later change might not show in them (times of some file
// systems step by seconds) is read again at each call, but parsed again only when its bytes
// differ: reading a 2 MB file costs a fraction of a millisecond, parsing it tens.
const TSettingsFile::TContents& TSettingsFile::Contents() const
{
    if (FKeepsSettled && FContents && FContents->settled)
        return *FContents;
    const QFileInfo info(FFileName);
    const TStamp stamp{info.exists(), info.size(), info.lastModified()};
    const bool sameStamp = FContents && FContents->stamp == stamp;
    if (sameStamp && FContents->settled)
        return *FContents;
    const auto readAt = QDateTime::currentDateTimeUtc();
    TSettingsBytes read = stamp.exists ? ReadSettingsBytes(FFileName) : TSettingsBytes{};
    if (sameStamp && read.bytes && read.bytes == FContents->bytes) {
        FContents->settled = IsSettled(stamp.modified, readAt);
        return *FContents;
    }
    // A missing file is settled: one that appears changes the stamp.
    const bool settled = !stamp.exists || IsSettled(stamp.modified, readAt);
    FContents = ParsedContents(stamp, settled, std::move(read.bytes), read.refusal);
    return *FContents;
}

TSettingsFile::TContents TSettingsFile::ParsedContents(const TStamp& stamp, bool settled,
                                                       std::optional<QByteArray> bytes,
                                                       const QString& refusal) const
{
    TContents contents;
    contents.stamp = stamp;
    contents.settled = settled;
    if (!refusal.isEmpty())
        contents.problem = u"설정 파일(%1)을 읽지 않고 기본 설정을 씁니다. %2"_s.arg(
            AbsolutePath(FFileName), refusal);
    else if (bytes)
        contents.values = ValuesOf(SplitTextLines(DecodeFileDetectingUtf8(*bytes).text));
    contents.bytes = std::move(bytes);
    return contents;
}

QString TSettingsFile::Problem() const
{
    return Contents().problem;
}

std::optional<QString> TSettingsFile::ReadValue(const QString& section, const QString& key) const
{
    const TContents& contents = Contents();
    const auto found = contents.values.constFind(EntryKey(section, key));
    if (found == contents.values.cend())
        return std::nullopt;
    return *found;
}

QString TSettingsFile::ReadString(const QString& section, const QString& key,
                                  const QString& def) const
{
    const auto value = ReadValue(section, key);
    return value ? value->left(MaxStringLength) : def;
}

int TSettingsFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const auto value = ReadValue(section, key);
    const auto number = value ? ParseInteger(*value) : std::nullopt;
    return number.value_or(def);
}

bool TSettingsFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TSettingsFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString target = ReplacedFileOf(FFileName);
    TRewriteLock lock(target);
    lock.Acquire(FFileName, target);
    // Always the file as it is now: another program may have changed it since the last read.
    TRewrittenText text = CurrentTextForRewrite(FFileName, target);
    if (!SetEntry(text.lines, section, key, value))
        return;
    FContents.reset();
    WriteSettingsFile(FFileName, target, EncodeSettingsText(text));
}

void TSettingsFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TSettingsFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? u"1"_s : u"0"_s);
}
