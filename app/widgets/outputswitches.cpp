/*
 * Copies the five output switches between their check boxes and one settings section. Three key
 * names are fixed here and shared by the modes, so only the section keeps their values apart; the
 * two sending switches take their names from TOutputSwitchKeys. Loading and saving must use the
 * same keys.
 */
#include "app/widgets/outputswitches.h"

#include "settings/settingsfile.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

const QString AfterDeleteKey = u"지운후에"_s;
const QString EmptyLineKey = u"빈줄"_s;
const QString NameKey = u"판명추가"_s;

} // namespace

void LoadOutputSwitches(const TToolWordSControls& tools, const TSettingsFile& ini,
                        const TOutputSwitchKeys& keys)
{
    // The last argument is the state for a section that lacks the key. Qt emits toggled for a box
    // whose state changes here.
    tools.cbWordSAfterDel->setChecked(ini.ReadBool(keys.section, AfterDeleteKey, true));
    tools.cbWordSVName->setChecked(ini.ReadBool(keys.section, NameKey, true));
    tools.cbWordToHan->setChecked(ini.ReadBool(keys.section, keys.toHan, false));
    tools.cbWordToMSWord->setChecked(ini.ReadBool(keys.section, keys.toMSWord, false));
    tools.cbWordSEmptyLine->setChecked(ini.ReadBool(keys.section, EmptyLineKey, false));
}

void SaveOutputSwitches(const TToolWordSControls& tools, TSettingsFile& ini,
                        const TOutputSwitchKeys& keys)
{
    ini.WriteBool(keys.section, keys.toHan, tools.cbWordToHan->isChecked());
    ini.WriteBool(keys.section, keys.toMSWord, tools.cbWordToMSWord->isChecked());
    ini.WriteBool(keys.section, AfterDeleteKey, tools.cbWordSAfterDel->isChecked());
    ini.WriteBool(keys.section, EmptyLineKey, tools.cbWordSEmptyLine->isChecked());
    ini.WriteBool(keys.section, NameKey, tools.cbWordSVName->isChecked());
}
