/*
 * Redirects a print job into a PDF file and reads that file back by running the poppler-utils
 * programs. A program that fails or takes over 30 seconds ends the test program through qFatal.
 */
#include "support/widgets/pdfreadback.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

QString RunPoppler(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("poppler-utils failed; is the package installed?");
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfoField(const QString& pdfPath, const QString& field)
{
    // Multiline mode lets the pattern match one line of the report: "Pages: 3" gives "3". The
    // field name is used as pattern text, unescaped.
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
    // The "-" makes pdftotext write to standard output, which RunPoppler returns.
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

QImage PdfFirstPageImage(const QString& pdfPath)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(u"page"_s);
    // With -singlefile the output is named stem.png, without a page number.
    RunPoppler(u"pdftoppm"_s,
               {u"-png"_s, u"-r"_s, u"100"_s, u"-singlefile"_s, u"-f"_s, u"1"_s, pdfPath, stem});
    return QImage(stem + u".png"_s);
}
