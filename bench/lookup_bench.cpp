// One chapter (요 3) in the three bundled translations: through the lookup engine alone, and
// end to end in the real main window until its pane is filled and laid out.
//
// Usage: bench_lookup_bench [runs]   (default 50; runs offscreen unless QT_QPA_PLATFORM is set)

#include "app/startup.h"
#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "base/widgets/messagebox.h"
#include "benchtiming.h"
#include "benchwindow.h"
#include "lookup/lookupengine.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "support/versionchecks.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

const QString Reference = u"요 3"_s;
const QList<int> Translations{2, 3, 23}; // 개역 (CP949), 改譯 (UTF-8), KJV (UTF-16LE)

void Report(const char* what, const TTimes& times, qsizetype lines)
{
    std::printf("%-34s median %7.2f ms  mean %7.2f ms  best %7.2f ms  (%lld pane lines)\n", what,
                times.median, times.mean, times.best, static_cast<long long>(lines));
}

// The executable's folder as the window sees it: links to the bundled data, a settings file
// of its own that the window may write.
bool PrepareFolder(const QTemporaryDir& dir)
{
    if (!UseDataFolder(dir))
        return false;
    TSettingsFile& ini = SettingsFile();
    ini.WriteString(u"윈도우"_s, u"최종"_s, u"성경절찾기"_s);
    for (int slot = 0; slot < VersionCount; ++slot)
        ini.WriteBool(u"성경절찾기"_s, VersionTable()[slot].settingsKey,
                      Translations.contains(slot));
    return true;
}

qsizetype EngineLines()
{
    const TVersionChecks checks = ChecksOfSlots(Translations);
    TReference ref;
    TClaSPosition position;
    TPaneLines pane;
    RunLookup(Reference, checks, TLookupOptions(), ref, position, pane,
              [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    return pane.Lines().size();
}

} // namespace

int main(int argc, char* argv[])
{
    ChooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    SetUpApplication(app);
    const int runs = RunsArgument(argc, argv, 50);

    QTemporaryDir dir;
    if (!PrepareFolder(dir)) {
        std::fprintf(stderr, "cannot prepare the data folder\n");
        return 1;
    }
    qsizetype engineLines = 0;
    const TTimes engine = Measure(runs, [&] { engineLines = EngineLines(); });
    Report("engine: RunLookup", engine, engineLines);

    TfrmSarovel window;
    window.ShowAndStart();
    QTextEdit* pane = window.findChild<QTextEdit*>(u"ClaSRE1"_s);
    const TTimes endToEnd = Measure(runs, [&] {
        window.findChild<QLineEdit*>(u"edClaSWord"_s)->setText(Reference);
        window.findChild<QToolButton*>(u"btnOkClause"_s)->click();
        QApplication::processEvents();
    });
    Report("window: btnOkClause + layout", endToEnd, pane->document()->blockCount());
    window.close();
    return 0;
}
