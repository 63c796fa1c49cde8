// The Bible view with eight panes of 시편 119 (176 verses) in the three bundled translations, in
// the real main window: one scroll event of the leading pane with the seven others following
// it by verse, against the same scroll with the panes unlinked and against finding the verse
// by searching each pane's text for its "chapter:verse" key; and the lines of eight panes
// with the data files kept while unchanged, against reading them for every pane.
//
// Usage: bench_view_bench [runs]   (default 300; runs offscreen unless QT_QPA_PLATFORM is set)

#include "app/startup.h"
#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "base/widgets/messagebox.h"
#include "benchtiming.h"
#include "benchwindow.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "view/biblefilecache.h"
#include "view/chapterlines.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

constexpr int Panes = 8;
const QStringList Translations{u"개역한글판"_s, u"영문KJV"_s, u"개역한글_國漢文"_s};

void Report(const char* what, const TTimes& times)
{
    std::printf("%-46s median %7.3f ms  mean %7.3f ms  best %7.3f ms\n", what, times.median,
                times.mean, times.best);
}

bool PrepareFolder(const QTemporaryDir& dir)
{
    if (!UseDataFolder(dir))
        return false;
    TSettingsFile& ini = SettingsFile();
    ini.WriteString(u"윈도우"_s, u"최종"_s, u"성경보기"_s);
    ini.WriteString(u"성경보기"_s, u"창수"_s, u"8"_s);
    ini.WriteString(u"성경보기"_s, u"창모양"_s, u"4 열"_s);
    ini.WriteInteger(u"성경보기"_s, u"책명"_s, 18);
    ini.WriteInteger(u"성경보기"_s, u"장수"_s, 119);
    for (int k = 0; k < Panes; ++k)
        ini.WriteString(u"성경보기"_s, u"번역판"_s + QString::number(k),
                        Translations.at(k % Translations.size()));
    return true;
}

// Scrolls the pane one line at a time, back to the top at its end; each call is one event.
class TScroller final
{
public:
    explicit TScroller(QTextEdit* pane) : FBar(pane->verticalScrollBar()) {}
    void Step()
    {
        if (FBar->value() >= FBar->maximum() / 2)
            FBar->setValue(0);
        FBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }

private:
    QScrollBar* FBar;
};

// What aligning by the text would cost: the first block of each other pane holding the key.
int FindKeyInText(const QList<QTextEdit*>& panes, const QString& key)
{
    int found = 0;
    for (qsizetype k = 1; k < panes.size(); ++k)
        found += panes.at(k)->document()->find(key).block().blockNumber() >= 0;
    return found;
}

qsizetype EightPanesOfLines(TBibleFileCache& files)
{
    qsizetype lines = 0;
    for (int k = 0; k < Panes; ++k) {
        const QString& name = Translations.at(k % Translations.size());
        lines += PaneChapterLines(name, name, 18, 119, TViewOptions(), files).FLines.size();
    }
    return lines;
}

} // namespace

int main(int argc, char* argv[])
{
    ChooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    SetUpApplication(app);
    const int runs = RunsArgument(argc, argv, 300);

    QTemporaryDir dir;
    if (!PrepareFolder(dir)) {
        std::fprintf(stderr, "cannot prepare the data folder\n");
        return 1;
    }
    TfrmSarovel window;
    window.ShowAndStart();
    window.resize(1600, 1000);
    QApplication::processEvents();
    QList<QTextEdit*> panes;
    for (int k = 1; k <= Panes; ++k)
        panes << window.findChild<QTextEdit*>(u"RE"_s + QString::number(k));
    for (QTextEdit* pane : panes) {
        if (pane->isHidden() || pane->document()->blockCount() != 176) {
            std::fprintf(stderr, "the eight panes do not show 시편 119\n");
            return 1;
        }
    }
    panes.first()->setFocus();

    TScroller scroller(panes.first());
    const TTimes linked = Measure(runs, [&] { scroller.Step(); });
    Report("scroll event, 8 linked panes following", linked);
    const TTimes painted = Measure(runs / 10 + 1, [&] {
        scroller.Step();
        QApplication::processEvents();
    });
    Report("scroll event and painting of 8 panes", painted);
    int found = 0;
    const TTimes textSearch = Measure(runs, [&] { found += FindKeyInText(panes, u"119:88"_s); });
    Report("(reference) key searched in 7 panes' text", textSearch);
    window.findChild<QCheckBox*>(u"cbConnect"_s)->setChecked(false);
    const TTimes alone = Measure(runs, [&] { scroller.Step(); });
    Report("(reference) scroll event, panes unlinked", alone);

    TBibleFileCache kept;
    qsizetype lines = EightPanesOfLines(kept);
    const TTimes cached = Measure(runs / 10 + 1, [&] { lines = EightPanesOfLines(kept); });
    Report("lines of 8 panes, files kept while unchanged", cached);
    const TTimes uncached = Measure(runs / 10 + 1, [&] {
        TBibleFileCache fresh;
        lines = EightPanesOfLines(fresh);
    });
    Report("(reference) lines of 8 panes, files read anew", uncached);

    std::printf("\nlinked scroll event: %.3f ms = %.2f of the 2 ms budget, %.2fx the unlinked "
                "scroll, %.2fx the text search alone\n",
                linked.median, linked.median / 2.0, linked.median / alone.median,
                linked.median / textSearch.median);
    std::printf("eight panes' lines with kept files: %.2fx faster than reading them anew "
                "(%lld lines)\n",
                uncached.median / cached.median, static_cast<long long>(lines));
    window.close();
    return found > 0 ? 0 : 1;
}
