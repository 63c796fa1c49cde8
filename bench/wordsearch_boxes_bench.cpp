// A key in the word search's indent, size and font boxes after a very large result: three
// runs of "e" over the three bundled translations with "지움" off (93,168 lines), each key from
// its press until the pane has painted again, and the longest the window is then busy at a
// time while it lays the rest out (what a next key would wait for).
//
// Usage: bench_wordsearch_boxes_bench [runs]   (default 20; offscreen unless QT_QPA_PLATFORM
// is set).

#include "app/startup.h"
#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "benchtiming.h"
#include "benchwindow.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "wordsearch/widgets/wordsmode.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

bool PrepareFolder(const QTemporaryDir& dir)
{
    if (!UseDataFolder(dir))
        return false;
    TSettingsFile& ini = SettingsFile();
    ini.WriteString(u"윈도우"_s, u"최종"_s, u"성구찾기"_s);
    for (int slot = 0; slot < VersionCount; ++slot)
        ini.WriteBool(u"성구찾기"_s, VersionTable()[slot].settingsKey,
                      slot == 2 || slot == 3 || slot == 23); // 개역, 改譯, KJV
    return true;
}

void SearchAndFill(TfrmSarovel& window, const QString& word)
{
    auto* mode = window.findChild<TWordSMode*>(u"WordSMode"_s);
    window.findChild<QLineEdit*>(u"edWordSWord1"_s)->setText(word);
    window.findChild<QToolButton*>(u"btnOkWordS"_s)->click();
    while (mode->Searching() || mode->FillingPane())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A key typed into the focused box, as the keyboard sends it.
void Type(QWidget* box, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

// Even runs type the key at the end of the box, odd runs take it back.
std::function<void(int run)> KeyAndBack(QLineEdit* box, Qt::Key key, const QString& text)
{
    return [box, key, text](int run) {
        box->setFocus();
        box->end(false);
        if (run % 2 == 0)
            Type(box, key, text);
        else
            Type(box, Qt::Key_Backspace, QString());
    };
}

struct TBoxKeys {
    const char* what;
    std::function<void(int run)> key; // run 0, 1, 2, ... alternate between two values
};

// The longest time the event loop stays away in the watch that follows: the window's layout
// of what is not seen goes on in steps from it, and a key typed meanwhile waits for a step.
double LongestBusySpell(std::chrono::milliseconds watch)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    while (clock.elapsed() < watch.count()) {
        QCoreApplication::processEvents();
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
    return longest / 1e6;
}

void Report(TfrmSarovel& window, const TBoxKeys& box, int runs)
{
    auto* pane = window.findChild<QTextEdit*>(u"WordSRE1"_s);
    int run = 0;
    double longestBusy = 0;
    const auto painted = [&] {
        box.key(run++);
        pane->viewport()->repaint();
    };
    const auto settle = [&] {
        longestBusy = std::max(longestBusy, LongestBusySpell(std::chrono::milliseconds{2000}));
    };
    const TTimes shown = Measure(runs, painted, settle);
    settle();
    std::printf("  %-26s key to paint: median %7.1f ms  worst %7.1f ms;  then busy at most "
                "%6.1f ms at a time\n",
                box.what, shown.median, shown.worst, longestBusy);
}

} // namespace

int main(int argc, char* argv[])
{
    ChooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    SetUpApplication(app);
    const int runs = RunsArgument(argc, argv, 20);

    QTemporaryDir dir;
    if (!PrepareFolder(dir)) {
        std::fprintf(stderr, "cannot prepare the data folder\n");
        return 1;
    }
    TfrmSarovel window;
    window.ShowAndStart();
    window.findChild<QCheckBox*>(u"cbWordSAfterDel"_s)->setChecked(false);
    for (int search = 0; search < 3; ++search)
        SearchAndFill(window, u"e"_s);
    auto* pane = window.findChild<QTextEdit*>(u"WordSRE1"_s);
    pane->document()->documentLayout()->documentSize();
    std::printf("word search \"e\" (개역, 改譯, KJV): %d lines in the pane\n",
                pane->document()->blockCount());

    auto* indent = window.findChild<QLineEdit*>(u"edWordSIndent"_s);
    auto* size = window.findChild<QComboBox*>(u"cbWordSFSize"_s);
    auto* font = window.findChild<QComboBox*>(u"cbWordSFName"_s);
    indent->setFocus();
    indent->setText(u"4"_s);
    const TBoxKeys indentKeys{"indent box (4 <-> 40)", KeyAndBack(indent, Qt::Key_0, u"0"_s)};
    Report(window, indentKeys, runs);

    size->setEditText(u"1"_s);
    const TBoxKeys sizeKeys{"size box (1 <-> 12)", KeyAndBack(size->lineEdit(), Qt::Key_2, u"2"_s)};
    Report(window, sizeKeys, runs);

    const int first = font->currentIndex();
    const int second = first + 1 < font->count() ? first + 1 : 0;
    const TBoxKeys fontKeys{"font list (two families)", [font, first, second](int run) {
                                const int index = run % 2 == 0 ? second : first;
                                font->setCurrentIndex(index);
                                emit font->activated(index);
                            }};
    Report(window, fontKeys, runs);
    window.close();
    return 0;
}
