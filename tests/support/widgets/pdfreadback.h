#pragma once

// Printing into a PDF file instead of through the print dialog, and reading the file back
// with poppler-utils.

#include "exchange/widgets/paneprint.h"

#include <QImage>
#include <QString>

// poppler-utils are Linux tools: on Windows a test that reads a PDF back with them is skipped.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_POPPLER() QSKIP("reads the PDF back with poppler-utils, Linux tools")
#else
#define SKIP_WITHOUT_POPPLER()
#endif

// A print-dialog hook that sends the job into the PDF file; with accept false it plays a cancel.
PrintDialogHook PrintIntoPdf(const QString& pdfPath, bool accept = true);

// The text pdftotext finds.
QString PdfText(const QString& pdfPath);
// The document's title and page count as pdfinfo reports them.
QString PdfTitle(const QString& pdfPath);
int PdfPageCount(const QString& pdfPath);
// How far down the first page its lowest text reaches, as a share of the page's height.
double PdfFirstPageTextBottom(const QString& pdfPath);
// The first page as pdftoppm renders it.
QImage PdfFirstPageImage(const QString& pdfPath);
