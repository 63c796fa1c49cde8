/*
 * Both folder functions share one lookup of %APPDATA%, differing only in the Qt location used
 * without it; help texts are adapted by plain text replacement.
 */
#include "base/userfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace
{

// Qt's own folder of the kind only where %APPDATA% is not set.
QString AppDataOr(QStandardPaths::StandardLocation location)
{
    const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    // A variable that is set but empty counts as not set.
    return appData.isEmpty() ? QStandardPaths::writableLocation(location) : appData;
}

} // namespace

using namespace Qt::StringLiterals;

QString UserConfigHome()
{
    return AppDataOr(QStandardPaths::GenericConfigLocation);
}

QString UserDataHome()
{
    return AppDataOr(QStandardPaths::GenericDataLocation);
}

QString WithSystemFolderNames(const QString& linuxText)
{
    // The replacements edit a copy, leaving the caller's text alone; the $XDG_DATA_HOME remark
    // goes together with its leading blank.
    return QString(linuxText)
        .replace(u" ($XDG_DATA_HOME/sarovel/)"_s, QString())
        .replace(u"~/.config/sarovel/"_s, u"%APPDATA%\\sarovel\\"_s)
        .replace(u"~/.local/share/sarovel/"_s, u"%APPDATA%\\sarovel\\"_s)
        .replace(u"../share/sarovel/"_s, u"..\\share\\sarovel\\"_s);
}
