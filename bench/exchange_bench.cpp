// The output steps on the largest pane a user can make: every verse of 개역한글 (korhrv) in
// the word-search pane, with 하나님 coloured. Times the RTF description and writer, the
// plain-text encoding, the plain-text copy and the print into a PDF file.

#include "exchange/rtfwriter.h"
#include "exchange/savefile.h"
#include "exchange/widgets/clipboardcopy.h"
#include "exchange/widgets/paneprint.h"
#include "exchange/widgets/rtfdocument.h"
#include "store/biblefile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// Joins the seven korhrv files in order of their number, each line without its first two
// characters. A file that cannot be read ends the program through qFatal, so the times never stand
// for a part of the text.
QStringList AllVerses()
{
    QStringList verses;
    for (int group = 1; group <= 7; ++group) {
        QStringList lines;
        if (!LoadBibleFile(QStringLiteral(SAROVEL_DATA_DIR) + u"korhrv%1.bdf"_s.arg(group), lines))
            qFatal("cannot read the bundled data");
        for (const QString& line : lines)
            verses.append(line.mid(2));
    }
    return verses;
}

// Each search starts from the last match, whose selection it skips, until find returns a null
// cursor. Merging sets the colour alone and leaves the rest of the character format as it was.
void FillPane(QTextEdit& pane, const QStringList& verses, const QString& word)
{
    pane.setPlainText(verses.join(u'\n'));
    QTextCharFormat red;
    red.setForeground(Qt::red);
    QTextCursor found(pane.document());
    while (!(found = pane.document()->find(word, found)).isNull())
        found.mergeCharFormat(red);
}

// Wall-clock time of a single run, with no repeats and no median. The steps leave their results in
// variables of main, where the later steps and the size columns read them.
double Seconds(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. It
    // replaces any value set from outside.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList verses = AllVerses();
    QTextEdit pane;
    FillPane(pane, verses, u"하나님"_s);

    TRtfDocument document;
    QByteArray rtf;
    QByteArray plain;
    const double describe = Seconds([&] { document = DescribeRtfDocument(pane); });
    // Needs the document filled by the step above, so these two cannot change places.
    const double write = Seconds([&] { rtf = WriteRtf(document); });
    const double encode = Seconds([&] { plain = EncodePlainText(pane.toPlainText()); });
    // The copy works on the selection. Selecting only now leaves the description above to run on a
    // pane without one.
    pane.selectAll();
    const double copy = Seconds([&] { CopyPlainToClipboard(pane); });

    QTemporaryDir dir;
    // Takes the place of the print dialog, so the run waits for nobody. It holds dir by reference,
    // so dir has to live until the print is done.
    SetPrintDialogHook([&dir](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(u"all.pdf"_s));
        return true;
    });
    const double print = Seconds([&] { PrintPane(pane, PaneJobTitle, nullptr); });

    std::printf("%lld verses, %lld paragraphs described\n", static_cast<long long>(verses.size()),
                static_cast<long long>(document.paragraphs.size()));
    std::printf("describe pane for RTF  %8.3f s\n", describe);
    std::printf("write RTF              %8.3f s  %8.1f MB\n", write, rtf.size() / 1e6);
    std::printf("encode plain text      %8.3f s  %8.1f MB\n", encode, plain.size() / 1e6);
    std::printf("copy plain selection   %8.3f s\n", copy);
    std::printf("print to PDF           %8.3f s\n", print);
    return 0;
}
