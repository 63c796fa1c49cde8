#include "import/slotmatch.h"

#include "store/catalogue.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{

bool SameName(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// "engKJV2006eb" → "KJV", "ESV2011" → "ESV": the module names of the field put a lower-case
// language code before the translation and a year and a publisher's mark after it.
QString TranslationPartOfName(const QString& moduleName)
{
    static const QRegularExpression edition(u"^[a-z]{2,3}(?=[A-Z])|\\d{4}[a-z]*$"_s);
    QString name = moduleName;
    return name.remove(edition);
}

} // namespace

std::optional<int> SlotNamed(const QString& name)
{
    for (int slot = 0; slot < VersionCount; ++slot) {
        const TVersionInfo& version = VersionTable()[slot];
        for (const QString& known :
             {version.label, version.settingsKey, version.viewName, version.prefix}) {
            if (SameName(name, known))
                return slot;
        }
    }
    return std::nullopt;
}

std::optional<int> SlotOfModule(const TModuleInfo& module)
{
    for (int slot = 0; slot < VersionCount; ++slot) {
        const TVersionInfo& version = VersionTable()[slot];
        const QString fullName = version.hint.simplified();
        if (SameName(module.abbreviation, version.label) ||
            SameName(TranslationPartOfName(module.name), version.label) ||
            SameName(module.description.simplified(), fullName))
            return slot;
    }
    return std::nullopt;
}
