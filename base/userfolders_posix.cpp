/*
 * Takes both folders from Qt's generic locations; help texts pass through unchanged, being written
 * with Linux names already.
 */
#include "base/userfolders.h"

#include <QStandardPaths>

QString UserConfigHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString UserDataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString WithSystemFolderNames(const QString& linuxText)
{
    return linuxText;
}
