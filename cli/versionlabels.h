#pragma once

// Translations named by their labels on a command line.

#include "store/catalogue.h"

#include <QString>

// "개역, 改譯, KJV, …": every label in slot order.
QString KnownLabels();
// The checks of a comma-separated list of labels, compared without letter case.
// Throws TUsageError for a label the catalogue does not have.
TVersionChecks ChecksOfLabels(const QString& list);
