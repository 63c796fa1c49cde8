// One view pane filled with a chapter of N lines, shown and fully laid out, against the former
// way of putting the text in and then merging the hanging indent into every line. The lines are
// the verses of 시편 119 in 개역한글판, repeated; a damaged data file may hold a chapter as long.
//
// Usage: bench_viewpane_fill_bench [runs]   (default 1; runs offscreen unless QT_QPA_PLATFORM
// is set)

#include "base/exedir.h"
#include "benchtiming.h"
#include "settings/widgets/panetext.h"
#include "view/biblefilecache.h"
#include "view/chapterlines.h"
#include "view/widgets/viewpane.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

constexpr int IndentPoints = 40;

TPaneChapter RepeatedPsalm119(int lineCount)
{
    TBibleFileCache files;
    const TPaneChapter psalm =
        PaneChapterLines(u"개역한글판"_s, u"개역한글판"_s, 18, 119, {}, files);
    TPaneChapter chapter;
    for (int i = 0; i < lineCount; ++i)
        chapter.FLines.append(psalm.FLines.at(i % psalm.FLines.size()));
    return chapter;
}

void LayOutWhole(QTextEdit& pane)
{
    pane.document()->documentLayout()->documentSize();
}

// The text in one piece, then the indent merged into every line.
void FillThenMerge(QTextEdit& pane, const TPaneChapter& chapter)
{
    QStringList texts;
    for (const TPaneLine& line : chapter.FLines)
        texts << line.FText;
    pane.setPlainText(texts.join(u'\n'));
    const double indent = PointsToPanePixels(&pane, IndentPoints);
    QTextBlockFormat format;
    format.setLeftMargin(indent);
    format.setTextIndent(-indent);
    QTextCursor cursor(pane.document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    SetExeDir(QStringLiteral(SAROVEL_DATA_DIR));
    QTextEdit text;
    text.resize(500, 700);
    text.show();
    TViewPane pane(&text);
    pane.SetIndent(IndentPoints);
    std::printf("%8s %12s %12s %14s %14s\n", "lines", "fill (ms)", "merge (ms)", "fill+layout",
                "merge+layout");
    for (const int lines : {5000, 60000, 200000}) {
        const TPaneChapter chapter = RepeatedPsalm119(lines);
        const auto fill = [&] { pane.Fill(chapter); };
        const auto merge = [&] { FillThenMerge(text, chapter); };
        const TTimes filled = Measure(runs, fill);
        const TTimes merged = Measure(runs, merge);
        const TTimes filledLaidOut = Measure(runs, [&] {
            fill();
            LayOutWhole(text);
        });
        const TTimes mergedLaidOut = Measure(runs, [&] {
            merge();
            LayOutWhole(text);
        });
        std::printf("%8d %12.1f %12.1f %14.1f %14.1f\n", lines, filled.median, merged.median,
                    filledLaidOut.median, mergedLaidOut.median);
    }
    return 0;
}
