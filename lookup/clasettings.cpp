#include "lookup/clasettings.h"

#include "settings/generaloptions.h"

TLookupOptions LookupOptionsOf(const TGeneralOptions& general, bool nameLine, bool versionName,
                               bool emptyLine)
{
    TLookupOptions options;
    // Any other stored number would write every citation with an empty body.
    const bool knownFormat = general.FOutputFormat >= 1 && general.FOutputFormat <= 4;
    options.FOutputFormat = knownFormat ? general.FOutputFormat : 1;
    static_cast<TCitationStyle&>(options) = CitationStyleOf(general, versionName);
    options.FVerseOpen = general.FVerseOpen;
    options.FVerseClose = general.FVerseClose;
    options.FNameLine = nameLine;
    options.EmptyLine = emptyLine;
    return options;
}
