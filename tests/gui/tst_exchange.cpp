// The output steps on panes of their own: plain-text clipboard, saving as RTF and as plain
// text, and printing (into a PDF file, read back with poppler's tools).

#include "base/errors.h"
#include "exchange/widgets/clipboardcopy.h"
#include "exchange/widgets/panefiles.h"
#include "exchange/widgets/paneprint.h"
#include "support/rtfreadback.h"
#include "support/widgets/pdfreadback.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// A word-search result: a hanging-indented verse with two coloured words, on a tinted pane.
class TResultPane final
{
public:
    // Shared with the RTF test, which converts this figure to twips, so the pane and the expected
    // indent cannot drift apart.
    static constexpr int IndentPixels = 40;

    TResultPane()
    {
        // The RTF test reads both values back: the face as NanumGothic and the size as \fs24,
        // since RTF counts half points and 12 pt gives 24.
        FPane.setFont(QFont(u"NanumGothic"_s, 12));
        QPalette palette = FPane.palette();
        palette.setColor(QPalette::Base, QColor(0xff, 0xf8, 0xdc));
        palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
        FPane.setPalette(palette);

        QTextCursor cursor(FPane.document());
        QTextBlockFormat hanging;
        hanging.setLeftMargin(IndentPixels);
        // The negative first-line indent cancels the left margin: the first line starts at 0 and
        // wrapped lines at 40 pixels.
        hanging.setTextIndent(-IndentPixels);
        cursor.setBlockFormat(hanging);
        // Carries no foreground, so text inserted with it takes the palette's navy. The tests rely
        // on this to tell inherited colour from a colour set on the words themselves.
        const QTextCharFormat plain;
        cursor.insertText(u"(창 1:1, 개정) 『태초에 "_s, plain);
        cursor.insertText(u"하나님"_s, Coloured(Qt::red));
        cursor.insertText(u"이 "_s, plain);
        cursor.insertText(u"천지"_s, Coloured(QColor(0x00, 0x80, 0x00)));
        cursor.insertText(u"를 창조하시니라』"_s, plain);
        // A new block would otherwise inherit the hanging indent. The default format gives the
        // second paragraph zero indents, which the RTF test checks.
        cursor.insertBlock(QTextBlockFormat(), plain);
        cursor.insertText(u"<개정>"_s, plain);
    }

    QTextEdit& Pane() { return FPane; }

    // Positions count characters from 0, with the paragraph break taking one: 17 to 20 is 하나님, 22
    // to 24 is 천지, the break is 33 and the text ends at 38. The cursor is a copy, so the selection
    // takes effect only through setTextCursor.
    void Select(int from, int to)
    {
        QTextCursor cursor(FPane.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        FPane.setTextCursor(cursor);
    }

private:
    static QTextCharFormat Coloured(const QColor& color)
    {
        QTextCharFormat format;
        format.setForeground(color);
        return format;
    }

    QTextEdit FPane;
};

// A file that cannot be opened reads as empty bytes, so a save that wrote nothing shows up as a
// failed comparison in the caller.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prints through the hook into a PDF file, as the dialog would with "print to file".
bool PrintToPdf(const QTextEdit& pane, const QString& title, const QString& pdfPath)
{
    // The hook must be in place before PrintPane, which would otherwise bring up a real dialog.
    // When PrintPane throws, the reset two lines down is skipped and cleanup() does it instead.
    SetPrintDialogHook(PrintIntoPdf(pdfPath));
    PrintPane(pane, title, nullptr);
    SetPrintDialogHook({});
    return QFile::exists(pdfPath);
}

// pdftotext breaks lines and pages its own way, and reads some fonts' space as U+0001.
QString WithoutBlanks(QString text)
{
    text.remove(u' ').remove(u'\n').remove(u'\f').remove(QChar(1));
    return text;
}

// The pixels of the page drawn in about that colour; anti-aliased edges fade towards white.
// The first page of the pane printed into a PDF file; null when printing failed.
QImage PrintedFirstPage(const QTextEdit& pane)
{
    // The folder and the PDF in it are deleted on return, so the page is turned into an image
    // while the folder still exists.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"out.pdf"_s);
    return PrintToPdf(pane, PaneJobTitle, pdf) ? PdfFirstPageImage(pdf) : QImage();
}

// Each channel may differ by up to 50. Navy and black stay apart because their blue values lie 128
// apart, so no pixel counts as both. A null image has no rows and gives 0.
int PixelsNear(const QImage& page, const QColor& colour)
{
    constexpr int tolerance = 50;
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) <= tolerance &&
                qAbs(pixel.green() - colour.green()) <= tolerance &&
                qAbs(pixel.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// The file dialog being shown; Windows' own dialog leaves the Qt dialog hidden and not the
// active modal widget, so look among the top-level widgets.
QFileDialog* OpenFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget))
            return dialog;
    return nullptr;
}

} // namespace

// Each case builds its own pane and calls one output step directly, without the main window. The
// clipboard and the print hook outlive a case, so cases set the former themselves and cleanup()
// clears the latter.
class tst_exchange : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after every data row, even a failed one. The cancelled print leaves its
    // hook installed and the failing print throws past the reset in PrintToPdf; without this,
    // later cases would inherit those hooks.
    void cleanup() { SetPrintDialogHook({}); }

    void copyPlainToClipboard_leavesOnlyPlainText_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("coloured words") << 17 << 24 << u"하나님이 천지"_s;
        // Qt's selectedText() marks a paragraph break with U+2029; the clipboard must hold an
        // ordinary line feed instead.
        QTest::newRow("across the paragraph break") << 29 << 38 << u"시니라』\n<개정>"_s;
    }
    void copyPlainToClipboard_leavesOnlyPlainText()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        TResultPane result;
        result.Select(from, to);
        CopyPlainToClipboard(result.Pane());

        const QMimeData* data = QApplication::clipboard()->mimeData();
        // The whole format list is compared, because QTextEdit's own copy also offers HTML, and a
        // program pasting that would bring the colours along.
        QCOMPARE(data->formats(), QStringList{u"text/plain"_s});
        QCOMPARE(data->text(), text);
    }

    void copyPlainToClipboard_nothingSelected_keepsTheClipboard()
    {
        // Gives the clipboard a known value, so that a copy of an empty selection would be noticed
        // as a change.
        QApplication::clipboard()->setText(u"earlier"_s);
        TResultPane result;
        CopyPlainToClipboard(result.Pane());
        QCOMPARE(QApplication::clipboard()->text(), u"earlier"_s);
    }

    void savePaneAsRtf_keepsTextColoursIndentAndBackground()
    {
        SKIP_WITHOUT_UNRTF();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"결과.TXT"_s);
        TResultPane result;
        SavePaneAsRtf(result.Pane(), path);
        const QByteArray rtf = ReadAll(path);

        QCOMPARE(UnrtfText(rtf),
                 u"(창 1:1, 개정) 『태초에 하나님이 천지를 창조하시니라』\n<개정>"_s);
        // One entry per run of equal colour. The last run spans the paragraph break, since the end
        // of the verse and <개정> are both navy, so five entries are expected rather than six.
        QStringList colours;
        for (const TRenderedText& text : UnrtfRenderedTexts(rtf)) {
            QCOMPARE(text.face, u"NanumGothic"_s);
            colours.append(text.color + u' ' + text.text);
        }
        // Text without a colour of its own takes the pane's.
        QCOMPARE(colours, (QStringList{u"#000080 (창 1:1, 개정) 『태초에 "_s, u"#ff0000 하나님"_s,
                                       u"#000080 이 "_s, u"#008000 천지"_s,
                                       u"#000080 를 창조하시니라』<개정>"_s}));

        // Layout pixels become points through the pane's resolution, then twips at 20 to the
        // point: at 96 dpi, 40 * 72 / 96 * 20 = 600.
        const int twips =
            qRound(TResultPane::IndentPixels * 72.0 / result.Pane().logicalDpiX() * 20);
        const QList<TRtfIndent> indents = RtfParagraphIndents(rtf);
        QCOMPARE(indents.size(), 2);
        QCOMPARE(indents[0].left, twips);
        QCOMPARE(indents[0].firstLine, -twips);
        QCOMPARE(indents[1].left, 0);
        QCOMPARE(indents[1].firstLine, 0);
        // The background is written as a decimal number with blue in the high byte and red in the
        // low one, so the tint ff f8 dc becomes 0xdcf8ff.
        QVERIFY(rtf.contains(
            QByteArray("{\\sn fillColor}{\\sv " + QByteArray::number(0xdcf8ff) + '}')));
        QVERIFY(rtf.contains("\\fs24"));
    }

    void savePaneAsPlainText_encodings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Both rows also check that the pane's line feed reaches the file as CR LF. One Thai
        // letter that CP949 lacks is enough to turn the whole file, 가 included, into UTF-8 with a
        // byte-order mark.
        QTest::newRow("Korean: CP949 without a mark, CR LF")
            << u"가\n나"_s << QByteArray("\xB0\xA1\r\n\xB3\xAA");
        QTest::newRow("beyond CP949: UTF-8 with a mark")
            << u"가\nก"_s << QByteArray("\xEF\xBB\xBF\xEA\xB0\x80\r\n\xE0\xB8\x81");
    }
    void savePaneAsPlainText_encodings()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"결과.TXT"_s);
        QTextEdit pane;
        pane.setPlainText(text);
        SavePaneAsPlainText(pane, path);
        QCOMPARE(ReadAll(path), bytes);
    }

    void savePane_unwritablePath_raises()
    {
        TResultPane result;
        // The folder does not exist, so opening the file fails. Both savers must report that by
        // throwing, not by returning quietly with nothing written.
        QVERIFY_THROWS_EXCEPTION(FileWriteError,
                                 SavePaneAsPlainText(result.Pane(), u"/nonexistent/결과.TXT"_s));
        QVERIFY_THROWS_EXCEPTION(FileWriteError,
                                 SavePaneAsRtf(result.Pane(), u"/nonexistent/결과.TXT"_s));
    }

    // The preset name stands for one dialog only; the next call shows the dialog again, in the
    // folder given, Windows' own dialog on Windows.
    void askSaveFileName_presetOnceThenTheDialog()
    {
        QTemporaryDir folder;
        SetNextSaveFile(u"/tmp/결과.TXT"_s);
        QCOMPARE(AskSaveFile(nullptr, folder.path()).path, u"/tmp/결과.TXT"_s);

        // The starting values differ from what the dialog should report, so if the timer finds no
        // dialog the suffix comparison fails before the later checks are reached.
        QString suffix;
        QStringList filters;
        bool forSaving = false;
        QString opensIn;
        bool native = false;
        // AskSaveFile blocks in the dialog's own event loop, so the look at the dialog is queued
        // beforehand and runs inside that loop. It must end by closing whatever is modal, or the
        // test would hang.
        QTimer::singleShot(0, this, [&] {
            if (QFileDialog* dialog = OpenFileDialog()) {
                suffix = dialog->defaultSuffix();
                filters = dialog->nameFilters();
                forSaving = dialog->acceptMode() == QFileDialog::AcceptSave;
                opensIn = dialog->directory().path();
                native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
                dialog->reject();
            } else if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        // Rejecting the dialog comes back as an empty path, which is how callers recognise a
        // cancelled save.
        QCOMPARE(AskSaveFile(nullptr, folder.path()).path, QString());
        QCOMPARE(suffix, u"TXT"_s);
        QCOMPARE(filters,
                 (QStringList{u"텍스트파일 (*.TXT)"_s, u"텍스트 (UTF-8) (*.TXT *.txt)"_s}));
        QVERIFY(forSaving);
        QCOMPARE(opensIn, folder.path());
#ifdef Q_OS_WIN
        QVERIFY(native);
#else
        QVERIFY(!native); // Qt's own, which speaks Korean
#endif
    }

    void printPane_printsTheWholeTextUnderTheJobTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("result pane") << PaneJobTitle;
        QTest::newRow("view pane") << ViewPaneJobTitle;
    }
    void printPane_printsTheWholeTextUnderTheJobTitle()
    {
        SKIP_WITHOUT_POPPLER();
        QFETCH(QString, title);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"out.pdf"_s);
        TResultPane result;
        result.Select(17, 20); // a selection does not narrow the print
        QVERIFY(PrintToPdf(result.Pane(), title, pdf));

        // The pane's full text is expected although 하나님 is selected; blanks are dropped on both
        // sides because line breaks in the PDF follow the page width.
        QCOMPARE(WithoutBlanks(PdfText(pdf)), WithoutBlanks(result.Pane().toPlainText()));
        QCOMPARE(PdfTitle(pdf), title);
    }

    // The lookup and the view colour their text through the pane's palette, not per character.
    void printPane_printsTheTextInThePaneColours()
    {
        SKIP_WITHOUT_POPPLER();
        TResultPane result;
        const QImage page = PrintedFirstPage(result.Pane());
        QVERIFY(!page.isNull());
        // Most of the text has no colour of its own and must come out navy, one word stays red,
        // and black would mean that the palette was lost. The counts are compared as ratios
        // because exact numbers depend on font rendering.
        const int navy = PixelsNear(page, QColor(0x00, 0x00, 0x80));
        const int red = PixelsNear(page, Qt::red);
        const int black = PixelsNear(page, Qt::black);
        QVERIFY2(navy > 2 * red, qPrintable(u"navy %1, red %2"_s.arg(navy).arg(red)));
        QVERIFY2(red > 0, "the coloured word keeps its own colour");
        QVERIFY2(black < navy / 10, qPrintable(u"black %1, navy %2"_s.arg(black).arg(navy)));
    }

    // Nothing is printed within 20 mm of the paper's edges, where printers cut.
    void printPane_keepsTheMargins()
    {
        SKIP_WITHOUT_POPPLER();
        TResultPane result;
        const QImage page = PrintedFirstPage(result.Pane()); // 100 dots per inch
        QVERIFY(!page.isNull());
        // Starts as a null rectangle, which a union ignores, and grows into the bounding box of
        // the dark pixels: (80, 90) and (85, 95) give a box 6 by 6. Navy has a lightness near 64
        // and red near 127, so both fall below 200 while white paper does not.
        QRect inked;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (page.pixelColor(x, y).lightness() < 200)
                    inked |= QRect(x, y, 1, 1);
            }
        }
        // 20 mm at 100 dots per inch is 78.7, cut to 78; one pixel less allows for rounding and
        // soft glyph edges, so ink may start at 77.
        const int margin = int(20 / 25.4 * 100) - 1;
        QVERIFY(!inked.isEmpty());
        QVERIFY2(inked.left() >= margin && inked.top() >= margin,
                 qPrintable(u"text from %1, %2"_s.arg(inked.left()).arg(inked.top())));
    }

    void printPane_longPane_fillsSeveralPagesWithoutPageNumbers()
    {
        SKIP_WITHOUT_POPPLER();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"out.pdf"_s);
        QStringList lines;
        for (int verse = 1; verse <= 150; ++verse)
            lines.append(u"(시 119:%1) 『주의 말씀은』"_s.arg(verse));
        QTextEdit pane;
        pane.setPlainText(lines.join(u'\n'));
        QVERIFY(PrintToPdf(pane, PaneJobTitle, pdf));

        // A printed page number would add digits to the extracted text and break this equality.
        // The page count below makes sure that the text really crossed a page break.
        QCOMPARE(WithoutBlanks(PdfText(pdf)), WithoutBlanks(lines.join(QString())));
        QVERIFY(PdfPageCount(pdf) > 1);
    }

    void printPane_cancelledDialog_printsNothing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"out.pdf"_s);
        SetPrintDialogHook(PrintIntoPdf(pdf, false));
        TResultPane result;
        PrintPane(result.Pane(), PaneJobTitle, nullptr);
        QVERIFY(!QFile::exists(pdf));
    }

    void printPane_printerFails_raises()
    {
        TResultPane result;
        // The exception has to come out of PrintPane itself; a false result from PrintToPdf would
        // not satisfy this check.
        QVERIFY_THROWS_EXCEPTION(
            SarovelError, PrintToPdf(result.Pane(), PaneJobTitle, u"/nonexistent/out.pdf"_s));
    }
};

QTEST_MAIN(tst_exchange)
#include "tst_exchange.moc"
