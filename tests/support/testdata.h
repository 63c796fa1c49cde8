#pragma once

#include "base/exedir.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bundled Bible texts in the source tree, and the folder of the built programs.
inline QString TestDataDir()
{
    return QStringLiteral(SAROVEL_DATA_DIR);
}
inline QString BinDir()
{
    return QStringLiteral(SAROVEL_BIN_DIR);
}

// The whole file; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
// A settings file's lines below its section headers, each "key=value", in the order they stand.
QStringList SettingsEntries(const QString& path);
// Writes the file, making its folder first; false when that fails.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
// Makes target a symbolic link to the file or folder source. On Windows, where Qt's links are
// shortcuts that only Explorer follows, target becomes a copy (of a folder, with everything in
// it).
bool LinkOrCopy(const QString& source, const QString& target);

// Windows has no FIFOs in its file system: a test that needs one skips there with NoFifos.
#ifdef Q_OS_WIN
inline constexpr bool HasFifos = false;
#else
inline constexpr bool HasFifos = true;
#endif
inline constexpr char NoFifos[] = "Windows has no FIFOs in its file system (mkfifo)";
// Makes a FIFO at path; false when that fails, and always where there are none.
bool MakeFifo(const QString& path);
