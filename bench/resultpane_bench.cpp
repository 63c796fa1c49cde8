// The word search's result pane in the real main window, from Enter to a pane that is whole,
// for results of about a thousand to 776,280 lines: the first screen painted, the longest wait
// of a wheel step sent every 100 ms meanwhile, the pane whole, Ctrl+End painted with the last
// line in view, the processor time of the whole run, the memory the pane then holds, at its
// peak and after it is emptied.
//
// Usage: bench_resultpane_bench SLOTS [word translations]...
//   SLOTS: a folder with all 27 slots filled (bench/fill_slots.sh); without word and
//   translations: Jesus in the KJV, faith and God in all 27, the in the KJV, e in all 27.
//   Runs offscreen unless QT_QPA_PLATFORM is set.

#include "app/startup.h"
#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "base/widgets/messagebox.h"
#include "benchwindow.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "store/catalogue.h"
#include "wordsearch/widgets/wordsmode.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>

#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

struct TCase {
    QString word;
    QList<int> ticked; // empty: all 27
};

double StatusMegabytes(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

double ResidentMegabytes()
{
    return StatusMegabytes("VmRSS:");
}

// The peak from here on.
void ResetPeak()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool PrepareFolder(const QTemporaryDir& dir, const QString& slotsFolder, const QList<int>& ticked)
{
    if (!dir.isValid())
        return false;
    const QDir folder(slotsFolder);
    for (const QString& name : folder.entryList({u"*.bdf"_s}, QDir::Files)) {
        if (!QFile::link(folder.absoluteFilePath(name), dir.filePath(name)))
            return false;
    }
    SetExeDirForTests(dir.path());
    SetMessageHook(
        [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    TSettingsFile& ini = SettingsFile();
    ini.WriteString(u"윈도우"_s, u"최종"_s, u"성구찾기"_s);
    for (int slot = 0; slot < VersionCount; ++slot)
        ini.WriteBool(u"성구찾기"_s, VersionTable()[slot].settingsKey,
                      ticked.isEmpty() || ticked.contains(slot));
    return true;
}

double Milliseconds(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// A wheel step down, handled and painted.
double WheelStep(QTextEdit* pane)
{
    QElapsedTimer clock;
    clock.start();
    const QPointF at(20, 20);
    QWheelEvent wheel(at, pane->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pane->viewport(), &wheel);
    pane->viewport()->repaint();
    return Milliseconds(clock);
}

// The last line whole in the view.
bool LastLineInView(QTextEdit* pane)
{
    const QTextBlock last = pane->document()->lastBlock();
    const QRectF rect = pane->document()->documentLayout()->blockBoundingRect(last);
    const int top = pane->verticalScrollBar()->value();
    return rect.top() >= top && rect.bottom() <= top + pane->viewport()->height();
}

void Report(const QString& slotsFolder, const TCase& c)
{
    QTemporaryDir dir;
    if (!PrepareFolder(dir, slotsFolder, c.ticked)) {
        std::fprintf(stderr, "cannot prepare the data folder\n");
        return;
    }
    TfrmSarovel window;
    window.resize(1000, 750);
    window.ShowAndStart();
    auto* mode = window.findChild<TWordSMode*>(u"WordSMode"_s);
    auto* pane = window.findChild<QTextEdit*>(u"WordSRE1"_s);
    QCoreApplication::processEvents();
    malloc_trim(0);
    const double before = ResidentMegabytes();
    ResetPeak();
    const double cpuBefore = CpuSeconds();

    QElapsedTimer clock;
    clock.start();
    window.findChild<QLineEdit*>(u"edWordSWord1"_s)->setText(c.word);
    window.findChild<QToolButton*>(u"btnOkWordS"_s)->click();
    while (mode->Searching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pane->viewport()->repaint();
    const double shown = Milliseconds(clock);

    // Input while the pane fills, every 100 ms.
    double longestWheel = 0;
    double nextWheel = shown;
    while (mode->FillingPane()) {
        if (Milliseconds(clock) >= nextWheel) {
            longestWheel = std::max(longestWheel, WheelStep(pane));
            nextWheel = Milliseconds(clock) + 100;
        }
        QCoreApplication::processEvents();
    }
    const double whole = Milliseconds(clock);
    longestWheel = std::max(longestWheel, WheelStep(pane));

    QElapsedTimer endClock;
    endClock.start();
    // As a user does it: a click into the pane, then Ctrl+End.
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
    pane->viewport()->repaint();
    const double controlEnd = Milliseconds(endClock);
    const bool lastSeen = LastLineInView(pane);
    const int lines = pane->document()->blockCount();
    QCoreApplication::processEvents();
    const double cpu = CpuSeconds() - cpuBefore;
    // What the pane holds, not what the allocator keeps back of what was freed.
    malloc_trim(0);
    const double held = ResidentMegabytes() - before;
    const double peak = StatusMegabytes("VmHWM:") - before;

    window.findChild<QToolButton*>(u"btnDeleteAll"_s)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    malloc_trim(0);
    const double emptied = ResidentMegabytes() - before;

    std::printf("%-7s %-9s %8d %8.1f %8.1f %8.1f %8.1f%s %7.2f %7.0f %7.0f %7.0f\n",
                qPrintable(c.word), c.ticked.isEmpty() ? "all 27" : "KJV", lines, shown,
                longestWheel, whole, controlEnd, lastSeen ? " " : "!", cpu, held, peak, emptied);
    std::fflush(stdout);
    window.close();
}

} // namespace

int main(int argc, char* argv[])
{
    ChooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    SetUpApplication(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SLOTS [word translations]...\n", argv[0]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    constexpr int Kjv = 23;
    QList<TCase> cases;
    for (int i = 2; i + 1 < argc; i += 2)
        cases.append(
            {QString::fromLocal8Bit(argv[i]),
             QString::fromLocal8Bit(argv[i + 1]) == u"KJV"_s ? QList<int>{Kjv} : QList<int>{}});
    if (cases.isEmpty())
        cases = {
            {u"Jesus"_s, {Kjv}}, {u"faith"_s, {}}, {u"God"_s, {}}, {u"the"_s, {Kjv}}, {u"e"_s, {}}};
    std::printf("load: %s\n", qPrintable(QString::fromLocal8Bit([] {
                    QFile load(u"/proc/loadavg"_s);
                    return load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : QByteArray();
                }())));
    std::printf("%-7s %-9s %8s %8s %8s %8s %8s %7s %7s %7s %7s\n", "word", "in", "lines", "shown",
                "wheel", "whole", "Ctrl+End", "CPU s", "MB", "peak", "emptied");
    for (const TCase& c : cases)
        Report(folder, c);
    return 0;
}
