// The view's chapter split over a data file of any bytes: a chapter of a book of the input's
// choice, loaded from a 개역한글판 file that holds the input. Nothing in a file may crash the
// split or overflow; the pane gets at most MaxPaneLines lines, each a line of the chapter
// asked for (or, with "줄", the empty line after one), and a verse is found on its own line.
//
// Input: a byte for the book, one for the chapter, one for the four switches and one for the
// verse sought, then the data file's bytes.

#include "base/exedir.h"
#include "store/catalogue.h"
#include "view/biblefilecache.h"
#include "view/chapterlines.h"
#include "view/viewnavigation.h"

#include "fuzzsupport.h"

using namespace Qt::StringLiterals;

namespace
{

TViewOptions OptionsOf(uint8_t switches)
{
    TViewOptions options;
    options.FAll = switches & 1;
    options.FJangJeol = switches & 2;
    options.FVersionName = switches & 4;
    options.FEmptyLine = switches & 8;
    return options;
}

void CheckLines(const TPaneChapter& loaded, int chapter, bool emptyLines)
{
    Require(loaded.FLines.size() <= MaxPaneLines, "a pane's lines within its limit");
    if (loaded.FOutcome == TPaneLoad::MissingFile)
        return;
    // A line of the file keeps its chapter even where its verse number is no verse ("1:0").
    for (const TPaneLine& line : loaded.FLines) {
        if (emptyLines && line == TPaneLine{})
            continue; // the empty line after a verse
        Require(line.FChapter == chapter, "a line of the chapter asked for");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        SetExeDir(FuzzFolder());
        return true;
    }();
    Require(ready, "set up");
    if (size < 4)
        return 0;
    const int book = data[0] % BookCount;
    const int chapter = data[1];
    const TViewOptions options = OptionsOf(data[2]);
    const QString path = FuzzDataFilePath(book);
    WriteWholeFile(path, BytesOf(data + 4, size - 4));
    SetChangedLongAgo(path); // a file changed just now is read until it holds still

    // A cache of this input alone: a file rewritten within the same second and of the same
    // size would otherwise be taken for the one before.
    TBibleFileCache files;
    const QString name = u"개역한글판"_s;
    const TPaneChapter loaded = PaneChapterLines(name, name, book, chapter, options, files);
    CheckLines(loaded, chapter, options.FEmptyLine);
    const int verse = data[3];
    const int line = LineOfVerse(loaded.FLines, chapter, verse);
    Require(line == -1 || (line < loaded.FLines.size() && loaded.FLines.at(line).FVerse == verse),
            "the line of a verse");
    // The next chapter from the same scan of the book, as a pane steps on.
    CheckLines(PaneChapterLines(name, name, book, chapter + 1, options, files), chapter + 1,
               options.FEmptyLine);
    return 0;
}
