// The lookup over a data file of any bytes: a reference of each kind in a book of the input's
// choice, looked up in a 개역한글판 file that holds the input. Nothing in a file may crash the
// lookup or overflow; a run ends found with lines, not found, or stopped without a word, and
// it shows a message only when it refuses.
//
// Input: a byte for the book, a byte for the reference kind and the output format, then the
// data file's bytes.

#include "base/exedir.h"
#include "lookup/lookupengine.h"
#include "store/catalogue.h"

#include "fuzzsupport.h"

using namespace Qt::StringLiterals;

namespace
{

// One reference of each kind, and a list longer than the lookup takes.
const QString ReferenceForms[] = {
    u"%1 1:1"_s,  u"%1 1:2-5"_s,     u"%1 1:30-2:3"_s,       u"%1 2"_s,
    u"%1 1-3:"_s, u"%1 1:5,1,3,3"_s, u"%1 1:1,2,3,4,5,6,7"_s};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TVersionChecks checks = [] {
        SetExeDir(FuzzFolder());
        return ChecksOfPrefixes({u"korhrv"_s});
    }();
    if (size < 2)
        return 0;
    const int book = data[0] % BookCount;
    const int forms = int(std::size(ReferenceForms));
    const QString entry = ReferenceForms[data[1] % forms].arg(BookShortLabels().at(book).mid(3));
    TLookupOptions options;
    options.FOutputFormat = 1 + data[1] / forms % 4;
    const QString path = FuzzDataFilePath(book);
    WriteWholeFile(path, BytesOf(data + 2, size - 2));
    SetChangedLongAgo(path); // a file changed just now is read until it holds still

    TReference ref;
    TClaSPosition position;
    TPaneLines pane;
    QStringList messages;
    const TLookupOutcome outcome = RunLookup(entry, checks, options, ref, position, pane,
                                             [&](const QString& text) { messages << text; });
    Require(outcome != TLookupOutcome::Found || !pane.Lines().isEmpty(), "a found verse's lines");
    Require((outcome == TLookupOutcome::Refused) == !messages.isEmpty(),
            "a message exactly when the lookup refuses");
    return 0;
}
