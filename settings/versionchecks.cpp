/*
 * Stores and reads the check states key by key, matching each state to its key by slot.
 */
#include "settings/versionchecks.h"

#include "settings/settingsfile.h"

void SaveVersionChecks(TSettingsFile& settings, const QString& section,
                       const TVersionChecks& checks)
{
    // Each write replaces the file, so a throw midway leaves the earlier keys saved.
    for (const QString& key : VersionKeysInSaveOrder())
        settings.WriteBool(section, key, checks[SlotOfSettingsKey(key)]);
}

TVersionChecks LoadVersionChecks(const TSettingsFile& settings, const QString& section)
{
    TVersionChecks checks{};
    for (int slot = 0; slot < VersionCount; ++slot)
        checks[slot] =
            settings.ReadBool(section, VersionTable()[slot].settingsKey, CheckedByDefault(slot));
    return checks;
}
