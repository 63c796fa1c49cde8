#pragma once

// The INI settings store "srvl.opt". Every call goes to the file itself: a read sees the
// file as it is now, a write is in the file when the call returns, so two objects on the
// same file always agree. The file is parsed once and kept while its size and time stay (and,
// while those are too recent to tell, while its bytes stay). A process that ends in a moment
// may look at the file only once instead (KeepSettledContents).

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

class TSettingsFile final
{
public:
    explicit TSettingsFile(QString fileName);

    const QString& FileName() const { return FFileName; }

    // Why the file is not read, naming it (a FIFO, a device, a folder or a huge file): every
    // read then gives its default and every write is refused. Empty when it is read.
    QString Problem() const;

    // For a process that ends in a moment (srvl): once a read finds the file settled (changed
    // long enough before for its size and time to show a later change), what that read found
    // is kept, and the file is looked at again only after this object writes it. A file changed
    // just before is still looked at on every read.
    void KeepSettledContents() { FKeepsSettled = true; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    // The file is replaced whole, CP949 when every character fits and UTF-8 with a byte-order
    // mark otherwise; a file read as UTF-8 without a mark stays so. A link's target is
    // replaced, keeping its owner and mode. Throw FileWriteError (naming the file and why) when
    // the system refuses the write, or when the file holds bytes that are no character, which
    // a rewrite would lose; the old file then stays as it was.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

private:
    struct TStamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const TStamp&) const = default;
    };
    struct TContents {
        TStamp stamp;
        bool settled = false;           // changed long enough before the read for the stamp to tell
        QHash<QString, QString> values; // by folded section and key
        QString problem;
        std::optional<QByteArray> bytes; // as parsed, which tell a change the stamp cannot
    };
    const TContents& Contents() const;
    TContents ParsedContents(const TStamp& stamp, bool settled, std::optional<QByteArray> bytes,
                             const QString& refusal) const;
    std::optional<QString> ReadValue(const QString& section, const QString& key) const;

    QString FFileName;
    mutable std::optional<TContents> FContents;
    bool FKeepsSettled = false;
};
