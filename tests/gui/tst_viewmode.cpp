// The Bible view in the real main window: its first entry, linked and unlinked panes, the
// pickers, the typed reference, the history and the verse handed over from the other modes,
// with the bundled Bible texts beside the settings.

#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "base/historylist.h"
#include "base/widgets/messagebox.h"
#include "settings/widgets/panetext.h"
#include "support/datafolder.h"
#include "support/knownverses.h"
#include "support/widgets/controls.h"
#include "support/widgets/pdfreadback.h"
#include "support/widgets/typetext.h"
#include "support/widgets/windowfixture.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// Indexed from 0 while the names count from 1: pane 7 is RE8. The settings keys of a pane, such as
// 번역판0, use the same number from 0.
const char* const PaneNames[] = {"RE1", "RE2", "RE3", "RE4", "RE5", "RE6", "RE7", "RE8"};

// k must be 0 to 7; it goes into the array without a check.
QTextEdit* Pane(const QObject* w, int k)
{
    return Control<QTextEdit>(w, PaneNames[k]);
}

// The verse whose line stands at the top of a pane: the first that starts in view, or the one
// the top cuts through when none does; how far its line's top lies from the pane's top, in
// pixels.
struct TTopVerse {
    QString verse; // "119:5"
    // Negative when the line starts above the visible part.
    int offset = 0;
    QString text;
};

// Lists every labelled line in document order, including those scrolled out of view. Lines without
// a label, such as the message about a missing file, are left out, so a pane with only that
// message gives an empty list.
QList<TTopVerse> VersesOf(QTextEdit* pane)
{
    // Matches a label at the start of a line, such as (시 119:5, KJV), and captures 119:5. The
    // anchor keeps a colon in the verse text from being taken for a reference, and the comma has
    // to follow the verse number directly.
    static const QRegularExpression label(u"^\\(\\S+ (\\d+:\\d+),"_s);
    const QAbstractTextDocumentLayout* layout = pane->document()->documentLayout();
    // The layout measures from the top of the document; less the scroll value, positions count
    // from the top of the view. A line at 530 with the bar at 500 gets the offset 30.
    const int scrolled = pane->verticalScrollBar()->value();
    QList<TTopVerse> verses;
    for (QTextBlock block = pane->document()->firstBlock(); block.isValid(); block = block.next()) {
        const QRegularExpressionMatch match = label.match(block.text());
        if (match.hasMatch())
            verses.append({match.captured(1),
                           int(layout->blockBoundingRect(block).top()) - scrolled, block.text()});
    }
    return verses;
}

TTopVerse TopVerseOf(QTextEdit* pane)
{
    const int textTop = int(pane->document()->documentMargin());
    const QList<TTopVerse> verses = VersesOf(pane);
    // Stays empty when the pane has no labelled line, and the caller then gets an empty verse.
    TTopVerse cut;
    // Offsets grow from verse to verse, so the first that is not negative is the answer: of -30,
    // 12 and 44 it is the second. cut holds the latest verse above the top, for the case that no
    // other follows it.
    for (const TTopVerse& verse : verses) {
        if (verse.offset >= 0)
            return verse;
        cut = verse;
    }
    return cut.offset < textTop ? cut : TTopVerse();
}

// Gives the start of the loaded text wherever the pane is scrolled. It therefore tells which
// chapter and translation are loaded, while TopVerseOf tells the place within the chapter.
QString FirstLine(QTextEdit* pane)
{
    return pane->document()->firstBlock().text();
}

// The right end of a pane's longest line, in the pane's viewport.
int WidestLine(QTextEdit* pane)
{
    const QAbstractTextDocumentLayout* layout = pane->document()->documentLayout();
    qreal widest = 0;
    for (QTextBlock block = pane->document()->firstBlock(); block.isValid(); block = block.next()) {
        const qreal left = layout->blockBoundingRect(block).left();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            widest = std::max(widest, left + line.x() + line.naturalTextWidth());
        }
    }
    return qCeil(widest);
}

// The first line of a pane that ends inside a word although it holds more than a piece of that
// word, shown with the rest of its verse after a bar; empty when every word that fits on a line
// stays whole.
QString FirstNeedlessSplit(QTextEdit* pane)
{
    for (QTextBlock block = pane->document()->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (int i = 0; i + 1 < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const QString shown = text.mid(line.textStart(), line.textLength());
            breaks.setPosition(line.textStart() + line.textLength());
            if (!breaks.isAtBoundary() && shown.contains(u' '))
                return shown + u'|' + text.mid(line.textStart() + line.textLength());
        }
    }
    return {};
}

// A window with the bundled texts beside its settings; the view's two panes show 개역한글판
// and the KJV unless a test stores otherwise before Start.
struct TViewWindow {
    TWindowFixture fixture;
    // Null until a window has been started. GoTo and VerifyAligned use it unchecked, so they need
    // a successful start first.
    TfrmSarovel* w = nullptr;

    // With false the section 성경보기 is not written, as on a first run; the Bible texts are placed in
    // both cases.
    TViewWindow(bool withPanes = true)
    {
        // absolutePath drops the file name and ends without a slash, so one is added.
        const QString dir = QFileInfo(fixture.SettingsPath()).absolutePath() + u'/';
        PlaceBundledFiles(dir, BundledFileNames(), TDataFolder::TMode::Link);
        if (!withPanes)
            return;
        fixture.Write(u"성경보기"_s, u"번역판0"_s, u"개역한글판"_s);
        fixture.Write(u"성경보기"_s, u"번역판1"_s, u"영문KJV"_s);
    }

    // Enters the view with F5 as a user would. It returns false when there is no window or the
    // mode did not change, so a test has one result to verify. The size is set before the key, so
    // the panes are first laid out in a window of known size.
    bool Start()
    {
        w = fixture.Start();
        if (!w)
            return false;
        w->resize(1000, 700);
        QTest::keyClick(w, Qt::Key_F5);
        return w->CurrentMode() == TMode::ViewB;
    }

    // Types a reference and confirms it with Return. Linked panes all move to it; unlinked, only
    // the active pane does. The entry is cleared first so that no earlier reference mixes with the
    // new one.
    void GoTo(const QString& reference) const
    {
        QLineEdit* entry = Control<QLineEdit>(w, "edClause");
        entry->clear();
        TypeText(entry, reference);
        QTest::keyClick(entry, Qt::Key_Return);
    }

    // Every shown pane has the verse of the leading one at the same height.
    void VerifyAligned(int leading) const
    {
        // The leading pane alone decides which verse is compared. A failed check leaves only this
        // function: the failure is recorded, but the test that called it goes on with its next
        // statement.
        const TTopVerse lead = TopVerseOf(Pane(w, leading));
        QVERIFY(!lead.verse.isEmpty());
        // Panes are shown from the first on without gaps, so the first hidden one ends the loop.
        // The test of k stands first and keeps Pane within its names.
        for (int k = 0; k < 8 && !Pane(w, k)->isHidden(); ++k) {
            const QList<TTopVerse> verses = VersesOf(Pane(w, k));
            const auto same = std::find_if(verses.begin(), verses.end(), [&](const TTopVerse& v) {
                return v.verse == lead.verse;
            });
            // The verse must exist in each pane, even if scrolled out of sight; without this check
            // the next line would read past the end of the list.
            QVERIFY(same != verses.end());
            QCOMPARE(same->offset, lead.offset);
        }
    }
};

// All eight panes side by side, the two 國漢文 ones among them.
bool StartWithEightPanes(TViewWindow& view)
{
    const QString versions[] = {u"개역한글판"_s, u"영문KJV"_s, u"개역한글_國漢文"_s};
    for (int k = 0; k < 8; ++k)
        view.fixture.Write(u"성경보기"_s, u"번역판"_s + QString::number(k), versions[k % 3]);
    view.fixture.Write(u"성경보기"_s, u"창수"_s, u"8"_s);
    return view.Start() && !Pane(view.w, 7)->isHidden();
}

} // namespace

class tst_viewmode : public QObject
{
    Q_OBJECT
private slots:
    // The window's fonts, as the program starts with them.
    void initTestCase() { SetUpApplication(*qApp); }

    void firstEntryWithoutTheSection()
    {
        TViewWindow view(false);
        QVERIFY(view.Start());
        QTextEdit* first = Pane(view.w, 0);
        QTextEdit* second = Pane(view.w, 1);
        const QString dir = QFileInfo(view.fixture.SettingsPath()).absolutePath() + u'/';
        const QString missing =
            u"바른성경 성경파일("_s + QDir::toNativeSeparators(dir) + u"korKTV1.bdf)이 없음."_s;
        QCOMPARE(first->toPlainText(), missing);
        QCOMPARE(second->toPlainText(), missing);
        QVERIFY(Pane(view.w, 2)->isHidden());
        QCOMPARE(Control<QComboBox>(view.w, "cbWinShape")->currentText(), u"세로"_s);
        QCOMPARE(Control<QComboBox>(view.w, "cbWinNum")->currentText(), u"2"_s);
        QVERIFY(Control<QCheckBox>(view.w, "cbConnect")->isChecked());
        const QWidget* area = Control<QWidget>(view.w, "bkPan");
        QCOMPARE(first->geometry(), QRect(0, 0, area->width() / 2, area->height()));
        QCOMPARE(second->x(), area->width() / 2);
        QCOMPARE(first->palette().color(QPalette::Base), QColor(0xF3, 0xFD, 0xEE));
        QCOMPARE(second->palette().color(QPalette::Base), QColor(0xEA, 0xFB, 0xFD));
        QCOMPARE(first->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(Control<QLineEdit>(view.w, "edViewBIndent")->text(), u"40"_s);
        QCOMPARE(first->font().pointSize(), 11);
        QCOMPARE(view.w->StatusText(), u"   (1) 바른성경  (2) 바른성경"_s);
        // The missing files are said in the panes, not in boxes.
        QVERIFY(view.fixture.Messages.isEmpty());
        QVERIFY(view.fixture.Errors.isEmpty());
    }

    // Switched on, it sends: the tests that do run in a network namespace (tests/network).
    void bibleSyncWindow_opensOffByDefault()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        QVERIFY(Control<QLabel>(view.w, "sb1Sync")->isHidden());
        QTest::keyClick(view.w, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget* window = nullptr;
        QTRY_VERIFY((window = view.w->findChild<QWidget*>(u"frmBibleSync"_s)) &&
                    window->isVisible());
        QVERIFY(!Control<QCheckBox>(window, "cbSyncOn")->isChecked());
        QCOMPARE(Control<QComboBox>(window, "cbSyncNetwork")->currentText(), u"이 컴퓨터만"_s);
        QCOMPARE(Control<QLineEdit>(window, "edSyncPassphrase")->text(), u"BibleSync"_s);
        QVERIFY(Control<QLabel>(window, "lblSyncNote")->text().contains(u"암호화되지 않습니다"_s));
        // Opening it writes nothing: the section comes with the first change.
        QCOMPARE(view.fixture.Read(u"BibleSync"_s, u"사용"_s), u"<absent>"_s);
    }

    // 9 is beyond the list of 1 to 8 and 대각선 is none of the five arrangements, so they fall back
    // to 2 and 세로. The stored translations stay in force, as the 개역 label shows, and no error is
    // raised.
    void storedChoicesThatAreNoItemsUseTheDefaults()
    {
        TViewWindow view;
        view.fixture.Write(u"성경보기"_s, u"창수"_s, u"9"_s);
        view.fixture.Write(u"성경보기"_s, u"창모양"_s, u"대각선"_s);
        QVERIFY(view.Start());
        QCOMPARE(Control<QComboBox>(view.w, "cbWinNum")->currentText(), u"2"_s);
        QCOMPARE(Control<QComboBox>(view.w, "cbWinShape")->currentText(), u"세로"_s);
        QVERIFY(!Pane(view.w, 1)->isHidden());
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(창 1:1, 개역) "_s + KnownVerses::G1v1));
        QVERIFY(view.fixture.Errors.isEmpty());
    }

    void typedReferences()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        view.GoTo(u"창 3:16"_s);
        QCOMPARE(TopVerseOf(Pane(view.w, 0)).verse, u"3:16"_s);
        QCOMPARE(TopVerseOf(Pane(view.w, 1)).verse, u"3:16"_s);
        QCOMPARE(Control<QPushButton>(view.w, "btnChapter")->text(), u"3 장(&K)"_s);
        // 창 3 has 24 verses, so 99 brings the message about the verse while the pane still holds
        // chapter 3. FirstLine reads the start of the text and says nothing about the scroll
        // position.
        view.GoTo(u"창 3:99"_s);
        QCOMPARE(view.fixture.Messages, QStringList{u"성경 절수의 범위를 벗어났습니다."_s});
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(창 3:1, 개역)"_s));
        // Emptied because the next check compares the whole list, which would still hold the first
        // message.
        view.fixture.Messages.clear();
        // 창 has 50 chapters, so 51 is the first number past the end.
        view.GoTo(u"창 51"_s);
        QCOMPARE(view.fixture.Messages, QStringList{u"성경 장수의 범위를 벗어났습니다."_s});
        // The view stays on 창 3, and so do the step buttons.
        QTest::mouseClick(Control<QToolButton>(view.w, "btnNextChapter"), Qt::LeftButton);
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(창 4:1, 개역)"_s));
        // Chapters of 시편 are counted in 편, where 창 above had 장, so the button text depends on the
        // book as well as on the number.
        view.GoTo(u"시 119"_s);
        QCOMPARE(Control<QPushButton>(view.w, "btnChapter")->text(), u"119 편(&K)"_s);
        QCOMPARE(Control<QPushButton>(view.w, "btnBook")->text(), u"시편(&J)"_s);
    }

    void stepsWrapAtBothEnds()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        // One book back from 창 leads to the last chapter of the last book, 계 22, and not to its
        // chapter 1. The next chapter from there is 창 1, and one chapter back is 계 22 again. Panes
        // 1 and 0 are read in turn, which also shows that linked panes step together.
        QTest::mouseClick(Control<QToolButton>(view.w, "btnPreBook"), Qt::LeftButton);
        QVERIFY(FirstLine(Pane(view.w, 1)).startsWith(u"(계 22:1, KJV)"_s));
        QTest::mouseClick(Control<QToolButton>(view.w, "btnNextChapter"), Qt::LeftButton);
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(창 1:1, 개역)"_s));
        QTest::mouseClick(Control<QToolButton>(view.w, "btnPreChapter"), Qt::LeftButton);
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(계 22:1, 개역)"_s));
    }

    // KJV texts are full of colons ("Blessed are the undefiled in the way, who walk in the
    // law of the LORD.", "light: and there was light"); the panes follow the verse anyway.
    void linkedPanesFollowTheScrolledOne()
    {
        TViewWindow view;
        // The count is a plain number but the pane keys start at 0, so the third pane takes its
        // translation from 번역판2.
        view.fixture.Write(u"성경보기"_s, u"창수"_s, u"3"_s);
        view.fixture.Write(u"성경보기"_s, u"번역판2"_s, u"개역한글_國漢文"_s);
        QVERIFY(view.Start());
        view.GoTo(u"시 119"_s);
        QTextEdit* kjv = Pane(view.w, 1);
        // Guards the test itself: if no top verse had a colon in its words, the alignment checks
        // would pass without meeting the case they are meant for.
        bool colonInText = false;
        for (int step = 0; step < 6; ++step) {
            // Moves the bar by one page, as a user's click beside the slider does, and so makes
            // the KJV pane the one that was scrolled.
            kjv->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            view.VerifyAligned(1);
            // The search starts at 12 to get past the colon of the label, which is at 6 in (시
            // 119:105, KJV). Without a match indexOf gives -1, and the comparison turns that into
            // false.
            colonInText |= TopVerseOf(kjv).text.indexOf(u':', 12) > 0;
        }
        QVERIFY(colonInText);
        // The wheel over the Korean pane leads from there.
        QTextEdit* korean = Pane(view.w, 0);
        const int before = korean->verticalScrollBar()->value();
        const QPoint inside = korean->viewport()->rect().center();
        // Three notches down: Qt counts 120 for a notch, and a negative value scrolls towards the
        // end. The event goes to the viewport, which takes the mouse input of a scroll area, and
        // sendEvent returns only after it is handled, so the bar can be read at once.
        QWheelEvent wheel(inside, korean->viewport()->mapToGlobal(inside), QPoint(),
                          QPoint(0, -360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(korean->viewport(), &wheel);
        QVERIFY(korean->verticalScrollBar()->value() > before);
        view.VerifyAligned(0);
        QVERIFY(view.fixture.Messages.isEmpty());
    }

    // One notch at a time the wheel leaves the top verse part hidden; the verse that starts in
    // view leads, so a verse that wraps into more lines in the other pane moves nothing apart.
    void linkedPanesStayLevelAtEveryWheelStep()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        // Starts inside the chapter, so there is text above and below to scroll through.
        view.GoTo(u"창 1:20"_s);
        QTextEdit* korean = Pane(view.w, 0);
        const QPoint inside = korean->viewport()->rect().center();
        // Notches 0 to 7 go down and 8 to 11 go up. The check after each one catches a shift that
        // later notches would cancel.
        for (int notch = 0; notch < 12; ++notch) {
            QWheelEvent wheel(inside, korean->viewport()->mapToGlobal(inside), QPoint(),
                              QPoint(0, notch < 8 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(korean->viewport(), &wheel);
            view.VerifyAligned(0);
        }
    }

    // Panes scrolled apart while unlinked come level when the mouse moves in a linked pane.
    // Unlinked, a pane on 시편 names its chapter a 장 when it becomes active.
    void panesLeftApartComeLevelAtTheMouse()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        view.GoTo(u"시 119"_s);
        QTest::mouseClick(Control<QCheckBox>(view.w, "cbConnect"), Qt::LeftButton);
        QTest::mouseClick(Pane(view.w, 0)->viewport(), Qt::LeftButton);
        // After the click on pane 0 this one changes the active pane, and that change rewrites the
        // chapter button from 편 to 장.
        QTest::mouseClick(Pane(view.w, 1)->viewport(), Qt::LeftButton);
        QCOMPARE(Control<QPushButton>(view.w, "btnChapter")->text(), u"119 장(&K)"_s);
        Pane(view.w, 1)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(Pane(view.w, 0)->verticalScrollBar()->value(), 0);

        // Linked again, the pane under the mouse leads, so the move over pane 1 has to bring pane
        // 0 to its verse.
        QTest::mouseClick(Control<QCheckBox>(view.w, "cbConnect"), Qt::LeftButton);
        QTest::mouseMove(Pane(view.w, 1)->viewport(), QPoint(20, 20));
        view.VerifyAligned(1);
        // Rules out the other way of being level, with pane 1 gone back to the top where pane 0
        // stood.
        QVERIFY(Pane(view.w, 0)->verticalScrollBar()->value() > 0);
    }

    void unlinkedPanesMoveAloneAndKeepTheirPlacesThroughARestart()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        QTest::mouseClick(Control<QCheckBox>(view.w, "cbConnect"), Qt::LeftButton);
        QVERIFY(!Control<QCheckBox>(view.w, "cbConnect")->isChecked());
        // Pane 0 is the active one after entry, so this reference moves it alone. The click that
        // follows makes pane 1 active for the next reference.
        view.GoTo(u"창 3"_s);
        QTest::mouseClick(Pane(view.w, 1)->viewport(), Qt::LeftButton);
        view.GoTo(u"출 5"_s);
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(창 3:1, 개역)"_s));
        QVERIFY(FirstLine(Pane(view.w, 1)).startsWith(u"(출 5:1, KJV)"_s));
        // Scrolling one pane moves nothing else.
        Pane(view.w, 1)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(Pane(view.w, 0)->verticalScrollBar()->value(), 0);
        // Clicking a pane shows its own place on the buttons.
        QTest::mouseClick(Pane(view.w, 0)->viewport(), Qt::LeftButton);
        QCOMPARE(Control<QPushButton>(view.w, "btnBook")->text(), u"창세기(&J)"_s);
        QCOMPARE(Control<QPushButton>(view.w, "btnChapter")->text(), u"3 장(&K)"_s);
        view.fixture.Close();
        // The digit at the end of a key is the pane. Books are stored counted from 0, so 출, the
        // second book, is 1, while the chapter is stored as it is shown, 5.
        QCOMPARE(view.fixture.Read(u"성경보기"_s, u"책명1"_s), u"1"_s);
        QCOMPARE(view.fixture.Read(u"성경보기"_s, u"장수1"_s), u"5"_s);
        QCOMPARE(view.fixture.Read(u"성경보기"_s, u"창연결"_s), u"0"_s);
        // The second start reads the same folder.
        TfrmSarovel* again = view.fixture.Start();
        // view.w still has the pointer from the first start, so the second window is reached
        // through again alone.
        QVERIFY(again);
        QTest::keyClick(again, Qt::Key_F5);
        QVERIFY(FirstLine(Pane(again, 0)).startsWith(u"(창 3:1, 개역)"_s));
        QVERIFY(FirstLine(Pane(again, 1)).startsWith(u"(출 5:1, KJV)"_s));
        QVERIFY(view.fixture.Errors.isEmpty());
    }

    void pickers_data()
    {
        QTest::addColumn<QString>("reference");
        // The height follows the chapter count in rows of ten, but not below five rows: 옵 has one
        // chapter and still gets a picker of 157 pixels.
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("enabled");
        QTest::newRow("시편: fifteen rows, all 150") << u"시 1"_s << 463 << 150;
        QTest::newRow("오바댜: five rows, only 1") << u"옵 1"_s << 157 << 1;
    }
    void pickers()
    {
        QFETCH(QString, reference);
        QFETCH(int, height);
        QFETCH(int, enabled);
        TViewWindow view;
        QVERIFY(view.Start());
        view.GoTo(reference);
        QTest::mouseClick(Control<QPushButton>(view.w, "btnChapter"), Qt::LeftButton);
        auto* picker = Control<QFrame>(view.w, "pnlChapter");
        QVERIFY(!picker->isHidden());
        QCOMPARE(picker->height(), height);
        int count = 0;
        // isEnabled adds 1 or 0, so the sum is the number of chapters that can be picked. All 150
        // buttons exist for every book, and those past its last chapter are disabled.
        for (int number = 1; number <= 150; ++number)
            count +=
                Control<QPushButton>(view.w, qPrintable(u"Button%1"_s.arg(number)))->isEnabled();
        QCOMPARE(count, enabled);
        // Keys reach the picker only while one of its buttons has the focus. Escape sent to that
        // button closes the picker without a choice.
        QVERIFY(Control<QPushButton>(view.w, "Button1")->hasFocus());
        QTest::keyClick(Control<QPushButton>(view.w, "Button1"), Qt::Key_Escape);
        QVERIFY(picker->isHidden());

        QTest::mouseClick(Control<QPushButton>(view.w, "btnBook"), Qt::LeftButton);
        QVERIFY(!Control<QFrame>(view.w, "pnlBook")->isHidden());
        // Buttn40 is 마, book 39 counted from 0. Picking it closes the picker and opens the book at
        // chapter 1.
        QTest::mouseClick(Control<QPushButton>(view.w, "Buttn40"), Qt::LeftButton);
        QVERIFY(Control<QFrame>(view.w, "pnlBook")->isHidden());
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(마 1:1, 개역)"_s));
    }

    void historyBackForwardAndList()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        // The history gets three places: 창 1:1 from entering the view, then 출 3 and 요 3.
        view.GoTo(u"출 3"_s);
        view.GoTo(u"요 3"_s);
        QTest::mouseClick(Control<QToolButton>(view.w, "btnHLeft"), Qt::LeftButton);
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(출 3:1, 개역)"_s));
        QTest::mouseClick(Control<QToolButton>(view.w, "btnViewBHistory"), Qt::LeftButton);
        auto* list = Control<QListWidget>(view.w, "LB2");
        QVERIFY(!list->isHidden());
        // Going back moves the position in the history but removes nothing, so all three rows are
        // there, the oldest on top.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), u"창 1:1"_s);
        QCOMPARE(list->height(), HistoryListHeight(3));
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(list->isHidden());
        QTest::mouseClick(Control<QToolButton>(view.w, "btnViewBHistory"), Qt::LeftButton);
        // The list opened on the current place, 출 3 in row 1, so one step up reaches row 0.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), 0);
        // Moving in the list only selects. The pane changes on Return, which also closes the list.
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(출 3:1, 개역)"_s));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(FirstLine(Pane(view.w, 0)).startsWith(u"(창 1:1, 개역)"_s));
        QVERIFY(list->isHidden());
    }

    // A user's pick in either list: the count corrects the arrangement, and every shown pane
    // shows the current chapter in its own translation.
    void countAndArrangementPicks()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        auto* shape = Control<QComboBox>(view.w, "cbWinShape");
        auto* count = Control<QComboBox>(view.w, "cbWinNum");
        // setCurrentText does not send activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand afterwards.
        shape->setCurrentText(u"4 열"_s);
        emit shape->activated(shape->currentIndex());
        QCOMPARE(count->currentText(), u"8"_s);
        QVERIFY(!Pane(view.w, 7)->isHidden());
        // Five panes leave a gap in the grid, so the count is raised to six and the arrangement
        // becomes two columns of three rows.
        count->setCurrentText(u"5"_s);
        emit count->activated(count->currentIndex());
        QCOMPARE(shape->currentText(), u"2 열"_s);
        QCOMPARE(count->currentText(), u"6"_s);
        QVERIFY(!Pane(view.w, 5)->isHidden());
        QVERIFY(Pane(view.w, 6)->isHidden());
        const QWidget* area = Control<QWidget>(view.w, "bkPan");
        // Pane 5 is the last of the six, in the right column and the third row. The division comes
        // before the multiplication because rounding makes a difference: for a height of 500 this
        // gives 2 x 166 = 332, while 2 x 500 / 3 would be 333.
        QCOMPARE(Pane(view.w, 5)->geometry(), QRect(area->width() / 2, 2 * (area->height() / 3),
                                                    area->width() / 2, area->height() / 3));
        QVERIFY(FirstLine(Pane(view.w, 1)).startsWith(u"(창 1:1, KJV)"_s));
        // Only panes 0 and 1 have a stored translation. This one falls back to 바른성경, whose file is
        // missing here, so the message is the expected text.
        QVERIFY(FirstLine(Pane(view.w, 5)).startsWith(u"바른성경 성경파일("_s));
        QVERIFY(view.w->StatusText().endsWith(u"(6) 바른성경"_s));
    }

    void translationOfTheActivePane()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        view.GoTo(u"요 3:16"_s);
        // The click makes pane 1 active, and the translation list changes to show what that pane
        // holds.
        QTest::mouseClick(Pane(view.w, 1)->viewport(), Qt::LeftButton);
        auto* versions = Control<QComboBox>(view.w, "ViewEKKind");
        QCOMPARE(versions->currentText(), u"영문KJV"_s);
        versions->setCurrentText(u"개역한글_國漢文"_s);
        emit versions->activated(versions->currentIndex());
        // The new translation is loaded at the same verse, so the change does not lose the place.
        // The label now has the short name 改譯.
        QVERIFY(TopVerseOf(Pane(view.w, 1)).text.startsWith(u"(요 3:16, 改譯)"_s));
        QCOMPARE(TopVerseOf(Pane(view.w, 0)).verse, u"3:16"_s);
        QCOMPARE(view.w->StatusText(), u"   (1) 개역한글판  (2) 개역한글_國漢文"_s);
    }

    // The tool bar acts on the active pane; a size that is no number costs no key at the save.
    void appearanceOfTheActivePane()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        QTest::mouseClick(Pane(view.w, 1)->viewport(), Qt::LeftButton);
        auto* size = Control<QComboBox>(view.w, "cbViewBFSize");
        // No signal has to be sent here: the box is editable, and a new size takes effect as soon
        // as its text changes.
        size->setCurrentText(u"14"_s);
        QCOMPARE(Pane(view.w, 1)->font().pointSize(), 14);
        QCOMPARE(Pane(view.w, 0)->font().pointSize(), 11);
        // This is no number, so the pane keeps 14, and from here to the save the box and the pane
        // disagree.
        size->setCurrentText(u"x"_s);
        auto* indent = Control<QLineEdit>(view.w, "edViewBIndent");
        // setText does not send editingFinished, which normally comes with Return or the loss of
        // focus.
        indent->setText(u"y"_s);
        emit indent->editingFinished();
        QVERIFY(view.fixture.Errors.isEmpty()); // told once, at the save
        QCOMPARE(Pane(view.w, 1)->font().pointSize(), 14);
        // Leaving the view for the lookup saves its settings. Both bad entries are told in one
        // message and replaced by the last values in force, 14 and 40.
        QTest::keyClick(view.w, Qt::Key_F3);
        QCOMPARE(view.w->CurrentMode(), TMode::ClaS);
        QCOMPARE(view.fixture.Messages,
                 QStringList{u"글꼴 크기 'x'은(는) 숫자가 아니므로 14(으)로 저장합니다.\n"
                             u"들여쓰기 'y'은(는) 숫자가 아니므로 40(으)로 저장합니다."_s});
        QCOMPARE(view.fixture.Read(u"성경보기"_s, u"글꼴크기1"_s), u"14"_s);
        QCOMPARE(view.fixture.Read(u"성경보기"_s, u"글꼴크기0"_s), u"11"_s);
        // The save also covers panes that are not shown: key 7 belongs to the eighth pane, while
        // only two are open.
        QCOMPARE(view.fixture.Read(u"성경보기"_s, u"배경색상7"_s), u"16119279"_s);
    }

    // Every line of a loaded chapter hangs by the pane's indent, and a new indent reaches them all.
    void everyLineHangsByTheIndent()
    {
        TViewWindow view;
        view.fixture.Write(u"성경보기"_s, u"들여쓰기0"_s, u"20"_s);
        QVERIFY(view.Start());
        view.GoTo(u"시 119"_s);
        QTextEdit* pane = Pane(view.w, 0);
        // Each verse is one block, and 시 119 has 176 verses.
        QCOMPARE(pane->document()->blockCount(), 176);
        // A failed check inside leaves only the lambda, at the first wrong line; the test itself
        // goes on.
        const auto verifyHanging = [pane](int points) {
            // The indent is stored and entered in points but applied to the blocks in pixels, so
            // it is converted for this pane before the comparison.
            const double pixels = PointsToPanePixels(pane, points);
            for (QTextBlock block = pane->document()->begin(); block.isValid();
                 block = block.next()) {
                // The margin moves the whole verse to the right, and the negative text indent
                // takes its first row back by the same amount. The label thus starts at the edge
                // and only the wrapped rows are indented.
                QCOMPARE(block.blockFormat().leftMargin(), pixels);
                QCOMPARE(block.blockFormat().textIndent(), -pixels);
            }
        };
        verifyHanging(20);
        QLineEdit* indent = Control<QLineEdit>(view.w, "edViewBIndent");
        indent->setText(u"30"_s);
        emit indent->editingFinished();
        verifyHanging(30);
    }

    // Eight strips side by side in a window of 1000 pixels: a label or a run of 漢字 wider than
    // its strip wraps inside it, so no line needs a sideways scroll bar.
    void eightNarrowPanesWrapEveryLine()
    {
        TViewWindow view;
        QVERIFY(StartWithEightPanes(view));
        for (const QString& reference : {u"창 1"_s, u"시 119"_s}) {
            view.GoTo(reference);
            for (int k = 0; k < 8; ++k) {
                QTextEdit* pane = Pane(view.w, k);
                const QString where = reference + u" in RE"_s + QString::number(k + 1);
                QVERIFY2(!pane->horizontalScrollBar()->isVisible(), qPrintable(where));
                QVERIFY2(WidestLine(pane) <= pane->viewport()->width(), qPrintable(where));
            }
        }
    }

    // Narrow panes wrap the KJV of 창 1 at spaces and split only a word wider than its line, also
    // after the pane changes its width, indent or font size. (A chapter with a line that would
    // still run past the edge wraps anywhere, as 시 119 does with the fonts under Windows.)
    void narrowPanesKeepWordsThatFit_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("indent");
        QTest::addColumn<QString>("size");
        QTest::newRow("filled") << 1000 << 1000 << QString() << QString();
        QTest::newRow("window narrowed") << 1300 << 1100 << QString() << QString();
        QTest::newRow("window widened") << 1000 << 1200 << QString() << QString();
        QTest::newRow("indent changed") << 1000 << 1000 << u"20"_s << QString();
        QTest::newRow("font size changed") << 1000 << 1000 << QString() << u"10"_s;
    }

    void narrowPanesKeepWordsThatFit()
    {
        QFETCH(int, from);
        QFETCH(int, width);
        QFETCH(QString, indent);
        QFETCH(QString, size);
        TViewWindow view;
        QVERIFY(StartWithEightPanes(view));
        view.w->resize(from, 700);
        view.GoTo(u"창 1"_s);
        QTextEdit* kjv = Pane(view.w, 1);
        view.w->resize(width, 700);
        QTRY_COMPARE(kjv->width(), Control<QWidget>(view.w, "bkPan")->width() / 8);
        QTest::mouseClick(kjv->viewport(), Qt::LeftButton);
        if (!indent.isEmpty()) {
            auto* field = Control<QLineEdit>(view.w, "edViewBIndent");
            field->setText(indent);
            emit field->editingFinished();
        }
        if (!size.isEmpty())
            Control<QComboBox>(view.w, "cbViewBFSize")->setCurrentText(size);
        QCOMPARE(FirstNeedlessSplit(kjv), QString());
        for (int k = 0; k < 8; ++k) {
            QTextEdit* pane = Pane(view.w, k);
            const QString where = u"RE"_s + QString::number(k + 1);
            QVERIFY2(!pane->horizontalScrollBar()->isVisible(), qPrintable(where));
            QVERIFY2(WidestLine(pane) <= pane->viewport()->width(), qPrintable(where));
        }
    }

    // A typed verse and a pane that keeps its top through a resize start exactly at the top,
    // without the last pixels of the line before.
    void alignedVerseStartsAtThePanesTop()
    {
        TViewWindow view;
        QVERIFY(StartWithEightPanes(view));
        view.GoTo(u"시 119:5"_s);
        const auto verifyAtTop = [&view] {
            for (int k = 0; k < 8; ++k) {
                const TTopVerse top = TopVerseOf(Pane(view.w, k));
                QCOMPARE(top.verse, u"119:5"_s);
                QCOMPARE(top.offset, 0);
            }
        };
        verifyAtTop();
        view.w->resize(900, 700);
        QTRY_COMPARE(Pane(view.w, 0)->width(), Control<QWidget>(view.w, "bkPan")->width() / 8);
        verifyAtTop();
    }

    // The room below the last verse that lets it scroll to the top is the screen's: a printed
    // page of the longest chapter is full to its bottom margin.
    void printedChapterFillsEveryPage()
    {
        SKIP_WITHOUT_POPPLER();
        TViewWindow view;
        QVERIFY(view.Start());
        view.GoTo(u"시 119"_s);
        QTest::mouseClick(Pane(view.w, 1)->viewport(), Qt::LeftButton);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"시편.pdf"_s);
        SetPrintDialogHook(PrintIntoPdf(pdf));
        view.w->btnPrintClick();
        SetPrintDialogHook({});
        QVERIFY(PdfText(pdf).contains(u"(시 119:176, KJV)"_s));
        const double bottom = PdfFirstPageTextBottom(pdf);
        QVERIFY2(bottom > 0.8, qPrintable(QString::number(bottom)));
    }

    // A drag that selects past the bottom of a pane scrolls it to the end of its text, not into
    // the room below, and the linked pane stays full of text.
    void dragPastThePanesEndStopsAtTheText()
    {
        TViewWindow view;
        QVERIFY(view.Start());
        view.GoTo(u"시 119"_s);
        QTextEdit* kjv = Pane(view.w, 1);
        QScrollBar* bar = kjv->verticalScrollBar();
        const int withRoom = bar->maximum();
        const QPoint start = kjv->viewport()->rect().center();
        const QPoint below(start.x(), kjv->viewport()->height() + 300);
        QTest::mousePress(kjv->viewport(), Qt::LeftButton, {}, start);
        QCursor::setPos(kjv->viewport()->mapToGlobal(below));
        QMouseEvent drag(QEvent::MouseMove, below, kjv->viewport()->mapToGlobal(below),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(kjv->viewport(), &drag);
        // Held below the pane's edge, the drag scrolls on by itself until it stops.
        int before = -1;
        while (bar->value() != before) {
            before = bar->value();
            QTest::qWait(200);
        }
        QTest::mouseRelease(kjv->viewport(), Qt::LeftButton, {}, below);
        for (int k = 0; k < 2; ++k) {
            const QTextEdit* pane = Pane(view.w, k);
            const QTextDocument* document = pane->document();
            const int textBelowTop =
                int(document->documentLayout()->blockBoundingRect(document->lastBlock()).bottom()) -
                pane->verticalScrollBar()->value();
            QVERIFY2(textBelowTop >= pane->viewport()->height() * 9 / 10,
                     qPrintable(QString::number(textBelowTop)));
        }
        view.VerifyAligned(1);
        QVERIFY(kjv->textCursor().hasSelection());
        // The room is there again for the scroll bar.
        QCOMPARE(bar->maximum(), withRoom);
    }

    void passToViewFromTheOtherModes_data()
    {
        QTest::addColumn<int>("modeKey");
        QTest::addColumn<QString>("paneName");
        QTest::newRow("from the word search") << int(Qt::Key_F2) << u"WordSRE1"_s;
        QTest::newRow("from the lookup") << int(Qt::Key_F3) << u"ClaSRE1"_s;
    }
    void passToViewFromTheOtherModes()
    {
        QFETCH(int, modeKey);
        QFETCH(QString, paneName);
        TViewWindow view;
        QVERIFY(view.Start());
        QTest::keyClick(view.w, Qt::Key(modeKey));
        QVERIFY(view.w->CurrentMode() != TMode::ViewB);
        auto* output = Control<QTextEdit>(view.w, qPrintable(paneName));
        // Fills the output directly, so no search has to run before the hand-over.
        output->setPlainText(u"(요 3:16, 개역) 『하나님이 세상을 이처럼 사랑하사』"_s);
        output->moveCursor(QTextCursor::Start);
        // Without a selection the hand-over only gives its message and the mode stays, even though
        // the cursor stands in the line of a verse.
        QTest::keyClick(view.w, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(view.fixture.Messages, QStringList{u"성경절을 선택하지 않았습니다."_s});
        QVERIFY(view.w->CurrentMode() != TMode::ViewB);
        output->selectAll();
        QTest::keyClick(view.w, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(view.w->CurrentMode(), TMode::ViewB);
        QCOMPARE(TopVerseOf(Pane(view.w, 0)).verse, u"3:16"_s);
        QCOMPARE(TopVerseOf(Pane(view.w, 1)).verse, u"3:16"_s);
        // Still just the message of the first attempt, so the successful hand-over added none.
        QCOMPARE(view.fixture.Messages.size(), 1);
    }

    // A range or a list hands over its first verse. A message of the hand-over finds the tool
    // bar showing the active pane.
    void passToViewTakesTheFirstVerse_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QStringList>("messages");
        // What follows the first verse is dropped: 3:16-18 gives 3:16, and in the next row 12:1,3
        // gives 12:1.
        QTest::newRow("a range") << u"(요 3:16-18, 개역) 『하나님이』"_s << u"3:16"_s
                                 << QStringList();
        QTest::newRow("a list") << u"(창 12:1,3, 개역) 『여호와께서』"_s << u"12:1"_s
                                << QStringList();
        // An unknown book still opens the view, at 창 1:1. The expected text ends with the
        // translation and the indent that the hook appends, 개역한글판 and 40.
        QTest::newRow("an unknown book")
            << u"(없는책 3:1, 개역) 『없는 절』"_s << u"1:1"_s
            << QStringList{u"성경 책명을 잘못 입력하셨습니다. 개역한글판 40"_s};
    }
    void passToViewTakesTheFirstVerse()
    {
        QFETCH(QString, selected);
        QFETCH(QString, verse);
        QFETCH(QStringList, messages);
        TViewWindow view; // the view is entered first by the hand-over
        // Started through the fixture because view.Start would press F5 and enter the view before
        // the hand-over.
        view.w = view.fixture.Start();
        QVERIFY(view.w);
        QTest::keyClick(view.w, Qt::Key_F3);
        QStringList shown;
        // Records what the tool bar shows at the moment of each message. Reading it after the
        // hand-over would not tell whether the bar had been filled before the message came.
        SetMessageHook([&](const QString& text) {
            shown << text + u' ' + Control<QComboBox>(view.w, "ViewEKKind")->currentText() + u' ' +
                         Control<QLineEdit>(view.w, "edViewBIndent")->text();
        });
        auto* output = Control<QTextEdit>(view.w, "ClaSRE1");
        output->setPlainText(selected);
        output->selectAll();
        QTest::keyClick(view.w, Qt::Key_G, Qt::ControlModifier);
        // Later messages go to the fixture's list again. shown is declared after view and so
        // destroyed before it; a message raised while view is torn down must not reach it.
        SetMessageHook([&](const QString& text) { view.fixture.Messages << text; });
        QCOMPARE(view.w->CurrentMode(), TMode::ViewB);
        QCOMPARE(TopVerseOf(Pane(view.w, 0)).verse, verse);
        QCOMPARE(shown, messages);
    }
};

QTEST_MAIN(tst_viewmode)
#include "tst_viewmode.moc"
