// The lookup mode in the real main window: entry aids, lists, stepping, history, the pane's
// settings and what the mode saves, with the bundled Bible texts beside the settings.

#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "base/codec.h"
#include "base/historylist.h"
#include "settings/widgets/colorlist.h"
#include "settings/widgets/panetext.h"
#include "store/biblefile.h"
#include "support/datafolder.h"
#include "support/fakewordprocessors.h"
#include "support/knownverses.h"
#include "support/versionchecks.h"
#include "support/widgets/controls.h"
#include "support/widgets/typetext.h"
#include "support/widgets/windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace KnownVerses;

namespace
{

// What the pane shows for 창 1:1 in the one ticked translation: reference and short name in round
// brackets, then the verse in 『』. It carries no line break, so the word processor tests add the
// two they expect.
const QString G1v1Line = u"(창 1:1, 개역) 『태초에 하나님이 천지를 창조하시니라』"_s;

// A window in the lookup mode with only 개역한글판 ticked and the bundled texts beside it.
struct TLookupWindow {
    TWindowFixture fixture;
    TfrmSarovel* w = nullptr;
    // Points into the window, which takes over the fake in Start(). The pointer is for reading
    // back what was sent, not for deleting.
    TFakeWordProcessors* wordProcessors = nullptr;

    // Wrap every call in QVERIFY: on false, w or wordProcessors can still be null and the other
    // members use them unchecked. Settings a test needs at start must be written to the fixture
    // before this call.
    bool Start()
    {
        // The trailing slash matters because file names are joined straight onto the folder.
        const QString dir = QFileInfo(fixture.SettingsPath()).absolutePath() + u'/';
        if (!PlaceBundledFiles(dir, BundledFileNames(), TDataFolder::TMode::Link))
            return false;
        // The last mode stored in the settings makes the window open in the lookup mode by itself.
        // The CurrentMode() check below makes sure that it did, so no test needs to call
        // EnterMode() first.
        fixture.Write(u"윈도우"_s, u"최종"_s, u"성경절찾기"_s);
        // These two are switched off by hand so that one translation stays ticked and a lookup
        // gives a single block per reference, which the line counts in the tests rely on.
        for (const QString& key : {u"바른성경"_s, u"바른국한문"_s})
            fixture.Write(u"성경절찾기"_s, key, u"0"_s);
        fixture.Write(u"성경절찾기"_s, u"개역한글판"_s, u"1"_s);
        w = fixture.Start();
        if (!w || w->CurrentMode() != TMode::ClaS)
            return false;
        // The lambda reads the clipboard at the moment the fake calls it, so each paste is
        // recorded with the text that was on the clipboard then.
        auto fake =
            std::make_unique<TFakeWordProcessors>([] { return QApplication::clipboard()->text(); });
        // Must come before the move below, which leaves fake empty.
        wordProcessors = fake.get();
        w->UseWordProcessorPlatform(std::move(fake));
        return true;
    }

    // As the user does it: type into the entry field and press Enter.
    void LookUp(const QString& reference) const
    {
        // Cleared first so that the new reference does not join the one left from an earlier
        // lookup. The text is typed, not set, so the entry aids take part as they do for a user.
        Control<QLineEdit>(w, "edClaSWord")->clear();
        TypeText(Control<QLineEdit>(w, "edClaSWord"), reference);
        QTest::keyClick(Control<QLineEdit>(w, "edClaSWord"), Qt::Key_Return);
    }

    QString Entry() const { return Control<QLineEdit>(w, "edClaSWord")->text(); }
    // Splitting keeps empty parts: an empty pane gives a list of one empty string, not an empty
    // list, and a line break at the end gives an empty last string. Expected lists have to be
    // written that way.
    QStringList PaneLines() const
    {
        return Control<QTextEdit>(w, "ClaSRE1")->toPlainText().split(u'\n');
    }
    // Gives null for a name that no tool button has, and callers click the result directly.
    QToolButton* Button(const QString& name) const { return w->findChild<QToolButton*>(name); }
};

// Key names of a section in the order the file holds them.
QStringList SectionKeys(const QByteArray& bytes, const QString& section)
{
    QStringList keys;
    bool inSection = false;
    // Reads the raw bytes rather than asking for values by key, because the order of the keys is
    // what the caller wants to compare.
    for (const QString& line : SplitTextLines(DecodeText(bytes))) {
        // Each header line decides anew whether the wanted section is open, so the next header
        // closes it. Within it the key is what stands before the first "=": "글꼴크기=20" gives 글꼴크기.
        if (line.startsWith(u'['))
            inSection = line == u'[' + section + u']';
        else if (inSection && line.contains(u'='))
            keys << line.left(line.indexOf(u'='));
    }
    return keys;
}

// Acts as a user's pick. Setting the index alone does not emit textActivated, which Qt keeps for
// user actions, so the signal is sent by hand. A text not in the list gives index -1, and the
// signal then carries an empty text.
void PickListItem(QComboBox* list, const QString& text)
{
    list->setCurrentIndex(list->findText(text));
    emit list->textActivated(list->currentText());
}

} // namespace

// Each test builds a window with settings of its own, so the tests can run singly and in any
// order. What they do share is the process: the application object, the clipboard and the colour
// dialog hook, which the test using it has to reset.
class tst_lookuppanel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test, so the application is set up before any
    // window exists.
    void initTestCase() { SetUpApplication(*qApp); }

    // Uses the bare fixture, not TLookupWindow, because that one writes settings. With nothing
    // stored, the values seen here are the program's own defaults.
    void firstEntryWithoutSettings()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        w->EnterMode(TMode::ClaS);
        QCOMPARE(Control<QLineEdit>(w, "edClaSWord")->text(), u"창 1:1"_s);
        QCOMPARE(Control<QTextEdit>(w, "ClaSRE1")->font().family(), u"맑은 고딕"_s);
        QCOMPARE(Control<QTextEdit>(w, "ClaSRE1")->font().pointSize(), 11);
        QCOMPARE(Control<QComboBox>(w, "cbClaSFSize")->currentText(), u"11"_s);
        QCOMPARE(Control<QLineEdit>(w, "edClaSIndent")->text(), u"40"_s);
        // The field holds points while a block margin is in pixels, so the expected value goes
        // through the same conversion as the program's. An empty document still has a first block,
        // which is why the indent can be checked before any lookup.
        QCOMPARE(
            Control<QTextEdit>(w, "ClaSRE1")->document()->firstBlock().blockFormat().leftMargin(),
            PointsToPanePixels(Control<QTextEdit>(w, "ClaSRE1"), 40));
        QCOMPARE(Control<QTextEdit>(w, "ClaSRE1")->palette().color(QPalette::Text),
                 QColor(Qt::black));
        QCOMPARE(Control<QTextEdit>(w, "ClaSRE1")->palette().color(QPalette::Base),
                 QColor(249, 245, 238));
        // The colour buttons carry their colour in the ButtonText role of the palette.
        QCOMPARE(Control<QToolButton>(w, "btnClaSBColor")->palette().color(QPalette::ButtonText),
                 QColor(249, 245, 238));
        // A pale colour stands in a dark outline on its button.
        const QImage swatch =
            Control<QToolButton>(w, "btnClaSBColor")->icon().pixmap(14, 14).toImage();
        // In the 14 by 14 icon, (7, 7) lies in the filled middle and (0, 7) on the left edge,
        // where the outline runs. Lightness goes from 0 to 255, so below 100 is dark.
        QCOMPARE(swatch.pixelColor(7, 7), QColor(249, 245, 238));
        QVERIFY(swatch.pixelColor(0, 7).lightness() < 100);
        QVERIFY(Control<QCheckBox>(w, "cbWordSVName")->isChecked());
        QVERIFY(Control<QCheckBox>(w, "cbWordSAfterDel")->isChecked());
        QVERIFY(!Control<QCheckBox>(w, "cbWordSEmptyLine")->isChecked());
        QVERIFY(!Control<QCheckBox>(w, "cbWordToHan")->isChecked());
        QVERIFY(!Control<QCheckBox>(w, "cbWordToMSWord")->isChecked());
        QCOMPARE(Control<QComboBox>(w, "cbBible")->count(), 66);
        // The index counts from 0, so 65 is the last of the 66 books.
        QCOMPARE(Control<QComboBox>(w, "cbBible")->itemText(65), u"66 계"_s);
        // No book is chosen in the list although the entry field already shows a reference.
        QCOMPARE(Control<QComboBox>(w, "cbBible")->currentText(), QString());
        QCOMPARE(w->StatusText(), u" 성경절찾기"_s);
        QCOMPARE(Control<QTextEdit>(w, "ClaSRE1")->toPlainText(),
                 QString()); // entering runs no lookup
    }

    void storedNoPositionStepsFromTheBiblesEnds()
    {
        TLookupWindow lookup;
        // A stored book number of -1 means no position. It has to be in the settings before the
        // window starts, since the entry field is filled from them.
        lookup.fixture.Write(u"성경절찾기"_s, u"책번호"_s, u"-1"_s);
        QVERIFY(lookup.Start());
        QCOMPARE(lookup.Entry(), QString());
        // With no position to start from, stepping back lands on the last verse of the last book,
        // as it would from 창 1:1.
        lookup.Button(u"btnJeolPrior"_s)->click();
        QCOMPARE(lookup.Entry(), u"계 22:21"_s);
    }

    void downArrowGoesToTheStartOfThePane()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        lookup.LookUp(u"잠 2:13-15"_s);
        QTextEdit* pane = Control<QTextEdit>(lookup.w, "ClaSRE1");
        // Moves the cursor away from the start first; otherwise position 0 below would prove
        // nothing.
        pane->moveCursor(QTextCursor::End);
        QTest::keyClick(Control<QLineEdit>(lookup.w, "edClaSWord"), Qt::Key_Down);
        QVERIFY(pane->hasFocus());
        QCOMPARE(pane->textCursor().position(), 0);
        QCOMPARE(lookup.Entry(), u"잠 2:13-15"_s);
    }

    void fontListAndSizeApplyToTheWholePane()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        QComboBox* names = Control<QComboBox>(lookup.w, "cbClaSFName");
        QVERIFY(names->count() > 0);
        // The last entry is taken because the installed fonts differ between machines, so no fixed
        // name can be used.
        names->setCurrentIndex(names->count() - 1);
        // Changing the index in code does not emit activated, so the test sends it. The size below
        // needs no such help: it follows the text of its box.
        emit names->activated(names->currentIndex());
        Control<QComboBox>(lookup.w, "cbClaSFSize")->setCurrentText(u"20"_s);
        QCOMPARE(Control<QTextEdit>(lookup.w, "ClaSRE1")->font().family(), names->currentText());
        QCOMPARE(Control<QTextEdit>(lookup.w, "ClaSRE1")->font().pointSize(), 20);
        // Leaving the lookup mode is what writes its settings, so the stored values are read after
        // the switch.
        lookup.w->EnterMode(TMode::WordS);
        QCOMPARE(lookup.fixture.Read(u"성경절찾기"_s, u"글꼴이름"_s), names->currentText());
        QCOMPARE(lookup.fixture.Read(u"성경절찾기"_s, u"글꼴크기"_s), u"20"_s);
    }

    void typingAvoidsTheShiftKey_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The semicolon turns into a colon once a digit follows it.
        QTest::newRow("창 12;1") << u"창 12;1"_s << u"창 12:1"_s;
        QTest::newRow("창 12:1.3") << u"창 12:1.3"_s << u"창 12:1,3"_s;
        // Each sign is replaced by one other sign, so the text keeps its length: both sides of
        // this row have eight characters.
        QTest::newRow("quotation mark for the dash") << u"창 12;1\"5"_s << u"창 12:1-5"_s;
        // The sign that follows decides. The semicolon after 8 is followed by 28 and becomes a
        // colon; the one after 28 is followed by a space and a book, so it stays as the separator.
        QTest::newRow("a semicolon before a book parts references")
            << u"롬 8;28; 빌 4;13"_s << u"롬 8:28; 빌 4:13"_s;
        // Nothing follows yet, so it cannot be told whether a colon or a separator is meant, and
        // the semicolon is left alone.
        QTest::newRow("a semicolon at the end waits") << u"창 12;"_s << u"창 12;"_s;
        // Both cases in one entry: the first semicolon becomes a colon as soon as the dash
        // follows, while the last one is still waiting.
        QTest::newRow("a semicolon before a dash") << u"창 5;\"7;"_s << u"창 5:-7;"_s;
    }
    void typingAvoidsTheShiftKey()
    {
        QFETCH(QString, typed);
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        QLineEdit* entry = Control<QLineEdit>(lookup.w, "edClaSWord");
        entry->clear();
        TypeText(entry, typed);
        QTEST(entry->text(), "shown");
        // The replacement must leave the cursor at the end, or the next key typed would go into
        // the middle of the reference.
        QCOMPARE(entry->cursorPosition(), entry->text().size());
    }

    void lookupFillsThePane()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        // Text put in beforehand shows that the lookup clears the pane and does not just add to
        // it.
        Control<QTextEdit>(lookup.w, "ClaSRE1")->setPlainText(u"earlier output"_s);
        lookup.LookUp(u"잠 2:13-15"_s);
        // The empty last string comes from the line break after a passage of several verses. A
        // lookup that ends with a single verse leaves none, so its expected list has no such
        // entry.
        QCOMPARE(lookup.PaneLines(),
                 (QStringList{
                     u"(잠 2:13-15, 개역) 『[13] %1 [14] %2 [15] %3』"_s.arg(P2v13, P2v14, P2v15),
                     QString()}));
        QCOMPARE(lookup.w->StatusText(), u"잠 2:13-15"_s);
        QCOMPARE(lookup.fixture.Messages, QStringList());
        QVERIFY(Control<QLineEdit>(lookup.w, "edClaSWord")->hasFocus());
        // The reference is left selected with the focus on it, so the next one typed replaces it.
        QCOMPARE(Control<QLineEdit>(lookup.w, "edClaSWord")->selectedText(), u"잠 2:13-15"_s);
        QCOMPARE(Control<QTextEdit>(lookup.w, "ClaSRE1")
                     ->document()
                     ->firstBlock()
                     .blockFormat()
                     .leftMargin(),
                 PointsToPanePixels(Control<QTextEdit>(lookup.w, "ClaSRE1"), 40));
        // A left indent: the wrapped lines of the block start where its first line starts.
        QTextDocument* document = Control<QTextEdit>(lookup.w, "ClaSRE1")->document();
        // Called for its effect, not its result: the document lays out blocks lazily, and asking
        // for the rectangle makes sure that this block has its lines before they are counted.
        document->documentLayout()->blockBoundingRect(document->firstBlock());
        const QTextLayout* layout = document->firstBlock().layout();
        // With a single line the loop below would compare nothing and the test would pass without
        // checking the indent.
        QVERIFY(layout->lineCount() > 1);
        for (int line = 1; line < layout->lineCount(); ++line)
            QCOMPARE(layout->lineAt(line).x(), layout->lineAt(0).x());
    }

    void ctrlEnterRunsTheLookupOnce()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        // Clearing is switched off so that a second run would show as a second line. With clearing
        // on, two runs would look the same as one.
        Control<QCheckBox>(lookup.w, "cbWordSAfterDel")->setChecked(false);
        Control<QLineEdit>(lookup.w, "edClaSWord")->setText(u"창 1:1"_s);
        QTest::keyClick(Control<QLineEdit>(lookup.w, "edClaSWord"), Qt::Key_Return,
                        Qt::ControlModifier);
        QCOMPARE(lookup.PaneLines(), QStringList{G1v1Line});
    }

    // A colon typed as ";" at the end is a colon once the lookup runs, as it always was.
    void semicolonAtTheEndIsAColonWhenLookedUp()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        lookup.LookUp(u"잠 2;"_s);
        QCOMPARE(lookup.Entry(), u"잠 2:"_s);
        QCOMPARE(lookup.w->StatusText(), u"잠 2:"_s);
        // Just the head is compared, because the text of the verses follows it in the same line.
        QVERIFY(lookup.PaneLines().first().startsWith(u"(잠 2:, 개역)"_s));
    }

    // Several references: one run after one clearing of the pane, one history item, and the
    // status line in the program's form.
    void severalReferencesInOneLookup()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        Control<QTextEdit>(lookup.w, "ClaSRE1")->setPlainText(u"earlier output"_s);
        lookup.LookUp(u"창세기 1장 1절; 잠 2:13-15"_s);
        // 창 1:1 is still there after the second reference has been written, so the pane is cleared
        // before the first reference and not again before each one.
        QCOMPARE(lookup.PaneLines(),
                 (QStringList{
                     G1v1Line,
                     u"(잠 2:13-15, 개역) 『[13] %1 [14] %2 [15] %3』"_s.arg(P2v13, P2v14, P2v15),
                     QString()}));
        // The reference typed in words comes out in the short form: 창세기 1장 1절 becomes 창 1:1. The
        // history item below has the same form.
        QCOMPARE(lookup.w->StatusText(), u"창 1:1; 잠 2:13-15"_s);
        QCOMPARE(lookup.fixture.Messages, QStringList());
        lookup.Button(u"btnHistory"_s)->click();
        QListWidget* list = Control<QListWidget>(lookup.w, "LB");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), u"창 1:1; 잠 2:13-15"_s);
    }

    void severalReferencesGoToHwpInOneHandOver()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        // HWP has to be running before the lookup, which otherwise stops with a message.
        lookup.wordProcessors->RunHwp(u"HwpApp : 8.0"_s);
        Control<QCheckBox>(lookup.w, "cbWordToHan")->setChecked(true);
        // The second reference has no space after the book and is read all the same. Using the
        // same verse twice lets one constant be counted in the pasted text.
        lookup.LookUp(u"창 1:1; 창1:1"_s);
        const QStringList pasted = lookup.wordProcessors->PastedTexts();
        // Both verses are in one pasted text, not in two pastes one after the other.
        QCOMPARE(pasted.size(), 1);
        QCOMPARE(pasted.first().count(G1v1Line), 2);
        QCOMPARE(lookup.w->StatusText(), u"창 1:1; 창 1:1"_s);
    }

    void unreadReferenceOfSeveralIsNamed()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        Control<QTextEdit>(lookup.w, "ClaSRE1")->setPlainText(u"earlier output"_s);
        // The first reference is valid and the second is not. That the pane keeps its text shows
        // that all references are read before the first one is looked up.
        lookup.LookUp(u"창 1:1; 빌립 4:13"_s);
        QCOMPARE(lookup.fixture.Messages,
                 QStringList{u"\"빌립 4:13\" : 성경 책명을 잘못 입력하셨습니다."_s});
        QCOMPARE(lookup.PaneLines(), QStringList{u"earlier output"_s});
    }

    void withoutClearingEachLookupAppends()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        Control<QCheckBox>(lookup.w, "cbWordSAfterDel")->setChecked(false);
        lookup.LookUp(u"창 1:1"_s);
        lookup.LookUp(u"창 1:1"_s);
        // The second output starts on a line of its own, with no empty line between the two.
        QCOMPARE(lookup.PaneLines(), (QStringList{G1v1Line, G1v1Line}));
    }

    // With "지움" ticked the user's earlier text (output, pasted or edited) stays.
    void notFoundShowsTheMessageKeepsThePaneAndAddsNoHistory()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        QVERIFY(Control<QCheckBox>(lookup.w, "cbWordSAfterDel")->isChecked());
        Control<QTextEdit>(lookup.w, "ClaSRE1")->setPlainText(u"my own notes"_s);
        // The reference is well formed, but chapter 12 ends long before verse 50, so it is read
        // without complaint and then finds nothing.
        lookup.LookUp(u"창 12:50-12:60"_s);
        QCOMPARE(lookup.fixture.Messages, QStringList{u"찾는 성경절이 없습니다."_s});
        QCOMPARE(lookup.PaneLines(), QStringList{u"my own notes"_s});
        lookup.Button(u"btnHistory"_s)->click();
        QCOMPARE(Control<QListWidget>(lookup.w, "LB")->count(), 0);
    }

    // message: "%1" stands for the data folder.
    void failedLookupKeepsItsOutputAndSkipsItsEnding_data()
    {
        // An empty message means that no message is expected. The folder is filled in later
        // because it is known only when the window has started.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("toHwp");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("pane");
        const QString missing = u"성경파일(%1kchHRV1.bdf)이 없습니다."_s;
        // The first translation is written, the second lacks its file and the lookup ends there:
        // the third adds nothing to the pane.
        QTest::newRow("missing file of the second of three translations")
            << u"창 1:1"_s << false << missing << QStringList{G1v1Line};
        // The pane has been cleared and the text was meant for HWP, so one empty string is left.
        QTest::newRow("missing file while sending to HWP")
            << u"창 1:1"_s << true << missing << QStringList{QString()};
        // This one fails before the pane is cleared, so the earlier text stays.
        QTest::newRow("a verse number that is not one")
            << u"창 12:1,,3"_s << false << QString() << QStringList{u"earlier output"_s};
    }
    void failedLookupKeepsItsOutputAndSkipsItsEnding()
    {
        QFETCH(bool, toHwp);
        QFETCH(QString, message);
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        lookup.w->SetVersionChecks(ChecksOfSlots({2, 3, 23})); // 개역, 改譯, KJV
        if (toHwp) {
            lookup.wordProcessors->RunHwp(u"HwpApp : 8.0"_s);
            Control<QCheckBox>(lookup.w, "cbWordToHan")->setChecked(true);
        }
        // A lookup that succeeds comes first. It gives the status line and the history a known
        // state, so the checks at the end can show that the failing lookup changed neither.
        lookup.LookUp(u"요 3:16"_s);
        const QString dir = QFileInfo(lookup.fixture.SettingsPath()).absolutePath() + u'/';
        // Removed after the first lookup, which still needs it. The files beside the settings are
        // links, so the bundled text itself stays in place for the other tests.
        QVERIFY(QFile::remove(dir + u"kchHRV1.bdf"_s));
        // Has to follow the first lookup, which would have cleared it.
        Control<QTextEdit>(lookup.w, "ClaSRE1")->setPlainText(u"earlier output"_s);

        QFETCH(QString, entry);
        lookup.LookUp(entry);
        // The message shows the folder with the separators of the platform, while dir is built
        // with forward slashes.
        QCOMPARE(lookup.fixture.Messages,
                 message.isEmpty() ? QStringList()
                                   : QStringList{message.arg(QDir::toNativeSeparators(dir))});
        QTEST(lookup.PaneLines(), "pane");
        // The one paste in the HWP case belongs to the first lookup; the failing one hands nothing
        // over.
        QCOMPARE(lookup.wordProcessors->PastedTexts().size(), toHwp ? 1 : 0);
        QCOMPARE(lookup.w->StatusText(), u"요 3:16"_s);
        lookup.Button(u"btnHistory"_s)->click();
        QCOMPARE(Control<QListWidget>(lookup.w, "LB")->count(), 1);
    }

    void bookListPutsTheNewBookBeforeTheOldNumbers()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        // The numbers are put into the edit fields without a pick, so the entry field takes them
        // up when the book is picked.
        Control<QComboBox>(lookup.w, "cbChapter")->setEditText(u"3"_s);
        Control<QComboBox>(lookup.w, "cbClause")->setEditText(u"14"_s);
        PickListItem(Control<QComboBox>(lookup.w, "cbBible"), u"02 출"_s);
        QCOMPARE(lookup.Entry(), u"출 3:14"_s);
        // Picking a book fills the chapter list with that book's chapters, 40 for 출, and empties
        // its edit field. The entry field keeps chapter 3.
        QCOMPARE(Control<QComboBox>(lookup.w, "cbChapter")->count(), 40);
        QCOMPARE(Control<QComboBox>(lookup.w, "cbChapter")->itemText(39), u"40"_s);
        QCOMPARE(Control<QComboBox>(lookup.w, "cbChapter")->currentText(), QString());

        // A chapter pick replaces the chapter alone: 출 3:14 becomes 출 20:14. It also fills the
        // verse list with that chapter's 26 verses, from which the next pick takes 17.
        PickListItem(Control<QComboBox>(lookup.w, "cbChapter"), u"20"_s);
        QCOMPARE(lookup.Entry(), u"출 20:14"_s);
        QCOMPARE(Control<QComboBox>(lookup.w, "cbClause")->count(), 26);
        PickListItem(Control<QComboBox>(lookup.w, "cbClause"), u"17"_s);
        QCOMPARE(lookup.Entry(), u"출 20:17"_s);
        QCOMPARE(Control<QTextEdit>(lookup.w, "ClaSRE1")->toPlainText(),
                 QString()); // the lists run no lookup
    }

    void stepButtonsWrapAtTheBiblesEnds_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("to");
        QTest::newRow("next verse from 계 22:21")
            << u"계 22:21"_s << u"btnJeolNext"_s << u"창 1:1"_s;
        QTest::newRow("previous verse from 창 1:1")
            << u"창 1:1"_s << u"btnJeolPrior"_s << u"계 22:21"_s;
        // Stepping back by a chapter or a book goes to the last verse of the one before, not to
        // its first, so from the first chapter it ends at 계 22:21.
        QTest::newRow("previous chapter from 창 1:5")
            << u"창 1:5"_s << u"btnChapPrior"_s << u"계 22:21"_s;
        // Stepping forward goes to the first verse of the next chapter or book, which after 계 22
        // is 창 1:1.
        QTest::newRow("next chapter from 계 22:3")
            << u"계 22:3"_s << u"btnChapNext"_s << u"창 1:1"_s;
        QTest::newRow("previous book from 창 3:1")
            << u"창 3:1"_s << u"btnBookPrior"_s << u"계 22:21"_s;
        QTest::newRow("next book from 계 3:1") << u"계 3:1"_s << u"btnBookNext"_s << u"창 1:1"_s;
        // A range steps on from its last verse: after 1-5 comes 6.
        QTest::newRow("next verse after 창 12:1-5")
            << u"창 12:1-5"_s << u"btnJeolNext"_s << u"창 12:6"_s;
    }
    void stepButtonsWrapAtTheBiblesEnds()
    {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, to);
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        lookup.LookUp(from);
        lookup.Button(button)->click();
        QCOMPARE(lookup.Entry(), to);
        // Each step runs a lookup that clears the pane first, so the output of the starting
        // reference is gone and one line is left.
        QCOMPARE(lookup.PaneLines().size(), 1);
        QVERIFY2(lookup.PaneLines()[0].startsWith(u'(' + to + u", 개역) 『"_s),
                 qPrintable(lookup.PaneLines()[0]));
    }

    void functionKeysStepLikeTheButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("F6 previous book") << int(Qt::Key_F6) << u"창 50:26"_s;
        // F7 and F8 lead to the same verse because the start, 출 3:1, is the first of its chapter:
        // the verse before it is also the last verse of the chapter before.
        QTest::newRow("F7 previous chapter") << int(Qt::Key_F7) << u"출 2:25"_s;
        QTest::newRow("F8 previous verse") << int(Qt::Key_F8) << u"출 2:25"_s;
        QTest::newRow("F9 next verse") << int(Qt::Key_F9) << u"출 3:2"_s;
        QTest::newRow("F10 next chapter") << int(Qt::Key_F10) << u"출 4:1"_s;
        QTest::newRow("F11 next book") << int(Qt::Key_F11) << u"레 1:1"_s;
    }
    void functionKeysStepLikeTheButtons()
    {
        QFETCH(int, key);
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        lookup.LookUp(u"출 3:1"_s);
        QTest::keyClick(Control<QLineEdit>(lookup.w, "edClaSWord"), Qt::Key(key));
        QTEST(lookup.Entry(), "to");
        // A step updates the status line too, as a typed lookup does.
        QCOMPARE(lookup.w->StatusText(), lookup.Entry());
    }

    void historyBackAndForward()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        for (const QString& reference : {u"창 1:1"_s, u"창 1:2"_s, u"창 1:3"_s})
            lookup.LookUp(reference);
        // From 창 1:3 the first two presses go back to 1:2 and 1:1, the third finds nothing older
        // and stays at 1:1, and the press to the right returns to 1:2.
        const QStringList presses{u"btnToLeft"_s, u"btnToLeft"_s, u"btnToLeft"_s, u"btnToRight"_s};
        const QStringList shown{u"창 1:2"_s, u"창 1:1"_s, u"창 1:1"_s, u"창 1:2"_s};
        for (int i = 0; i < presses.size(); ++i) {
            lookup.Button(presses[i])->click();
            QCOMPARE(lookup.Entry(), shown[i]);
            QCOMPARE(lookup.w->StatusText(), shown[i]);
        }
        // Looked up while the history stands at its second item. The new reference goes to the end
        // and 창 1:3 is not dropped, hence the four items below.
        lookup.LookUp(u"창 1:4"_s);

        lookup.Button(u"btnHistory"_s)->click();
        QListWidget* list = Control<QListWidget>(lookup.w, "LB");
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(3)->text(), u"창 1:4"_s);
        // The list opens with the current history position marked, here the newest item.
        QCOMPARE(list->currentRow(), 3);
        QCOMPARE(list->height(), HistoryListHeight(4));
        // Escape closes the list without a lookup, so the entry field keeps its reference.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(list->isHidden());
        QCOMPARE(lookup.Entry(), u"창 1:4"_s);
    }

    void historyListArrowKeysMoveWithoutLookingUp()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        for (const QString& reference : {u"창 1:1"_s, u"창 1:2"_s, u"창 1:3"_s})
            lookup.LookUp(reference);
        lookup.Button(u"btnHistory"_s)->click();
        QListWidget* list = Control<QListWidget>(lookup.w, "LB");
        // The focus may arrive only after events have been processed, so this waits for it. The
        // keys sent next are meant for the list.
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), 0);
        // Two presses up have moved the mark from row 2 to row 0, yet the entry field still shows
        // the newest reference.
        QCOMPARE(lookup.Entry(), u"창 1:3"_s);
        QVERIFY(list->isVisible());

        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(lookup.Entry(), u"창 1:2"_s);
        // The first eight characters are the bracket, the reference, the comma and the space,
        // enough to tell which verse was looked up.
        QCOMPARE(lookup.PaneLines()[0].left(8), u"(창 1:2, "_s);
        QTRY_VERIFY(!list->isVisible()); // the lookup's focus on the entry field closes it

        lookup.Button(u"btnHistory"_s)->click();
        // The pick with Enter has moved the history position to the second item, and the list
        // opens there.
        QCOMPARE(list->currentRow(), 1);
        // The click goes to the viewport because the list's items live there and visualItemRect
        // gives its coordinates in the viewport.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(lookup.Entry(), u"창 1:1"_s);
        QCOMPARE(list->count(), 3); // history moves add nothing
    }

    // Past 22,369,621 points the pixels no longer fit an int: the widest indent is used.
    void storedIndentBeyondAnyPane()
    {
        TWindowFixture fixture;
        // The largest int, stored before the window starts. No texts are needed because no lookup
        // is run.
        fixture.Write(u"성경절찾기"_s, u"들여쓰기"_s, u"2147483647"_s);
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        w->EnterMode(TMode::ClaS);
        const QTextEdit* pane = Control<QTextEdit>(w, "ClaSRE1");
        // 1440 points is the widest indent; larger values give the same margin.
        const double widest = PointsToPanePixels(pane, 1440);
        QCOMPARE(pane->document()->firstBlock().blockFormat().leftMargin(), widest);
        QCOMPARE(PointsToPanePixels(pane, 22369622), widest);
        // The smallest int, written this way because 2147483648 is no int literal and cannot
        // simply be negated. A negative indent gives no margin.
        QCOMPARE(PointsToPanePixels(pane, -2147483647 - 1), 0.0);
    }

    void emptyIndentBecomesZero()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        lookup.LookUp(u"잠 2:13-15"_s);
        // Emptying the field puts a 0 there at once. Unlike a text that is not a number, it raises
        // no error, as the last check shows.
        Control<QLineEdit>(lookup.w, "edClaSIndent")->clear();
        QCOMPARE(Control<QLineEdit>(lookup.w, "edClaSIndent")->text(), u"0"_s);
        // Goes through every block because the indent belongs to each of them; the passage leaves
        // an empty last block besides the one with the text.
        for (QTextBlock block = Control<QTextEdit>(lookup.w, "ClaSRE1")->document()->begin();
             block.isValid(); block = block.next())
            QCOMPARE(block.blockFormat().leftMargin(), 0.0);
        QCOMPARE(lookup.fixture.Errors, QStringList());
    }

    void saveWritesTheKeysInOrder()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        w->EnterMode(TMode::ClaS);
        // Leaving the mode writes the section, with no lookup before it.
        w->EnterMode(TMode::WordS);
        const QStringList keys = SectionKeys(fixture.SettingsBytes(), u"성경절찾기"_s);
        const QStringList own{u"성경절한글로"_s, u"성경절MSWord로"_s, u"지운후에"_s, u"책번호"_s,
                              u"장번호"_s,       u"절번호"_s,         u"글꼴색상"_s, u"배경색상"_s,
                              u"글꼴이름"_s,     u"글꼴크기"_s,       u"빈줄"_s,     u"들여쓰기"_s,
                              u"판명추가"_s};
        QCOMPARE(keys.mid(0, own.size()), own);
        // The mode's own 13 keys come first, then one tick for each translation, beginning with
        // 바른성경.
        QCOMPARE(keys.size(), own.size() + VersionCount);
        QCOMPARE(keys.at(own.size()), u"바른성경"_s);
        // The number holds blue in the high byte, then green, then red: 238 × 65536 + 245 × 256 +
        // 249 = 15660537, the default background (249, 245, 238).
        QCOMPARE(fixture.Read(u"성경절찾기"_s, u"배경색상"_s), u"15660537"_s);
        QCOMPARE(fixture.Read(u"성경절찾기"_s, u"글꼴이름"_s), u"맑은 고딕"_s);
    }

    void positionAndHistorySurviveAModeSwitch()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        lookup.LookUp(u"창 5-7"_s);
        lookup.w->EnterMode(TMode::WordS);
        // After a lookup of several chapters the position is the start of the last one: 창 5-7 is
        // stored as chapter 7, verse 1.
        QCOMPARE(lookup.fixture.Read(u"성경절찾기"_s, u"장번호"_s), u"7"_s);
        QCOMPARE(lookup.fixture.Read(u"성경절찾기"_s, u"절번호"_s), u"1"_s);
        QVERIFY(!lookup.w->VersionChecks()[2]); // the word search has ticks of its own
        lookup.w->EnterMode(TMode::ClaS);
        QVERIFY(lookup.w->VersionChecks()[2]);
        // The step after the return goes on from 7:1 to 7:2, so the position was not lost by the
        // switch.
        lookup.Button(u"btnJeolNext"_s)->click();
        QCOMPARE(lookup.Entry(), u"창 7:2"_s);
        lookup.Button(u"btnToLeft"_s)->click();
        QCOMPARE(lookup.Entry(), u"창 5-7"_s);
    }

    void sizeOrIndentThatIsNotANumberStillSavesTheTicks()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        // A valid size is set first so that there is a last good value, different from the default
        // 11, to fall back on.
        Control<QComboBox>(lookup.w, "cbClaSFSize")->setCurrentText(u"14"_s);
        Control<QComboBox>(lookup.w, "cbClaSFSize")->setCurrentText(u"abc"_s);
        Control<QLineEdit>(lookup.w, "edClaSIndent")->setText(u"x"_s);
        QCOMPARE(lookup.fixture.Errors.size(), 2); // typing them is refused as before
        QCOMPARE(Control<QTextEdit>(lookup.w, "ClaSRE1")->font().pointSize(), 14);

        lookup.w->EnterMode(TMode::WordS);
        QCOMPARE(lookup.w->CurrentMode(), TMode::WordS);
        // One message names both refused values, and the switch of mode goes through in spite of
        // it.
        QCOMPARE(lookup.fixture.Messages.size(), 1);
        QVERIFY(lookup.fixture.Messages[0].contains(u"'abc'"_s));
        QVERIFY(lookup.fixture.Messages[0].contains(u"'x'"_s));
        // What is stored are the last valid values: 14 from above and the indent of 40 that was in
        // force before "x".
        QCOMPARE(lookup.fixture.Read(u"성경절찾기"_s, u"글꼴크기"_s), u"14"_s);
        QCOMPARE(lookup.fixture.Read(u"성경절찾기"_s, u"들여쓰기"_s), u"40"_s);
        QCOMPARE(lookup.fixture.Read(u"성경절찾기"_s, u"개역한글판"_s), u"1"_s);
        QCOMPARE(Control<QComboBox>(lookup.w, "cbClaSFSize")->currentText(), u"14"_s);
    }

    void colourButtonsSetThePane()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        // Stands in for the colour dialog, which would otherwise wait for a user. A colour means
        // that the user chose it; an empty optional means that the dialog was cancelled.
        SetColorDialogHook(
            [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(0, 0, 255)); });
        lookup.Button(u"btnClaSFColor"_s)->click();
        SetColorDialogHook([](QWidget*, const QColor&) { return std::optional<QColor>(); });
        lookup.Button(u"btnClaSBColor"_s)->click(); // cancelled: nothing changes
        // The hook is not tied to a window, so it is removed here and does not reach later tests.
        SetColorDialogHook({});
        QCOMPARE(Control<QTextEdit>(lookup.w, "ClaSRE1")->palette().color(QPalette::Text),
                 QColor(0, 0, 255));
        QCOMPARE(
            Control<QToolButton>(lookup.w, "btnClaSFColor")->palette().color(QPalette::ButtonText),
            QColor(0, 0, 255));
        lookup.w->EnterMode(TMode::WordS);
        // Blue is in the high byte: 255 × 65536 = 16711680.
        QCOMPARE(lookup.fixture.Read(u"성경절찾기"_s, u"글꼴색상"_s), u"16711680"_s);
        QCOMPARE(lookup.fixture.Read(u"성경절찾기"_s, u"배경색상"_s), u"15660537"_s);
    }

    void hwpReceivesTheLookupInsteadOfThePane()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        lookup.wordProcessors->RunHwp(u"HwpApp : 8.0"_s);
        // Both programs run and both boxes are ticked, so this also settles which one gets the
        // text: HWP, while Word receives nothing.
        lookup.wordProcessors->RunWord();
        Control<QCheckBox>(lookup.w, "cbWordToHan")->setChecked(true);
        Control<QCheckBox>(lookup.w, "cbWordToMSWord")->setChecked(true);
        Control<QTextEdit>(lookup.w, "ClaSRE1")->setPlainText(u"earlier output"_s);
        lookup.LookUp(u"창 1:1"_s);
        QCOMPARE(lookup.wordProcessors->PastedTexts(), QStringList{G1v1Line + u"\n\n"_s});
        QCOMPARE(lookup.wordProcessors->InsertedTexts(), QStringList());
        QCOMPARE(Control<QTextEdit>(lookup.w, "ClaSRE1")->toPlainText(),
                 QString()); // "지움" still clears it
        QCOMPARE(Control<QPlainTextEdit>(lookup.w, "Memo1")->toPlainText(), QString());
    }

    // A word processor that stops taking the lookup's text ends it, and the status line says
    // so after the reference; what reached it stays.
    void sendFailing_statusSaysSo_data()
    {
        QTest::addColumn<bool>("toHwp");
        // Counts the texts inserted into Word, so it is 0 in the HWP case, where the text would
        // have been pasted.
        QTest::addColumn<int>("arrived");
        QTest::newRow("Word refuses the second text") << false << 1;
        QTest::newRow("HWP hangs at the hand-over") << true << 0;
    }
    void sendFailing_statusSaysSo()
    {
        QFETCH(bool, toHwp);
        QFETCH(int, arrived);
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        // Several translations are needed so that Word is offered a second text to refuse after it
        // has taken the first.
        lookup.w->SetVersionChecks(ChecksOfSlots({2, 3, 23})); // a block each
        if (toHwp) {
            lookup.wordProcessors->RunHwp(u"HwpApp : 8.0"_s);
            // HWP is running, so the lookup gets past its check at the start and fails when the
            // text is handed over.
            lookup.wordProcessors->HangHwp();
        } else {
            lookup.wordProcessors->RunWord();
            lookup.wordProcessors->RefuseInsertsAfter(1);
        }
        Control<QCheckBox>(lookup.w, toHwp ? "cbWordToHan" : "cbWordToMSWord")->setChecked(true);
        lookup.LookUp(u"창 1:1"_s);
        QCOMPARE(lookup.wordProcessors->InsertedTexts().size(), arrived);
        QCOMPARE(lookup.w->StatusText(), u"창 1:1 (보내지 못해 중단됨)"_s);
        // The status line alone reports this failure. HWP not running at all is different: that
        // gives a message before the lookup begins.
        QVERIFY(lookup.fixture.Messages.isEmpty());
    }

    void hwpNotRunningStopsBeforeAnything()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        Control<QCheckBox>(lookup.w, "cbWordToHan")->setChecked(true);
        Control<QTextEdit>(lookup.w, "ClaSRE1")->setPlainText(u"earlier output"_s);
        lookup.LookUp(u"창 1:1"_s);
        QCOMPARE(lookup.fixture.Messages,
                 QStringList{
                     u"한글 2010으로 보내기 위해서는 먼저 한글 2010이 실행되어 있어야 합니다."_s});
        // The check comes before the clearing, so the pane keeps its text although "지움" is ticked
        // by default.
        QCOMPARE(Control<QTextEdit>(lookup.w, "ClaSRE1")->toPlainText(), u"earlier output"_s);
    }

    void wordReceivesEachText()
    {
        TLookupWindow lookup;
        QVERIFY(lookup.Start());
        lookup.wordProcessors->RunWord();
        Control<QCheckBox>(lookup.w, "cbWordToMSWord")->setChecked(true);
        lookup.LookUp(u"창 1:1"_s);
        QCOMPARE(lookup.wordProcessors->InsertedTexts(), QStringList{G1v1Line + u"\n\n"_s});
        // The text goes to Word instead of the pane, which stays empty.
        QCOMPARE(Control<QTextEdit>(lookup.w, "ClaSRE1")->toPlainText(), QString());
    }
};

// Supplies main() with an application object. The class is declared in this source file, so its
// generated moc code has to be included below, after the class.
QTEST_MAIN(tst_lookuppanel)
#include "tst_lookuppanel.moc"
