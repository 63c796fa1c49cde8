/*
 * Turns a comma-separated list of translation labels into one check per catalogue slot, and lists
 * the known labels for messages.
 */
#include "cli/versionlabels.h"

#include "cli/commandline.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString KnownLabels()
{
    return VersionLabels().join(u", "_s);
}

TVersionChecks ChecksOfLabels(const QString& list)
{
    TVersionChecks checks{};
    // split() gives an empty item for an empty list or a doubled comma, and it is looked up like
    // the others.
    for (const QString& item : list.split(u',')) {
        const QString label = item.trimmed();
        const auto found =
            std::find_if(VersionLabels().begin(), VersionLabels().end(), [&](const QString& known) {
                return known.compare(label, Qt::CaseInsensitive) == 0;
            });
        if (found == VersionLabels().end())
            throw TUsageError(u"srvl: 모르는 번역판 약칭입니다 (unknown translation label): '%1'\n"
                              u"번역판 약칭 / translation labels: %2"_s.arg(QuotedArgument(label),
                                                                            KnownLabels()));
        // A label's position in VersionLabels() is its slot in the checks, so naming a label twice
        // sets the same check again.
        checks[found - VersionLabels().begin()] = true;
    }
    return checks;
}
