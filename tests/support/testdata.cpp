/*
 * File helpers for the tests, which report failure through their return value; reading, writing
 * and decoding build on whole files held in memory.
 */
#include "testdata.h"

#include "base/codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList SettingsEntries(const QString& path)
{
    QStringList entries;
    // Section headings are dropped, so entries of different sections follow each other in file
    // order.
    for (const QString& line : SplitTextLines(DecodeText(ReadFileBytes(path)))) {
        if (!line.startsWith(u'['))
            entries << line;
    }
    return entries;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    // Missing parent folders are made first, since opening a file does not create them.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool LinkOrCopy(const QString& source, const QString& target)
{
#ifdef Q_OS_WIN
    // Files are copied singly; a folder is rebuilt by recursion, stopping at the first failure.
    if (!QFileInfo(source).isDir())
        return QFile::copy(source, target);
    if (!QDir().mkpath(target))
        return false;
    const QDir folder(source);
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (!LinkOrCopy(folder.filePath(name), target + u'/' + name))
            return false;
    return true;
#else
    return QFile::link(source, target);
#endif
}

bool MakeFifo(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}
