#include "base/userfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace
{

// Qt's own folder of the kind only where %APPDATA% is not set.
QString AppDataOr(QStandardPaths::StandardLocation location)
{
    const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    return appData.isEmpty() ? QStandardPaths::writableLocation(location) : appData;
}

} // namespace

QString UserConfigHome()
{
    return AppDataOr(QStandardPaths::GenericConfigLocation);
}

QString UserDataHome()
{
    return AppDataOr(QStandardPaths::GenericDataLocation);
}
