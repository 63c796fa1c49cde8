#pragma once

// The 27 translation check states of a mode section.

#include "store/catalogue.h"

class TSettingsFile;

// Writes the 27 states in the order a new section gets them.
void SaveVersionChecks(TSettingsFile& settings, const QString& section,
                       const TVersionChecks& checks);
// Absent keys: only "바른성경" and "바른국한문" (slots 4 and 5) are checked.
TVersionChecks LoadVersionChecks(const TSettingsFile& settings, const QString& section);
