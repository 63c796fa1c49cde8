#pragma once

// The Bible modules of a SWORD library, read through libsword.

#include "import/biblemodule.h"

class TSwordModules final : public TBibleModules
{
public:
    // folder: a library root holding mods.d/; empty for every place SWORD itself looks.
    explicit TSwordModules(QString folder);

    std::vector<TModuleInfo> BibleModules() override;
    std::optional<TModuleText> ReadModule(const QString& name) override;

private:
    QString FFolder;
};
