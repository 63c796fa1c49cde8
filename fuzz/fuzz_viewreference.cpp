// The view's typed reference, in its own forms or as readers write it: an accepted one names a
// chapter of its book, the chapter loads from the bundled 개역한글판, and every step from it
// lands on a chapter of a book.

#include "base/errors.h"
#include "base/exedir.h"
#include "view/biblefilecache.h"
#include "view/chapterlines.h"
#include "view/viewnavigation.h"

#include "fuzzsupport.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TBibleFileCache files;
    static const bool ready = [] {
        SetExeDir(BundledDataDir());
        return true;
    }();
    Require(ready, "set up");
    const QString entry = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TViewReference ref;
    try {
        ref = ReadViewEntry(entry, [](const QString&) {});
    } catch (const ConvertError&) {
        return 0; // the conversion-error message, as the window shows it
    }
    if (ref.FOutcome != TViewEntry::Accepted)
        return 0;
    CheckStepsFrom(ref.FPlace);
    const QString name = u"개역한글판"_s;
    const TPaneChapter chapter =
        PaneChapterLines(name, name, ref.FPlace.FViewBook, ref.FPlace.FViewChapter, {}, files);
    Require(chapter.FOutcome == TPaneLoad::Loaded && !chapter.FLines.isEmpty(),
            "a chapter of the bundled text");
    LineOfVerse(chapter.FLines, ref.FPlace.FViewChapter, ref.FViewVerse);
    return 0;
}
