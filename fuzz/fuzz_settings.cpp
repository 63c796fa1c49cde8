// srvl.opt as another program or a damaged disk may leave it: every key reads as the reader
// of any section reads it, never failing, and a write changes exactly the key it writes, which
// then reads back as written; a file whose bytes are no text is refused the write, unchanged.
//
// Input: the file's bytes. Its last line, when it has the form section/key=value, names the
// write; otherwise a key of the view is written.

#include "base/codec.h"
#include "base/errors.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/versionchecks.h"
#include "view/viewbsettings.h"
#include "wordsearch/wordssettings.h"

#include "fuzzsupport.h"

#include <QFile>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

using TKey = std::pair<QString, QString>; // section, key

// The sections and keys the lines name, as a reader might look for them.
std::vector<TKey> KeysNamedIn(const QStringList& lines)
{
    std::vector<TKey> keys;
    QString section;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.contains(u']'))
            section = trimmed.sliced(1, trimmed.indexOf(u']') - 1).trimmed();
        else if (trimmed.indexOf(u'=') > 0)
            keys.emplace_back(section, trimmed.left(trimmed.indexOf(u'=')).trimmed());
    }
    return keys;
}

// A name a writer can use: one line, no brackets or "=", no blanks around it.
bool IsWritableName(const QString& name)
{
    return !name.isEmpty() && name == name.trimmed() && !name.contains(u'=') &&
           !name.contains(u'[') && !name.contains(u']') && !name.contains(u'\r') &&
           !name.contains(u'\n') && !name.startsWith(u';') && !name.contains(u'\t');
}

struct TWrite {
    QString section = u"성경보기"_s;
    QString key = u"장수"_s;
    QString value = u"3"_s;
};

TWrite WriteNamedBy(const QStringList& lines)
{
    TWrite write;
    if (lines.isEmpty())
        return write;
    const QString& last = lines.back();
    const qsizetype slash = last.indexOf(u'/');
    const qsizetype equals = last.indexOf(u'=');
    if (slash <= 0 || equals <= slash)
        return write;
    const QString section = last.left(slash);
    const QString key = last.sliced(slash + 1, equals - slash - 1);
    if (!IsWritableName(section) || !IsWritableName(key))
        return write;
    return {section, key, last.sliced(equals + 1).left(2047)};
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const QString Absent = u"\u0001absent"_s;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ReadEverySection(const TSettingsFile& ini)
{
    ReadGeneralOptions(ini);
    ReadViewBSettings(ini, u"굴림"_s);
    ReadWordSSection(ini);
    ReadWordColors(ini);
    HomePageAddress(ini);
    LoadVersionChecks(ini, u"성경절찾기"_s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = FuzzFolder() + u"srvl.opt"_s;
    const QByteArray bytes = BytesOf(data, size);
    WriteWholeFile(path, bytes);
    SetChangedLongAgo(path); // so that the reads before the write share one reading
    TSettingsFile ini(path);
    ReadEverySection(ini);

    const QStringList lines = SplitTextLines(DecodeText(bytes));
    const std::vector<TKey> keys = KeysNamedIn(lines);
    std::vector<QString> before;
    for (const auto& [section, key] : keys) {
        before.push_back(ini.ReadString(section, key, Absent));
        ini.ReadInteger(section, key, 0);
    }
    const TWrite write = WriteNamedBy(lines);
    try {
        ini.WriteString(write.section, write.key, write.value);
    } catch (const FileWriteError&) {
        // Bytes that are no text would be lost in a rewrite, so the file is left as it is.
        Require(FileBytes(path) == bytes, "a refused write leaves the file alone");
        return 0;
    }
    SetChangedLongAgo(path);
    Require(ini.ReadString(write.section, write.key, Absent) == write.value, "a written value");
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& [section, key] = keys[i];
        if (SameName(section, write.section) && SameName(key, write.key))
            continue;
        Require(ini.ReadString(section, key, Absent) == before[i], "a key the write left alone");
    }
    return 0;
}
