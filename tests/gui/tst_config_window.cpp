// The configuration dialog and the small windows opened from the real main window.

#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "auxwindows/manualpages.h"
#include "auxwindows/widgets/desktopopen.h"
#include "auxwindows/widgets/fabout.h"
#include "auxwindows/widgets/finputsam.h"
#include "settings/widgets/fconfig.h"
#include "support/datafolder.h"
#include "support/widgets/controls.h"
#include "support/widgets/whilemodal.h"
#include "support/widgets/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// Section of the settings file in which the stay-on-top flag is looked up.
const QString General = u"기타"_s;

// The four texts of the main window that name the chosen HWP version. They are taken together so
// that a test can compare the state before and after the dialog.
struct THwpTexts {
    QString btnToHWPHint, pmnToHWPCaption, cbWordToHanCaption, cbWordToHanHint;
};

// Reads the texts from the live controls, not from the settings, so it shows whether the window
// really applied a change.
THwpTexts HwpTextsOf(const TfrmSarovel& w)
{
    return {Control<QToolButton>(&w, "btnToHWP")->toolTip(), w.PopupItem(u"pmnToHWP"_s)->text(),
            Control<QCheckBox>(&w, "cbWordToHan")->text(),
            Control<QCheckBox>(&w, "cbWordToHan")->toolTip()};
}

// Makes the same three changes for the test that saves and the one that cancels. They cover a
// setting shown in the window at once, one that waits for the next start, and a bracket setting.
void ChangeDialog(TfrmConfig& dialog)
{
    dialog.cbHWPVersion->setCurrentText(u"한글 2007"_s);
    dialog.cbStayOnTop->setChecked(true);
    // The list is editable, so the text is typed in as a user would do it, without choosing an
    // entry.
    dialog.cbJeol->setEditText(u"없음"_s);
}

} // namespace

class tst_config_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    // Runs after each test, also after a failed one, and takes off a hook that may refer to a list
    // local to that test.
    void cleanup() { SetDesktopOpenHook({}); }

    void savedDialog_reappliesHwpTextsButNotStayOnTop();
    void savedDialog_reappliesBracketsButNotTheNameLine();
    void cancelledDialog_changesNothing();
    void ctrlE_opensTheDialog();
    void aboutButton_showsVersionInEveryMode();
    void helpAndHomeButtons();
    void inputExampleButton_opensTheExample();
};

void tst_config_window::savedDialog_reappliesHwpTextsButNotStayOnTop()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // The starting text has the default version, 한글 2010, so the change to 2007 below can only
    // come from the dialog.
    QCOMPARE(Control<QToolButton>(w, "btnToHWP")->toolTip(), u"한글 2010으로 보내기 (Ctrl+H)"_s);

    // The click opens a modal dialog and does not return until it closes. The second function
    // works on the dialog in the meantime, and the checks that follow see the window after it has
    // taken over the settings.
    QVERIFY(WhileModalOf<TfrmConfig>([w] { Control<QToolButton>(w, "btnConfig")->click(); },
                                     [](TfrmConfig& dialog) {
                                         ChangeDialog(dialog);
                                         dialog.SaveBtn->click();
                                     }));
    const THwpTexts texts = HwpTextsOf(*w);
    // The version name is put in front of a fixed ending: "한글 2007" and "으로 보내기 (Ctrl+H)" make
    // this text.
    QCOMPARE(texts.btnToHWPHint, u"한글 2007으로 보내기 (Ctrl+H)"_s);
    QCOMPARE(texts.pmnToHWPCaption, u"한글 2007으로 보내기(&H)"_s);
    QCOMPARE(texts.cbWordToHanCaption, u"한글 2007으로(&W)"_s);
    QCOMPARE(texts.cbWordToHanHint, u"한글 2007으로 직접 보냄"_s);
    // Stored, but the window goes on top only at the next start.
    QCOMPARE(fixture.Read(General, u"항상위에"_s), u"1"_s);
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Saving must not have raised an error box, which the fixture would have collected here.
    QVERIFY(fixture.Errors.isEmpty());

    // The second start uses the same fixture and so the same settings file, where the flag 1 is
    // now stored.
    fixture.Close();
    TfrmSarovel* restarted = fixture.Start();
    QVERIFY(restarted);
    QVERIFY(restarted->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void tst_config_window::savedDialog_reappliesBracketsButNotTheNameLine()
{
    TWindowFixture fixture;
    const QString dir = QFileInfo(fixture.SettingsPath()).absolutePath() + u'/';
    // The Bible file has to be in place before the window starts, as the lookup below takes its
    // verses from it.
    QVERIFY(PlaceBundledFiles(dir, {u"korhrv4.bdf"_s}, TDataFolder::TMode::Link));
    // The stored last mode makes the window start directly in the lookup. Like the other settings
    // here, it must be written before Start().
    fixture.Write(u"윈도우"_s, u"최종"_s, u"성경절찾기"_s);
    // With these two translations off and 개역한글판 on, one translation remains, so the first result
    // pane is sure to hold the text compared below.
    for (const QString& key : {u"바른성경"_s, u"바른국한문"_s})
        fixture.Write(u"성경절찾기"_s, key, u"0"_s);
    fixture.Write(u"성경절찾기"_s, u"개역한글판"_s, u"1"_s);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QCOMPARE(w->CurrentMode(), TMode::ClaS);

    QVERIFY(WhileModalOf<TfrmConfig>([w] { Control<QToolButton>(w, "btnConfig")->click(); },
                                     [](TfrmConfig& dialog) {
                                         dialog.cbJangjeol->setEditText(u"<>"_s);
                                         dialog.cbBonmun->setEditText(u"“”"_s);
                                         dialog.cbJeol->setEditText(u"없음"_s);
                                         // Read only at the first entry into the lookup.
                                         dialog.cbLineCla->setChecked(true);
                                         dialog.SaveBtn->click();
                                     }));
    Control<QLineEdit>(w, "edClaSWord")->setText(u"잠 2:13-15"_s);
    Control<QToolButton>(w, "btnOkClause")->click();
    const QString pane = Control<QTextEdit>(w, "ClaSRE1")->toPlainText();
    // The citation now stands in <> and the body opens with “. Verse brackets are set to none, so
    // the number is a bare "13" and not "[13]". As the pane starts with the citation, no line with
    // the translation's name comes before it.
    QVERIFY2(pane.startsWith(u"<잠 2:13-15, 개역> “13 이 무리는 정직한 길을"_s), qPrintable(pane));
    // The closing mark ” comes once, after the last verse, and not after each one.
    QVERIFY2(pane.contains(u" 15 그 길은 구부러지고 그 행위는 패역하니라”"_s), qPrintable(pane));
}

void tst_config_window::cancelledDialog_changesNothing()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    const THwpTexts before = HwpTextsOf(*w);
    // The whole file is kept as bytes. This also catches a changed setting that none of the texts
    // in the window would show, such as stay-on-top.
    const QByteArray bytes = fixture.SettingsBytes();

    QVERIFY(WhileModalOf<TfrmConfig>([w] { Control<QToolButton>(w, "btnConfig")->click(); },
                                     [](TfrmConfig& dialog) {
                                         ChangeDialog(dialog);
                                         dialog.CancelBtn->click();
                                     }));
    const THwpTexts after = HwpTextsOf(*w);
    QCOMPARE(after.btnToHWPHint, before.btnToHWPHint);
    QCOMPARE(after.pmnToHWPCaption, before.pmnToHWPCaption);
    QCOMPARE(after.cbWordToHanCaption, before.cbWordToHanCaption);
    QCOMPARE(fixture.SettingsBytes(), bytes);
}

void tst_config_window::ctrlE_opensTheDialog()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QWidget* owner = nullptr;
    QVERIFY(WhileModalOf<TfrmConfig>([w] { QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier); },
                                     [&owner](TfrmConfig& dialog) {
                                         // The parent is noted while the dialog exists and
                                         // compared after it has closed. The comparison uses the
                                         // address only.
                                         owner = dialog.parentWidget();
                                         dialog.reject();
                                     }));
    QCOMPARE(owner, w);
    // The dialog must be destroyed after use. If it were only hidden, every opening would leave
    // one more child in the main window.
    QVERIFY(w->findChildren<TfrmConfig*>().isEmpty());
}

void tst_config_window::aboutButton_showsVersionInEveryMode()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // The box gets its version from the window's title, and the title changes with the mode. Each
    // mode is therefore entered before the box is opened.
    for (QToolButton* mode :
         {Control<QToolButton>(w, "btnWordS"), Control<QToolButton>(w, "btnClaS"),
          Control<QToolButton>(w, "btnViewB")}) {
        mode->click();
        // Declared inside the loop so that a version read in one mode cannot satisfy the check for
        // the next.
        QString shown;
        QVERIFY(WhileModalOf<TfrmAbout>([w] { Control<QToolButton>(w, "btnAbout")->click(); },
                                        [&shown](TfrmAbout& about) {
                                            shown = about.lbVersion->text();
                                            QTest::keyClick(&about, Qt::Key_Escape);
                                        }));
        // Confirms that the title really carried a mode suffix, without which the version check
        // would prove little.
        QVERIFY2(w->windowTitle().contains(u"  [ "_s), qPrintable(w->windowTitle()));
        QCOMPARE(shown, u"3.7.7"_s);
    }
    QVERIFY(w->findChildren<TfrmAbout*>().isEmpty());
}

void tst_config_window::helpAndHomeButtons()
{
    TWindowFixture fixture;
    QList<QUrl> opened;
    // The hook refers to a list local to this test, so cleanup() has to take the hook off
    // afterwards.
    SetDesktopOpenHook([&opened](const QUrl& url) { opened << url; });
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    Control<QToolButton>(w, "btnHelp")->click();
    // No manual is placed in the fixture's folder, so the button must report that instead of
    // opening anything.
    QCOMPARE(fixture.Messages, QStringList{MissingManualMessage()});
    Control<QToolButton>(w, "btnHome")->click();
    // No address is stored, so the built-in one is opened. The help button before it must have
    // added nothing to the list.
    QCOMPARE(opened, QList<QUrl>{QUrl(u"https://sarovel.kr/"_s)});
}

void tst_config_window::inputExampleButton_opensTheExample()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    Control<QToolButton>(w, "btnClaS")->click();
    QWidget* owner = nullptr;
    QVERIFY(WhileModalOf<TfrmInputSam>([w] { Control<QToolButton>(w, "SpeedButton14")->click(); },
                                       [&owner](TfrmInputSam& example) {
                                           owner = example.parentWidget();
                                           // Return is sent to the read-only text, which has to
                                           // let it close the window.
                                           QTest::keyClick(example.memoSample, Qt::Key_Return);
                                       }));
    QCOMPARE(owner, w);
    QVERIFY(w->findChildren<TfrmInputSam*>().isEmpty());
}

QTEST_MAIN(tst_config_window)
#include "tst_config_window.moc"
