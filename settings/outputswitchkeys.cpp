/*
 * Moves the output switches between a mode's settings section and a TOutputSwitchStates value. The
 * caller's keys name the section and the two sending switches, while the other three key names are
 * the same for every mode.
 */
#include "settings/outputswitchkeys.h"

#include "settings/settingsfile.h"

TOutputSwitchStates LoadOutputSwitches(const TSettingsFile& ini, const TOutputSwitchKeys& keys)
{
    using namespace OutputSwitchKeys;
    // A default-constructed value supplies the fallback for each missing key, so the defaults are
    // kept in one place, the struct.
    const TOutputSwitchStates defaults;
    TOutputSwitchStates states;
    states.afterDelete = ini.ReadBool(keys.section, AfterDel, defaults.afterDelete);
    states.versionName = ini.ReadBool(keys.section, VersionName, defaults.versionName);
    states.toHan = ini.ReadBool(keys.section, keys.toHan, defaults.toHan);
    states.toMSWord = ini.ReadBool(keys.section, keys.toMSWord, defaults.toMSWord);
    states.emptyLine = ini.ReadBool(keys.section, EmptyLine, defaults.emptyLine);
    return states;
}

void SaveOutputSwitches(TSettingsFile& ini, const TOutputSwitchKeys& keys,
                        const TOutputSwitchStates& states)
{
    using namespace OutputSwitchKeys;
    // Each call rewrites the file on its own and may throw, so a failure partway leaves the
    // earlier switches saved.
    ini.WriteBool(keys.section, keys.toHan, states.toHan);
    ini.WriteBool(keys.section, keys.toMSWord, states.toMSWord);
    ini.WriteBool(keys.section, AfterDel, states.afterDelete);
    ini.WriteBool(keys.section, EmptyLine, states.emptyLine);
    ini.WriteBool(keys.section, VersionName, states.versionName);
}
