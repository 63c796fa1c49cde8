#include "settings/sharedsettings.h"

#include "base/exedir.h"
#include "settings/settingsfile.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

std::unique_ptr<TSettingsFile> FSettingsFile;

} // namespace

QString SettingsPath()
{
    return ExeDir() + u"srvl.opt"_s;
}

// A command-line run or a test may touch the settings without the start-up having run.
TSettingsFile& SettingsFile()
{
    if (!FSettingsFile)
        OpenSettingsFile();
    return *FSettingsFile;
}

void OpenSettingsFile()
{
    FSettingsFile = std::make_unique<TSettingsFile>(SettingsPath());
}

void CloseSettingsFile()
{
    FSettingsFile.reset();
}
