#include "app/startup.h"

#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

using namespace Qt::StringLiterals;

QStringList BibleLines;
QStringList ResultLines;

namespace
{

QString FExeDir;
std::unique_ptr<TSettingsFile> FSettingsFile;

// /proc/self/exe names the program itself even when it was started through a link or from
// another working directory.
QString RunningExecutablePath()
{
    const QString linked = QFile::symLinkTarget(u"/proc/self/exe"_s);
    return linked.isEmpty() ? QCoreApplication::applicationFilePath() : linked;
}

QString WithTrailingSlash(const QString& dir)
{
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

void OpenSettingsFile()
{
    FSettingsFile = std::make_unique<TSettingsFile>(SettingsPath());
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

QString SettingsPath()
{
    return ExeDir() + u"srvl.opt"_s;
}

void InitSharedObjects()
{
    FExeDir.clear();
    BibleLines.clear();
    ResultLines.clear();
    OpenSettingsFile();
}

void SetExeDirForTests(const QString& dir)
{
    FExeDir = WithTrailingSlash(dir);
    OpenSettingsFile();
}

void FreeSharedObjects()
{
    FSettingsFile.reset();
    BibleLines = QStringList();
    ResultLines = QStringList();
}

// A command-line run or a test may touch the settings without the start-up having run.
TSettingsFile& SettingsFile()
{
    if (!FSettingsFile)
        OpenSettingsFile();
    return *FSettingsFile;
}
