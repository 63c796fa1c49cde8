/*
 * Prints into a PDF file and reads the result back by running poppler's command-line tools. Each
 * reader starts its own process through RunPoppler and picks its answer out of the tool's output
 * or, for the image, out of a file the tool writes. The print job must be finished before a reader
 * is called.
 */
#include "support/widgets/pdfreadback.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

QString RunPoppler(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false when the program could not be started, so a missing tool ends
    // the whole test run here, as does one still running after 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("poppler-utils failed; is the package installed?");
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfoField(const QString& pdfPath, const QString& field)
{
    // Multiline mode lets ^ and $ match at every line, not just at the ends of the whole output. A
    // field that is not found gives an empty string, which PdfPageCount turns into 0.
    const QRegularExpression line(u"^"_s + field + u":\\s*(.*)$"_s,
                                  QRegularExpression::MultilineOption);
    return line.match(RunPoppler(u"pdfinfo"_s, {pdfPath})).captured(1);
}

} // namespace

PrintDialogHook PrintIntoPdf(const QString& pdfPath, bool accept)
{
    return [pdfPath, accept](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return accept;
    };
}

QString PdfText(const QString& pdfPath)
{
    return RunPoppler(u"pdftotext"_s, {pdfPath, u"-"_s});
}

QString PdfTitle(const QString& pdfPath)
{
    return PdfInfoField(pdfPath, u"Title"_s);
}

int PdfPageCount(const QString& pdfPath)
{
    return PdfInfoField(pdfPath, u"Pages"_s).toInt();
}

// pdftotext -bbox gives the page's height and each word's box, in points from the top.
double PdfFirstPageTextBottom(const QString& pdfPath)
{
    const QString boxes =
        RunPoppler(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdfPath, u"-"_s});
    const QRegularExpression page(uR"re(<page width="[\d.]+" height="([\d.]+)")re"_s);
    const QRegularExpression word(uR"re(<word [^>]*yMax="([\d.]+)")re"_s);
    double lowest = 0;
    // yMax grows downwards, so the largest one belongs to the lowest word: 700 on a page 1000 high
    // gives 0.7, and a page without words gives 0.
    for (const QRegularExpressionMatch& match : word.globalMatch(boxes))
        lowest = std::max(lowest, match.captured(1).toDouble());
    return lowest / page.match(boxes).captured(1).toDouble();
}

QImage PdfFirstPageImage(const QString& pdfPath)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(u"page"_s);
    // With -singlefile the tool writes stem.png without a page number. QImage loads it before dir
    // deletes the folder.
    RunPoppler(u"pdftoppm"_s,
               {u"-png"_s, u"-r"_s, u"100"_s, u"-singlefile"_s, u"-f"_s, u"1"_s, pdfPath, stem});
    return QImage(stem + u".png"_s);
}
