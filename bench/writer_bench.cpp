// "MS Word로" into a visible LibreOffice Writer on $DISPLAY: an office of the benchmark's own
// (its own profile), reached the way the user's office is. Times the attach to an office that
// does not listen yet (the second soffice call, the pipe, the connection, the document), a
// lookup of 롬 8 from the button to its last insert, and a word search of 하나님 in 개역한글 from
// Enter to the end of the run.
//
// Usage: DISPLAY=:N bench_writer_bench [runs]   (default 10; the window itself runs offscreen)

#include "app/startup.h"
#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "benchtiming.h"
#include "benchwindow.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "wordsearch/widgets/wordsmode.h"

#include "office/testoffice.h"

#include <com/sun/star/text/XText.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

void Report(const char* what, const TTimes& times, const char* target)
{
    std::printf("%-44s median %8.1f ms  mean %8.1f ms  best %8.1f ms  (target %s)\n", what,
                times.median, times.mean, times.best, target);
}

// Only 개역한글판 is ticked, in the lookup and the word search.
bool PrepareFolder(const QTemporaryDir& dir)
{
    if (!UseDataFolder(dir))
        return false;
    TSettingsFile& ini = SettingsFile();
    ini.WriteString(u"윈도우"_s, u"최종"_s, u"성경절찾기"_s);
    for (const QString& section : {u"성경절찾기"_s, u"성구찾기"_s})
        for (int slot = 0; slot < VersionCount; ++slot)
            ini.WriteBool(section, VersionTable()[slot].settingsKey,
                          VersionTable()[slot].settingsKey == u"개역한글판"_s);
    return true;
}

void EnterSending(TfrmSarovel& window, TMode mode)
{
    window.EnterMode(mode);
    window.findChild<QCheckBox*>(u"cbWordToMSWord"_s)->setChecked(true);
}

} // namespace

int main(int argc, char* argv[])
{
    ChooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    SetUpApplication(app);
    const int runs = RunsArgument(argc, argv, 10);
    QTemporaryDir dir;
    TTestOffice office;
    if (!PrepareFolder(dir) || !office.Start(TTestOffice::TShown::Visible)) {
        std::fprintf(stderr, "cannot prepare the data folder or start the office\n");
        return 1;
    }
    const auto document = office.NewTextDocument();
    auto empty = [&document] { document->getText()->setString({}); };

    const TTimes attach = Measure(runs, [&office] {
        TLibreOfficePlatform platform(office.ReachOnNewPipe());
        if (!platform.AttachWordProcessor())
            std::fprintf(stderr, "no attach\n");
    });
    Report("attach, office not listening yet", attach, "a few seconds at most");

    TfrmSarovel window;
    window.ShowAndStart();
    window.UseWordProcessorPlatform(
        std::make_unique<TLibreOfficePlatform>(office.ReachOnNewPipe()));

    EnterSending(window, TMode::ClaS);
    const TTimes lookup = Measure(
        runs,
        [&window] {
            window.findChild<QLineEdit*>(u"edClaSWord"_s)->setText(u"롬 8"_s);
            window.findChild<QToolButton*>(u"btnOkClause"_s)->click();
            QApplication::processEvents(); // what was gathered goes to Writer
        },
        [&] {
            empty();
            QTest::qWait(200); // the last run's lock ends
        });
    Report("lookup 롬 8 (39 verses), button to last insert", lookup, "150 ms");

    EnterSending(window, TMode::WordS);
    auto* mode = window.findChild<TWordSMode*>(u"WordSMode"_s);
    auto* word = window.findChild<QLineEdit*>(u"edWordSWord1"_s);
    const TTimes search = Measure(
        std::max(1, runs / 3),
        [&] {
            word->setText(u"하나님"_s);
            QTest::keyClick(word, Qt::Key_Return);
            if (!QTest::qWaitFor([mode] { return !mode->Searching(); }, 600000))
                std::fprintf(stderr, "the search did not end\n");
            QApplication::processEvents();
        },
        [&] {
            empty();
            QTest::qWait(200);
        });
    Report("word search 하나님 in 개역, Enter to run end", search, "3000 ms");
    std::printf("%s; the document holds %lld paragraphs\n", qPrintable(window.StatusText()),
                static_cast<long long>(TTestOffice::Paragraphs(document).size()));
    window.close();
    office.Stop();
    return 0;
}
