// BibleSync in the real main window, two panes (개역한글판, 영문KJV) linked: a speaker's sync
// arriving until the view has moved to its verse, against the same move typed into the view
// (which writes its own packet as it moves); and a move typed into the view until the speaker
// has heard it.
// Sends packets: it runs only inside scripts/netns-run.sh's network namespace.
//
// Usage: scripts/netns-run.sh build/bench/bench_sync_bench [runs] | cat   (default 200)

#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "benchtiming.h"
#include "benchwindow.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "sync/synclink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

// The verses the runs move between, as the speaker sends them and the view shows them.
struct TTarget {
    QString osis;
    QString korean;
};
const TTarget Targets[] = {{u"John.3.16"_s, u"요 3:16"_s},
                           {u"Ps.23.1"_s, u"시 23:1"_s},
                           {u"Rom.8.28"_s, u"롬 8:28"_s},
                           {u"Gen.1.1"_s, u"창 1:1"_s}};

void Report(const char* what, const TTimes& times)
{
    std::printf("%-52s median %7.3f ms  mean %7.3f ms  worst %7.3f ms\n", what, times.median,
                times.mean, times.worst);
}

bool PrepareFolder(const QTemporaryDir& dir)
{
    if (!UseDataFolder(dir))
        return false;
    TSettingsFile& ini = SettingsFile();
    ini.WriteString(u"윈도우"_s, u"최종"_s, u"성경보기"_s);
    ini.WriteString(u"성경보기"_s, u"번역판0"_s, u"개역한글판"_s);
    ini.WriteString(u"성경보기"_s, u"번역판1"_s, u"영문KJV"_s);
    ini.WriteBool(u"BibleSync"_s, u"사용"_s, true);
    return true;
}

template <typename Done> bool Until(Done done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

QString LoadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).trimmed()
                                          : u"unknown"_s;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariable("SAROVEL_NETNS") != u"1"_s) {
        std::fprintf(stderr, "sends packets: run it through scripts/netns-run.sh\n");
        return 77;
    }
    ChooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    SetUpApplication(app);
    const int runs = RunsArgument(argc, argv, 200);
    QTemporaryDir dir;
    if (!PrepareFolder(dir)) {
        std::fprintf(stderr, "cannot prepare the data folder\n");
        return 1;
    }
    // The speaker starts first and so hears the view's first beacon.
    TSyncLink speaker(
        {{u"bench"_s, {}, {}, u"bench"_s, u"인도자"_s, u"BibleSync"_s}, TSyncMode::Personal, true});
    int heard = 0;
    speaker.Session().SetEventListener(
        [&](const TSyncEvent& event) { heard += event.kind == TSyncEventKind::Navigation; });
    if (!speaker.Open().isEmpty())
        return 1;
    TfrmSarovel window;
    window.ShowAndStart();
    window.resize(1200, 800);
    auto* entry = window.findChild<QLineEdit*>(u"edClause"_s);
    auto* word = window.findChild<QLabel*>(u"sb1Sync"_s);
    auto* go = window.findChild<QToolButton*>(u"btnOkViewB"_s);
    if (!entry || !word || !go ||
        !Until(
            [&] {
                return word->text().contains(u"따라감"_s) && heard == 0 &&
                       !speaker.Session().Speakers().isEmpty();
            },
            // The view hears the speaker at its next beacon, 10 s after its first.
            15'000)) {
        std::fprintf(stderr, "the view does not follow the speaker\n");
        return 1;
    }

    int next = 0;
    const TTimes arriving = Measure(runs, [&] {
        const TTarget& target = Targets[next++ % std::size(Targets)];
        speaker.Session().SendVerse(u"KJV"_s, target.osis, {});
        Until([&] { return entry->text() == target.korean; });
    });
    Report("sync sent until the view shows its verse", arriving);
    const TTimes typedMove = Measure(runs, [&] {
        entry->setText(Targets[next++ % std::size(Targets)].korean);
        go->click();
    });
    Report("(reference) the same move typed into the view", typedMove);
    // The speaker hears those moves too, before the next ones are timed.
    Until([&] { return heard == runs; });
    const int heardBefore = heard;
    const TTimes goingOut = Measure(runs, [&] {
        const int expected = heard + 1;
        entry->setText(Targets[next++ % std::size(Targets)].korean);
        go->click();
        Until([&] { return heard == expected; });
    });
    Report("move typed into the view until the speaker hears it", goingOut);
    const bool allHeard = heard - heardBefore == runs;

    std::printf("\nsync to moved view: %.3f ms median (%.3f worst) of the 50 ms budget, %.2fx "
                "the typed move\n",
                arriving.median, arriving.worst, arriving.median / typedMove.median);
    // The view writes its packet within the move itself, which the reference times.
    std::printf("typed move with its packet written: %.3f ms median (%.3f worst); heard by the "
                "speaker %.3f ms median (%.3f worst), of the 10 ms budget\n",
                typedMove.median, typedMove.worst, goingOut.median, goingOut.worst);
    std::printf("load average: %s\n", qPrintable(LoadAverage()));
    window.close();
    return allHeard ? 0 : 1;
}
