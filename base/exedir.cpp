#include "base/exedir.h"

#include <QCoreApplication>
#include <QFile>

using namespace Qt::StringLiterals;

namespace
{

QString FExeDir;

// /proc/self/exe names the program itself even when it was started through a link or from
// another working directory.
QString RunningExecutablePath()
{
    const QString linked = QFile::symLinkTarget(u"/proc/self/exe"_s);
    return linked.isEmpty() ? QCoreApplication::applicationFilePath() : linked;
}

} // namespace

QString ExeDir()
{
    if (FExeDir.isEmpty()) {
        const QString path = RunningExecutablePath();
        FExeDir = path.left(path.lastIndexOf(u'/') + 1);
    }
    return FExeDir;
}

void SetExeDir(const QString& dir)
{
    FExeDir = dir.isEmpty() || dir.endsWith(u'/') ? dir : dir + u'/';
}
