// The main window as a whole: first start, placement, captions, mode switching and what each
// switch saves, the tool bar, the translation panel and the font lists.

#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "base/widgets/fontsetup.h"
#include "store/catalogue.h"
#include "support/datafolder.h"
#include "support/testdata.h"
#include "support/versionchecks.h"
#include "support/widgets/controls.h"
#include "support/widgets/windowfixture.h"
#include "view/widgets/viewbmode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// Each test makes its own TWindowFixture, mostly writes settings through it before Start, then
// drives the window by keys, clicks or direct calls and compares what it shows. What the window
// saves is read back from the settings file after a mode switch or after Close, the two moments at
// which a mode's section is stored. A test of defaults therefore writes nothing first, and a test
// of a restored value has to write before Start. Controls are looked up by object name, so
// renaming one in the program breaks the tests that ask for it.
const QString WindowSection = u"윈도우"_s;
// The section names of the modes are also the values stored under 최종, so the name that selects the
// mode at the next start and the section holding its switches are the same text.
const QString WordSSection = u"성구찾기"_s;
const QString ClaSSection = u"성경절찾기"_s;

} // namespace

// Lets TMode be a column of the QTest data tables. The macro has to stand at global scope, ahead
// of the first addColumn<TMode>.
Q_DECLARE_METATYPE(TMode)

class tst_mainwindow : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the first test. QTEST_MAIN has created the application by then,
    // so qApp is valid, and the set-up is done before any window exists.
    void initTestCase() { SetUpApplication(*qApp); }

    void firstStart_withoutSettings_opensWordSearchWithDefaults();
    void firstStart_withoutSettings_writesWindowAndModeSectionsOnClose();
    void placement_isRestoredAndSaved();
    void maximisedClose_keepsStoredPlacement();
    void stayOnTop_fromSettings();
    // A slot ending in _data only fills a table. QTest runs the slot with the same name without
    // that ending once for each row, and QFETCH picks up the columns by name and type.
    void lastMode_entersThatMode_data();
    void lastMode_entersThatMode();
    void unknownLastMode_entersNoModeUntilAKey();
    void closeWithoutMode_writesOnlyThePlacement();
    void modeKeys_setCaptionPanelsAndStatus_data();
    void modeKeys_setCaptionPanelsAndStatus();
    void enteringShownMode_savesNothingAndHidesPickers_data();
    void enteringShownMode_savesNothingAndHidesPickers();
    void translationTicks_areKeptPerModeSection();
    void outputSwitches_areKeptPerModeSection();
    void hostileFontSize_givesAReadablePane_data();
    void hostileFontSize_givesAReadablePane();
    void close_whenSettingsCannotBeWritten_reportsOnceAndCloses_data();
    void close_whenSettingsCannotBeWritten_reportsOnceAndCloses();
    void hwpVersion_buildsTheFourTexts();
    void toolBar_buttonsHintsAndModePanels();
    void versionsPanel_boxesInTwoRowsAndQuickSelections();
    void translationsWithoutTheirFilesAreMarked();
    void narrowestWindowKeepsTheToolRowsApart();
    void narrowestWindowShowsEveryControlWhole_data();
    void narrowestWindowShowsEveryControlWhole();
    void creation_fillsPickerListsAndPanes();
    void fontLists_areSortedWithoutAtNames();
    void windowsFontNames_drawWithKoreanFonts();
};

// With nothing stored, every value compared here is the program's own default, so a changed
// default has to be changed here as well.
void tst_mainwindow::firstStart_withoutSettings_opensWordSearchWithDefaults()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    // QVERIFY leaves the test function when it fails, so a null window is reported here and not
    // dereferenced below.
    QVERIFY(w);
    QCOMPARE(w->CurrentMode(), TMode::WordS);
    QCOMPARE(w->windowTitle(), u"사로벨 3.7.7  [ 성구찾기 ]"_s);
    QCOMPARE(w->pos(), QPoint(1, 1));
    QCOMPARE(w->size(), QSize(1000, 700));
    QVERIFY(!w->isMaximized());
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(w->StatusText(), u" 성구찾기"_s);
    // The lookup is expected to start with the same two slots in
    // translationTicks_areKeptPerModeSection, so the default is stated in both places.
    QCOMPARE(w->VersionChecks(), ChecksOfSlots({4, 5}));
    QVERIFY(Control<QCheckBox>(w, "cbWordSAfterDel")->isChecked());
    QVERIFY(Control<QCheckBox>(w, "cbWordSVName")->isChecked());
    QVERIFY(!Control<QCheckBox>(w, "cbWordToHan")->isChecked());
    QVERIFY(!Control<QCheckBox>(w, "cbWordToMSWord")->isChecked());
    QVERIFY(!Control<QCheckBox>(w, "cbWordSEmptyLine")->isChecked());
    // focusWidget() names the child that has the focus within the window even while the window
    // itself is not active, so the check does not depend on the desktop giving it the keyboard.
    QCOMPARE(w->focusWidget(), Control<QLineEdit>(w, "edWordSWord1"));
    // Starting only reads. The file must not appear until something is saved.
    QVERIFY(!QFile::exists(fixture.SettingsPath()));
    QVERIFY(fixture.Errors.isEmpty());
}

// The defaults that the window started with have to reach the file on close even though the user
// changed nothing: the placement, the mode and the switches of the word search.
void tst_mainwindow::firstStart_withoutSettings_writesWindowAndModeSectionsOnClose()
{
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    fixture.Close();
    QCOMPARE(fixture.Read(WindowSection, u"최대화"_s), u"0"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Top"_s), u"1"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Left"_s), u"1"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Width"_s), u"1000"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Height"_s), u"700"_s);
    QCOMPARE(fixture.Read(WindowSection, u"최종"_s), u"성구찾기"_s);
    QCOMPARE(fixture.Read(WordSSection, u"바른성경"_s), u"1"_s);
    QCOMPARE(fixture.Read(WordSSection, u"개역한글판"_s), u"0"_s);
    QCOMPARE(fixture.Read(WordSSection, u"지운후에"_s), u"1"_s);
    // The lookup was not entered, so closing must leave its section out. Writing it here would
    // freeze today's defaults into the settings of a mode nobody has used.
    QCOMPARE(fixture.Read(ClaSSection, u"바른성경"_s), u"<absent>"_s);
    QVERIFY(fixture.Errors.isEmpty());
}

// All four stored values differ from each other and from the defaults, so a swapped pair or an
// ignored key shows up in the comparison.
void tst_mainwindow::placement_isRestoredAndSaved()
{
    TWindowFixture fixture;
    fixture.Write(WindowSection, u"Top"_s, u"40"_s);
    fixture.Write(WindowSection, u"Left"_s, u"30"_s);
    fixture.Write(WindowSection, u"Width"_s, u"1100"_s);
    fixture.Write(WindowSection, u"Height"_s, u"600"_s);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // QPoint takes x first: Left 30 and Top 40 become (30, 40).
    QCOMPARE(w->pos(), QPoint(30, 40));
    QCOMPARE(w->size(), QSize(1100, 600));

    // The new size has to be no smaller than the window's minimum, since resize() raises a smaller
    // one to it and the saved numbers would then differ from those asked for.
    w->move(50, 60);
    w->resize(1050, 500);
    fixture.Close();
    QCOMPARE(fixture.Read(WindowSection, u"Top"_s), u"60"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Left"_s), u"50"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Width"_s), u"1050"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Height"_s), u"500"_s);
    QCOMPARE(fixture.Read(WindowSection, u"최대화"_s), u"0"_s);
}

// Only Top and Width are stored, so the normal placement mixes both sources: 40 and 1100 come from
// the settings, Left 1 and Height 700 from the defaults, which gives QRect(1, 40, 1100, 700).
void tst_mainwindow::maximisedClose_keepsStoredPlacement()
{
    TWindowFixture fixture;
    fixture.Write(WindowSection, u"최대화"_s, u"1"_s);
    fixture.Write(WindowSection, u"Top"_s, u"40"_s);
    fixture.Write(WindowSection, u"Width"_s, u"1100"_s);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QVERIFY(w->isMaximized());
    // Un-maximising returns to the last normal placement.
    QCOMPARE(w->normalGeometry(), QRect(1, 40, 1100, 700));

    fixture.Close();
    QCOMPARE(fixture.Read(WindowSection, u"최대화"_s), u"1"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Top"_s), u"40"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Width"_s), u"1100"_s);
    // Left was absent before the start and must still be. Finding a 1 here would mean that the
    // close had written the placement although the window was maximised.
    QCOMPARE(fixture.Read(WindowSection, u"Left"_s), u"<absent>"_s);
}

void tst_mainwindow::stayOnTop_fromSettings()
{
    TWindowFixture fixture;
    fixture.Write(u"기타"_s, u"항상위에"_s, u"1"_s);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // The flag is checked and not the real stacking, which is up to the window manager.
    QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void tst_mainwindow::lastMode_entersThatMode_data()
{
    QTest::addColumn<QString>("lastMode");
    QTest::addColumn<TMode>("mode");
    QTest::addColumn<QString>("caption");
    QTest::newRow("성구찾기") << u"성구찾기"_s << TMode::WordS << u"사로벨 3.7.7  [ 성구찾기 ]"_s;
    QTest::newRow("성경절찾기") << u"성경절찾기"_s << TMode::ClaS
                                << u"사로벨 3.7.7  [ 성경절찾기 ]"_s;
    QTest::newRow("성경보기") << u"성경보기"_s << TMode::ViewB << u"사로벨 3.7.7  [ 성경보기 ]"_s;
    // A name that matches no mode is not replaced by the default. A missing key opens the word
    // search, as firstStart_withoutSettings_opensWordSearchWithDefaults shows, but this value
    // leaves the mode at None and the caption without its bracketed part.
    QTest::newRow("unknown value enters no mode")
        << u"성경읽기"_s << TMode::None << u"사로벨 3.7.7"_s;
    QTest::newRow("empty value enters no mode") << QString() << TMode::None << u"사로벨 3.7.7"_s;
}

void tst_mainwindow::lastMode_entersThatMode()
{
    QFETCH(QString, lastMode);
    QFETCH(TMode, mode);
    QFETCH(QString, caption);
    TWindowFixture fixture;
    fixture.Write(WindowSection, u"최종"_s, lastMode);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QCOMPARE(w->CurrentMode(), mode);
    QCOMPARE(w->windowTitle(), caption);
}

// A window in no mode has to stay usable: it shows none of the three mode panels, and the first
// mode key brings it into ordinary working order.
void tst_mainwindow::unknownLastMode_entersNoModeUntilAKey()
{
    TWindowFixture fixture;
    fixture.Write(WindowSection, u"최종"_s, u"성경읽기"_s);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QVERIFY(Control<QWidget>(w, "pnlWordS")->isHidden());
    QVERIFY(Control<QWidget>(w, "pnlClaS")->isHidden());
    QVERIFY(Control<QWidget>(w, "pnlViewB")->isHidden());
    // This text has a space inside, while entering the word search sets one with a leading space
    // and none inside. The difference shows that no mode has written to the status bar yet.
    QCOMPARE(w->StatusText(), u"성구 찾기"_s);

    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(w->CurrentMode(), TMode::ClaS);
    // Once a mode has been entered, closing replaces the unknown name with that of the mode.
    fixture.Close();
    QCOMPARE(fixture.Read(WindowSection, u"최종"_s), u"성경절찾기"_s);
}

// Without a current mode there is nothing to store for one, so the unknown name survives the close
// unchanged while the placement is still written.
void tst_mainwindow::closeWithoutMode_writesOnlyThePlacement()
{
    TWindowFixture fixture;
    fixture.Write(WindowSection, u"최종"_s, u"성경읽기"_s);
    QVERIFY(fixture.Start());
    fixture.Close();
    QCOMPARE(fixture.Read(WindowSection, u"최종"_s), u"성경읽기"_s);
    QCOMPARE(fixture.Read(WindowSection, u"Width"_s), u"1000"_s);
    // One key is tried in each of the three mode sections. Read gives <absent> for a key that is
    // not in the file, which differs from a switch stored as 0.
    for (const QString& section : {WordSSection, ClaSSection, u"성경보기"_s})
        QCOMPARE(fixture.Read(section, u"판명추가"_s), u"<absent>"_s);
    QVERIFY(fixture.Errors.isEmpty());
}

// F2 has no row because the window starts in the word search. The body presses F2 at the end of
// each row instead, which tests the way back from both other modes.
void tst_mainwindow::modeKeys_setCaptionPanelsAndStatus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<TMode>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("versionsShown");
    QTest::newRow("F3 lookup") << int(Qt::Key_F3) << TMode::ClaS
                               << u"사로벨 3.7.7  [ 성경절찾기 ]"_s << u" 성경절찾기"_s << true;
    // The view's status bar names the translation of every pane shown.
    QTest::newRow("F5 view") << int(Qt::Key_F5) << TMode::ViewB << u"사로벨 3.7.7  [ 성경보기 ]"_s
                             << u"   (1) 바른성경  (2) 바른성경"_s << false;
}

void tst_mainwindow::modeKeys_setCaptionPanelsAndStatus()
{
    QFETCH(int, key);
    QFETCH(TMode, mode);
    QFETCH(QString, caption);
    QFETCH(QString, status);
    QFETCH(bool, versionsShown);
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key(key));
    QCOMPARE(w->CurrentMode(), mode);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->StatusText(), status);
    // isHidden() tells whether the widget itself was hidden, whatever its parents do. isVisible()
    // would also be false because of a hidden parent, and so could not tell which panel the mode
    // switch had hidden.
    QCOMPARE(!Control<QWidget>(w, "pnlVersions")->isHidden(), versionsShown);
    // The word search and the lookup share pnlTBWordS, so it is expected in every mode except the
    // view, which has a tool panel of its own.
    QCOMPARE(!Control<QWidget>(w, "pnlTBWordS")->isHidden(), mode != TMode::ViewB);
    QCOMPARE(!Control<QWidget>(w, "pnlTBViewB")->isHidden(), mode == TMode::ViewB);

    // Back to the word search by its key: its panels and caption return.
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(w->CurrentMode(), TMode::WordS);
    QCOMPARE(w->windowTitle(), u"사로벨 3.7.7  [ 성구찾기 ]"_s);
    QVERIFY(!Control<QWidget>(w, "pnlVersions")->isHidden());
    QVERIFY(!Control<QWidget>(w, "pnlTBWordS")->isHidden());
    QVERIFY(Control<QWidget>(w, "pnlTBViewB")->isHidden());
    QVERIFY(Control<QWidget>(w, "pnlClaS")->isHidden());
    QVERIFY(Control<QWidget>(w, "pnlViewB")->isHidden());
}

void tst_mainwindow::enteringShownMode_savesNothingAndHidesPickers_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F2 in the word search") << int(Qt::Key_F2);
    QTest::newRow("F3 in the lookup") << int(Qt::Key_F3);
    QTest::newRow("F5 in the view") << int(Qt::Key_F5);
}

// Pressing the key of the mode already shown must not count as a switch. The test makes changes
// that a save or a reload would disturb, then presses the same key again.
void tst_mainwindow::enteringShownMode_savesNothingAndHidesPickers()
{
    QFETCH(int, key);
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // This press makes the row's mode the current one. In the F2 row that is already so, and the
    // press changes nothing.
    QTest::keyClick(w, Qt::Key(key));
    const TMode mode = w->CurrentMode();
    // The copy is taken after the first press, because a real switch saves the mode being left and
    // so alters the file.
    const QByteArray before = fixture.SettingsBytes();
    const QString caption = w->windowTitle();
    // The English set differs from the default ticks, and the status text below from any that a
    // mode sets. Reloading the mode would replace both and fail the comparisons.
    const TVersionChecks ticks = EnglishVersionsChecked();
    w->SetVersionChecks(ticks);
    w->SetStatusText(u"다른 글"_s);
    // The pickers start hidden, so they are shown by hand. Without this the last two checks would
    // pass even if the key did nothing to them.
    Control<QFrame>(w, "pnlBook")->show();
    Control<QFrame>(w, "pnlChapter")->show();

    QTest::keyClick(w, Qt::Key(key));
    QCOMPARE(w->CurrentMode(), mode);
    QCOMPARE(fixture.SettingsBytes(), before);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->VersionChecks(), ticks);
    QCOMPARE(w->StatusText(), u"다른 글"_s);
    QVERIFY(Control<QFrame>(w, "pnlBook")->isHidden());
    QVERIFY(Control<QFrame>(w, "pnlChapter")->isHidden());
}

// One set of boxes serves both the word search and the lookup. Leaving a mode saves the ticks to
// its section, and entering one loads its own.
void tst_mainwindow::translationTicks_areKeptPerModeSection()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    Control<QToolButton>(w, "btnSelectEnglish")->click();
    QCOMPARE(w->VersionChecks(), EnglishVersionsChecked());

    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(fixture.Read(WordSSection, u"영문KJV"_s), u"1"_s);
    QCOMPARE(fixture.Read(WordSSection, u"바른성경"_s), u"0"_s);
    // Nothing is stored for the lookup yet, so it shows its default ticks. The English set just
    // chosen in the word search must not carry over.
    QCOMPARE(w->VersionChecks(), ChecksOfSlots({4, 5}));
    Control<QToolButton>(w, "btnSelectKorean")->click();

    // Through the view, which hides the boxes and does not save them.
    QTest::keyClick(w, Qt::Key_F5);
    QVERIFY(Control<QWidget>(w, "pnlVersions")->isHidden());
    QCOMPARE(fixture.Read(ClaSSection, u"개역개정판"_s), u"1"_s);
    QCOMPARE(fixture.Read(ClaSSection, u"영문KJV"_s), u"0"_s);
    QCOMPARE(fixture.Read(u"성경보기"_s, u"바른성경"_s), u"<absent>"_s);

    // Both sets have to come back after the detour through the view: English for the word search
    // and Korean for the lookup.
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(w->VersionChecks(), EnglishVersionsChecked());
    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(w->VersionChecks(), KoreanVersionsChecked());
    // Closing saves the current mode as a switch does. Cleared boxes have to be stored as 0 and
    // not left out, because a missing 바른성경 would come back ticked by default at the next start.
    Control<QToolButton>(w, "btnUnselectAll")->click();
    fixture.Close();
    QCOMPARE(fixture.Read(WindowSection, u"최종"_s), u"성경절찾기"_s);
    QCOMPARE(fixture.Read(ClaSSection, u"개역개정판"_s), u"0"_s);
    QCOMPARE(fixture.Read(ClaSSection, u"바른성경"_s), u"0"_s);
}

// The same check boxes serve two modes here too, but the key names differ: 성구한글로 belongs to the
// word search and 성경절MSWord로 to the lookup. Each mode is given a different output switch, so
// reading the wrong section shows at once.
void tst_mainwindow::outputSwitches_areKeptPerModeSection()
{
    TWindowFixture fixture;
    fixture.Write(ClaSSection, u"성경절MSWord로"_s, u"1"_s);
    fixture.Write(WordSSection, u"성구한글로"_s, u"1"_s);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QVERIFY(Control<QCheckBox>(w, "cbWordToHan")->isChecked());
    QVERIFY(!Control<QCheckBox>(w, "cbWordToMSWord")->isChecked());
    // Both boxes are moved away from their defaults, empty line off and after-delete on, so that
    // values kept for the mode can be told from defaults loaded again.
    Control<QCheckBox>(w, "cbWordSEmptyLine")->setChecked(true);
    Control<QCheckBox>(w, "cbWordSAfterDel")->setChecked(false);

    QTest::keyClick(w, Qt::Key_F3);
    // The lookup shows its own stored switch and defaults for the rest. The two boxes just changed
    // in the word search are back at off and on.
    QVERIFY(!Control<QCheckBox>(w, "cbWordToHan")->isChecked());
    QVERIFY(Control<QCheckBox>(w, "cbWordToMSWord")->isChecked());
    QVERIFY(!Control<QCheckBox>(w, "cbWordSEmptyLine")->isChecked());
    QVERIFY(Control<QCheckBox>(w, "cbWordSAfterDel")->isChecked());

    QTest::keyClick(w, Qt::Key_F2);
    QVERIFY(Control<QCheckBox>(w, "cbWordToHan")->isChecked());
    QVERIFY(Control<QCheckBox>(w, "cbWordSEmptyLine")->isChecked());
    QVERIFY(!Control<QCheckBox>(w, "cbWordSAfterDel")->isChecked());
    QCOMPARE(fixture.Read(ClaSSection, u"성경절MSWord로"_s), u"1"_s);
    QCOMPARE(fixture.Read(WordSSection, u"빈줄"_s), u"1"_s);
}

// The expected sizes follow one range, 6 to 144 points: 2147483647 is brought down to 144, 0 and
// -2147483648 are raised to 6, and 72 and 8 lie inside and stay as they are. Both ends of int are
// tried because arithmetic on them before the limit is applied could overflow.
void tst_mainwindow::hostileFontSize_givesAReadablePane_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("modeKey");
    QTest::addColumn<QByteArray>("pane");
    QTest::addColumn<QByteArray>("sizeBox"); // typed there, not stored, when given
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("points");
    const QString size = u"글꼴크기"_s;
    const QString view = u"성경보기"_s;
    QTest::newRow("lookup, largest int") << ClaSSection << size << int(Qt::Key_F3) << "ClaSRE1"_ba
                                         << QByteArray() << u"2147483647"_s << 144;
    QTest::newRow("lookup, smallest int") << ClaSSection << size << int(Qt::Key_F3) << "ClaSRE1"_ba
                                          << QByteArray() << u"-2147483648"_s << 6;
    QTest::newRow("lookup, typed largest int")
        << ClaSSection << size << int(Qt::Key_F3) << "ClaSRE1"_ba
        << "cbClaSFSize"_ba << u"2147483647"_s << 144;
    QTest::newRow("word search, zero")
        << WordSSection << size << int(Qt::Key_F2) << "WordSRE1"_ba << QByteArray() << u"0"_s << 6;
    QTest::newRow("word search, typed smallest int")
        << WordSSection << size << int(Qt::Key_F2) << "WordSRE1"_ba
        << "cbWordSFSize"_ba << u"-2147483648"_s << 6;
    // The view stores a size for each pane. Its keys count from 0 and the pane names from 1, so
    // 글꼴크기0 belongs to RE1 and 글꼴크기1 to RE2.
    QTest::newRow("view pane 1, smallest int") << view << u"글꼴크기0"_s << int(Qt::Key_F5)
                                               << "RE1"_ba << QByteArray() << u"-2147483648"_s << 6;
    QTest::newRow("view pane 2, largest int") << view << u"글꼴크기1"_s << int(Qt::Key_F5)
                                              << "RE2"_ba << QByteArray() << u"2147483647"_s << 144;
    QTest::newRow("view, typed largest int")
        << view << u"글꼴크기0"_s << int(Qt::Key_F5) << "RE1"_ba
        << "cbViewBFSize"_ba << u"2147483647"_s << 144;
    // The limits apply to what is readable and not to what the list offers, so a stored size that
    // the list lacks is still honoured.
    QTest::newRow("view, a size beyond the list kept")
        << view << u"글꼴크기0"_s << int(Qt::Key_F5) << "RE1"_ba << QByteArray() << u"72"_s << 72;
    QTest::newRow("lookup, the list's smallest kept")
        << ClaSSection << size << int(Qt::Key_F3) << "ClaSRE1"_ba << QByteArray() << u"8"_s << 8;
}

// A size that would leave the pane blank or its text too small to read, whether stored or
// typed, is laid out as the nearest readable one.
void tst_mainwindow::hostileFontSize_givesAReadablePane()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, modeKey);
    QFETCH(QByteArray, pane);
    QFETCH(QByteArray, sizeBox);
    QFETCH(QString, size);
    QFETCH(int, points);
    TWindowFixture fixture;
    // A stored size has to be in the file before the window reads it. A typed one is entered after
    // the mode key, when its pane is the one shown.
    if (sizeBox.isEmpty())
        fixture.Write(section, key, size);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key(modeKey));
    // setCurrentText() acts like typing only in an editable box. In a fixed list it would select a
    // matching entry or do nothing.
    if (!sizeBox.isEmpty())
        Control<QComboBox>(w, sizeBox.constData())->setCurrentText(size);
    // pointSize() is -1 for a font whose size was set in pixels, so this also requires the pane's
    // size to be set in points.
    QCOMPARE(Control<QTextEdit>(w, pane.constData())->font().pointSize(), points);
}

// The two obstacles differ in how they fail: a folder cannot be opened as a file, while opening a
// FIFO for reading can wait for a writer and hang the start.
void tst_mainwindow::close_whenSettingsCannotBeWritten_reportsOnceAndCloses_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a folder in the place of the file") << false;
    QTest::newRow("a FIFO, which would block a read") << true;
}

// Reads give the defaults and the start says why; every write fails, even for root.
void tst_mainwindow::close_whenSettingsCannotBeWritten_reportsOnceAndCloses()
{
    QFETCH(bool, fifo);
    TWindowFixture fixture;
    const QString path = fixture.SettingsPath();
    // The skip comes before anything is created, and it affects only the FIFO row. The folder row
    // runs on every platform.
    if (fifo && !HasFifos)
        QSKIP(NoFifos);
    if (fifo)
        QVERIFY(MakeFifo(path));
    else
        QVERIFY(QDir().mkdir(path));
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QCOMPARE(w->CurrentMode(), TMode::WordS);
    QCOMPARE(fixture.Messages.size(), 1);
    // Only the beginning of the message is compared, because the reason that follows may differ
    // between a folder and a FIFO. The path is put in native form, as the message shows it with
    // the platform's separators.
    QVERIFY2(fixture.Messages.first().startsWith(u"설정 파일("_s + QDir::toNativeSeparators(path) +
                                                 u")을 읽지 않고"_s),
             qPrintable(fixture.Messages.first()));
    // close() is called directly so that its result can be checked: a failed save must not keep
    // the window open.
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    // Closing has both the placement and the mode's switches to store. However many of those
    // writes fail, the user gets one report.
    QCOMPARE(fixture.Errors.size(), 1);
    QVERIFY2(fixture.Errors.first().contains(u"srvl.opt"_s), qPrintable(fixture.Errors.first()));
}

// The stored version name is put in front of a fixed ending in the tool button's hint, the popup
// item, and the text and hint of the check box. With nothing stored the name is 한글 2010, as the
// tool bar test expects.
void tst_mainwindow::hwpVersion_buildsTheFourTexts()
{
    TWindowFixture fixture;
    fixture.Write(u"기타"_s, u"HWPVersion"_s, u"한글 2007"_s);
    fixture.Write(WindowSection, u"최종"_s, u"성경절찾기"_s);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QCOMPARE(Control<QToolButton>(w, "btnToHWP")->toolTip(), u"한글 2007으로 보내기 (Ctrl+H)"_s);
    QCOMPARE(w->PopupItem(u"pmnToHWP"_s)->text(), u"한글 2007으로 보내기(&H)"_s);
    QCOMPARE(Control<QCheckBox>(w, "cbWordToHan")->text(), u"한글 2007으로(&W)"_s);
    QCOMPARE(Control<QCheckBox>(w, "cbWordToHan")->toolTip(), u"한글 2007으로 직접 보냄"_s);

    // The setting is changed while the window is open, and ReapplyGeneralOptions has to read it
    // again. The new texts must be built from the setting and not from the old texts, or 2007
    // would remain in them.
    fixture.Write(u"기타"_s, u"HWPVersion"_s, u"한글 2004"_s);
    w->ReapplyGeneralOptions();
    QCOMPARE(Control<QToolButton>(w, "btnToHWP")->toolTip(), u"한글 2004으로 보내기 (Ctrl+H)"_s);
    QCOMPARE(Control<QCheckBox>(w, "cbWordToHan")->text(), u"한글 2004으로(&W)"_s);
}

void tst_mainwindow::toolBar_buttonsHintsAndModePanels()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // The order of this table is the order of the buttons from left to right. A new button has to
    // be entered at its place in the row.
    const std::pair<QToolButton*, QString> hints[] = {
        {Control<QToolButton>(w, "btnExit"), u"사로벨 종료 (Alt+X)"_s},
        {Control<QToolButton>(w, "btnConfig"), u"환경설정 (Ctrl+E)"_s},
        {Control<QToolButton>(w, "btnSave"), u"파일로 저장  (Ctrl+S)"_s},
        {Control<QToolButton>(w, "btnPrint"), u"인쇄  (Ctrl+P)"_s},
        {Control<QToolButton>(w, "btnWordS"), u"성구 찾기 (F2)"_s},
        {Control<QToolButton>(w, "btnClaS"), u"성경절 찾기 (F3)"_s},
        {Control<QToolButton>(w, "btnViewB"), u"성경 보기 (F5)"_s},
        {Control<QToolButton>(w, "btnPassToView"), u"선택한 성경절 성경보기로 보기 (Ctrl+G)"_s},
        {Control<QToolButton>(w, "btnToHWP"), u"한글 2010으로 보내기 (Ctrl+H)"_s},
        {Control<QToolButton>(w, "btnToMSWord"), u"MS Word로 보내기 (Ctrl+M)"_s},
        {Control<QToolButton>(w, "btnSelectAll"), u"전체선택 (Ctrl+A)"_s},
        {Control<QToolButton>(w, "btnCopy"), u"복사하기 (Ctrl+C)"_s},
        {Control<QToolButton>(w, "btnPaste"), u"붙여넣기 (Ctrl+V)"_s},
        {Control<QToolButton>(w, "btnDeleteAll"), u"모두지우기 (F12)"_s},
        {Control<QToolButton>(w, "btnHelp"), u"도움말"_s},
        {Control<QToolButton>(w, "btnHome"), u"사로벨 홈피 가기"_s},
        {Control<QToolButton>(w, "btnAbout"), u"사로벨 정보"_s},
    };
    // Starting from 0, every button has to lie strictly to the right of the one before it, so two
    // buttons at the same place fail as well as two in the wrong order.
    int left = 0;
    for (const auto& [button, hint] : hints) {
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(button->size(), QSize(26, 24));
        QCOMPARE(button->y(), 5);
        QVERIFY2(button->x() > left, qPrintable(button->objectName()));
        QVERIFY(button->autoRaise());
        QVERIFY(!button->icon().isNull());
        left = button->x();
    }
    // right() is the last pixel inside the rectangle, x + width - 1, so the strict comparison
    // keeps the last button clear of the place where the panels of the modes begin.
    QVERIFY(Control<QToolButton>(w, "btnAbout")->geometry().right() < ModeToolLeft);
    // Only direct children are counted, so frames inside the nested mode panels do not add to the
    // five separators. The shape has to be checked as well, since labels and other widgets are
    // also QFrames.
    const auto bevels = Control<QWidget>(w, "pnlToolBox")
                            ->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(std::count_if(bevels.begin(), bevels.end(),
                           [](const QFrame* f) { return f->frameShape() == QFrame::VLine; }),
             5);
    QCOMPARE(Control<QWidget>(w, "pnlToolBox")->height(), 34);
    QCOMPARE(Control<QWidget>(w, "pnlVersions")->height(), 43);
    // The two mode panels share one place because only one is shown at a time. The view's panel is
    // checked at the same point once its mode has been entered.
    QCOMPARE(Control<QWidget>(w, "pnlTBWordS")->pos(), QPoint(488, 3));

    Control<QToolButton>(w, "btnViewB")->click();
    QCOMPARE(w->CurrentMode(), TMode::ViewB);
    QCOMPARE(Control<QWidget>(w, "pnlTBViewB")->pos(), QPoint(488, 3));
    Control<QToolButton>(w, "btnClaS")->click();
    QCOMPARE(w->CurrentMode(), TMode::ClaS);
    // This click comes last, since it closes the window that the other checks need.
    Control<QToolButton>(w, "btnExit")->click();
    QVERIFY(!w->isVisible());
}

// At its minimum width the view's tool bar (the widest row) still fits beside the tool box,
// and the translation list does not cover the step buttons.
void tst_mainwindow::narrowestWindowKeepsTheToolRowsApart()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // 600 is less than the window allows. The result being larger shows that the minimum width
    // took effect, so the rest is measured at the narrowest size.
    w->resize(600, 700);
    QVERIFY(w->width() > 600);
    w->EnterMode(TMode::ViewB);
    // Layout changes may wait in the event queue. Without this the rectangles below could be those
    // from before the resize.
    QApplication::processEvents();
    const QWidget* tools = Control<QWidget>(w, "pnlTBViewB");
    QVERIFY(tools->geometry().right() < w->width());
    const QWidget* versions = Control<QWidget>(w, "ViewEKKind");
    const QWidget* prior = Control<QWidget>(w, "btnPreBook");
    // geometry() is relative to the parent, so the two can be compared only while both sit in the
    // same panel.
    QVERIFY(versions->geometry().right() < prior->geometry().left());
}

void tst_mainwindow::narrowestWindowShowsEveryControlWhole_data()
{
    QTest::addColumn<TMode>("mode");
    QTest::newRow("성구찾기") << TMode::WordS;
    QTest::newRow("성경절찾기") << TMode::ClaS;
    QTest::newRow("성경보기") << TMode::ViewB;
}

// Whatever the fonts make of the captions (Windows' differ from Linux'), at the minimum width
// every control of the shown mode, the tool rows and the translation grid lies inside the
// window, and no translation box is narrower than its caption.
void tst_mainwindow::narrowestWindowShowsEveryControlWhole()
{
    QFETCH(TMode, mode);
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    w->EnterMode(mode);
    // A width of 1 is below any minimum the window could work out from its fonts, so it ends up at
    // exactly that minimum, which the comparison below confirms.
    w->resize(1, 700);
    QApplication::processEvents();
    QCOMPARE(w->width(), w->minimumWidth());
    const QWidget* client = w->centralWidget();
    // The search goes through all levels of children. isVisibleTo() leaves out the panels of the
    // other modes, whose contents need not fit while they are hidden.
    for (const QWidget* control : client->findChildren<QWidget*>()) {
        // What a scrolling box shows inside itself may be wider than the box.
        if (!control->isVisibleTo(w) || control->parentWidget()->inherits("QAbstractScrollArea") ||
            (control->parentWidget() != client &&
             control->parentWidget()->parentWidget()->inherits("QAbstractScrollArea")))
            continue;
        // Position is relative to the direct parent, so it is converted to the coordinates of the
        // central widget before the two rectangles are compared.
        const QRect place(control->mapTo(client, QPoint(0, 0)), control->size());
        QVERIFY2(client->rect().contains(place), qPrintable(control->objectName() + u" of "_s +
                                                            control->parentWidget()->objectName()));
        // sizeHint() includes the indicator and the caption in the font in use, so a box at least
        // that wide shows its caption uncut.
        if (const auto* box = qobject_cast<const QCheckBox*>(control))
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->objectName()));
    }
}

// Greyed, with the missing files named, in the check boxes and the view's translation list;
// still a choice.
void tst_mainwindow::translationsWithoutTheirFilesAreMarked()
{
    TWindowFixture fixture;
    // The translation files are looked for in the folder that holds the settings file, so they
    // have to be placed there before the window starts.
    const QString dir = QFileInfo(fixture.SettingsPath()).absolutePath() + u'/';
    QVERIFY(PlaceBundledFiles(dir, BundledFileNames(), TDataFolder::TMode::Link));
    // The files were placed as links, so this takes away only the entry in the test's folder. It
    // leaves one translation with a single file missing, while another lacks all of its files.
    QVERIFY(QFile::remove(dir + u"kchHRV3.bdf"_s));
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    auto* present = Control<QCheckBox>(w, "cbKRV");
    auto* absent = Control<QCheckBox>(w, "cbNKRV");
    auto* partly = Control<QCheckBox>(w, "cbKRVch");
    QCOMPARE(present->toolTip(), u"개역한글판"_s);
    // A run of missing files is shortened to its first and last name, here kornkrv1.bdf to
    // kornkrv7.bdf, while a single missing file is named alone as in the next check.
    QCOMPARE(absent->toolTip(), u"개역개정판\n성경파일이 없습니다: kornkrv1.bdf … kornkrv7.bdf"_s);
    QCOMPARE(partly->toolTip(), u"개역한글 國漢文\n성경파일이 없습니다: kchHRV3.bdf"_s);
    // The colour is compared with that of a complete translation and not with a fixed value, so
    // the check holds under any colour scheme.
    QVERIFY(absent->palette().color(QPalette::WindowText) !=
            present->palette().color(QPalette::WindowText));
    // The grey comes from the palette alone. Disabling the box would look much the same but would
    // take the choice away.
    QVERIFY(absent->isEnabled());
    absent->click();
    QVERIFY(absent->isChecked());

    auto* versions = Control<QComboBox>(w, "ViewEKKind");
    // An invalid QVariant means that the entry has no hint at all, which is how a complete
    // translation looks in the list.
    QCOMPARE(versions->itemData(2, Qt::ToolTipRole), QVariant());
    QCOMPARE(versions->itemData(0, Qt::ToolTipRole).toString(),
             u"성경파일이 없습니다: kornkrv1.bdf … kornkrv7.bdf"_s);
    QVERIFY(versions->itemData(0, Qt::ForegroundRole).isValid());
}

void tst_mainwindow::versionsPanel_boxesInTwoRowsAndQuickSelections()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    const QWidget* versions = Control<QWidget>(w, "pnlVersions");
    // Everything expected of a box comes from its row in VersionTable, so a translation added
    // there is checked here without a change to the loop.
    for (int slot = 0; slot < VersionCount; ++slot) {
        const TVersionInfo& version = VersionTable()[slot];
        const auto* box = versions->findChild<QCheckBox*>(version.checkBox);
        QVERIFY2(box, qPrintable(version.checkBox));
        QCOMPARE(box->objectName(), version.checkBox);
        QCOMPARE(box->text(), version.caption);
        QVERIFY(box->toolTip().startsWith(version.hint)); // no data files: they are named
        // family() gives the name that was asked for, even where another font draws it. The last
        // test checks what is really drawn.
        QCOMPARE(box->font().family(), u"굴림"_s);
        QCOMPARE(box->font().pixelSize(), 12);
    }
    // Upper row cbNKRV … cbMSG, lower row cbNKRVCh … cbGNT, column by column.
    const auto box = [&](const char* name) {
        return Control<QWidget>(w, "pnlVersions")->findChild<QCheckBox*>(QString::fromLatin1(name));
    };
    // Equal x means the same column and equal y the same row. cbNKJV and cbGNT share a column and
    // cbMSG lies beyond it, so the upper row reaches further right than the lower.
    QCOMPARE(box("cbCath")->x(), box("cbISV")->x());
    QVERIFY(box("cbCath")->y() < box("cbISV")->y());
    QCOMPARE(box("cbMSG")->y(), box("cbNKRV")->y());
    QCOMPARE(box("cbGNT")->y(), box("cbNKRVCh")->y());
    QCOMPARE(box("cbNKJV")->x(), box("cbGNT")->x());
    QVERIFY(box("cbMSG")->x() > box("cbGNT")->x());

    QCOMPARE(Control<QToolButton>(w, "btnSelectAllVersion")->toolTip(), u"번역판 선택: 전체"_s);
    QCOMPARE(Control<QToolButton>(w, "btnSelectEnglish")->toolTip(), u"번역판 선택: 영문 성경만"_s);
    QCOMPARE(Control<QToolButton>(w, "btnSelectKorean")->toolTip(), u"번역판 선택: 한글 성경만"_s);
    QCOMPARE(Control<QToolButton>(w, "btnUnselectAll")->toolTip(), u"번역판 선택: 모두 해제"_s);
    // The four buttons form a square: all at the upper left, Korean at the upper right, English at
    // the lower left and none at the lower right.
    QCOMPARE(Control<QToolButton>(w, "btnSelectEnglish")->x(),
             Control<QToolButton>(w, "btnSelectAllVersion")->x());
    QVERIFY(Control<QToolButton>(w, "btnSelectEnglish")->y() >
            Control<QToolButton>(w, "btnSelectAllVersion")->y());
    QCOMPARE(Control<QToolButton>(w, "btnSelectKorean")->y(),
             Control<QToolButton>(w, "btnSelectAllVersion")->y());
    QVERIFY(Control<QToolButton>(w, "btnSelectKorean")->x() >
            Control<QToolButton>(w, "btnSelectAllVersion")->x());
    QCOMPARE(Control<QToolButton>(w, "btnUnselectAll")->pos(),
             QPoint(Control<QToolButton>(w, "btnSelectKorean")->x(),
                    Control<QToolButton>(w, "btnSelectEnglish")->y()));

    // Quick selections only change the ticks. Saving waits for a mode switch or the close, so the
    // file has to be the same after all four clicks.
    const QByteArray before = fixture.SettingsBytes();
    // The order of the clicks matters: Korean follows all, and English follows Korean, so a button
    // that only added its own ticks without clearing the others would fail.
    Control<QToolButton>(w, "btnSelectAllVersion")->click();
    QCOMPARE(w->VersionChecks(), AllVersionsChecked());
    Control<QToolButton>(w, "btnSelectKorean")->click();
    QCOMPARE(w->VersionChecks(), KoreanVersionsChecked());
    Control<QToolButton>(w, "btnSelectEnglish")->click();
    QCOMPARE(w->VersionChecks(), EnglishVersionsChecked());
    Control<QToolButton>(w, "btnUnselectAll")->click();
    QCOMPARE(w->VersionChecks(), NoVersionChecked());
    QCOMPARE(fixture.SettingsBytes(), before);
}

void tst_mainwindow::creation_fillsPickerListsAndPanes()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    const TViewBMode* view = Control<TViewBMode>(w, "ViewBMode");
    const TViewPickers& pickers = view->PickerButtons();
    // The size is cast because QCOMPARE wants the same type on both sides.
    QCOMPARE(int(pickers.BookButtons.size()), BookCount);
    QCOMPARE(int(pickers.ChapterButtons.size()), MaxChapters);
    // Book buttons are spelled Buttn and chapter buttons Button. The two number ranges overlap, so
    // this spelling is what keeps the names apart when a button is looked up.
    QCOMPARE(pickers.BookButtons.front()->objectName(), u"Buttn1"_s);
    QCOMPARE(pickers.BookButtons.back()->objectName(), u"Buttn66"_s);
    // Names count from 1 and the list from 0, so index 9 holds Button10.
    QCOMPARE(pickers.ChapterButtons.at(9)->objectName(), u"Button10"_s);
    QCOMPARE(pickers.ChapterButtons.back()->objectName(), u"Button150"_s);
    for (int pane = 0; pane < ViewPaneCount; ++pane)
        QCOMPARE(view->Pane(pane).Text()->objectName(), u"RE%1"_s.arg(pane + 1));
    QVERIFY(Control<QFrame>(w, "pnlBook")->isHidden());
    QVERIFY(Control<QFrame>(w, "pnlChapter")->isHidden());
}

// Names beginning with @ are the variants Windows offers for vertical text. Five names go in and
// three come out: both @ names are dropped, and batang stays although @Batang goes.
void tst_mainwindow::fontLists_areSortedWithoutAtNames()
{
    QCOMPARE(FontListNames({u"굴림"_s, u"@굴림"_s, u"Arial"_s, u"@Batang"_s, u"batang"_s}),
             QStringList({u"Arial"_s, u"batang"_s, u"굴림"_s}));

    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    for (QComboBox* list :
         {Control<QComboBox>(w, "cbWordSFName"), Control<QComboBox>(w, "cbClaSFName"),
          Control<QComboBox>(w, "cbViewBFName")}) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->itemText(i));
        // Two empty lists would also be equal, so the comparison below proves something only once
        // this has passed.
        QVERIFY(!items.isEmpty());
        QCOMPARE(items, InstalledFontListNames());
        QVERIFY(items.contains(u"맑은 고딕"_s));
    }
}

// The Windows font names may be missing on the system that runs the test. Each has to lead to a
// font that can write Korean.
void tst_mainwindow::windowsFontNames_drawWithKoreanFonts()
{
    for (const QString& name : {u"굴림"_s, u"굴림체"_s, u"맑은 고딕"_s, u"MS Sans Serif"_s}) {
        // QFontInfo tells which font was really matched, while QFont itself would only repeat the
        // name asked for.
        const QString drawnWith = QFontInfo(QFont(name)).family();
        QVERIFY2(QFontDatabase::writingSystems(drawnWith).contains(QFontDatabase::Korean),
                 qPrintable(name + u" → "_s + drawnWith));
    }
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // The window keeps the requested name even if another font stands in for it, so both halves of
    // the test are needed.
    QCOMPARE(w->font().family(), u"굴림"_s);
    QCOMPARE(w->font().pixelSize(), 12);
}

// Creates main() with the application object and runs the slots. The moc file is included after it
// because a Q_OBJECT class declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
