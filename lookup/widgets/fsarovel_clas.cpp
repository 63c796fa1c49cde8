// The verse lookup's part of the main window: binding its panel, entering and saving the mode.

#include "app/widgets/fsarovel.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const TOutputSwitchKeys ClaSSwitchKeys = {u"성경절찾기"_s, u"성경절한글로"_s, u"성경절MSWord로"_s};

} // namespace

void TfrmSarovel::BindClaSEvents() {}

void TfrmSarovel::ClaSEnter()
{
    LoadChecksAndSwitches(ClaSSwitchKeys);
    ClaS.edClaSWord->setFocus();
    SetStatusText(u" 성경절찾기"_s);
}

void TfrmSarovel::SaveClaSSettings() { SaveSwitchesAndChecks(ClaSSwitchKeys); }
