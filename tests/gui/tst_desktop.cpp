// The program at home on a Linux desktop: Qt's dialogs in Korean with the program's dialog
// frame, drop-down lists with the rows they are set to, the editing keys in every text box,
// entry boxes that select their text on focus, the font boxes, the help window and the home
// page without a browser.

#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "auxwindows/widgets/desktopopen.h"
#include "auxwindows/widgets/fhelp.h"
#include "base/exedir.h"
#include "base/widgets/messagebox.h"
#include "settings/widgets/fconfig.h"

#include "support/testdata.h"
#include "support/widgets/controls.h"
#include "support/widgets/whilemodal.h"
#include "support/widgets/windowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

// Searches the whole widget tree under the dialog, but keeps only visible buttons, so the dialog
// must be open when this is called: children of a hidden window do not count as visible. Mnemonic
// marks are dropped, so "저장(&S)" is returned as "저장(S)" and the expected texts can be written
// without them.
QStringList ButtonTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts << button->text().remove(u'&');
    return texts;
}

// True for a window that customises its frame to carry a system menu and a close button but
// neither minimise nor maximise. It reads the requested flags, not what the window manager draws,
// so it gives the same answer on any desktop.
bool HasDialogFrame(const QWidget& dialog)
{
    const Qt::WindowFlags flags = dialog.windowFlags();
    return flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowSystemMenuHint) &&
           flags.testFlag(Qt::WindowCloseButtonHint) &&
           !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
           !flags.testFlag(Qt::WindowMaximizeButtonHint);
}

// Rows the open drop-down shows at once.
int VisibleRows(QComboBox* list)
{
    // The popup has to be open while measuring, because the view has its real height only then.
    list->showPopup();
    QAbstractItemView* view = list->view();
    // The first row stands for all rows, so the list needs rows of equal height. An empty list has
    // no valid first index, which gives a height of 0; the check below then returns 0 instead of
    // dividing by it.
    const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
    // Integer division leaves out a partly shown row: a viewport of 410 pixels with rows of 20
    // counts as 20 rows.
    const int rows = rowHeight > 0 ? view->viewport()->height() / rowHeight : 0;
    list->hidePopup();
    return rows;
}

// The window as the program starts it with "최종" naming the mode.
TfrmSarovel* StartIn(TWindowFixture& fixture, const QString& mode)
{
    // The mode is written before Start so that the window finds it while starting. The result is
    // handed on unchecked, because QVERIFY cannot be used in a function that returns a value; the
    // tests check it themselves.
    fixture.Write(u"윈도우"_s, u"최종"_s, mode);
    return fixture.Start();
}

} // namespace

// Qt Test runs the private slots in order, and calls a test once for each row that the slot of the
// same name ending in "_data" adds. Tests that need the main window build their own fixture, so
// settings and recorded messages belong to one row at a time.
class tst_desktop : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, on the application object that QTEST_MAIN has already
    // created.
    void initTestCase() { SetUpApplication(*qApp); }

    void qtDialogs_speakKoreanInTheProgramsFrame_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("texts");
        // The texts are those left after ButtonTexts has removed the mnemonic marks. They need not
        // be complete, since the test accepts further buttons in the dialog.
        QTest::newRow("save dialog") << u"btnSave"_s << QStringList{u"저장(S)"_s, u"취소"_s};
        QTest::newRow("print dialog") << u"btnPrint"_s << QStringList{u"인쇄(P)"_s, u"취소"_s};
        QTest::newRow("colour dialog") << u"btnClaSFColor"_s << QStringList{u"확인"_s, u"취소"_s};
        QTest::newRow("configuration dialog")
            << u"btnConfig"_s << QStringList{u"저장(Y)"_s, u"취소(Q)"_s};
    }
    void qtDialogs_speakKoreanInTheProgramsFrame()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, texts);
#ifdef Q_OS_WIN
        // Skips only the current row, so the colour and configuration rows still run on Windows.
        if (button == u"btnPrint"_s || button == u"btnSave"_s)
            QSKIP("Windows shows its own dialog, which has no Qt widgets to look at");
#endif
        TWindowFixture fixture;
        TfrmSarovel* w = StartIn(fixture, u"성경절찾기"_s);
        QVERIFY(w);
        QStringList shown;
        bool framed = false;
        // The click does not return while the modal dialog is open, so the second function looks
        // at the dialog from inside that wait. It only copies results into locals: a QVERIFY there
        // would leave the lambda, not the test, and the dialog may be gone afterwards.
        QVERIFY(WhileModal([&] { Control<QToolButton>(w, qPrintable(button))->click(); },
                           [&](QWidget& dialog) {
                               shown = ButtonTexts(dialog);
                               framed = HasDialogFrame(dialog);
                           }));
        // On failure the message lists the texts that were found, which shows whether a button is
        // missing or merely untranslated.
        for (const QString& text : texts)
            QVERIFY2(shown.contains(text), qPrintable(shown.join(u", "_s)));
        QVERIFY(framed);
    }

    void qtDialogs_labelsInKorean()
    {
        QFileDialog save;
        // Forces the dialog built from Qt widgets, since a native one has no label child to find.
        // The dialog is never shown; its label already has its text.
        save.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(save.findChild<QWidget*>(u"lookInLabel"_s)->property("text").toString(),
                 u"다음에서 찾기:"_s);
        QColorDialog colour;
        colour.setOption(QColorDialog::DontUseNativeDialog);
        // No title is set here, so this is Qt's own default title after translation.
        QCOMPARE(colour.windowTitle(), u"색 선택"_s);
    }

    void messageBox_oneKoreanButtonInTheProgramsFrame()
    {
        // An empty hook lets ShowMessage open a real box instead of handing its text to a test. No
        // window fixture is used here.
        SetMessageHook({});
        QStringList shown;
        QString caption;
        bool framed = false;
        QVERIFY(WhileModalOf<QMessageBox>([] { ShowMessage(u"찾는 성경절이 없습니다."_s); },
                                          [&](QMessageBox& box) {
                                              shown = ButtonTexts(box);
                                              caption = box.windowTitle();
                                              framed = HasDialogFrame(box);
                                          }));
        // Compares the whole list, so a second button would fail the test as surely as a wrong
        // text.
        QCOMPARE(shown, QStringList{u"확인"_s});
        QCOMPARE(caption, u"확인"_s);
        QVERIFY(framed);
    }

    void dropDownLists_showTheRowsTheyAreSet_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("rows");
        QTest::newRow("book list") << u"cbBible"_s << 25;
        QTest::newRow("font size") << u"cbClaSFSize"_s << 20;
    }
    void dropDownLists_showTheRowsTheyAreSet()
    {
        QFETCH(QString, list);
        QFETCH(int, rows);
        TWindowFixture fixture;
        TfrmSarovel* w = StartIn(fixture, u"성경절찾기"_s);
        QVERIFY(w);
        QComboBox* combo = Control<QComboBox>(w, qPrintable(list));
        // The list must hold more entries than the expected rows. A shorter list opens only as
        // tall as its contents, and the count would then say nothing about the limit that was set:
        // 25 rows need at least 26 books.
        QVERIFY(combo->count() > rows);
        QCOMPARE(VisibleRows(combo), rows);
    }

    void configurationDialog_colourRowsAndLargeBracketItems()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        int colourRows = 0;
        int bracketPixels = 0;
        int dialogPixels = 0;
        // Both measurements need the open dialog, so they are taken in the callback and compared
        // after it has closed.
        QVERIFY(WhileModalOf<TfrmConfig>(
            [&] { Control<QToolButton>(w, "btnConfig")->click(); },
            [&](TfrmConfig& dialog) {
                colourRows = VisibleRows(Control<QComboBox>(&dialog, "cb1"));
                auto* brackets = Control<QComboBox>(&dialog, "cbJangjeol");
                // The list draws its items in their own font, not in the view's.
                const QFont item = qvariant_cast<QFont>(brackets->itemData(1, Qt::FontRole));
                // QFontInfo reports the pixel size of the font really used. QFont::pixelSize would
                // give -1 for a font whose size was set in points.
                bracketPixels = QFontInfo(item).pixelSize();
                dialogPixels = QFontInfo(dialog.font()).pixelSize();
            }));
        QCOMPARE(colourRows, 16);
        // Two conditions, because either could hold by accident: with a dialog font of 20 pixels,
        // items of 20 pixels pass the floor of 18 but are not larger than their surroundings.
        QVERIFY2(bracketPixels >= 18 && bracketPixels > dialogPixels,
                 qPrintable(QString::number(bracketPixels)));
    }

    // The size and indent boxes are not among the boxes the editing commands serve.
    void sizeAndIndentBoxes_editWithTheStandardKeys()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = StartIn(fixture, u"성경절찾기"_s);
        QVERIFY(w);
        auto* size = Control<QComboBox>(w, "cbClaSFSize");
        size->setFocus();
        // Focus may arrive only after the event loop has run, so the check is retried. The combo
        // box itself is the focus widget, not its line edit, because the edit passes its focus to
        // the box; keys are therefore sent to the box.
        QTRY_COMPARE(QApplication::focusWidget(), size);
        size->lineEdit()->setText(u"14"_s);
        // Starts with nothing selected, so that a selection found later can only come from Ctrl+A.
        size->lineEdit()->deselect();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(size->lineEdit()->selectedText(), u"14"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), u"14"_s);

        auto* indent = Control<QLineEdit>(w, "edClaSIndent");
        indent->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), indent);
        // Selecting first makes the paste replace the old value, so the box ends as exactly "14".
        // That text is what Ctrl+C put on the clipboard above, so the two halves of this test must
        // stay in this order.
        indent->selectAll();
        QTest::keyClick(indent, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(indent->text(), u"14"_s);
    }

    // Ctrl+A in a size or indent box selects the box's text, not the pane (in the view either).
    void sizeAndIndentBoxes_ctrlASelectsTheBox_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("box");
        QTest::newRow("word-search size") << u"성구찾기"_s << u"cbWordSFSize"_s;
        QTest::newRow("word-search indent") << u"성구찾기"_s << u"edWordSIndent"_s;
        QTest::newRow("lookup size") << u"성경절찾기"_s << u"cbClaSFSize"_s;
        QTest::newRow("lookup indent") << u"성경절찾기"_s << u"edClaSIndent"_s;
        QTest::newRow("view size") << u"성경보기"_s << u"cbViewBFSize"_s;
        QTest::newRow("view indent") << u"성경보기"_s << u"edViewBIndent"_s;
    }
    void sizeAndIndentBoxes_ctrlASelectsTheBox()
    {
        QFETCH(QString, mode);
        QFETCH(QString, box);
        TWindowFixture fixture;
        TfrmSarovel* w = StartIn(fixture, mode);
        QVERIFY(w);
        auto* control = Control<QWidget>(w, qPrintable(box));
        // The table mixes combo boxes and plain line edits. Focus and keys go to the control
        // itself, while the text and selection are read from its inner edit.
        auto* combo = qobject_cast<QComboBox*>(control);
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
        QVERIFY(edit);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        edit->setText(u"14"_s);
        edit->deselect();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit->selectedText(), u"14"_s);
        // The focus must also stay in the box, as selecting the pane could move it.
        QCOMPARE(QApplication::focusWidget(), control);
    }

    // Starting in the lookup and typing replaces the restored reference.
    void entryBoxes_selectTheirTextWhenFocused_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("box");
        QTest::newRow("lookup at start") << u"성경절찾기"_s << u"edClaSWord"_s;
        QTest::newRow("view at start") << u"성경보기"_s << u"edClause"_s;
        QTest::newRow("word 2 by keyboard") << u"성구찾기"_s << u"edWordSWord2"_s;
    }
    void entryBoxes_selectTheirTextWhenFocused()
    {
        QFETCH(QString, mode);
        QFETCH(QString, box);
        TWindowFixture fixture;
        TfrmSarovel* w = StartIn(fixture, mode);
        QVERIFY(w);
        auto* entry = Control<QLineEdit>(w, qPrintable(box));
        // A box that has the focus from the start keeps its restored text, because setText would
        // clear the very selection being tested. Otherwise the box gets a text of its own, and
        // focus is taken away and given back to trigger the selection.
        if (QApplication::focusWidget() != entry) {
            entry->setText(u"창 1:1"_s);
            QApplication::focusWidget()->clearFocus();
            entry->setFocus(Qt::OtherFocusReason);
        }
        QTRY_COMPARE(QApplication::focusWidget(), entry);
        // Typing shows whether everything was selected: "창 1:1" becomes "Gen" if it was, and would
        // become "창 1:1Gen" with the caret at the end.
        QTest::keyClicks(entry, u"Gen"_s);
        QCOMPARE(entry->text(), u"Gen"_s);
    }

    void mouseClick_putsTheCaretInsteadOfSelecting()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        auto* word2 = Control<QLineEdit>(w, "edWordSWord2");
        word2->setText(u"사랑"_s);
        // Clicks two pixels from the left edge at mid-height. The click itself brings the focus,
        // so this covers the one way of entering the box that must not select its text.
        QTest::mouseClick(word2, Qt::LeftButton, {}, QPoint(2, word2->height() / 2));
        QTRY_COMPARE(QApplication::focusWidget(), word2);
        QVERIFY(!word2->hasSelectedText());
    }

    void fontBoxes_showTheStoredOrDefaultNames_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<QString>("shown");
        QTest::newRow("word search default") << u"성구찾기"_s << u"cbWordSFName"_s << u"성구찾기"_s
                                             << u"글꼴이름"_s << QString() << u"맑은 고딕"_s;
        QTest::newRow("view default") << u"성경보기"_s << u"cbViewBFName"_s << u"성경보기"_s
                                      << u"글꼴이름0"_s << QString() << u"맑은 고딕"_s;
        QTest::newRow("view stored 굴림체") << u"성경보기"_s << u"cbViewBFName"_s << u"성경보기"_s
                                            << u"글꼴이름0"_s << u"굴림체"_s << u"굴림체"_s;
        QTest::newRow("lookup default") << u"성경절찾기"_s << u"cbClaSFName"_s << u"성경절찾기"_s
                                        << u"글꼴이름"_s << QString() << u"맑은 고딕"_s;
        QTest::newRow("lookup stored 굴림")
            << u"성경절찾기"_s << u"cbClaSFName"_s << u"성경절찾기"_s << u"글꼴이름"_s << u"굴림"_s
            << u"굴림"_s;
    }
    void fontBoxes_showTheStoredOrDefaultNames()
    {
        QFETCH(QString, mode);
        QFETCH(QString, list);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        TWindowFixture fixture;
        // The key is written only when the row has a value, so the default rows start with it
        // absent rather than present and empty. This has to come before StartIn, which opens the
        // window.
        if (!stored.isEmpty())
            fixture.Write(section, key, stored);
        TfrmSarovel* w = StartIn(fixture, mode);
        QVERIFY(w);
        QCOMPARE(Control<QComboBox>(w, qPrintable(list))->currentText(), shown);
    }

    void helpWindow_opensOnTheContentsAndSearches()
    {
        TWindowFixture fixture;
        // The manual is placed beside the test program before the window starts, so that the help
        // window has pages to open.
        QVERIFY(LinkOrCopy(BinDir() + u"manual"_s, ExeDir() + u"manual"_s));
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        Control<QToolButton>(w, "btnHelp")->click();
        TfrmHelp* help = nullptr;
        // The search is repeated until the help window exists and is visible, and the assignment
        // inside the condition keeps the pointer for the rest of the test.
        QTRY_VERIFY((help = w->findChild<TfrmHelp*>(u"frmHelp"_s)) && help->isVisible());
        QVERIFY(fixture.Messages.isEmpty());
        auto* browser = Control<QTextBrowser>(help, "tbHelp");
        QVERIFY(browser->source().path().endsWith(u"manual/index.html"_s));
        QVERIFY(browser->toPlainText().contains(u"사용 설명서 (한국어)"_s));

        auto* contents = Control<QTreeWidget>(help, "tvHelpContents");
        QCOMPARE(contents->topLevelItemCount(), 2);
        QCOMPARE(contents->topLevelItem(0)->text(0), u"사용 설명서 (한국어)"_s);
        QCOMPARE(contents->topLevelItem(1)->text(0), u"User manual (English)"_s);
        QTreeWidgetItem* lookup = contents->topLevelItem(0)->child(2);
        QCOMPARE(lookup->text(0), u"성경절 찾기"_s);
        // The signal is emitted directly, so the row need not be expanded or scrolled into view.
        // What is tested is the window's answer to it, loading the page of that entry.
        emit contents->itemClicked(lookup, 0);
        QVERIFY(browser->source().path().endsWith(u"manual/ko/lookup.html"_s));

        auto* search = Control<QLineEdit>(help, "edHelpSearch");
        search->setText(u"연동"_s);
        QTest::keyClick(search, Qt::Key_Return);
        auto* found = Control<QListWidget>(help, "lbHelpFound");
        QVERIFY(found->isVisible());
        QCOMPARE(found->item(0)->text(), u"성경보기"_s);
        // The search does more than list its hits: it opens the first page found and selects the
        // word there.
        QVERIFY(browser->source().path().endsWith(u"manual/ko/view.html"_s));
        QCOMPARE(browser->textCursor().selectedText(), u"연동"_s);

        search->setText(u"nothing-like-this"_s);
        QTest::keyClick(search, Qt::Key_Return);
        // A search without hits leaves one row holding the notice, so the count is 1 and not 0. It
        // also shows that the earlier hits were removed.
        QCOMPARE(found->count(), 1);
        QCOMPARE(found->item(0)->text(), u"찾는 내용이 없습니다."_s);
    }

    void homePage_withoutABrowser_saysSo()
    {
        TWindowFixture fixture;
        // With the hook empty, OpenHomePage has to look for a browser itself.
        SetDesktopOpenHook({});
        QTemporaryDir emptyPath;
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        // An empty directory as the search path means no browser command can be found by name, and
        // removing BROWSER closes the other way to name one.
        qputenv("PATH", emptyPath.path().toLocal8Bit());
        qunsetenv("BROWSER");
        OpenHomePage(u"https://sarovel.kr/"_s);
        // The environment belongs to the whole process, so it is restored before the comparison: a
        // failing QCOMPARE returns at once and would leave later code without its path.
        qputenv("PATH", path);
        // qgetenv returns a null array for a variable that was not set, which keeps "unset" apart
        // from "set but empty"; an unset BROWSER stays unset.
        if (!browser.isNull())
            qputenv("BROWSER", browser);
        QCOMPARE(
            fixture.Messages,
            QStringList{
                u"웹 브라우저가 없어서 사로벨 홈페이지(https://sarovel.kr/)를 열 수 없습니다."_s});
    }
};

// Creates the QApplication and runs the slots. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_desktop)
#include "tst_desktop.moc"
