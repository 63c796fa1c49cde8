// The window's editing, save, print and send commands, by mode and by focused control, with
// HWP and Word played by the recording fake.

#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "exchange/savefile.h"
#include "exchange/widgets/panefiles.h"
#include "exchange/widgets/paneprint.h"
#include "support/fakewordprocessors.h"
#include "support/rtfreadback.h"
#include "support/widgets/controls.h"
#include "support/widgets/pdfreadback.h"
#include "support/widgets/windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Lets the test tables hold a TMode, as addColumn and QFETCH need. It has to stand outside the
// unnamed namespace and before the first use.
Q_DECLARE_METATYPE(TMode)

namespace
{

// The plain text of what ShowVerseIn puts into a pane. It is a single paragraph, so toPlainText()
// and selectedText() both return exactly this string, without a break character.
const QString Verse = u"(창 1:1, 개정) 『태초에 하나님이 천지를 창조하시니라』"_s;

// Gives empty bytes when the file is missing, so a save that never happened fails the comparison
// that follows.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row per mode, for the commands that act in each of them.
void AddModeRows(std::initializer_list<TMode> modes = {TMode::WordS, TMode::ClaS, TMode::ViewB})
{
    // Qt Test wants the columns declared before the first row. Any mode other than WordS and ClaS
    // is labelled as the view.
    QTest::addColumn<TMode>("mode");
    for (TMode mode : modes) {
        const char* name = mode == TMode::WordS  ? "word search"
                           : mode == TMode::ClaS ? "lookup"
                                                 : "view";
        QTest::newRow(name) << mode;
    }
}

// Also handed to the fake word processors in init(), as their way of getting at the clipboard.
QString ClipboardText()
{
    return QApplication::clipboard()->text();
}

// QTest delivers the key to the widget given, whichever has the focus. Commands that go by focus
// therefore need setFocus() on the same widget first.
void PressCtrl(QWidget* focused, Qt::Key key)
{
    QTest::keyClick(focused, key, Qt::ControlModifier);
}

} // namespace

// Every case gets a fresh window, settings and fake from init(), enters a mode through
// ShowVerseIn, triggers one command, and then looks at the clipboard, the saved file, the fake's
// records or the messages collected by the fixture. Most commands are called as methods, which
// leaves the focus where the case put it.
class tst_exchange_window : public QObject
{
    Q_OBJECT

    std::unique_ptr<TWindowFixture> FFixture;
    // Obtained from the fixture's Start() and not deleted here; valid from init() until cleanup()
    // resets the fixture.
    TfrmSarovel* FWindow = nullptr;
    // The window receives ownership in init(). This plain pointer stays behind so that cases can
    // set up the fake and read its records.
    TFakeWordProcessors* FPlatform = nullptr;

    // Enters the mode and fills the pane its save, print and send commands use with a coloured
    // verse, the word 하나님 selected (nothing selected when select is false).
    QTextEdit* ShowVerseIn(TMode mode, bool select = true)
    {
        // The mode comes first, then the content, so that whatever entering a mode does to its
        // pane cannot disturb the verse or the selection.
        FWindow->EnterMode(mode);
        QTextEdit* pane = mode == TMode::WordS  ? Control<QTextEdit>(FWindow, "WordSRE1")
                          : mode == TMode::ClaS ? Control<QTextEdit>(FWindow, "ClaSRE1")
                                                : Control<QTextEdit>(FWindow, "RE1");
        pane->setHtml(
            u"(창 1:1, 개정) 『태초에 <span style=\"color:#ff0000\">하나님</span>이 천지를 창조하시니라』"_s);
        // A new cursor stands at position 0 with nothing selected, so installing it also clears an
        // earlier selection when select is false. Positions 17 to 20 cover 하나님: the reference, the
        // opening bracket and 태초에 with its space take 0 to 16.
        QTextCursor cursor(pane->document());
        if (select) {
            cursor.setPosition(17);
            cursor.setPosition(20, QTextCursor::KeepAnchor);
        }
        pane->setTextCursor(cursor);
        return pane;
    }

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // A window of its own for every case, with HWP and Word played by the fake, and a
    // clipboard that holds something from before.
    void init()
    {
        // A known old value lets cases prove that a command left the clipboard alone; it is set
        // anew each time because the clipboard outlives the window.
        QApplication::clipboard()->setText(u"earlier"_s);
        FFixture = std::make_unique<TWindowFixture>();
        FWindow = FFixture->Start();
        // A failure here makes Qt Test leave out the case itself, so no case runs with a null
        // window.
        QVERIFY(FWindow);
        auto platform = std::make_unique<TFakeWordProcessors>(ClipboardText);
        // Taken before the move, after which the unique_ptr is empty.
        FPlatform = platform.get();
        FWindow->UseWordProcessorPlatform(std::move(platform));
    }
    void cleanup()
    {
        // The two plain pointers are cleared along with the fixture, so that none of them carries
        // an old address into the next case.
        FFixture.reset();
        FWindow = nullptr;
        FPlatform = nullptr;
    }

    void ctrlC_inWordBox_copiesOnlyThatBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("edWordSWord1") << 0;
        QTest::newRow("edWordSWord2") << 1;
        QTest::newRow("edWordSWord3") << 2;
    }
    void ctrlC_inWordBox_copiesOnlyThatBox()
    {
        QFETCH(int, box);
        // The pane keeps 하나님 selected on purpose: a copy taken from the pane instead of the
        // focused box would put that word on the clipboard.
        ShowVerseIn(TMode::WordS);
        QLineEdit* boxes[] = {Control<QLineEdit>(FWindow, "edWordSWord1"),
                              Control<QLineEdit>(FWindow, "edWordSWord2"),
                              Control<QLineEdit>(FWindow, "edWordSWord3")};
        // The texts differ by box name and setText drops any selection. With the first two
        // characters then selected in one box, 낱말 can come neither from another box nor from a
        // copy of the whole text.
        for (QLineEdit* each : boxes)
            each->setText(u"낱말 "_s + each->objectName());
        QLineEdit* focused = boxes[box];
        focused->setFocus();
        focused->setSelection(0, 2);

        PressCtrl(focused, Qt::Key_C);
        QCOMPARE(ClipboardText(), u"낱말"_s);
    }

    void copy_focusOnAnotherControl_copiesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("AND/OR box") << u"FindKindCombo"_s;
        QTest::newRow("range box") << u"cbScope1"_s;
    }
    void copy_focusOnAnotherControl_copiesNothing()
    {
        QFETCH(QString, control);
        // There is a selection in the pane to be copied, so an unchanged clipboard shows that the
        // focus decides in word search, not the presence of a selection.
        ShowVerseIn(TMode::WordS);
        QComboBox* box = control == u"cbScope1"_s ? Control<QComboBox>(FWindow, "cbScope1")
                                                  : Control<QComboBox>(FWindow, "FindKindCombo");
        box->setFocus();

        FWindow->btnCopyClick();
        QCOMPARE(ClipboardText(), u"earlier"_s);
    }

    void ctrlC_inResultPane_copiesPlainTextOnly_data() { AddModeRows({TMode::WordS, TMode::ClaS}); }
    void ctrlC_inResultPane_copiesPlainTextOnly()
    {
        QFETCH(TMode, mode);
        QTextEdit* pane = ShowVerseIn(mode);
        pane->setFocus();

        PressCtrl(pane, Qt::Key_C);
        // QTextEdit handles Ctrl+C by itself and would offer HTML as well; a lone text/plain shows
        // that the window's own copy took the key.
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{u"text/plain"_s});
        QCOMPARE(ClipboardText(), u"하나님"_s);
    }

    void copy_inView_copiesTheActivePaneWhereverTheFocusIs()
    {
        ShowVerseIn(TMode::ViewB);
        // The reference box has both the focus and a selection, so a copy that went by focus, as
        // in word search, would give 창 1.
        Control<QLineEdit>(FWindow, "edClause")->setText(u"창 1"_s);
        Control<QLineEdit>(FWindow, "edClause")->setFocus();
        Control<QLineEdit>(FWindow, "edClause")->selectAll();

        FWindow->btnCopyClick();
        QCOMPARE(ClipboardText(), u"하나님"_s);
    }

    void paste_goesToTheFocusedBoxOnly()
    {
        QApplication::clipboard()->setText(u"사랑"_s);
        Control<QLineEdit>(FWindow, "edWordSWord2")->setFocus();
        PressCtrl(Control<QLineEdit>(FWindow, "edWordSWord2"), Qt::Key_V);
        QCOMPARE(Control<QLineEdit>(FWindow, "edWordSWord2")->text(), u"사랑"_s);
        QCOMPARE(Control<QLineEdit>(FWindow, "edWordSWord1")->text(), QString());

        // The second half turns to the view. 하나님 is selected in the focused pane, so an accepted
        // paste would replace it with 사랑; instead the pane and the reference box must both stay as
        // they were.
        ShowVerseIn(TMode::ViewB);
        Control<QTextEdit>(FWindow, "RE1")->setFocus();
        FWindow->btnPasteClick();
        QCOMPARE(Control<QTextEdit>(FWindow, "RE1")->toPlainText(), Verse);
        QCOMPARE(Control<QLineEdit>(FWindow, "edClause")->text(), QString());
    }

    void selectAll_inView_focusesTheActivePane()
    {
        // Nothing is selected beforehand, so the selection found afterwards can come only from the
        // command.
        QTextEdit* pane = ShowVerseIn(TMode::ViewB, false);
        Control<QLineEdit>(FWindow, "edClause")->setText(u"창 1"_s);
        Control<QLineEdit>(FWindow, "edClause")->setFocus();

        FWindow->btnSelectAllClick();
        // focusWidget() names the window's focus child even while the window is not active, which
        // makes it steadier here than hasFocus().
        QCOMPARE(FWindow->focusWidget(), pane);
        QCOMPARE(pane->textCursor().selectedText(), Verse);
        QVERIFY(!Control<QLineEdit>(FWindow, "edClause")->hasSelectedText());
    }

    void selectAll_inWordSearch_selectsTheFocusedBoxOnly()
    {
        // The unselected pane is the control: if Ctrl+A reached it as well as the box, its cursor
        // would have a selection at the end.
        QTextEdit* pane = ShowVerseIn(TMode::WordS, false);
        Control<QLineEdit>(FWindow, "edWordSWord3")->setText(u"천지"_s);
        Control<QLineEdit>(FWindow, "edWordSWord3")->setFocus();

        PressCtrl(Control<QLineEdit>(FWindow, "edWordSWord3"), Qt::Key_A);
        QCOMPARE(Control<QLineEdit>(FWindow, "edWordSWord3")->selectedText(), u"천지"_s);
        QVERIFY(!pane->textCursor().hasSelection());
    }

    void deleteAll_inView_clearsOnlyTheReferenceBox()
    {
        QTextEdit* pane = ShowVerseIn(TMode::ViewB);
        Control<QLineEdit>(FWindow, "edClause")->setText(u"창 1"_s);
        // The key is sent to the pane, not to the box it should clear, so this also checks that
        // F12 works from there and moves the focus to the reference box.
        pane->setFocus();

        QTest::keyClick(pane, Qt::Key_F12);
        QCOMPARE(Control<QLineEdit>(FWindow, "edClause")->text(), QString());
        QCOMPARE(FWindow->focusWidget(), Control<QLineEdit>(FWindow, "edClause"));
        QCOMPARE(pane->toPlainText(), Verse);
    }

    void deleteAll_inWordSearch_clearsPaneAndWordsButNotTheTicks()
    {
        ShowVerseIn(TMode::WordS);
        for (QLineEdit* box : {Control<QLineEdit>(FWindow, "edWordSWord1"),
                               Control<QLineEdit>(FWindow, "edWordSWord2"),
                               Control<QLineEdit>(FWindow, "edWordSWord3")})
            box->setText(u"낱말"_s);
        // Taken before the command and compared afterwards, so the case holds whatever versions
        // are ticked at the start.
        const TVersionChecks ticks = FWindow->VersionChecks();
        // A search result's status line is put in place first; otherwise the return to 성구 찾기 could
        // not be told from a status that never changed.
        FWindow->SetStatusText(u"\"낱말\" : 총 1 절"_s);

        FWindow->btnDeleteAllClick();
        QCOMPARE(Control<QTextEdit>(FWindow, "WordSRE1")->toPlainText(), QString());
        for (QLineEdit* box : {Control<QLineEdit>(FWindow, "edWordSWord1"),
                               Control<QLineEdit>(FWindow, "edWordSWord2"),
                               Control<QLineEdit>(FWindow, "edWordSWord3")})
            QCOMPARE(box->text(), QString());
        QCOMPARE(FWindow->StatusText(), u"성구 찾기"_s);
        QCOMPARE(FWindow->focusWidget(), Control<QLineEdit>(FWindow, "edWordSWord1"));
        QCOMPARE(FWindow->VersionChecks(), ticks);
    }

    void deleteAll_inLookup_clearsPaneAndReference()
    {
        ShowVerseIn(TMode::ClaS);
        Control<QLineEdit>(FWindow, "edClaSWord")->setText(u"창 1:1"_s);

        FWindow->btnDeleteAllClick();
        QCOMPARE(Control<QTextEdit>(FWindow, "ClaSRE1")->toPlainText(), QString());
        QCOMPARE(Control<QLineEdit>(FWindow, "edClaSWord")->text(), QString());
        // The status after clearing depends on the mode: 성경절 찾기 here, 성구 찾기 in word search.
        QCOMPARE(FWindow->StatusText(), u"성경절 찾기"_s);
        QCOMPARE(FWindow->focusWidget(), Control<QLineEdit>(FWindow, "edClaSWord"));
    }

    void save_rtfInWordSearchPlainTextElsewhere_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<bool>("rtf");
        // All three rows save under the same .TXT name, so the mode alone accounts for the
        // different format.
        QTest::newRow("word search: RTF although the name ends in .TXT") << TMode::WordS << true;
        QTest::newRow("lookup: plain text") << TMode::ClaS << false;
        QTest::newRow("view: plain text") << TMode::ViewB << false;
    }
    void save_rtfInWordSearchPlainTextElsewhere()
    {
        SKIP_WITHOUT_UNRTF();
        QFETCH(TMode, mode);
        QFETCH(bool, rtf);
        ShowVerseIn(mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"결과.TXT"_s);
        // Stands in for the dialog's answer for one call and has to be set before the click, or a
        // real dialog would open and block the test.
        SetNextSaveFile(path);

        FWindow->btnSaveClick();
        const QByteArray bytes = ReadAll(path);
        if (rtf) {
            QVERIFY(bytes.startsWith("{\\rtf1"));
            QCOMPARE(UnrtfText(bytes), Verse);
            const QList<TRenderedText> rendered = UnrtfRenderedTexts(bytes);
            // The coloured word splits the verse into three runs: the text before it, 하나님 and the
            // text after it, so index 1 is the red one.
            QCOMPARE(rendered.size(), 3);
            QCOMPARE(rendered[1].text, u"하나님"_s);
            QCOMPARE(rendered[1].color, u"#ff0000"_s);
        } else {
            // Comparing through the same encoder keeps this case to the choice of format; the
            // exact bytes are checked by the tests of SavePaneAsPlainText.
            QCOMPARE(bytes, EncodePlainText(Verse));
        }
        QVERIFY(FFixture->Errors.isEmpty());
    }

    void save_utf8FilterGivesPlainUtf8InEveryMode_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::newRow("word search") << TMode::WordS;
        QTest::newRow("lookup") << TMode::ClaS;
    }
    void save_utf8FilterGivesPlainUtf8InEveryMode()
    {
        QFETCH(TMode, mode);
        ShowVerseIn(mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"결과.txt"_s);
        // The form chosen in the dialog outranks the mode: word search, which writes RTF by
        // default, must give plain UTF-8 here.
        SetNextSaveFile(path, TSaveForm::Utf8Text);

        FWindow->btnSaveClick();
        // toUtf8() adds no byte-order mark, so a file that starts with one fails.
        QCOMPARE(ReadAll(path), Verse.toUtf8());
        QVERIFY(FFixture->Errors.isEmpty());
    }

    void save_cancelled_writesNothing()
    {
        ShowVerseIn(TMode::WordS);
        QTemporaryDir dir;
        // An empty path is what AskSaveFile returns for a cancelled dialog. The window must treat
        // it as a choice and not as an error, hence the check on the error list.
        SetNextSaveFile(QString());

        FWindow->btnSaveClick();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QVERIFY(FFixture->Errors.isEmpty());
    }

    // The dialog opens in the folder last saved into, kept in the settings file; the first
    // time, and when that folder is gone, in the user's Documents, never the working folder.
    void save_dialogOpensInTheLastFolderOrDocuments_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("inKeptFolder");
        QTest::newRow("first save: Documents") << QString() << false;
        QTest::newRow("after a save: that folder") << u"결과"_s << true;
        QTest::newRow("a folder that no longer exists: Documents") << u"없어진 폴더"_s << false;
    }
    void save_dialogOpensInTheLastFolderOrDocuments()
    {
        QFETCH(QString, kept);
        QFETCH(bool, inKeptFolder);
        QTemporaryDir dir;
        const QString keptFolder = kept.isEmpty() ? QString() : dir.filePath(kept);
        // Only the row that expects the kept folder creates it. In the last row the settings name
        // a folder that was never made, which sends the dialog to Documents.
        if (inKeptFolder)
            QVERIFY(QDir().mkpath(keptFolder));
        // The window is already running when the key is written, so the row that expects the kept
        // folder passes only if the key is looked up after this point. An empty name writes
        // nothing and leaves the key absent.
        if (!keptFolder.isEmpty())
            FFixture->Write(u"기타"_s, u"저장폴더"_s, QDir::toNativeSeparators(keptFolder));
        ShowVerseIn(TMode::ClaS);
        QString opened;
        // Notes the folder the dialog would have opened in, then answers with an empty choice,
        // which counts as cancelled, so nothing is saved.
        SetNextSaveDialog([&](const QString& folder) {
            opened = folder;
            return TSaveChoice{};
        });

        FWindow->btnSaveClick();
        QCOMPARE(opened, inKeptFolder
                             ? keptFolder
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(opened != QDir::currentPath());
        // A cancelled dialog must not touch the setting: it stays absent on a first save, and the
        // name of a vanished folder stays as it was.
        QCOMPARE(FFixture->Read(u"기타"_s, u"저장폴더"_s),
                 keptFolder.isEmpty() ? u"<absent>"_s : QDir::toNativeSeparators(keptFolder));
    }

    void save_keepsTheFolderForTheNextDialog()
    {
        ShowVerseIn(TMode::ClaS);
        QTemporaryDir dir;
        SetNextSaveFile(dir.filePath(u"결과.TXT"_s));
        FWindow->btnSaveClick();
        // The folder is stored without the file name and with the platform's separators, while the
        // dialog below must get it back with Qt's forward slashes.
        QCOMPARE(FFixture->Read(u"기타"_s, u"저장폴더"_s), QDir::toNativeSeparators(dir.path()));

        QString opened;
        SetNextSaveDialog([&](const QString& folder) {
            opened = folder;
            return TSaveChoice{};
        });
        FWindow->btnSaveClick();
        QCOMPARE(opened, dir.path());
        QVERIFY(FFixture->Errors.isEmpty());
    }

    void save_unwritableFile_reachesTheErrorBox()
    {
        ShowVerseIn(TMode::WordS);
        SetNextSaveFile(u"/nonexistent/결과.TXT"_s);

        // Pressed through the button instead of calling the method, so that the failure takes the
        // same route to the error box as it does for a user.
        Control<QToolButton>(FWindow, "btnSave")->click();
        QCOMPARE(FFixture->Errors.size(), 1);
        // The message has to name the file with the platform's separators, as the user would see
        // the path on that system.
        QVERIFY2(
            FFixture->Errors.first().contains(QDir::toNativeSeparators(u"/nonexistent/결과.TXT"_s)),
            qPrintable(FFixture->Errors.first()));
        QCOMPARE(Control<QTextEdit>(FWindow, "WordSRE1")->toPlainText(), Verse);
    }

    void print_jobTitleByMode_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<QString>("title");
        // The titles are written out instead of using PaneJobTitle and ViewPaneJobTitle, so that a
        // change to those constants is noticed here.
        QTest::newRow("word search") << TMode::WordS << u"사로벨 인쇄"_s;
        QTest::newRow("lookup") << TMode::ClaS << u"사로벨 인쇄"_s;
        QTest::newRow("view") << TMode::ViewB << u"사로벨 성경 인쇄"_s;
    }
    void print_jobTitleByMode()
    {
        SKIP_WITHOUT_POPPLER();
        QFETCH(TMode, mode);
        QFETCH(QString, title);
        ShowVerseIn(mode);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"out.pdf"_s);
        SetPrintDialogHook(PrintIntoPdf(pdf));

        FWindow->btnPrintClick();
        // Done before the comparison, because a failing QCOMPARE returns at once and cleanup() in
        // this class does not reset the hook.
        SetPrintDialogHook({});
        QCOMPARE(PdfTitle(pdf), title);
    }

    void toHwp_emptySelection_asksBeforeLookingForHwp_data() { AddModeRows(); }
    void toHwp_emptySelection_asksBeforeLookingForHwp()
    {
        QFETCH(TMode, mode);
        // Both programs are running, so the message cannot be about a missing one; the empty
        // selection is the one thing left to complain about.
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        FPlatform->RunWord();
        ShowVerseIn(mode, false);

        FWindow->btnToHWPClick();
        FWindow->btnToMSWordClick();
        // One message for each of the two commands. The checks after it show that neither searched
        // for its program or touched the clipboard before asking.
        QCOMPARE(FFixture->Messages, QStringList(2, u"보낼 내용을 먼저 선택하세요."_s));
        QVERIFY(FPlatform->AskedClassNames().isEmpty());
        QCOMPARE(FPlatform->WordAttachRequests(), 0);
        QCOMPARE(ClipboardText(), u"earlier"_s);
    }

    void toHwp_pastesThePlainSelection_data() { AddModeRows(); }
    void toHwp_pastesThePlainSelection()
    {
        QFETCH(TMode, mode);
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        ShowVerseIn(mode);

        FWindow->btnToHWPClick();
        QCOMPARE(FPlatform->PastedTexts(), QStringList{u"하나님"_s});
        // PastedTexts tells what arrived; this tells how it was asked for. The first message HWP
        // handles must carry exactly these three values.
        const auto& paste = FPlatform->HandledMessages().first();
        QCOMPARE(paste.message, 0x0111u);
        QCOMPARE(paste.wParam, quintptr(99488));
        QCOMPARE(paste.lParam, qintptr(0));
        QVERIFY(FFixture->Messages.isEmpty());
    }

    // The window reads the year from the settings at show: 2005 uses the class of 2004.
    void toHwp_notRunning_namesTheConfiguredYear_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<bool>("clipboardReplaced");
        QTest::newRow("word search: checked before the copy") << TMode::WordS << false;
        // The order of steps differs by mode and shows in the clipboard when HWP is not found:
        // word search still holds the earlier text, while the view has already put 하나님 there.
        QTest::newRow("view: copied before the check") << TMode::ViewB << true;
    }
    void toHwp_notRunning_namesTheConfiguredYear()
    {
        QFETCH(TMode, mode);
        QFETCH(bool, clipboardReplaced);
        FFixture->Write(u"기타"_s, u"HWPVersion"_s, u"한글 2005"_s);
        // The window read the year when it was shown in init(), so a setting written afterwards
        // takes effect only once the options are applied again.
        FWindow->ReapplyGeneralOptions();
        // An HWP is running, but under another class name than the configured year asks for, so it
        // must not be accepted as a substitute.
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        ShowVerseIn(mode);

        FWindow->btnToHWPClick();
        QCOMPARE(FFixture->Messages,
                 QStringList{
                     u"한글 2005으로 보내기 위해서는 먼저 한글 2005이 실행되어 있어야 합니다."_s});
        // Without this the loop below would pass on an empty list, that is, when the window never
        // looked for HWP at all.
        QVERIFY(!FPlatform->AskedClassNames().isEmpty());
        for (const QString& className : FPlatform->AskedClassNames())
            QCOMPARE(className, u"HwpApp : 6.0"_s);
        QCOMPARE(ClipboardText(), clipboardReplaced ? u"하나님"_s : u"earlier"_s);
        QVERIFY(FPlatform->HandledMessages().isEmpty());
    }

    void toWord_insertsThePlainSelection_data() { AddModeRows(); }
    void toWord_insertsThePlainSelection()
    {
        QFETCH(TMode, mode);
        FPlatform->RunWord();
        ShowVerseIn(mode);

        FWindow->btnToMSWordClick();
        // A list of exactly one entry rules out a second insertion, and the bare word rules out
        // markup from the red text.
        QCOMPARE(FPlatform->InsertedTexts(), QStringList{u"하나님"_s});
        QVERIFY(FFixture->Messages.isEmpty());
    }

    void toWord_wordClosed_eachModeHasItsWording_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<QString>("message");
        // The two wordings differ in where 먼저 stands: before 실행되어 in word search and lookup,
        // before MS Word가 in the view.
        QTest::newRow("word search")
            << TMode::WordS
            << u"MS Word로 보내기 위해서는 MS Word가 먼저 실행되어 있어야 합니다."_s;
        QTest::newRow("lookup")
            << TMode::ClaS << u"MS Word로 보내기 위해서는 MS Word가 먼저 실행되어 있어야 합니다."_s;
        QTest::newRow("view")
            << TMode::ViewB
            << u"MS Word로 보내기 위해서는 먼저 MS Word가 실행되어 있어야 합니다."_s;
    }
    void toWord_wordClosed_eachModeHasItsWording()
    {
        QFETCH(TMode, mode);
        QFETCH(QString, message);
        // RunWord() is never called on this fresh fake, so Word counts as closed.
        ShowVerseIn(mode);

        FWindow->btnToMSWordClick();
        QCOMPARE(FFixture->Messages, QStringList{message});
    }

    // Once the selection has gone out, the view gives its pane the focus back; the word search
    // leaves the focus where it was.
    void sendCommands_onlyTheViewRefocusesItsPane_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<bool>("toWord");
        QTest::addColumn<bool>("refocused");
        QTest::newRow("word search, to HWP") << TMode::WordS << false << false;
        QTest::newRow("word search, to Word") << TMode::WordS << true << false;
        QTest::newRow("view, to HWP") << TMode::ViewB << false << true;
        QTest::newRow("view, to Word") << TMode::ViewB << true << true;
    }
    void sendCommands_onlyTheViewRefocusesItsPane()
    {
        QFETCH(TMode, mode);
        QFETCH(bool, toWord);
        QFETCH(bool, refocused);
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        FPlatform->RunWord();
        QTextEdit* pane = ShowVerseIn(mode);
        // Takes the focus away from the pane first, so that finding it there later is the
        // command's doing.
        pane->clearFocus();

        if (toWord)
            FWindow->btnToMSWordClick();
        else
            FWindow->btnToHWPClick();
        // Makes sure that the send went through; a command that stopped at a message would leave
        // the focus unmoved for another reason.
        QVERIFY(FFixture->Messages.isEmpty());
        QCOMPARE(pane->hasFocus(), refocused);
    }

    void toWord_insertRefused_endsSilently()
    {
        FPlatform->RunWord();
        // Word is found and attached but turns the text down. That must differ from a closed Word,
        // which gets a message: here both the message list and the error list stay empty.
        FPlatform->RefuseInserts();
        ShowVerseIn(TMode::WordS);

        FWindow->btnToMSWordClick();
        QVERIFY(FFixture->Messages.isEmpty());
        QVERIFY(FFixture->Errors.isEmpty());
    }

    // Direct sending stages each translation's lines in Memo1 and hands them over in turn.
    void handOverToHwp_eachStagedBlockOnceAndInOrder()
    {
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        QPlainTextEdit* memo = Control<QPlainTextEdit>(FWindow, "Memo1");
        TDirectSender& sender = FWindow->DirectSender();
        // The target has to be prepared once before anything is handed over; a false result would
        // mean that HWP was not found.
        QVERIFY(sender.Prepare(TOutputTarget::Hwp));

        memo->appendPlainText(u"<MSG>\n\n"_s);
        // appendPlainText starts a new paragraph when the memo already has text, so the two
        // trailing line feeds of <MSG> and the paragraph break make the three expected between the
        // blocks.
        memo->appendPlainText(u"(창 1:1, MSG) 『First this』\n\n"_s);
        sender.HandOver(TOutputTarget::Hwp);
        // Handing over empties the memo; text left behind would be pasted again with the next
        // translation.
        QCOMPARE(memo->toPlainText(), QString());
        sender.HandOver(TOutputTarget::Hwp); // a translation without hits stages nothing
        memo->appendPlainText(u"(창 1:1, 개정) 『태초에』\n\n"_s);
        sender.HandOver(TOutputTarget::Hwp);

        // Three hand-overs but two pastes: the one with an empty memo adds no entry, not even an
        // empty string.
        QCOMPARE(FPlatform->PastedTexts(),
                 (QStringList{u"<MSG>\n\n\n(창 1:1, MSG) 『First this』\n\n"_s,
                              u"(창 1:1, 개정) 『태초에』\n\n"_s}));
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{u"text/plain"_s});
    }

    void wordInsert_goesToTheAttachedWordInOrder()
    {
        TDirectSender& sender = FWindow->DirectSender();
        // Sending needs a Word attached by Prepare; without one it throws instead of dropping the
        // text. After the failure the same sender must still attach and work, as the rest of the
        // case shows.
        QVERIFY_THROWS_EXCEPTION(AutomationError,
                                 sender.Send(TOutputTarget::Word, u"before any attach"_s));
        FPlatform->RunWord();
        QVERIFY(sender.Prepare(TOutputTarget::Word));
        sender.Send(TOutputTarget::Word, u"<개정>\n\n"_s);
        sender.Send(TOutputTarget::Word, u"(창 1:1) 『태초에』\n\n"_s);
        // Each Send arrives as an insertion of its own with its line feeds intact, and the text
        // refused before the attach does not turn up later.
        QCOMPARE(FPlatform->InsertedTexts(),
                 (QStringList{u"<개정>\n\n"_s, u"(창 1:1) 『태초에』\n\n"_s}));
    }
};

QTEST_MAIN(tst_exchange_window)
#include "tst_exchange_window.moc"
