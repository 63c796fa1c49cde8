// The verse lookup's part of the main window: binding its panel, entering and saving the mode.

#include "app/widgets/fsarovel.h"

#include "app/startup.h"
#include "app/widgets/outputswitches.h"
#include "settings/settingsfile.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const TOutputSwitchKeys ClaSSwitchKeys = {u"성경절찾기"_s, u"성경절한글로"_s, u"성경절MSWord로"_s};

} // namespace

void TfrmSarovel::BindClaSEvents() {}

void TfrmSarovel::ClaSEnter()
{
    const TSettingsFile& ini = SettingsFile();
    SetVersionChecks(LoadVersionChecks(ini, ClaSSwitchKeys.section));
    ApplyWordToHanTexts();
    LoadOutputSwitches(TBWordS, ini, ClaSSwitchKeys);
    ClaS.edClaSWord->setFocus();
    SetStatusText(u" 성경절찾기"_s);
}

void TfrmSarovel::SaveClaSSettings()
{
    TSettingsFile& ini = SettingsFile();
    SaveOutputSwitches(TBWordS, ini, ClaSSwitchKeys);
    SaveVersionChecks(ini, ClaSSwitchKeys.section, VersionChecks());
}
