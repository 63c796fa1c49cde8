// The lazy layout of a result pane: what it lays out is laid out as Qt's own layout does it,
// what is never seen is never laid out, the end of a long pane is reached at once with its
// colours, the view stays still while guesses above it are put right, edits keep the layout
// in step, and a document it cannot lay out goes back to Qt's layout.

#include "base/widgets/lazypanelayout.h"
#include "exchange/widgets/clipboardcopy.h"
#include "exchange/widgets/panefiles.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

constexpr double IndentPixels = 53;
const QColor WordColour(255, 0, 0);

const QString KoreanVerse = u" 하나님이 천지를 창조하시니라"_s;

// Result lines as a search writes them: a hanging indent, some long enough to wrap several
// times, some empty, one coloured word in each that is not empty.
void WriteLines(QTextDocument* document, int count, const QString& verse = KoreanVerse)
{
    QTextBlockFormat hanging;
    hanging.setLeftMargin(IndentPixels);
    hanging.setTextIndent(-IndentPixels);
    QTextCharFormat word;
    word.setForeground(WordColour);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setBlockFormat(hanging);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            cursor.insertBlock(hanging, QTextCharFormat());
        if (i % 11 == 5)
            continue;
        cursor.insertText(u"(창 %1:%2, 개역) 『태초에 "_s.arg(i / 30 + 1).arg(i % 30 + 1),
                          QTextCharFormat());
        cursor.insertText(u"■■■■"_s, word);
        cursor.insertText(verse.repeated(1 + i % 6) + u"』"_s, QTextCharFormat());
    }
    cursor.endEditBlock();
}

// A shown pane of its own size whose document takes the lazy layout or keeps Qt's.
struct TPane {
    QTextEdit edit;

    TPane(int lines, bool lazy, const QString& verse = KoreanVerse)
    {
        edit.resize(420, 300);
        auto* document = new QTextDocument(&edit);
        document->setDefaultFont(edit.font());
        WriteLines(document, lines, verse);
        if (lazy)
            UseLazyPaneLayout(&edit, document);
        edit.setDocument(document);
        edit.show();
        QCoreApplication::processEvents();
    }
    QTextDocument* Document() const { return edit.document(); }
    TLazyPaneLayout* Lazy() const
    {
        return qobject_cast<TLazyPaneLayout*>(Document()->documentLayout());
    }
    QRectF Rect(const QTextBlock& block) const
    {
        return Document()->documentLayout()->blockBoundingRect(block);
    }
    // Where a paragraph is drawn in the pane's viewport.
    double ShownAt(const QTextBlock& block) const
    {
        return Rect(block).top() - edit.verticalScrollBar()->value();
    }
    QTextBlock FirstShown() const { return edit.cursorForPosition(QPoint(4, 4)).block(); }
};

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_lazypanelayout : public QObject
{
    Q_OBJECT
private slots:
    // Line by line the same breaks, indents and places as Qt's layout gives them.
    void laidOut_asQtLaysItOut_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow, lines wrap often") << 260;
        QTest::newRow("wide") << 900;
    }
    void laidOut_asQtLaysItOut()
    {
        QFETCH(int, width);
        TPane qt(60, false);
        TPane lazy(60, true);
        QVERIFY(lazy.Lazy());
        for (TPane* pane : {&qt, &lazy}) {
            pane->edit.resize(width, 300);
            QCoreApplication::processEvents();
        }
        for (QTextBlock a = qt.Document()->begin(), b = lazy.Document()->begin(); a.isValid();
             a = a.next(), b = b.next()) {
            const QRectF expected = qt.Rect(a);
            const QRectF actual = lazy.Rect(b);
            QCOMPARE(actual.top(), expected.top());
            QCOMPARE(actual.height(), expected.height());
            QCOMPARE(b.layout()->lineCount(), a.layout()->lineCount());
            for (int i = 0; i < a.layout()->lineCount(); ++i) {
                const QTextLine e = a.layout()->lineAt(i);
                const QTextLine l = b.layout()->lineAt(i);
                QCOMPARE(l.textStart(), e.textStart());
                QCOMPARE(l.position(), e.position());
                QCOMPARE(l.width(), e.width());
            }
        }
        QCOMPARE(lazy.Lazy()->documentSize().height(), qt.Document()->size().height());
    }

    // Ctrl+End shows the last line at the bottom, laid out with its coloured word, while all
    // but a few screens of the pane stay unlaid; also where the paragraphs laid out turn out
    // lower than guessed, and the scroll range shrinks under the view.
    void controlEnd_showsTheLastLineInItsColours_data()
    {
        QTest::addColumn<QString>("verse");
        QTest::newRow("Korean, taller than guessed") << KoreanVerse;
        QTest::newRow("narrow letters, lower than guessed") << u" ill fit lit"_s;
    }
    void controlEnd_showsTheLastLineInItsColours()
    {
        QFETCH(QString, verse);
        TPane pane(40000, true, verse);
        QVERIFY(pane.Lazy()->LaidOutParagraphs() < 100);
        QTest::keyClick(&pane.edit, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        const QTextBlock last = pane.Document()->lastBlock();
        const double shownAt = pane.ShownAt(last);
        const double below = pane.edit.viewport()->height() - shownAt - pane.Rect(last).height();
        QVERIFY(shownAt >= 0);
        QVERIFY2(below >= 0 && below < 2 * last.layout()->lineAt(0).height(),
                 qPrintable(QString::number(below)));
        QVERIFY(pane.Lazy()->LaidOutParagraphs() < 200);

        const QImage shown = pane.edit.viewport()->grab().toImage();
        const int row = int(shownAt + last.layout()->lineAt(0).height() / 2);
        bool coloured = false;
        for (int x = 0; x < shown.width() && !coloured; ++x)
            coloured = shown.pixelColor(x, row) == WordColour;
        QVERIFY(coloured);
    }

    // The whole text, also what was never laid out, in a selection and in the files saved.
    void selectionAndFiles_wholeTextAsWithQtLayout()
    {
        TPane qt(3000, false);
        TPane lazy(3000, true);
        lazy.edit.selectAll();
        QCOMPARE(SelectedPlainText(lazy.edit), lazy.Document()->toPlainText());
        QTextCursor fromTheTenth(lazy.Document()->findBlockByNumber(10));
        fromTheTenth.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        lazy.edit.setTextCursor(fromTheTenth);
        QVERIFY(SelectedPlainText(lazy.edit).endsWith(lazy.Document()->lastBlock().text()));
        QCOMPARE(SelectedPlainText(lazy.edit).count(u'\n'), 3000 - 11);

        QTemporaryDir dir;
        const auto saved = [&](const TPane& pane, const QString& name, auto save) {
            const QString path = dir.filePath(name);
            save(pane.edit, path);
            return FileBytes(path);
        };
        QCOMPARE(saved(lazy, u"lazy.rtf"_s, SavePaneAsRtf), saved(qt, u"qt.rtf"_s, SavePaneAsRtf));
        QCOMPARE(saved(lazy, u"lazy.txt"_s, SavePaneAsPlainText),
                 saved(qt, u"qt.txt"_s, SavePaneAsPlainText));
    }

    // A guessed height above the view put right, or a wheel step into lines laid out late,
    // moves nothing seen but what the wheel moves.
    void view_staysStillAsGuessesArePutRight()
    {
        TPane pane(40000, true);
        QScrollBar* bar = pane.edit.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        pane.edit.viewport()->repaint();
        const QTextBlock top = pane.FirstShown();
        const double shownAt = pane.ShownAt(top);
        QCoreApplication::processEvents(); // lays out a screen above the view
        QCOMPARE(pane.FirstShown().blockNumber(), top.blockNumber());
        QVERIFY(qAbs(pane.ShownAt(top) - shownAt) < 1);

        for (int step = 0; step < 20; ++step) {
            const int before = bar->value();
            const double topBefore = pane.ShownAt(top);
            QWheelEvent wheel(QPointF(10, 10), pane.edit.viewport()->mapToGlobal(QPointF(10, 10)),
                              {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(pane.edit.viewport(), &wheel);
            const int scrolled = before - bar->value();
            QVERIFY(scrolled > 0);
            pane.edit.viewport()->repaint();
            QCoreApplication::processEvents();
            QVERIFY(qAbs(pane.ShownAt(top) - topBefore - scrolled) < 1);
        }
    }

    // Typing, a new paragraph, joining two and deleting across many, far down a long pane:
    // a click where the caret is drawn still finds the caret.
    void edits_keepTheLayoutInStep()
    {
        TPane pane(20000, true);
        QTextCursor cursor(pane.Document()->findBlockByNumber(15000));
        cursor.movePosition(QTextCursor::NextWord);
        pane.edit.setTextCursor(cursor);
        pane.edit.ensureCursorVisible();
        const auto caretFound = [&] {
            pane.edit.viewport()->repaint();
            QCoreApplication::processEvents();
            const QRect caret = pane.edit.cursorRect();
            return pane.edit.cursorForPosition(caret.center()).position() ==
                   pane.edit.textCursor().position();
        };
        QVERIFY(caretFound());
        QTest::keyClicks(&pane.edit, u"abc"_s);
        QVERIFY(caretFound());
        QTest::keyClick(&pane.edit, Qt::Key_Return);
        QVERIFY(caretFound());
        QTest::keyClick(&pane.edit, Qt::Key_Backspace);
        QTest::keyClick(&pane.edit, Qt::Key_Home);
        QTest::keyClick(&pane.edit, Qt::Key_Backspace);
        QVERIFY(caretFound());
        const int blocks = pane.Document()->blockCount();
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(&pane.edit, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&pane.edit, Qt::Key_Delete);
        QVERIFY(pane.Document()->blockCount() < blocks);
        QVERIFY(caretFound());
        QTest::keyClick(&pane.edit, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(caretFound());
    }

    // A pasted table, list or centred paragraph is laid out by Qt's own layout from then on.
    void unplainContent_goesBackToQtLayout_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("table") << u"<table><tr><td>가</td><td>나</td></tr></table>"_s;
        QTest::newRow("list") << u"<ul><li>가</li></ul>"_s;
        QTest::newRow("centred") << u"<p>가</p><p align=center>나</p>"_s;
    }
    void unplainContent_goesBackToQtLayout()
    {
        QFETCH(QString, html);
        TPane pane(200, true);
        QTextCursor cursor(pane.Document()->findBlockByNumber(100));
        cursor.insertHtml(html);
        QCoreApplication::processEvents();
        QVERIFY(!pane.Lazy());
        QVERIFY(pane.Document()->documentLayout()->documentSize().height() > 0);
        pane.edit.viewport()->repaint();
    }
};

QTEST_MAIN(tst_lazypanelayout)
#include "tst_lazypanelayout.moc"
