#pragma once

// The INI settings store "srvl.opt". Every call goes to the file itself: a read sees the
// file as it is now, a write is in the file when the call returns, so two objects on the
// same file always agree.

#include <QString>

class TSettingsFile final
{
public:
    explicit TSettingsFile(QString fileName);

    const QString& FileName() const { return FFileName; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    // The file is replaced whole, CP949 when every character fits and UTF-8 with a byte-order
    // mark otherwise. Throw FileWriteError (naming the file) when the system refuses the write;
    // the old file then stays as it was.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

private:
    QString FFileName;
};
