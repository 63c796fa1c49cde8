#include "settings/settingsfile.h"

#include "base/codec.h"
#include "base/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// How long a write waits for another program's write of the same file, and when a lock left by
// a program that died counts as gone.
constexpr int LockWaitMs = 3000;
constexpr int StaleLockMs = 10000;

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

std::optional<QByteArray> ReadFileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QStringList ReadLines(const QString& fileName)
{
    const auto bytes = ReadFileBytes(fileName);
    return bytes ? SplitTextLines(DecodeText(*bytes)) : QStringList();
}

std::optional<QString> ReadValue(const QString& fileName, const QString& section,
                                 const QString& key)
{
    const QStringList lines = ReadLines(fileName);
    const qsizetype header = FindSection(lines, section);
    const qsizetype line = header < 0 ? -1 : FindKey(lines, header, key);
    if (line < 0)
        return std::nullopt;
    return ValueOf(EntryOf(lines[line])->storedValue);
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

QString CannotWriteMessage(const QString& fileName)
{
    return u"설정 파일(%1)에 쓸 수 없습니다."_s.arg(QFileInfo(fileName).absoluteFilePath());
}

QString BusyMessage(const QString& fileName)
{
    return u"설정 파일(%1)을 다른 프로그램이 쓰고 있어 쓸 수 없습니다."_s.arg(
        QFileInfo(fileName).absoluteFilePath());
}

// Two programs on one file (two windows, or the window and srvl) each read, change and replace
// it; without one lock around the three steps the later replace drops the other's key.
void LockForRewrite(QLockFile& lock, const QString& fileName)
{
    lock.setStaleLockTime(StaleLockMs);
    if (lock.tryLock(LockWaitMs))
        return;
    throw FileWriteError(lock.error() == QLockFile::LockFailedError ? BusyMessage(fileName)
                                                                    : CannotWriteMessage(fileName));
}

// The owner's write bit, which even a user who may write anything (root) must respect.
bool IsWritableFile(const QFileInfo& info)
{
    return info.isWritable() && info.permissions().testFlag(QFileDevice::WriteOwner);
}

// The file as a rewrite finds it.
struct TCurrentFile {
    QStringList lines;
    std::optional<QFileDevice::Permissions> permissions;
};

// A read-only file refuses the write although a rename could replace it; and without the old
// contents a rewrite would drop every other setting.
TCurrentFile CurrentFileForRewrite(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return {};
    const auto bytes = IsWritableFile(info) ? ReadFileBytes(fileName) : std::nullopt;
    if (!bytes)
        throw FileWriteError(CannotWriteMessage(fileName));
    return {SplitTextLines(DecodeText(*bytes)), info.permissions()};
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

// A name of this process's own, so that no other program's temporary file is ever reused.
QString TemporaryNameFor(const QString& fileName)
{
    return u"%1.%2.tmp"_s.arg(fileName).arg(QCoreApplication::applicationPid());
}

bool WriteTemporary(const QString& temporary, const QByteArray& bytes,
                    std::optional<QFileDevice::Permissions> permissions)
{
    // Under the lock a file of this name can only be left over from a process that died.
    if (QFileInfo(temporary).isFile())
        QFile::remove(temporary);
    QFile file(temporary);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(bytes) == bytes.size() && file.flush() &&
           (!permissions || file.setPermissions(*permissions));
}

// The new contents go to a file beside the old one and take its place in one rename: a crash or
// a full disk leaves the old file or the new one, never a part. There is no flush to the disk
// before the rename: it doubles the cost of saving a mode, and ext4 and btrfs already write the
// data of a file renamed over another before the rename itself.
void ReplaceFile(const QString& fileName, const QByteArray& bytes,
                 std::optional<QFileDevice::Permissions> permissions)
{
    const QString temporary = TemporaryNameFor(fileName);
    if (WriteTemporary(temporary, bytes, permissions) &&
        std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(fileName).constData()) == 0)
        return;
    if (QFileInfo(temporary).isFile())
        QFile::remove(temporary);
    throw FileWriteError(CannotWriteMessage(fileName));
}

} // namespace

TSettingsFile::TSettingsFile(QString fileName) : FFileName(std::move(fileName)) {}

QString TSettingsFile::ReadString(const QString& section, const QString& key,
                                  const QString& def) const
{
    const auto value = ReadValue(FFileName, section, key);
    return value ? value->left(MaxStringLength) : def;
}

int TSettingsFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const auto value = ReadValue(FFileName, section, key);
    const auto number = value ? ParseInteger(*value) : std::nullopt;
    return number.value_or(def);
}

bool TSettingsFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TSettingsFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    QLockFile lock(FFileName + u".lock"_s);
    LockForRewrite(lock, FFileName);
    TCurrentFile file = CurrentFileForRewrite(FFileName);
    if (!SetEntry(file.lines, section, key, value))
        return;
    ReplaceFile(FFileName, EncodeCp949OrUtf8(file.lines.join(u"\r\n"_s) + u"\r\n"_s),
                file.permissions);
}

void TSettingsFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TSettingsFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? u"1"_s : u"0"_s);
}
