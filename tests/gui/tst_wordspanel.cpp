// The word-search mode in the real main window: its entry, the range boxes, the search with
// the pane filled, coloured and counted, cancelling, sending, and what the mode saves.

#include "app/widgets/fsarovel.h"
#include "base/codec.h"
#include "settings/widgets/colorvalue.h"
#include "settings/widgets/panetext.h"
#include "support/datafolder.h"
#include "support/fakewordprocessors.h"
#include "support/knownverses.h"
#include "support/widgets/controls.h"
#include "support/widgets/typetext.h"
#include "support/widgets/windowfixture.h"
#include "wordsearch/widgets/wordsmode.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace KnownVerses;

namespace
{

// Drives the word search of the real main window from typing to the saved settings. A test writes
// settings through the fixture, lets TWordSWindow::Start place the Bible files and open the window
// in this mode, then runs a search and compares the pane, the status line, the messages or the
// settings file. Search returns once the scan and the filling of the pane have both ended, so
// checks after it see the finished result. Tests that act during a run press Enter themselves or
// hook the finished signal. Text sent to a word processor ends up in a fake that records it.
const QString G1v1Line = u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s;
// Section keys whose value 1 ticks a translation. With all three ticked one verse can be found
// three times, which is how a search within a single verse reaches a count of 2 or 3 below.
const QStringList BundledKeys{u"개역한글판"_s, u"개역국한문"_s, u"영문KJV"_s};

// A window in the word search with the bundled translations ticked beside its settings.
struct TWordSWindow {
    TWindowFixture fixture;
    TfrmSarovel* w = nullptr;
    TWordSMode* mode = nullptr;
    // Not owned: Start moves the object into the window and keeps only this pointer to steer the
    // fake and read what it received. Null until Start has got that far.
    TFakeWordProcessors* wordProcessors = nullptr;

    // Returns false when the Bible files cannot be placed or the window does not open in the word
    // search; the pointers are then unusable, so callers check the result first. Other settings
    // have to be written before the call, because the window reads them while it starts.
    bool Start(const QStringList& ticked = BundledKeys, const QStringList& missing = {})
    {
        // The Bible files go into the folder of the settings file. Names in missing are dropped
        // from the list, so a translation can be ticked while its file is absent.
        const QString dir = QFileInfo(fixture.SettingsPath()).absolutePath() + u'/';
        QStringList files = BundledFileNames();
        for (const QString& name : missing)
            files.removeAll(name);
        if (!PlaceBundledFiles(dir, files, TDataFolder::TMode::Link))
            return false;
        // The stored last mode decides where the window opens; the CurrentMode check after the
        // start relies on it.
        fixture.Write(u"윈도우"_s, u"최종"_s, u"성구찾기"_s);
        // These two are switched off explicitly. The ticked keys are written afterwards, so a test
        // that passes one of the two would still get it ticked.
        for (const QString& key : {u"바른성경"_s, u"바른국한문"_s})
            fixture.Write(u"성구찾기"_s, key, u"0"_s);
        // A bundled key left out of the list gets no line at all in the file, not a 0.
        for (const QString& key : ticked)
            fixture.Write(u"성구찾기"_s, key, u"1"_s);
        w = fixture.Start();
        if (!w || w->CurrentMode() != TMode::WordS)
            return false;
        mode = Control<TWordSMode>(w, "WordSMode");
        auto fake =
            std::make_unique<TFakeWordProcessors>([] { return QApplication::clipboard()->text(); });
        // The pointer has to be taken before the move, which leaves the unique_ptr empty.
        wordProcessors = fake.get();
        w->UseWordProcessorPlatform(std::move(fake));
        return true;
    }

    // Takes 0 to 2 for the first to the third word box; the index is not checked.
    QLineEdit* Word(int box) const
    {
        const char* names[] = {"edWordSWord1", "edWordSWord2", "edWordSWord3"};
        return Control<QLineEdit>(w, names[box]);
    }
    QTextEdit* Pane() const { return Control<QTextEdit>(w, "WordSRE1"); }
    QString Status() const { return w->StatusText(); }
    // Setting the text emits no textActivated, so this does not stand for the user's choice from
    // the list. Tests that need that effect emit the signal themselves.
    void SetRange(const QString& first, const QString& last) const
    {
        Control<QComboBox>(w, "cbScope1")->setEditText(first);
        Control<QComboBox>(w, "cbScope2")->setEditText(last);
    }

    // As the user does it: type the words and press Enter in the first box; waits for the run.
    bool Search(const QStringList& words) const
    {
        // Boxes without a word are cleared too, otherwise a word of the previous run would still
        // take part: after three words, a search for one leaves boxes 2 and 3 empty.
        for (int box = 0; box < 3; ++box) {
            Word(box)->clear();
            if (box < words.size())
                TypeText(Word(box), words[box]);
        }
        QTest::keyClick(Word(0), Qt::Key_Return);
        // True means only that nothing is running any more. A refused search has nothing to wait
        // for and gives true as well, so the result has to be judged by the pane, status or
        // messages.
        return WaitForTheRun();
    }
    // Until the scan has ended and every line is in the pane.
    bool WaitForTheRun() const
    {
        // Both conditions are needed, since the mode can report the search as finished while lines
        // are still being written. The event loop runs during the wait; after 20 seconds the
        // result is false.
        return QTest::qWaitFor([this] { return !mode->Searching() && !mode->FillingPane(); },
                               20000);
    }

    // An empty pane gives a list with one empty string, not an empty list.
    QStringList PaneLines() const { return Pane()->toPlainText().split(u'\n'); }
};

// Gives black for text that has no colour of its own, so a black result does not prove that a
// colour was set; HasForeground tells the two apart.
QColor ColourAt(const QTextEdit* pane, int block, int position)
{
    QTextCursor cursor(pane->document()->findBlockByNumber(block));
    // charFormat describes the character before the cursor, so the cursor goes one past the wanted
    // one: for index 1 in a block starting at 0 it stands at 2.
    cursor.setPosition(cursor.block().position() + position + 1);
    return cursor.charFormat().foreground().color();
}

// Asks whether the character carries a colour of its own rather than which one, with the same step
// past the character as in ColourAt.
bool HasForeground(const QTextEdit* pane, int block, int position)
{
    QTextCursor cursor(pane->document()->findBlockByNumber(block));
    cursor.setPosition(cursor.block().position() + position + 1);
    return cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush);
}

} // namespace

// Every test builds its own window, so pane and settings do not carry over. The clipboard and the
// override cursor belong to the application and outlive a single test, so a run has to give the
// cursor back.
class tst_wordspanel : public QObject
{
    Q_OBJECT
private slots:
    // Start writes only ticks into the section, so the box values compared here are the program's
    // own defaults.
    void firstEntry_defaultsOfAnEmptySection()
    {
        TWordSWindow s;
        QVERIFY(s.Start());
        QCOMPARE(s.w->windowTitle(), u"사로벨 3.7.7  [ 성구찾기 ]"_s);
        QCOMPARE(s.Status(), u" 성구찾기"_s);
        QCOMPARE(s.w->focusWidget(), s.Word(0));
        QCOMPARE(Control<QComboBox>(s.w, "FindKindCombo")->currentText(), u"AND"_s);
        QCOMPARE(Control<QComboBox>(s.w, "cbScope1")->currentText(), u"01 창"_s);
        QCOMPARE(Control<QComboBox>(s.w, "cbScope2")->currentText(), u"66 계"_s);
        QCOMPARE(Control<QComboBox>(s.w, "cbScope1")->count(), 66);
        // Items count from 0 and books from 1, so item 39 is book 40.
        QCOMPARE(Control<QComboBox>(s.w, "cbScope2")->itemText(39), u"40 마"_s);
        QCOMPARE(Control<QComboBox>(s.w, "cbWordSFSize")->currentText(), u"11"_s);
        QCOMPARE(Control<QLineEdit>(s.w, "edWordSIndent")->text(), u"40"_s);
        QCOMPARE(s.Pane()->palette().color(QPalette::Base), QColor(250, 254, 233));
        QCOMPARE(s.Pane()->palette().color(QPalette::Text), QColor(0, 0, 0));
        QVERIFY(Control<QCheckBox>(s.w, "cbWordSAfterDel")->isChecked());
        QVERIFY(Control<QCheckBox>(s.w, "cbWordSVName")->isChecked());
        QVERIFY(!Control<QCheckBox>(s.w, "cbWordSEmptyLine")->isChecked());
        QVERIFY(!Control<QCheckBox>(s.w, "cbWordToHan")->isChecked());
        QVERIFY(!Control<QCheckBox>(s.w, "cbWordToMSWord")->isChecked());
    }

    // Stored keys are read at the first entry only: later changes to the file wait for the next
    // start, the ticks and switches are read at every entry.
    void firstEntry_storedSettingsOnce()
    {
        TWordSWindow s;
        s.fixture.Write(u"성구찾기"_s, u"찾기방법"_s, u"OR"_s);
        s.fixture.Write(u"성구찾기"_s, u"범위선택1"_s, u"40 마"_s);
        s.fixture.Write(u"성구찾기"_s, u"범위선택2"_s, u"43 요"_s);
        s.fixture.Write(u"성구찾기"_s, u"글꼴크기"_s, u"14"_s);
        s.fixture.Write(u"성구찾기"_s, u"들여쓰기"_s, u"12"_s);
        // Stored as the decimal text 65280 and expected back as QColor(0, 255, 0) in the last
        // check.
        s.fixture.Write(u"성구찾기"_s, u"낱말1"_s, QString::number(0x00FF00)); // green
        s.fixture.Write(u"성구찾기"_s, u"빈줄"_s, u"1"_s);
        QVERIFY(s.Start({u"개역한글판"_s}));
        QCOMPARE(Control<QComboBox>(s.w, "FindKindCombo")->currentText(), u"OR"_s);
        QCOMPARE(Control<QComboBox>(s.w, "cbScope1")->currentText(), u"40 마"_s);
        QCOMPARE(Control<QComboBox>(s.w, "cbScope2")->currentText(), u"43 요"_s);
        QCOMPARE(Control<QComboBox>(s.w, "cbWordSFSize")->currentText(), u"14"_s);
        QCOMPARE(s.Pane()->font().pointSize(), 14);
        QCOMPARE(Control<QLineEdit>(s.w, "edWordSIndent")->text(), u"12"_s);
        QVERIFY(Control<QCheckBox>(s.w, "cbWordSEmptyLine")->isChecked());

        // The switch comes before the new values are written, because leaving the word search
        // saves its own values to the same section and would overwrite them.
        s.w->EnterMode(TMode::ClaS);
        s.fixture.Write(u"성구찾기"_s, u"낱말1"_s, u"255"_s);
        s.fixture.Write(u"성구찾기"_s, u"글꼴크기"_s, u"20"_s);
        s.fixture.Write(u"성구찾기"_s, u"빈줄"_s, u"0"_s);
        s.w->EnterMode(TMode::WordS);
        // The size stays at 14 although the file now says 20, while the empty-line switch follows
        // the file from 1 to 0.
        QCOMPARE(s.Pane()->font().pointSize(), 14);
        QVERIFY(!Control<QCheckBox>(s.w, "cbWordSEmptyLine")->isChecked());
        s.SetRange(u"43 요"_s, u"43 요"_s);
        // Under AND a verse would need both words. Lines found here show that the stored OR is in
        // force.
        QVERIFY(s.Search({u"독생자"_s, u"없는말"_s}));
        QVERIFY(s.Status().startsWith(u"\"독생자\", \"없는말\" : 총 "_s));
        QVERIFY(!s.Status().contains(u"총 0 절"_s));
        const QString top = s.PaneLines().first();
        // Still the green of the first entry, not the 255 written between the two entries.
        QCOMPARE(ColourAt(s.Pane(), 0, top.indexOf(u"독생자"_s)), QColor(0, 255, 0));
    }

    // Words in the default colours: red, blue, green; the first occurrence of each only.
    void search_fillsThePaneColouredAndCounted()
    {
        TWordSWindow s;
        QVERIFY(s.Start({u"개역한글판"_s}));
        s.SetRange(u"01 창"_s, u"01 창"_s);
        // Under AND the three words must stand in one verse, and within Genesis that leaves 1:1
        // alone.
        QVERIFY(s.Search({u"태초"_s, u"하나님"_s, u"천지"_s}));
        QCOMPARE(s.PaneLines(), QStringList{G1v1Line});
        QCOMPARE(s.Status(), u"\"태초\", \"하나님\", \"천지\" : 총 1 절"_s);
        const int taecho = G1v1Line.indexOf(u"태초"_s);
        QCOMPARE(ColourAt(s.Pane(), 0, taecho), QColor(255, 0, 0));
        QCOMPARE(ColourAt(s.Pane(), 0, G1v1Line.indexOf(u"하나님"_s)), QColor(0, 0, 255));
        QCOMPARE(ColourAt(s.Pane(), 0, G1v1Line.indexOf(u"천지"_s)), QColor(0, 128, 0));
        QVERIFY(!HasForeground(s.Pane(), 0, 1)); // the citation keeps the pane's colour
        QCOMPARE(s.w->focusWidget(), s.Word(0));
        // The word is left selected, so typing the next one replaces it.
        QCOMPARE(s.Word(0)->selectedText(), u"태초"_s);
    }

    // The count is the verses found, not the pane's lines of name lines and empty lines.
    void count_versesNotPaneLines()
    {
        TWordSWindow s;
        // Puts the name of the translation on a line of its own, seen below as <개역>.
        s.fixture.Write(u"기타"_s, u"성구줄판명"_s, u"1"_s);
        QVERIFY(s.Start());
        Control<QCheckBox>(s.w, "cbWordSEmptyLine")->setChecked(true);
        QVERIFY(s.Search({u"하나님"_s}));
        QCOMPARE(s.Status(), u"\"하나님\" : 총 7170 절"_s);
        // Each verse and each of the three name lines is followed by an empty line: 14340 + 6 =
        // 14346 blocks, against 7170 verses in the status.
        QCOMPARE(s.Pane()->document()->blockCount(), 2 * 7170 + 3 * 2);
        QCOMPARE(s.PaneLines().first(), u"<개역>"_s);
        // 지움 off: the next run goes above the first, the count is its own.
        Control<QCheckBox>(s.w, "cbWordSAfterDel")->setChecked(false);
        s.SetRange(u"01 창"_s, u"01 창"_s);
        QVERIFY(s.Search({u"태초"_s}));
        QCOMPARE(s.Status(), u"\"태초\" : 총 2 절"_s); // 개역 and 改譯
        QCOMPARE(s.PaneLines().mid(0, 3), (QStringList{u"<개역>"_s, {}, G1v1Line}));
        // The second run adds 2 verses and again 3 names, all with their empty lines: 14346 + 4 +
        // 6 = 14356. The translation without a hit gets its name line too.
        QCOMPARE(s.Pane()->document()->blockCount(), 2 * 7170 + 3 * 2 + 2 * 2 + 3 * 2);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("message");
        QTest::newRow("word 1 of spaces")
            << u"  "_s << u"01 창"_s << u"< 찾을 낱말1 >을 먼저 입력하세요."_s;
        QTest::newRow("empty range box")
            << u"하나님"_s << QString() << u"범위를 지정하지 않았습니다."_s;
    }
    // A refused search leaves the pane empty and the status line as it was at entry. Two spaces
    // count as no word.
    void refusals()
    {
        QFETCH(QString, word);
        QFETCH(QString, first);
        TWordSWindow s;
        QVERIFY(s.Start());
        Control<QComboBox>(s.w, "cbScope1")->setEditText(first);
        QVERIFY(s.Search({word}));
        // Joined with a bar, so a second message would change the text and fail the comparison.
        QTEST(s.fixture.Messages.join(u'|'), "message");
        QCOMPARE(s.Status(), u" 성구찾기"_s);
        QVERIFY(s.Pane()->document()->isEmpty());
    }

    void missingFile_messageOnceOthersSearched()
    {
        TWordSWindow s;
        QVERIFY(s.Start(BundledKeys, {u"kchHRV1.bdf"_s}));
        s.SetRange(u"01 창"_s, u"01 창"_s);
        // The word matches a verse by its reference. The blank at the end keeps out 1:10 and the
        // like, so one verse per translation is found, here 2 because one of the three files is
        // absent.
        QVERIFY(s.Search({u"창 1:1 "_s}));
        QCOMPARE(s.fixture.Messages.size(), 1);
        QVERIFY(s.fixture.Messages.first().endsWith(u"kchHRV1.bdf)이 없습니다."_s));
        QCOMPARE(s.PaneLines().size(), 2);
        QCOMPARE(s.Status(), u"\"창 1:1 \" : 총 2 절"_s);
    }

    // Commands that come while the run's lines are still being written find all of them.
    void commandsWhileFilling_findEveryLine()
    {
        TWordSWindow s;
        QVERIFY(s.Start());
        bool filling = false;
        // The slot runs inside the signal, before control returns to the event loop, so select and
        // copy reach the pane while its filling is still under way.
        connect(s.mode, &TWordSMode::WordSSearchFinished, this, [&] {
            filling = s.mode->FillingPane();
            s.Pane()->setFocus();
            Control<QToolButton>(s.w, "btnSelectAll")->click();
            Control<QToolButton>(s.w, "btnCopy")->click();
        });
        QVERIFY(s.Search({u"하나님"_s}));
        // Guards the test itself: had the pane been full when the signal came, the checks below
        // would pass without showing anything about filling.
        QVERIFY(filling);
        const QStringList copied = QApplication::clipboard()->text().split(u'\n');
        QCOMPARE(copied.size(), 7170);
        QCOMPARE(copied.first(), s.PaneLines().first());
        QCOMPARE(copied.last(), s.PaneLines().last());
    }

    // A font size chosen while the lines are still being written holds for all of them.
    void fontSizeWhileFilling_holdsForEveryLine()
    {
        TWordSWindow s;
        QVERIFY(s.Start());
        // The size changes at the end of the scan, while the pane is still taking lines. The block
        // count below makes sure that the late lines arrived as well.
        connect(s.mode, &TWordSMode::WordSSearchFinished, this,
                [&] { Control<QComboBox>(s.w, "cbWordSFSize")->setCurrentText(u"14"_s); });
        QVERIFY(s.Search({u"하나님"_s}));
        QCOMPARE(s.Pane()->document()->blockCount(), 7170);
        QCOMPARE(s.Pane()->document()->defaultFont().pointSize(), 14);
    }

    // Esc stops the run: the busy cursor goes, what was found stays, the status says so.
    void escape_cancelsTheRun()
    {
        TWordSWindow s;
        QVERIFY(s.Start());
        s.Word(0)->setText(u"the"_s);
        // Enter is pressed directly because Search would wait for the end. The scan is still
        // running when the key press returns.
        QTest::keyClick(s.Word(0), Qt::Key_Return);
        QVERIFY(s.mode->Searching());
        QVERIFY(QApplication::overrideCursor());
        // Esc goes to the pane, not to the word box that started the run, so cancelling must not
        // depend on which of them gets the key.
        QTest::keyClick(s.Pane(), Qt::Key_Escape);
        QVERIFY(s.WaitForTheRun());
        // How many verses were found by then depends on timing, so only the text around the number
        // is compared.
        QVERIFY(s.Status().startsWith(u"\"the\" : 총 "_s));
        QVERIFY(s.Status().endsWith(u" 절 (중단됨)"_s));
        QVERIFY(!QApplication::overrideCursor());
        // The cancelled run must leave nothing behind that shortens the next one, which has to
        // reach the full count.
        QVERIFY(s.Search({u"the"_s}));
        QCOMPARE(s.Status(), u"\"the\" : 총 27533 절"_s);
    }

    // Leaving the mode stops a run; the lookup's status line stays.
    void modeSwitch_stopsTheRun()
    {
        TWordSWindow s;
        QVERIFY(s.Start());
        s.Word(0)->setText(u"the"_s);
        QTest::keyClick(s.Word(0), Qt::Key_Return);
        QVERIFY(s.mode->Searching());
        s.w->EnterMode(TMode::ClaS);
        // Waiting until the run has ended gives a late result the chance to show up. The status
        // check then proves that it did not overwrite the other mode's line.
        QVERIFY(s.WaitForTheRun());
        QCOMPARE(s.w->CurrentMode(), TMode::ClaS);
        QCOMPARE(s.Status(), u" 성경절찾기"_s);
        QVERIFY(!QApplication::overrideCursor());
    }

    // The box just chosen wins and the other follows when the range would run backwards.
    void rangeBoxes_neverEndBeforeTheyStart()
    {
        TWordSWindow s;
        QVERIFY(s.Start());
        auto* first = Control<QComboBox>(s.w, "cbScope1");
        auto* last = Control<QComboBox>(s.w, "cbScope2");
        last->setEditText(u"40 마"_s);
        // The user picks it from the list.
        first->setEditText(u"50 빌"_s);
        // Setting the text alone emits no textActivated. The start is now 50 and the end 40, so
        // the end moves to 50.
        emit first->textActivated(u"50 빌"_s);
        QCOMPARE(last->currentText(), u"50 빌"_s);
        last->setEditText(u"02 출"_s);
        // Now the end is 2 and the start 50, so this time the start moves back to 2.
        emit last->textActivated(u"02 출"_s);
        QCOMPARE(first->currentText(), u"02 출"_s);
        // Retyping: a box without a number yet leaves the other as it is.
        first->lineEdit()->clear();
        // The text has no number to compare with, so the other box must stay and no error may be
        // raised.
        TypeText(first->lineEdit(), u"창"_s);
        QCOMPARE(last->currentText(), u"02 출"_s);
        QVERIFY(s.fixture.Errors.isEmpty());
    }

    void rangeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("whole Bible") << u"btnAllScope"_s << u"01 창"_s << u"66 계"_s;
        QTest::newRow("Old Testament") << u"btnOTScope"_s << u"01 창"_s << u"39 말"_s;
        QTest::newRow("New Testament") << u"btnNTScope"_s << u"40 마"_s << u"66 계"_s;
    }
    void rangeButtons()
    {
        QFETCH(QString, button);
        TWordSWindow s;
        QVERIFY(s.Start());
        // Book 20 is neither the start nor the end of a row's expected range, so both boxes have
        // to change for a row to pass.
        s.SetRange(u"20 잠"_s, u"20 잠"_s);
        Control<QToolButton>(s.w, qPrintable(button))->click();
        QTEST(Control<QComboBox>(s.w, "cbScope1")->currentText(), "first");
        QTEST(Control<QComboBox>(s.w, "cbScope2")->currentText(), "last");
        QCOMPARE(s.w->focusWidget(), s.Word(0));
    }

    void keys_downToThePaneEnterSearches()
    {
        TWordSWindow s;
        QVERIFY(s.Start({u"개역한글판"_s}));
        s.SetRange(u"01 창"_s, u"01 창"_s);
        // The words stand in the boxes in another order than in the verse, and the third contains
        // a blank and ends inside a word. Enter in the third box starts the search just as in the
        // first.
        s.Word(2)->setText(u"태초에 하"_s);
        s.Word(0)->setText(u"창조"_s);
        s.Word(1)->setText(u"천지"_s);
        QTest::keyClick(s.Word(2), Qt::Key_Return);
        QVERIFY(s.WaitForTheRun());
        QCOMPARE(s.PaneLines(), QStringList{G1v1Line});
        // The cursor is put at the end first, so that position 0 after the Down key shows a real
        // move to the top.
        s.Pane()->moveCursor(QTextCursor::End);
        QTest::keyClick(s.Word(1), Qt::Key_Down);
        QCOMPARE(s.w->focusWidget(), s.Pane());
        QCOMPARE(s.Pane()->textCursor().position(), 0);
    }

    // Emptying the indent box shows 0 and takes the hanging indent away; the next run still
    // indents by the value read at entry.
    void indentBox_emptyMeansZero()
    {
        TWordSWindow s;
        QVERIFY(s.Start({u"개역한글판"_s}));
        s.SetRange(u"01 창"_s, u"01 창"_s);
        QVERIFY(s.Search({u"태초"_s}));
        const QTextBlockFormat before = s.Pane()->document()->firstBlock().blockFormat();
        QVERIFY(before.leftMargin() > 0);
        // A hanging indent: the negative first-line indent cancels the margin, so the first line
        // starts at the edge and wrapped lines start at the margin.
        QCOMPARE(before.textIndent(), -before.leftMargin());
        Control<QLineEdit>(s.w, "edWordSIndent")->clear();
        QCOMPARE(Control<QLineEdit>(s.w, "edWordSIndent")->text(), u"0"_s);
        QCOMPARE(s.Pane()->document()->firstBlock().blockFormat().leftMargin(), 0.0);
        QVERIFY(s.Search({u"태초"_s}));
        QCOMPARE(s.Pane()->document()->firstBlock().blockFormat().leftMargin(),
                 before.leftMargin());
    }

    // A new indent, size or font reaches every line, and only what is seen is laid out
    // again: the lines below stay unlaid until they come into view.
    void appearanceBoxes_layOutWhatIsSeenFirst_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("indent") << u"edWordSIndent"_s;
        QTest::newRow("size") << u"cbWordSFSize"_s;
        QTest::newRow("font") << u"cbWordSFName"_s;
    }
    void appearanceBoxes_layOutWhatIsSeenFirst()
    {
        QFETCH(QString, box);
        TWordSWindow s;
        QVERIFY(s.Start());
        QVERIFY(s.Search({u"하나님"_s}));
        // Kept to prove further down that the change happened in this same document; the block
        // handles first and last belong to it.
        QTextDocument* document = s.Pane()->document();
        // repaint draws at once instead of waiting for the event loop, so the visible blocks are
        // laid out when it returns.
        s.Pane()->viewport()->repaint();
        const QTextBlock first = document->firstBlock();
        const QTextBlock last = document->lastBlock();
        QVERIFY(first.layout()->lineCount() > 0);
        // No lines in its layout means that the block has not been laid out yet.
        QCOMPARE(last.layout()->lineCount(), 0);

        if (box == u"edWordSIndent"_s) {
            Control<QLineEdit>(s.w, "edWordSIndent")->setText(u"20"_s);
            QCOMPARE(last.blockFormat().leftMargin(),
                     document->firstBlock().blockFormat().leftMargin());
            // The box holds points and the margin is in pixels of the pane, so the expected value
            // goes through the same conversion. The last block has its new margin although it is
            // still not laid out.
            QCOMPARE(last.blockFormat().leftMargin(), PointsToPanePixels(s.Pane(), 20));
        } else if (box == u"cbWordSFSize"_s) {
            Control<QComboBox>(s.w, "cbWordSFSize")->setCurrentText(u"14"_s);
            QCOMPARE(document->defaultFont().pointSize(), 14);
        } else {
            auto* fonts = Control<QComboBox>(s.w, "cbWordSFName");
            QVERIFY(fonts->count() > 1);
            // Takes an entry other than the current one so that the font really changes, which is
            // why the list needs at least two.
            const int other = fonts->currentIndex() == 0 ? 1 : 0;
            fonts->setCurrentIndex(other);
            // setCurrentIndex does not emit activated, which Qt sends only for a choice by the
            // user.
            emit fonts->activated(other);
            QCOMPARE(document->defaultFont().family(), fonts->itemText(other));
        }
        QCOMPARE(s.Pane()->document(), document);
        s.Pane()->viewport()->repaint();
        QVERIFY(first.layout()->lineCount() > 0);
        QCOMPARE(last.layout()->lineCount(), 0);
        // Ctrl+End brings the last line into view, and only the repaint after it lays that line
        // out.
        QTest::keyClick(s.Pane(), Qt::Key_End, Qt::ControlModifier);
        s.Pane()->viewport()->repaint();
        QVERIFY(last.layout()->lineCount() > 0);
    }

    // HWP receives one hand-over per translation, the last slot first.
    void toHwp_oneHandOverPerTranslationLastSlotFirst()
    {
        TWordSWindow s;
        QVERIFY(s.Start());
        s.wordProcessors->RunHwp(u"HwpApp : 8.0"_s);
        Control<QCheckBox>(s.w, "cbWordToHan")->setChecked(true);
        s.SetRange(u"01 창"_s, u"01 창"_s);
        // One verse from each ticked translation, so the number of hand-overs equals the number of
        // translations.
        QVERIFY(s.Search({u"창 1:1 "_s}));
        const QStringList pasted = s.wordProcessors->PastedTexts();
        QCOMPARE(pasted.size(), 3);
        QVERIFY(pasted[0].startsWith(u"(창 1:1, KJV)"_s));
        QVERIFY(pasted[1].startsWith(u"(창 1:1, 改譯)"_s));
        QCOMPARE(pasted[2], G1v1Line + u"\n\n"_s);
        // The verses went to the word processor instead of the pane, yet the status still counts
        // all three.
        QVERIFY(s.Pane()->document()->isEmpty());
        QCOMPARE(s.Status(), u"\"창 1:1 \" : 총 3 절"_s);
    }

    // A word processor that stops taking text ends the run, and the status line says so and
    // counts the verses that reached it, also when they went in a batch at a time.
    void sendFailing_statusSaysSoAndCountsWhatArrived_data()
    {
        QTest::addColumn<bool>("toHwp");
        QTest::addColumn<int>("batch"); // the texts Word takes at a time
        QTest::addColumn<int>("held");  // the texts it takes before it refuses
        QTest::addColumn<int>("verses");
        QTest::newRow("Word refuses the fourth text") << false << 1 << 3 << 3;
        // The first pair fits into the 3 texts allowed. The second would make 4 and is refused
        // whole, so 2 verses arrive, not 3. With a batch of 100 and a limit of 10 nothing arrives.
        QTest::newRow("Word taking pairs refuses the second") << false << 2 << 3 << 2;
        QTest::newRow("Word refuses what it kept back to the end") << false << 100 << 10 << 0;
        // The HWP branch does not use batch and held, so their values have no effect in this row.
        QTest::newRow("HWP closes before it pastes") << true << 1 << 0 << 0;
    }
    void sendFailing_statusSaysSoAndCountsWhatArrived()
    {
        QFETCH(bool, toHwp);
        QFETCH(int, batch);
        QFETCH(int, held);
        QFETCH(int, verses);
        TWordSWindow s;
        QVERIFY(s.Start({u"개역한글판"_s}));
        if (toHwp) {
            s.wordProcessors->RunHwp(u"HwpApp : 8.0"_s);
            s.wordProcessors->CloseHwpOnceFound();
        } else {
            s.wordProcessors->RunWord();
            s.wordProcessors->KeepInsertsBack(batch);
            s.wordProcessors->RefuseInsertsAfter(held);
        }
        Control<QCheckBox>(s.w, toHwp ? "cbWordToHan" : "cbWordToMSWord")->setChecked(true);
        s.SetRange(u"01 창"_s, u"01 창"_s);
        QVERIFY(s.Search({u"하나님"_s}));
        // Only one of the two boxes is ticked, so one list is empty and the sum counts what
        // arrived, whichever program the row uses.
        QCOMPARE(s.wordProcessors->InsertedTexts().size() + s.wordProcessors->PastedTexts().size(),
                 verses);
        QCOMPARE(s.Status(), u"\"하나님\" : 총 %1 절 (보내지 못해 중단됨)"_s.arg(verses));
        // The status line alone reports the failure; no message box may come up.
        QVERIFY(s.fixture.Messages.isEmpty());
    }

    // Range and size boxes that are no numbers: the last numbers are saved, the user is told
    // once, every other key is written and the switch completes.
    void save_notANumberKeepsTheLastValue()
    {
        TWordSWindow s;
        QVERIFY(s.Start());
        Control<QComboBox>(s.w, "cbScope1")->setEditText(u"02 출"_s);
        // The signal makes book 2 the last accepted number. The text set next has no number, so
        // book 2 is what must be saved.
        emit Control<QComboBox>(s.w, "cbScope1")->textActivated(u"02 출"_s);
        Control<QComboBox>(s.w, "cbScope1")->setEditText(u"출"_s);
        Control<QComboBox>(s.w, "cbWordSFSize")->setCurrentText(u"x"_s);
        Control<QComboBox>(s.w, "FindKindCombo")->setEditText(u"OR"_s);
        Control<QCheckBox>(s.w, "cbWordSVName")->setChecked(false);
        s.w->EnterMode(TMode::ClaS);
        QCOMPARE(s.w->CurrentMode(), TMode::ClaS);
        // One message has to name both wrong entries; a message per box would make this 2.
        QCOMPARE(s.fixture.Messages.size(), 1);
        QVERIFY(s.fixture.Messages.first().contains(u"'출'"_s));
        QVERIFY(s.fixture.Messages.first().contains(u"'x'"_s));
        QCOMPARE(s.fixture.Read(u"성구찾기"_s, u"범위선택1"_s), u"02 출"_s);
        QCOMPARE(s.fixture.Read(u"성구찾기"_s, u"글꼴크기"_s), u"11"_s);
        QCOMPARE(s.fixture.Read(u"성구찾기"_s, u"찾기방법"_s), u"OR"_s);
        QCOMPARE(s.fixture.Read(u"성구찾기"_s, u"판명추가"_s), u"0"_s);
        QCOMPARE(s.fixture.Read(u"성구찾기"_s, u"영문KJV"_s), u"1"_s);
        QVERIFY(s.fixture.Errors.isEmpty());
    }

    // "띄어쓰기 무시": off in a file without its key; Alt+- ticks it; a run then finds either
    // spelling, colours the first match with the blanks in it, and the mode saves the box.
    void ignoreSpaces_findsEitherSpellingAndIsSaved()
    {
        TWordSWindow s;
        QVERIFY(s.Start({u"개역한글판"_s}));
        auto* box = Control<QCheckBox>(s.w, "cbWordSIgnoreSpaces");
        QCOMPARE(box->text(), u"띄어쓰기 무시"_s);
        QVERIFY(box->toolTip().contains(u"(Alt+-)"_s));
        QVERIFY(!box->isChecked());
        QVERIFY(s.Search({u"그때에"_s}));
        QCOMPARE(s.Status(), u"\"그때에\" : 총 5 절"_s);

        // The key goes to the window and not to the box, so it has to work as a shortcut.
        QTest::keyClick(s.w, Qt::Key_Minus, Qt::AltModifier);
        QTRY_VERIFY(box->isChecked()); // a key clicks a button a moment later
        QVERIFY(s.Search({u"그때에"_s}));
        QCOMPARE(s.Status(), u"\"그때에\" : 총 285 절"_s);
        const QStringList lines = s.PaneLines();
        // Picks a line with only the spaced spelling, which the run could not have found without
        // ignoring blanks.
        const auto spacedOnly = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.contains(u"그 때에"_s) && !line.contains(u"그때에"_s);
        });
        QVERIFY(spacedOnly != lines.end());
        const qsizetype spaced = spacedOnly - lines.begin();
        const qsizetype at = lines.at(spaced).indexOf(u"그 때에"_s);
        const QColor red(255, 0, 0);
        // The match is four characters long with its blank: starting at 10, it colours 10 to 13,
        // and 14 must have no colour of its own.
        for (qsizetype i = at; i < at + 4; ++i)
            QCOMPARE(ColourAt(s.Pane(), int(spaced), int(i)), red);
        QVERIFY(!HasForeground(s.Pane(), int(spaced), int(at + 4)));

        s.w->EnterMode(TMode::ClaS);
        QCOMPARE(s.fixture.Read(u"성구찾기"_s, u"띄어쓰기무시"_s), u"1"_s);
    }

    // On the word-search screen no two controls or window commands share an Alt key.
    void altKeys_eachOnce()
    {
        TWordSWindow s;
        QVERIFY(s.Start());
        QMap<QKeySequence, QString> owners;
        // Records who owns an Alt key and fails on a second owner. Keys without Alt are passed
        // over, and only the first combination of a sequence is looked at. A failure returns from
        // the lambda alone, so the loops go on, but the test still counts as failed.
        const auto own = [&](const QKeySequence& key, const QString& owner) {
            if (key.isEmpty() || !(key[0].keyboardModifiers() & Qt::AltModifier))
                return;
            QVERIFY2(!owners.contains(key),
                     qPrintable(key.toString() + u": "_s + owners.value(key) + u", "_s + owner));
            owners.insert(key, owner);
        };
        for (const QAbstractButton* button : s.w->findChildren<QAbstractButton*>()) {
            // Buttons that would stay hidden even with the window shown are left out, so they may
            // use the same key. The shortcut also covers a letter marked with an ampersand in the
            // button's text.
            if (button->isVisibleTo(s.w))
                own(button->shortcut(), button->objectName());
        }
        for (const QAction* action : s.w->actions()) {
            for (const QKeySequence& key : action->shortcuts())
                own(key, action->objectName());
        }
        // Shows that the loops really collected keys; with an empty map the test would pass for
        // nothing.
        QVERIFY(owners.contains(QKeySequence(Qt::ALT | Qt::Key_Minus)));
    }

    // A section written anew has its keys in the order the mode writes them, the ticks last.
    void save_keysInOrder()
    {
        TWordSWindow s;
        QVERIFY(s.fixture.IsValid());
        QVERIFY(s.Start({}));
        // Start has already written tick keys, and their places in the file would disturb the
        // order. With the file gone, leaving the mode has to write the section from scratch.
        QVERIFY(QFile::remove(s.fixture.SettingsPath()));
        s.w->EnterMode(TMode::ClaS);
        const QString text = DecodeText(s.fixture.SettingsBytes());
        const QStringList order{
            u"[성구찾기]"_s, u"찾기방법="_s, u"성구한글로="_s, u"성구MSWord로="_s,
            u"지운후에="_s,  u"글꼴색상="_s, u"배경색상="_s,   u"범위선택1="_s,
            u"범위선택2="_s, u"글꼴이름="_s, u"글꼴크기="_s,   u"들여쓰기="_s,
            u"빈줄="_s,      u"판명추가="_s, u"바른성경="_s,   u"영문GNT="_s};
        qsizetype at = 0;
        for (const QString& key : order) {
            // Each search starts where the previous key was found. A key that is absent gives -1
            // and one that stands too early is not found either, so both fail. Other keys may
            // stand in between.
            const qsizetype found = text.indexOf(key, at);
            QVERIFY2(found >= at, qPrintable(key));
            at = found;
        }
    }
};

// Widgets need a QApplication, which this macro creates. The .moc include has to follow because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_wordspanel)
#include "tst_wordspanel.moc"
