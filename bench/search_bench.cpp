// The word search 하나님 over the three bundled translations (7,170 verses) through the engine:
// the parallel scan, the hand-over of the hits as pane lines, and the whole run; and "the" in
// the KJV (27,533 verses).
//
// Usage: bench_search_bench [runs]   (default 30)

#include "base/exedir.h"
#include "benchtiming.h"
#include "benchwindow.h"
#include "support/versionchecks.h"
#include "wordsearch/wordsearchengine.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

void MeasureSearch(const char* what, const QString& word, const QList<int>& translations, int runs)
{
    const TWordSRequest request = MakeWordSRequest({word, {}, {}}, u"AND"_s, 0, BookCount - 1);
    const TCheckedVersions versions = CheckedVersionsOfSlots(translations);
    const std::atomic_bool never{false};
    const TWordSOptions options;
    TWordSResults results;
    const double scan = Measure(runs, [&] {
                            results = SearchTranslations(request, versions, options, never);
                        }).median;
    int verses = 0;
    const double deliver = Measure(runs, [&] {
                               TWordSPaneLines pane;
                               verses =
                                   DeliverWordSResults(results, request, options, pane, {}).verses;
                           }).median;
    std::printf("%-28s scan %7.2f ms  pane lines %7.2f ms  (%d verses)\n", what, scan, deliver,
                verses);
}

} // namespace

int main(int argc, char* argv[])
{
    // The engine needs no window, so the core application is enough and no platform has to be
    // chosen.
    QCoreApplication app(argc, argv);
    const int runs = RunsArgument(argc, argv, 30);
    // Has to come before the first search, so that the data files are looked for in the bundled
    // folder.
    SetExeDir(QStringLiteral(SAROVEL_DATA_DIR));
    MeasureSearch("하나님 (개역, 改譯, KJV)", u"하나님"_s, {2, 3, 23}, runs);
    MeasureSearch("하나님 (개역)", u"하나님"_s, {2}, runs);
    MeasureSearch("하나님 (改譯)", u"하나님"_s, {3}, runs);
    MeasureSearch("God (KJV)", u"God"_s, {23}, runs);
    MeasureSearch("the (KJV)", u"the"_s, {23}, runs);
    return 0;
}
