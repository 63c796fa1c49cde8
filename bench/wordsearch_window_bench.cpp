// The word search in the real main window until its pane is filled, coloured and laid out:
// 하나님 over the three bundled translations (7,170 verses) and "the" in the KJV (27,533
// verses), with the memory the pane then holds; against diatheke's multiword search of "faith"
// in one translation, measured in the same run.
//
// Usage: bench_wordsearch_window_bench [runs]   (default 20; offscreen unless QT_QPA_PLATFORM
// is set). diatheke comes from scripts/install-deps.sh bench; without it that line is skipped.

#include "app/startup.h"
#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "base/widgets/messagebox.h"
#include "benchtiming.h"
#include "benchwindow.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "wordsearch/widgets/wordsmode.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// The data folder with a settings file that starts in the word search with these ticks.
bool PrepareFolder(const QTemporaryDir& dir, const QList<int>& tickedSlots)
{
    if (!UseDataFolder(dir))
        return false;
    TSettingsFile& ini = SettingsFile();
    ini.WriteString(u"윈도우"_s, u"최종"_s, u"성구찾기"_s);
    for (int slot = 0; slot < VersionCount; ++slot)
        ini.WriteBool(u"성구찾기"_s, VersionTable()[slot].settingsKey, tickedSlots.contains(slot));
    return true;
}

double ResidentMegabytes()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0) : 0;
}

void WaitForTheFill(const TWordSMode& mode)
{
    while (mode.FillingPane())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Click and wait for the scan; the pane then has the first screen of its lines, coloured, and
// paints it ("shown"). With wholeLayout, also until every line is in the pane (written from
// the event loop after the first screen) and laid out, so that its scroll bar is final.
void SearchInWindow(TfrmSarovel& window, const QString& word, bool wholeLayout)
{
    auto* mode = window.findChild<TWordSMode*>(u"WordSMode"_s);
    auto* pane = window.findChild<QTextEdit*>(u"WordSRE1"_s);
    window.findChild<QLineEdit*>(u"edWordSWord1"_s)->setText(word);
    window.findChild<QToolButton*>(u"btnOkWordS"_s)->click();
    while (mode->Searching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pane->viewport()->repaint();
    if (wholeLayout) {
        WaitForTheFill(*mode);
        pane->document()->documentLayout()->documentSize();
    }
}

void ReportWindow(const QString& word, const QList<int>& tickedSlots, int runs,
                  bool ignoreSpaces = false)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !PrepareFolder(dir, tickedSlots)) {
        std::fprintf(stderr, "cannot prepare the data folder\n");
        return;
    }
    TfrmSarovel window;
    window.ShowAndStart();
    window.findChild<QCheckBox*>(u"cbWordSIgnoreSpaces"_s)->setChecked(ignoreSpaces);
    auto* mode = window.findChild<TWordSMode*>(u"WordSMode"_s);
    auto* pane = window.findChild<QTextEdit*>(u"WordSRE1"_s);
    const double before = ResidentMegabytes();
    SearchInWindow(window, word, true); // the first run: fonts, caches
    QCoreApplication::processEvents();
    const double after = ResidentMegabytes();
    QStringList labels;
    for (int slot : tickedSlots)
        labels << VersionLabels().at(slot);
    const QString what = word + u" ("_s + labels.join(u", "_s) + u')' +
                         (ignoreSpaces ? u", 띄어쓰기 무시"_s : QString());
    // The last run's pane finishes its layout and goes before the next run is timed.
    const auto settle = [&] {
        WaitForTheFill(*mode);
        pane->document()->documentLayout()->documentSize();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    const TTimes shown = Measure(
        runs, [&] { SearchInWindow(window, word, false); }, settle);
    const TTimes laidOut = Measure(
        runs, [&] { SearchInWindow(window, word, true); }, settle);
    std::printf("window: %s, %d lines; the pane holds %.0f MB\n", qPrintable(what),
                pane->document()->blockCount(), after - before);
    std::printf("  shown (first screen painted)        median %7.1f ms  best %7.1f ms\n",
                shown.median, shown.best);
    std::printf("  every line laid out                 median %7.1f ms  best %7.1f ms\n",
                laidOut.median, laidOut.best);
    window.close();
}

void ReportDiatheke(int runs)
{
    const QString diatheke = QStandardPaths::findExecutable(u"diatheke"_s);
    if (diatheke.isEmpty()) {
        std::printf("diatheke: not installed (scripts/install-deps.sh bench)\n");
        return;
    }
    const TTimes times = Measure(runs, [&] {
        QProcess process;
        process.start(diatheke,
                      {u"-b"_s, u"engKJV2006eb"_s, u"-s"_s, u"multiword"_s, u"-k"_s, u"faith"_s});
        process.waitForFinished(60000);
    });
    std::printf("diatheke -s multiword -k faith        median %7.1f ms  best %7.1f ms\n",
                times.median, times.best);
}

} // namespace

int main(int argc, char* argv[])
{
    ChooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    SetUpApplication(app);
    const int runs = RunsArgument(argc, argv, 20);

    ReportWindow(u"하나님"_s, {2, 3, 23}, runs); // 개역, 改譯, KJV
    ReportWindow(u"the"_s, {23}, runs);
    // Blanks ignored against the spelling most verses have, for panes of about as many lines.
    ReportWindow(u"그 때에"_s, {2, 3, 23}, runs);
    ReportWindow(u"그때에"_s, {2, 3, 23}, runs, true);
    ReportDiatheke(std::max(3, runs / 4));
    return 0;
}
