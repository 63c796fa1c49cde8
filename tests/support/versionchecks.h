#pragma once

// Translations chosen by their slots, as the tests and the benchmarks choose them.

#include "store/catalogue.h"

#include <QList>

// Exactly these slots ticked.
inline TVersionChecks ChecksOfSlots(const QList<int>& chosen)
{
    TVersionChecks checks{};
    for (int slot : chosen)
        checks[slot] = true;
    return checks;
}

// What the word search and the lookup walk when exactly these slots are ticked.
inline TCheckedVersions CheckedVersionsOfSlots(const QList<int>& chosen)
{
    TCheckedVersions versions;
    BuildCheckedVersions(ChecksOfSlots(chosen), versions);
    return versions;
}
