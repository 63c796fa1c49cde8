// The word search's part of the main window: binding its panel, entering and saving the mode.

#include "app/widgets/fsarovel.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const TOutputSwitchKeys WordSSwitchKeys = {u"성구찾기"_s, u"성구한글로"_s, u"성구MSWord로"_s};

} // namespace

void TfrmSarovel::BindWordSEvents() {}

void TfrmSarovel::WordSEnter()
{
    LoadChecksAndSwitches(WordSSwitchKeys);
    SetStatusText(u" 성구찾기"_s);
    WordS.edWordSWord1->setFocus();
}

void TfrmSarovel::SaveWordSSettings() { SaveSwitchesAndChecks(WordSSwitchKeys); }
