// The section "성경보기" (and the brackets of "기타") as any file may hold them: the view reads
// places it can step from, panes it can arrange, and loads its first pane with the options.

#include "base/exedir.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "store/catalogue.h"
#include "view/biblefilecache.h"
#include "view/panelayout.h"
#include "view/viewbsettings.h"
#include "view/viewnavigation.h"

#include "fuzzsupport.h"

using namespace Qt::StringLiterals;

namespace
{

bool IsChapterOfBook(const TViewPlace& place)
{
    return place.FViewBook >= 0 && place.FViewBook < BookCount && place.FViewChapter >= 1 &&
           place.FViewChapter <= BookChapterCounts(place.FViewBook);
}

void CheckSteps(const TViewPlace& from)
{
    Require(IsChapterOfBook(from), "a stored place");
    for (const TViewBStep step : {TViewBStep::BookPrior, TViewBStep::ChapPrior,
                                  TViewBStep::ChapNext, TViewBStep::BookNext}) {
        for (const TViewPlace& place : ViewStepPlaces(from, step))
            Require(IsChapterOfBook(place), "a step's place");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TBibleFileCache files;
    static const QString path = [] {
        SetExeDir(BundledDataDir());
        return FuzzFolder() + u"srvl.opt"_s;
    }();
    WriteWholeFile(path, BytesOf(data, size));
    SetChangedLongAgo(path);
    const TSettingsFile ini(path);
    const TViewBSettings settings = ReadViewBSettings(ini, u"굴림"_s);
    CheckSteps({settings.FViewBook, settings.FViewChapter});
    for (const TViewBPaneSettings& pane : settings.Panes)
        CheckSteps({pane.FPaneBook, pane.FPaneChapter});

    const TPaneLayout layout = ArrangePanes(settings.WinShape, settings.WinNum.toInt(), 800, 600);
    Require(layout.FPaneCount >= 1 && layout.FPaneCount <= MaxViewPanes, "the pane count");

    const TViewOptions options =
        ViewOptionsOf(ReadGeneralOptions(ini), settings.All, settings.JangJeol,
                      settings.VersionName, settings.EmptyLine);
    const QString& version = settings.Panes[0].FPaneVersion;
    PaneChapterLines(version, version, settings.FViewBook, settings.FViewChapter, options, files);
    return 0;
}
