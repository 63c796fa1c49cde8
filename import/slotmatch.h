#pragma once

// Which translation slot a module's text belongs in. A slot's label stands in every citation,
// so a module goes into the slot of its own translation unless the user says otherwise.

#include "import/biblemodule.h"

#include <QString>

#include <optional>

// The slot a command line names: its label ("KJV", "개역"), settings key or view name
// ("영문KJV") or data-file prefix ("engkjv"); Latin letters in any case.
std::optional<int> SlotNamed(const QString& name);

// The slot whose translation the module is: its abbreviation, or its name without language
// code and edition ("engKJV2006eb" → "KJV"), names the slot, or its description is the
// slot's full name ("King James Version").
std::optional<int> SlotOfModule(const TModuleInfo& module);
