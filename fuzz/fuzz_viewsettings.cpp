// The section "성경보기" (and the brackets of "기타") as any file may hold them: the view reads
// places it can step from, panes it can arrange, and loads its first pane with the options.

#include "base/exedir.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "view/biblefilecache.h"
#include "view/panelayout.h"
#include "view/viewbsettings.h"
#include "view/viewnavigation.h"

#include "fuzzsupport.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TBibleFileCache files;
    static const QString path = []() -> QString {
        SetExeDir(BundledDataDir());
        return FuzzFolder() + u"srvl.opt"_s;
    }();
    WriteWholeFile(path, BytesOf(data, size));
    SetChangedLongAgo(path);
    const TSettingsFile ini(path);
    const TViewBSettings settings = ReadViewBSettings(ini, u"굴림"_s);
    CheckStepsFrom({settings.FViewBook, settings.FViewChapter});
    for (const TViewBPaneSettings& pane : settings.panes)
        CheckStepsFrom({pane.FPaneBook, pane.FPaneChapter});

    const TPaneLayout layout = ArrangePanes(settings.winShape, settings.winNum.toInt(), 800, 600);
    Require(layout.FPaneCount >= 1 && layout.FPaneCount <= MaxViewPanes, "the pane count");

    const TViewOptions options =
        ViewOptionsOf(ReadGeneralOptions(ini), settings.all, settings.jangJeol,
                      settings.versionName, settings.emptyLine);
    const QString& version = settings.panes[0].FPaneVersion;
    PaneChapterLines(version, version, settings.FViewBook, settings.FViewChapter, options, files);
    return 0;
}
