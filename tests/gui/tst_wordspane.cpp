// The word search's result pane filled in steps: the first screen at once, and in the end the
// same document, paragraph by paragraph and format by format, as writing everything in one go;
// also when the pane is scrolled, read, changed or refilled before the steps are over.

#include "exchange/widgets/panefiles.h"
#include "wordsearch/widgets/wordspane.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const std::array<QColor, MaxSearchWords> RunColours{QColor(255, 0, 0), QColor(0, 0, 255),
                                                    QColor(0, 128, 0)};
const std::array<QColor, MaxSearchWords> EarlierColours{QColor(0, 160, 160), QColor(128, 0, 128),
                                                        QColor(200, 120, 0)};
constexpr int RunIndent = 40;
constexpr int EarlierIndent = 12;

// Verses as the search writes them: words coloured where they occur, some lines long enough
// to wrap, and with emptyLines an empty line after each.
QList<TResultLine> Lines(int count, const QString& word, bool emptyLines)
{
    QList<TResultLine> lines;
    for (int i = 0; i < count; ++i) {
        const QString cite = u"(창 %1:%2, 개역) "_s.arg(i / 30 + 1).arg(i % 30 + 1);
        const QString body = u"『"_s + word + u" 하나님이 가라사대"_s +
                             QString(u" 빛이 있으라"_s).repeated(i % 7) + u"』"_s;
        const qsizetype at = cite.size() + 1;
        TResultLine line{cite + body, {{at, word.size(), 0}}};
        if (i % 3 == 0)
            line.colours << TColourRange{line.text.indexOf(u"하나님"_s), 3, 1};
        lines << line;
        if (emptyLines)
            lines << TResultLine{};
    }
    return lines;
}

// A pane of a screen's size that fills in steps of one slice each.
struct TFilledPane {
    QTextEdit pane;
    TWordSPaneFill* fill = new TWordSPaneFill(&pane, std::chrono::milliseconds(0));

    explicit TFilledPane(int earlierLines, bool emptyLines)
    {
        pane.resize(500, 300);
        pane.show();
        if (earlierLines > 0) {
            fill->PutHitsAtTop(Lines(earlierLines, u"빛"_s, emptyLines), EarlierColours,
                               EarlierIndent);
            fill->Complete();
        }
    }
    bool WaitForTheFill() const
    {
        return QTest::qWaitFor([this] { return !fill->Filling(); }, 10000);
    }
};

QString Describe(const QTextFormat& format)
{
    QStringList properties;
    const QMap<int, QVariant> all = format.properties();
    for (auto it = all.begin(); it != all.end(); ++it)
        properties << u"%1=%2"_s.arg(it.key()).arg(it.value().toString());
    return properties.join(u',');
}

// Where two documents differ first: a paragraph's text, its formats or those of its runs of
// text; empty when they do not.
QString FirstDifference(const QTextDocument& actual, const QTextDocument& expected)
{
    if (actual.blockCount() != expected.blockCount())
        return u"%1 paragraphs, not %2"_s.arg(actual.blockCount()).arg(expected.blockCount());
    for (QTextBlock a = actual.begin(), e = expected.begin(); a.isValid();
         a = a.next(), e = e.next()) {
        const QString where = u"paragraph %1: "_s.arg(a.blockNumber());
        if (a.text() != e.text())
            return where + a.text() + u" | "_s + e.text();
        if (a.blockFormat() != e.blockFormat())
            return where + Describe(a.blockFormat()) + u" | "_s + Describe(e.blockFormat());
        if (a.charFormat() != e.charFormat())
            return where + Describe(a.charFormat()) + u" | "_s + Describe(e.charFormat());
        auto ra = a.begin();
        auto re = e.begin();
        for (; !ra.atEnd() && !re.atEnd(); ++ra, ++re) {
            const QTextFragment fa = ra.fragment();
            const QTextFragment fe = re.fragment();
            if (fa.text() != fe.text() || fa.charFormat() != fe.charFormat())
                return where + fa.text() + u' ' + Describe(fa.charFormat()) + u" | "_s + fe.text() +
                       u' ' + Describe(fe.charFormat());
        }
        if (!ra.atEnd() || !re.atEnd())
            return where + u"another number of runs"_s;
    }
    if (actual.toHtml() != expected.toHtml())
        return u"the HTML"_s;
    return {};
}

// The pane as a former version wrote a run: into a new document, the run's lines and then the
// whole earlier content as one fragment, its first paragraph in the pane's text colour.
void WriteAsFormerly(QTextEdit& pane, const QList<TResultLine>& lines,
                     const std::array<QColor, MaxSearchWords>& colours, int indentPoints)
{
    auto* document = new QTextDocument(&pane);
    document->setDefaultFont(pane.font());
    const double indent = indentPoints * double(pane.logicalDpiX()) / 72.0;
    QTextBlockFormat hanging;
    hanging.setLeftMargin(indent);
    hanging.setTextIndent(-indent);
    QTextCursor cursor(document);
    cursor.setBlockFormat(hanging);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(hanging, QTextCharFormat());
        qsizetype at = 0;
        for (const TColourRange& range : lines[i].colours) {
            if (range.start > at)
                cursor.insertText(lines[i].text.mid(at, range.start - at), QTextCharFormat());
            QTextCharFormat word;
            word.setForeground(colours[range.word]);
            cursor.insertText(lines[i].text.mid(range.start, range.length), word);
            at = range.start + range.length;
        }
        if (at < lines[i].text.size())
            cursor.insertText(lines[i].text.mid(at), QTextCharFormat());
    }
    const QTextDocument* earlier = pane.document();
    if (!earlier->isEmpty()) {
        cursor.insertBlock(earlier->firstBlock().blockFormat(), QTextCharFormat());
        QTextCursor all(const_cast<QTextDocument*>(earlier));
        all.select(QTextCursor::Document);
        cursor.insertFragment(all.selection());
    }
    pane.setDocument(document);
}

QByteArray SavedBytes(const QTextEdit& pane, const QString& path,
                      void (*save)(const QTextEdit&, const QString&))
{
    save(pane, path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class TAction { NewRun, Indent, ControlEnd, ScrollBarClick, Wheel, Empty };

} // namespace

class tst_wordspane : public QObject
{
    Q_OBJECT
private slots:
    void stepwise_sameAsInOneGo_data()
    {
        QTest::addColumn<int>("newLines");
        QTest::addColumn<int>("earlierLines");
        QTest::addColumn<bool>("emptyLines");
        QTest::newRow("new only") << 400 << 0 << false;
        QTest::newRow("new above earlier") << 300 << 350 << false;
        QTest::newRow("empty lines between, both") << 150 << 200 << true;
        QTest::newRow("a few new above many earlier") << 3 << 500 << false;
    }
    void stepwise_sameAsInOneGo()
    {
        QFETCH(int, newLines);
        QFETCH(int, earlierLines);
        QFETCH(bool, emptyLines);
        const QList<TResultLine> lines = Lines(newLines, u"빛"_s, emptyLines);
        TFilledPane inOneGo(earlierLines, emptyLines);
        inOneGo.fill->PutHitsAtTop(lines, RunColours, RunIndent);
        inOneGo.fill->Complete();
        const QTextDocument& expected = *inOneGo.pane.document();

        TFilledPane stepwise(earlierLines, emptyLines);
        stepwise.fill->PutHitsAtTop(lines, RunColours, RunIndent);
        // More lines than a screen holds take steps. The first screen is there at once, more
        // than fills the pane, and is the top of what the pane finally holds.
        QCOMPARE(stepwise.fill->Filling(), lines.size() > 100);
        const QTextDocument* first = stepwise.pane.document();
        QVERIFY(first->documentLayout()->documentSize().height() >
                stepwise.pane.viewport()->height());
        for (int paragraph = 0; paragraph < 20; ++paragraph)
            QCOMPARE(first->findBlockByNumber(paragraph).text(),
                     expected.findBlockByNumber(paragraph).text());
        QVERIFY(stepwise.WaitForTheFill());
        QCOMPARE(FirstDifference(*stepwise.pane.document(), expected), QString());
        QVERIFY(stepwise.pane.document()->isUndoRedoEnabled());
        // The caret stays at the top, where the lines went in, without a selection.
        QCOMPARE(stepwise.pane.textCursor().position(), 0);
        QVERIFY(!stepwise.pane.textCursor().hasSelection());
    }

    // Two runs stacked, the later above: the same paragraphs and formats, and the same bytes
    // saved, as the pane held when it wrote each run into a document of its own.
    void runsStacked_asFormerlyWritten()
    {
        const QList<TResultLine> earlierLines = Lines(120, u"빛"_s, true);
        const QList<TResultLine> laterLines = Lines(200, u"있으라"_s, false);
        TFilledPane pane(0, false);
        pane.fill->PutHitsAtTop(earlierLines, EarlierColours, EarlierIndent);
        QVERIFY(pane.WaitForTheFill());
        pane.fill->PutHitsAtTop(laterLines, RunColours, RunIndent);
        QVERIFY(pane.WaitForTheFill());

        QTextEdit former;
        former.resize(pane.pane.size());
        WriteAsFormerly(former, earlierLines, EarlierColours, EarlierIndent);
        WriteAsFormerly(former, laterLines, RunColours, RunIndent);
        QCOMPARE(FirstDifference(*pane.pane.document(), *former.document()), QString());

        QTemporaryDir dir;
        QCOMPARE(SavedBytes(pane.pane, dir.filePath(u"now.rtf"_s), SavePaneAsRtf),
                 SavedBytes(former, dir.filePath(u"former.rtf"_s), SavePaneAsRtf));
        QCOMPARE(SavedBytes(pane.pane, dir.filePath(u"now.txt"_s), SavePaneAsUtf8Text),
                 SavedBytes(former, dir.filePath(u"former.txt"_s), SavePaneAsUtf8Text));
    }

    // Whatever comes while the steps are still writing finds, or leaves, the pane as if they
    // had all been written before; input that edits the pane or goes to its end has them
    // written at once, the wheel and the scroll bar only move through what is in so far.
    void actionDuringTheFill_data()
    {
        QTest::addColumn<TAction>("action");
        QTest::newRow("a new run above it") << TAction::NewRun;
        QTest::newRow("a new indent") << TAction::Indent;
        QTest::newRow("Ctrl+End") << TAction::ControlEnd;
        QTest::newRow("a click on the scroll bar") << TAction::ScrollBarClick;
        QTest::newRow("the wheel") << TAction::Wheel;
        QTest::newRow("emptying the pane") << TAction::Empty;
    }
    void actionDuringTheFill()
    {
        QFETCH(TAction, action);
        const QList<TResultLine> lines = Lines(300, u"빛"_s, false);
        const QList<TResultLine> later = Lines(100, u"있으라"_s, true);
        const auto act = [&](TFilledPane& p) {
            QTextEdit& pane = p.pane;
            switch (action) {
            case TAction::NewRun:
                p.fill->PutHitsAtTop(later, RunColours, RunIndent);
                break;
            case TAction::Indent:
                p.fill->Hang(20);
                break;
            case TAction::ControlEnd:
                QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
                break;
            case TAction::ScrollBarClick:
                QTest::mouseClick(pane.verticalScrollBar(), Qt::LeftButton, {},
                                  pane.verticalScrollBar()->rect().bottomLeft() + QPoint(4, -4));
                break;
            case TAction::Wheel: {
                QWheelEvent wheel(QPointF(10, 10), pane.viewport()->mapToGlobal(QPointF(10, 10)),
                                  {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(pane.viewport(), &wheel);
                break;
            }
            case TAction::Empty:
                p.fill->Empty();
                break;
            }
        };
        TFilledPane inOneGo(1000, false);
        inOneGo.fill->PutHitsAtTop(lines, RunColours, RunIndent);
        inOneGo.fill->Complete();
        act(inOneGo);
        inOneGo.fill->Complete();

        TFilledPane stepwise(1000, false);
        stepwise.fill->PutHitsAtTop(lines, RunColours, RunIndent);
        QCoreApplication::processEvents(); // a few of its many steps, not all
        QVERIFY(stepwise.fill->Filling());
        act(stepwise);
        // A new run starts a fill of its own.
        const bool looksOnly = action == TAction::Wheel || action == TAction::ScrollBarClick;
        if (action != TAction::NewRun)
            QCOMPARE(stepwise.fill->Filling(), looksOnly);
        QVERIFY(stepwise.WaitForTheFill());
        QCoreApplication::processEvents();
        QCOMPARE(FirstDifference(*stepwise.pane.document(), *inOneGo.pane.document()), QString());
        if (action == TAction::ControlEnd)
            QCOMPARE(stepwise.pane.textCursor().position(),
                     stepwise.pane.document()->characterCount() - 1);
        if (action == TAction::Empty)
            QVERIFY(stepwise.pane.document()->isEmpty());
    }
};

QTEST_MAIN(tst_wordspane)
#include "tst_wordspane.moc"
