// References as readers write them: whatever the reader makes of a text is in the program's
// own form, which the lookup's parser takes as typed and the reader reads back unchanged.

#include "base/errors.h"
#include "lookup/referenceparser.h"
#include "mode/referencereader.h"

#include "fuzzsupport.h"

namespace
{

void CheckOwnForm(const QString& reference)
{
    bool messageShown = false;
    const MessageSink record = [&messageShown](const QString&) { messageShown = true; };
    TReference ref;
    TClaSPosition position;
    try {
        Require(CheckReferenceEntry(reference, record) &&
                    ParseReference(reference, ref, position, record),
                "the lookup's parser takes the reader's form");
    } catch (const ConvertError&) {
        Require(false, "the reader's numbers convert");
    }
    Require(!messageShown, "no message for the reader's form");
    const TEntryPart again = ReadWrittenReference(reference);
    Require(again.references == QStringList{reference}, "the reader's form reads back unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString entry = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const TEntryPart part = ReadWrittenReference(entry);
    for (const QString& reference : part.references)
        CheckOwnForm(reference);
    Require(part.IsRead() || part.shown == part.typed, "an unread part is shown as typed");
    return 0;
}
