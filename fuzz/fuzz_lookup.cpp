// The typed reference of the lookup, parsed and looked up in the bundled 개역한글판 and KJV:
// nothing a user can type may crash it or overflow, and a found reference writes lines.

#include "base/exedir.h"
#include "lookup/lookupengine.h"
#include "store/catalogue.h"

#include "fuzzsupport.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TVersionChecks checks = [] {
        SetExeDir(BundledDataDir());
        return ChecksOfPrefixes({u"korhrv"_s, u"engkjv"_s});
    }();
    // The first byte picks the output format, so that each layout meets every reference.
    if (size == 0)
        return 0;
    TLookupOptions options;
    options.FOutputFormat = 1 + data[0] % 4;
    options.FCiteFirst = data[0] & 0x10;
    const QString entry =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    TReference ref;
    TClaSPosition position;
    TPaneLines pane;
    const TLookupOutcome outcome =
        RunLookup(entry, checks, options, ref, position, pane, [](const QString&) {});
    Require(outcome != TLookupOutcome::Found || !pane.Lines().isEmpty(), "a found verse's lines");
    Require(ref.FRefBook >= 0 && ref.FRefBook < BookCount, "the reference's book");
    return 0;
}
