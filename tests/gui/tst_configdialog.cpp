/*
 * Tests the configuration dialog on its own: what it shows for a given settings file, what it
 * writes on saving, and that leaving it any other way writes nothing. Most tests prepare the
 * settings file, open the dialog with ShowDialog(), work its controls and then read the file or
 * open a second dialog on it. Error boxes, messages and the colour dialog are replaced by hooks
 * that record calls or give a prepared answer. Colours go through three forms that the tests keep
 * apart: the stored integer, the list entry and the colour drawn.
 */
#include "app/startup.h"
#include "app/widgets/sarovelapp.h"
#include "auxwindows/widgets/foutputsam.h"
#include "base/cp949.h"
#include "base/widgets/messagebox.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "settings/widgets/colorlist.h"
#include "settings/widgets/colorvalue.h"
#include "settings/widgets/fconfig.h"

#include "support/widgets/whilemodal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The box that holds the dark pixels of an item drawn on a light row.
QRect InkBox(const QImage& row)
{
    // Starts as a null rectangle. Uniting that with the first dark pixel gives just this pixel,
    // and every further one stretches the box. A row without dark pixels keeps width and height 0,
    // which fails the size check of the caller.
    QRect box;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            if (qGray(row.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

const QString General = u"기타"_s;
const QString WordS = u"성구찾기"_s;
// The value stored for the button face: -2147483648 + 15, that is, the sign bit plus the system
// colour's index. RGB values have no sign bit, so the sign tells the two kinds apart.
constexpr int ClBtnFace = -2147483633;

} // namespace

// Every test starts with an empty temporary folder as the program's folder, so the dialog
// reads and writes its own srvl.opt there.
class tst_configdialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void colorValues_data();
    void colorValues();

    void showWithoutFile_focusesSaveAndCreatesNothing();
    void showReadsTheSettings_data();
    void showReadsTheSettings();
    void outputFormatChecksItsRadioButton_data();
    void outputFormatChecksItsRadioButton();
    void captionsAndBracketValues();
    void bracketPairsAreDrawnApart_data();
    void bracketPairsAreDrawnApart();

    void saveWritesEveryKey();
    void closeWithoutSaving_leavesFileUnchanged_data();
    void closeWithoutSaving_leavesFileUnchanged();
    void closeWithoutSaving_createsNoFile();
    void enterInBracketListSavesTypedText();
    void noneForVerseBracketsGivesEmptyStrings();
    void customColorIsStoredAndShownAgain();
    void cancelledCustomColorKeepsTheColor();
    void systemColorIsStoredNegativeAndReadBack();
    void unknownHwpVersionIsNeverStored();
    void refusedWrite_reportsAndStaysOpenUnsaved();

    void formatExampleIsOneWindowClosedWithTheDialog();
    void execReturnsTheSavedFlag_data();
    void execReturnsTheSavedFlag();

private:
    // The caller owns the dialog. Closing it only hides it, so Saved() and the controls can still
    // be read after Save or Cancel.
    std::unique_ptr<TfrmConfig> ShowDialog();
    // Shared by the tests that save and those that do not, so that both start from the same set of
    // edits.
    static void ChangeEveryControl(TfrmConfig& dialog);
    // "name=value" for every control that edits a setting, so one comparison shows them all.
    static QStringList ShownState(const TfrmConfig& dialog);
    // Gives an empty array if the file cannot be opened. Tests that care whether the file exists
    // ask QFile::exists instead.
    QByteArray SettingsBytes() const;
    // The section lines and the keys of srvl.opt, in file order.
    QStringList SettingsLines() const;

    std::unique_ptr<QTemporaryDir> FDir;
    QStringList FMessages;
    QStringList FErrors;
    // Counts how often a colour list asked for the colour dialog, so a test can tell one request
    // from none or several.
    int FColorDialogs = 0;
    // The answer the hook gives in place of the colour dialog. Without a value it stands for a
    // dialog that was cancelled, which is the state after init().
    std::optional<QColor> FColorAnswer;
};

// The program's fonts: the Windows faces mapped to the installed Korean ones.
void tst_configdialog::initTestCase()
{
    SetUpApplication(*qApp);
}

void tst_configdialog::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    // SettingsPath() follows this folder, so it must be set before a test writes settings or opens
    // the dialog.
    SetExeDirForTests(FDir->path() + u'/');
    FMessages.clear();
    FErrors.clear();
    FColorDialogs = 0;
    FColorAnswer.reset();
    SetMessageHook([this](const QString& text) { FMessages << text; });
    SetErrorBoxHook([this](const QString& text) { FErrors << text; });
    // The hook reads the answer at the time of the call, so a test may set FColorAnswer at any
    // point before it works the list.
    SetColorDialogHook([this](QWidget*, const QColor&) {
        ++FColorDialogs;
        return FColorAnswer;
    });
}

void tst_configdialog::cleanup()
{
    while (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    SetMessageHook({});
    SetErrorBoxHook({});
    SetColorDialogHook({});
    FDir.reset();
}

std::unique_ptr<TfrmConfig> tst_configdialog::ShowDialog()
{
    auto dialog = std::make_unique<TfrmConfig>(nullptr);
    dialog->show();
    // Only a warning, because QVERIFY returns without a value and cannot be used in a function
    // that has to return the dialog.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("the configuration dialog was not exposed");
    return dialog;
}

void tst_configdialog::ChangeEveryControl(TfrmConfig& d)
{
    // The check boxes are turned over rather than set, so each one changes whatever was loaded.
    // The other controls get fixed values, all of them different from the defaults.
    d.cbStayOnTop->setChecked(!d.cbStayOnTop->isChecked());
    d.cbJangFront->setChecked(!d.cbJangFront->isChecked());
    d.cbLineWord->setChecked(!d.cbLineWord->isChecked());
    d.cbLineCla->setChecked(!d.cbLineCla->isChecked());
    d.cbHWPVersion->setCurrentText(u"한글 2002"_s);
    d.cbJangjeol->setEditText(u"<>"_s);
    // "없음" means no brackets. It is the word shown in the list, and it is stored as that word.
    d.cbJeol->setEditText(u"없음"_s);
    d.cbBonmun->setEditText(u"“”"_s);
    d.cbViewJangjeol->setEditText(u"【】"_s);
    d.cbViewBonmun->setEditText(u"「」"_s);
    d.cb1->SetValue(SystemColorValue(SysHighlight));
    // Values are 0x00BBGGRR, so 0x00FFFF has green and red at 255 and is yellow.
    d.cb2->SetValue(0x00FFFF);
    d.cb3->SetValue(0x123456);
    d.rbtn4->setChecked(true);
}

// The order of the entries is fixed: colours, brackets, check boxes, HWP version, format. The rows
// of showReadsTheSettings_data list them in the same order, so a new control has to be added in
// both places.
QStringList tst_configdialog::ShownState(const TfrmConfig& d)
{
    QStringList state;
    // A colour appears with its value and its entry, as in "cb1=255 빨강", because a list could hold
    // the right number and still show the wrong name.
    for (const TColorList* list : {d.cb1, d.cb2, d.cb3})
        state << list->objectName() + u'=' + QString::number(list->Value()) + u' ' +
                     list->currentText();
    for (const QComboBox* list :
         {d.cbJangjeol, d.cbJeol, d.cbBonmun, d.cbViewJangjeol, d.cbViewBonmun})
        state << list->objectName() + u'=' + list->currentText();
    for (const QCheckBox* box : {d.cbJangFront, d.cbLineWord, d.cbLineCla, d.cbStayOnTop})
        state << box->objectName() + (box->isChecked() ? u"=1"_s : u"=0"_s);
    state << u"cbHWPVersion="_s + d.cbHWPVersion->currentText();
    // If no button is checked, no "format=" entry is added, and the comparison fails on the length
    // of the list.
    for (const QRadioButton* button : {d.rbtn1, d.rbtn2, d.rbtn3, d.rbtn4}) {
        if (button->isChecked())
            state << u"format="_s + button->objectName();
    }
    return state;
}

QByteArray tst_configdialog::SettingsBytes() const
{
    QFile file(SettingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList tst_configdialog::SettingsLines() const
{
    QStringList lines;
    // The file holds CP949 text, so it has to be decoded before the Korean section and key names
    // can be compared.
    const QString text = DecodeCp949(SettingsBytes());
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        // Section lines stay whole, other lines are cut at the first equals sign: "절괄호=[]" becomes
        // "절괄호". Trimming also removes a carriage return left over from the split.
        lines << (trimmed.startsWith(u'[') ? trimmed : trimmed.section(u'=', 0, 0));
    }
    return lines;
}

void tst_configdialog::colorValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("drawn");
    QTest::addColumn<bool>("rgb"); // an RGB value comes back from its colour
    // System colours have no fixed RGB value here. They are expected to match the application's
    // palette, so the rows are built from it.
    const QPalette palette = QApplication::palette();
    QTest::newRow("255 is red") << 255 << QColor(255, 0, 0) << true;
    QTest::newRow("16711680 is blue") << 16711680 << QColor(0, 0, 255) << true;
    QTest::newRow("32768 is green") << 32768 << QColor(0, 128, 0) << true;
    // All three parts differ, so a mix-up of red and blue shows: 0x563412 has 0x12 as red, 0x34 as
    // green and 0x56 as blue.
    QTest::newRow("0x00BBGGRR") << 0x563412 << QColor(0x12, 0x34, 0x56) << true;
    QTest::newRow("button face") << ClBtnFace << palette.color(QPalette::Button) << false;
    QTest::newRow("window") << -2147483643 << palette.color(QPalette::Base) << false;
    QTest::newRow("window text") << -2147483640 << palette.color(QPalette::Text) << false;
    // An index with no system colour behind it is drawn black but still counts as a system colour
    // value.
    QTest::newRow("no system colour 25") << SystemColorValue(25) << QColor(Qt::black) << false;
}

void tst_configdialog::colorValues()
{
    QFETCH(int, value);
    QFETCH(QColor, drawn);
    QFETCH(bool, rgb);
    QCOMPARE(ColorFromSettingsValue(value), drawn);
    // Only RGB values can make the way back. A drawn colour no longer tells that it came from a
    // system colour.
    if (rgb)
        QCOMPARE(SettingsValueFromColor(drawn), value);
    QCOMPARE(IsSystemColorValue(value), !rgb);
}

void tst_configdialog::showWithoutFile_focusesSaveAndCreatesNothing()
{
    auto d = ShowDialog();
    QVERIFY(!d->Saved());
    d->activateWindow();
    // The focus arrives through events after the window is activated, so the comparison is
    // repeated until it holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), d->SaveBtn);
    // Opening the dialog with no settings file shows the defaults but must not write them.
    QVERIFY(!QFile::exists(SettingsPath()));
}

void tst_configdialog::showReadsTheSettings_data()
{
    QTest::addColumn<QStringList>("stored"); // "section/key=value"
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no file gives the defaults")
        << QStringList{}
        << QStringList{u"cb1=255 빨강"_s,           u"cb2=16711680 파랑"_s, u"cb3=32768 초록"_s,
                       u"cbJangjeol=()"_s,          u"cbJeol=[]"_s,         u"cbBonmun=『』"_s,
                       u"cbViewJangjeol=()"_s,      u"cbViewBonmun=없음"_s, u"cbJangFront=1"_s,
                       u"cbLineWord=0"_s,           u"cbLineCla=0"_s,       u"cbStayOnTop=0"_s,
                       u"cbHWPVersion=한글 2010"_s, u"format=rbtn1"_s};
    // Each value differs from its default, so a key that is not read shows up. 5649426 is
    // 0x563412, which no named entry has, so the custom entry is shown. An empty bracket value
    // stays empty and does not turn into "없음".
    QTest::newRow("every key stored, a typed bracket and a system colour among them")
        << QStringList{u"성구찾기/낱말1=5649426"_s,
                       u"성구찾기/낱말2=-2147483633"_s,
                       u"성구찾기/낱말3=65535"_s,
                       u"기타/장절괄호=<<>>"_s,
                       u"기타/절괄호=없음"_s,
                       u"기타/본문괄호=〔〕"_s,
                       u"기타/보기장절괄호=*"_s,
                       u"기타/보기본문괄호="_s,
                       u"기타/장절앞=0"_s,
                       u"기타/성구줄판명=1"_s,
                       u"기타/성경절줄판명=1"_s,
                       u"기타/항상위에=1"_s,
                       u"기타/HWPVersion=한글 2007"_s,
                       u"기타/출력형식=3"_s}
        << QStringList{u"cb1=5649426 사용자 지정..."_s,
                       u"cb2=-2147483633 단추 표면"_s,
                       u"cb3=65535 노랑"_s,
                       u"cbJangjeol=<<>>"_s,
                       u"cbJeol=없음"_s,
                       u"cbBonmun=〔〕"_s,
                       u"cbViewJangjeol=*"_s,
                       u"cbViewBonmun="_s,
                       u"cbJangFront=0"_s,
                       u"cbLineWord=1"_s,
                       u"cbLineCla=1"_s,
                       u"cbStayOnTop=1"_s,
                       u"cbHWPVersion=한글 2007"_s,
                       u"format=rbtn3"_s};
}

void tst_configdialog::showReadsTheSettings()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    // The settings have to be written before ShowDialog(), since the dialog is expected to show
    // the stored values once it is open.
    TSettingsFile ini(SettingsPath());
    for (const QString& entry : stored) {
        // Splits at the first slash and the first equals sign: "기타/장절괄호=<<>>" gives section "기타",
        // key "장절괄호" and value "<<>>". A value may be empty, as with "보기본문괄호=".
        const qsizetype slash = entry.indexOf(u'/');
        const qsizetype equals = entry.indexOf(u'=');
        ini.WriteString(entry.left(slash), entry.mid(slash + 1, equals - slash - 1),
                        entry.mid(equals + 1));
    }
    auto d = ShowDialog();
    QCOMPARE(ShownState(*d), shown);
}

void tst_configdialog::outputFormatChecksItsRadioButton_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked");
    QTest::newRow("1 verse numbers inline") << u"1"_s << u"rbtn1"_s;
    QTest::newRow("2 one verse per line") << u"2"_s << u"rbtn2"_s;
    QTest::newRow("3 without numbers") << u"3"_s << u"rbtn3"_s;
    QTest::newRow("4 reference on every verse") << u"4"_s << u"rbtn4"_s;
    // Numbers outside 1 to 4 check no button, so the one checked from the start remains. That is
    // the second button, while an absent key or a text that is not a number gives the first.
    QTest::newRow("0 keeps the initial rbtn2") << u"0"_s << u"rbtn2"_s;
    QTest::newRow("9 keeps the initial rbtn2") << u"9"_s << u"rbtn2"_s;
    QTest::newRow("not a number reads as 1") << u"넷"_s << u"rbtn1"_s;
}

void tst_configdialog::outputFormatChecksItsRadioButton()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    TSettingsFile(SettingsPath()).WriteString(General, u"출력형식"_s, stored);
    auto d = ShowDialog();
    // All four buttons are compared, which also proves that no second one is checked.
    for (QRadioButton* button : {d->rbtn1, d->rbtn2, d->rbtn3, d->rbtn4})
        QCOMPARE(button->isChecked(), button->objectName() == checked);
}

void tst_configdialog::captionsAndBracketValues()
{
    auto d = ShowDialog();
    QCOMPARE(d->windowTitle(), u"사로벨 [환경설정]"_s);
    QCOMPARE(d->size(), QSize(556, 517));
    // Equal limits mean that the user cannot resize the dialog.
    QCOMPARE(d->minimumSize(), d->maximumSize());

    QStringList groups;
    // The titles are collected in the order in which findChildren returns the boxes, and that
    // order is part of the comparison below.
    for (const QGroupBox* group : d->findChildren<QGroupBox*>()) {
        groups << group->title();
        QVERIFY(group->font().bold());
        QCOMPARE(group->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
    QCOMPARE(groups,
             (QStringList{u" 일반 설정 "_s, u" 성구,  성경절 찾기 설정 "_s, u" 성경보기 설정 "_s}));

    // Each heading with a mnemonic focuses the control it names.
    const QList<std::pair<QString, QWidget*>> buddies{
        {u"아래아 한글 버전(&H) : "_s, d->cbHWPVersion},
        {u"성경절 괄호 설정(&C)"_s, d->cbJangjeol},
        {u"성경절 괄호 설정(&B)"_s, d->cbViewJangjeol},
        {u"낱말 &1 :"_s, d->cb1},
        {u"낱말 &2 :"_s, d->cb2},
        {u"낱말 &3 :"_s, d->cb3},
    };
    const QList<QLabel*> labels = d->findChildren<QLabel*>();
    // Finds a label by its exact text, including the mnemonic sign, and returns null if there is
    // none.
    auto labelWith = [&labels](const QString& text) -> QLabel* {
        for (QLabel* label : labels) {
            if (label->text() == text)
                return label;
        }
        return nullptr;
    };
    for (const auto& [text, buddy] : buddies) {
        QLabel* label = labelWith(text);
        // Checked first, because the next line would otherwise follow a null pointer.
        QVERIFY2(label, qPrintable(text));
        QCOMPARE(label->buddy(), buddy);
    }
    for (const QString& heading :
         {u"[성구 찾기 : 찾은 낱말 글자색]"_s, u"[성경절 형식]"_s, u"[빈 줄에 번역판명 추가]"_s,
          u"책장절 :"_s, u"절 :"_s, u"본문 :"_s})
        QVERIFY2(labelWith(heading), qPrintable(heading));

    // The order matters as well as the contents: other tests rely on "없음" being entry 0 and on
    // there being 12 entries.
    const QStringList brackets{u"없음"_s, u"()"_s,   u"[]"_s,   u"<>"_s,   u"{}"_s,   u"“”"_s,
                               u"‘’"_s,   u"〔〕"_s, u"《》"_s, u"「」"_s, u"『』"_s, u"【】"_s};
    for (QComboBox* list :
         {d->cbJangjeol, d->cbJeol, d->cbBonmun, d->cbViewJangjeol, d->cbViewBonmun}) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, brackets);
        // The bracket lists take typed text, whereas the HWP version can only be chosen from its
        // list.
        QVERIFY(list->isEditable());
    }
    QVERIFY(!d->cbHWPVersion->isEditable());
    QCOMPARE(d->cbHWPVersion->count(), 5);
    QCOMPARE(d->cb1->maxVisibleItems(), 16);
    // Being the default button is what lets Enter in a bracket list save the dialog.
    QVERIFY(d->SaveBtn->isDefault());
    QCOMPARE(d->SaveBtn->text(), u"저장(&Y)"_s);
    QCOMPARE(d->CancelBtn->text(), u"취소(&Q)"_s);
    QCOMPARE(d->Button2->text(), u"형식보기(&V)"_s);
}

// The pairs are told apart as the open list draws them: the two marks of each stand apart (at
// the dialog's own size the quotes were specks a few pixels wide), and a Korean pair is not
// drawn the size of the ASCII pair it resembles.
void tst_configdialog::bracketPairsAreDrawnApart_data()
{
    // The lookalike is the ASCII pair that a Korean pair could be mistaken for. Its column is
    // empty for the quotes, which are tested for size alone.
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("lookalike"); // empty when none
    QTest::newRow("double quotes") << u"“”"_s << QString();
    QTest::newRow("single quotes") << u"‘’"_s << QString();
    QTest::newRow("tortoise shells beside parentheses") << u"〔〕"_s << u"()"_s;
    QTest::newRow("double angles beside angles") << u"《》"_s << u"<>"_s;
    QTest::newRow("lenticular beside square brackets") << u"【】"_s << u"[]"_s;
}

void tst_configdialog::bracketPairsAreDrawnApart()
{
    QFETCH(QString, pair);
    QFETCH(QString, lookalike);
    auto d = ShowDialog();
    QComboBox* list = d->cbJangjeol;
    list->setCurrentIndex(0); // "없음": the pairs' rows are not highlighted
    list->showPopup();
    QAbstractItemView* view = list->view();
    // The rows can be grabbed as they look to the user only after the popup has been laid out and
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // Takes a picture of one row as the open list draws it and measures its dark pixels.
    // visualRect is in viewport coordinates, so the viewport is what gets grabbed. The row must be
    // unhighlighted, as a dark background would count as ink.
    auto inkOf = [list, view](const QString& text) {
        const QModelIndex row = list->model()->index(list->findText(text), 0);
        return InkBox(view->viewport()->grab(view->visualRect(row)).toImage());
    };
    constexpr int LeastWidth = 12;
    constexpr int LeastHeight = 4;
    const QRect drawn = inkOf(pair);
    // The ink box reaches from the left mark to the right one, so its width shows whether the two
    // stand apart. The height limit rules out marks that are mere specks.
    QVERIFY2(drawn.width() >= LeastWidth && drawn.height() >= LeastHeight,
             qPrintable(u"%1x%2"_s.arg(drawn.width()).arg(drawn.height())));
    if (!lookalike.isEmpty()) {
        constexpr int LeastDifference = 4;
        const QRect other = inkOf(lookalike);
        // A difference in one direction is enough: boxes of 20x14 and 16x14 pixels would pass,
        // 20x14 and 18x12 would not.
        QVERIFY2(std::abs(drawn.width() - other.width()) >= LeastDifference ||
                     std::abs(drawn.height() - other.height()) >= LeastDifference,
                 qPrintable(u"%1x%2 and %3x%4"_s.arg(drawn.width())
                                .arg(drawn.height())
                                .arg(other.width())
                                .arg(other.height())));
    }
    list->hidePopup();
}

void tst_configdialog::saveWritesEveryKey()
{
    auto d = ShowDialog();
    ChangeEveryControl(*d);
    d->SaveBtn->click();
    QVERIFY(d->Saved());
    // A successful save also closes the dialog, but the object lives on in d.
    QVERIFY(!d->isVisible());
    QVERIFY(FErrors.isEmpty());

    const TSettingsFile ini(SettingsPath());
    // The fallback 0 is none of the expected values, so a key that was not written cannot pass.
    // The empty fallback does the same for the texts below.
    QCOMPARE(ini.ReadInteger(WordS, u"낱말1"_s, 0), SystemColorValue(SysHighlight));
    QCOMPARE(ini.ReadInteger(WordS, u"낱말2"_s, 0), 0x00FFFF);
    QCOMPARE(ini.ReadInteger(WordS, u"낱말3"_s, 0), 0x123456);
    QCOMPARE(ini.ReadString(General, u"장절괄호"_s, {}), u"<>"_s);
    QCOMPARE(ini.ReadString(General, u"절괄호"_s, {}), u"없음"_s);
    QCOMPARE(ini.ReadString(General, u"본문괄호"_s, {}), u"“”"_s);
    QCOMPARE(ini.ReadString(General, u"보기장절괄호"_s, {}), u"【】"_s);
    QCOMPARE(ini.ReadString(General, u"보기본문괄호"_s, {}), u"「」"_s);
    // This box is checked by default, so turning it over stores 0. The other three start unchecked
    // and store 1.
    QCOMPARE(ini.ReadString(General, u"장절앞"_s, {}), u"0"_s);
    QCOMPARE(ini.ReadString(General, u"항상위에"_s, {}), u"1"_s);
    QCOMPARE(ini.ReadString(General, u"성구줄판명"_s, {}), u"1"_s);
    QCOMPARE(ini.ReadString(General, u"성경절줄판명"_s, {}), u"1"_s);
    QCOMPARE(ini.ReadString(General, u"HWPVersion"_s, {}), u"한글 2002"_s);
    // The number of the checked button is stored, here 4 for rbtn4.
    QCOMPARE(ini.ReadString(General, u"출력형식"_s, {}), u"4"_s);

    // A new file lists the keys in the order of the save.
    QCOMPARE(SettingsLines(),
             (QStringList{u"[성구찾기]"_s, u"낱말1"_s, u"낱말2"_s, u"낱말3"_s, u"[기타]"_s,
                          u"장절괄호"_s, u"절괄호"_s, u"본문괄호"_s, u"보기장절괄호"_s,
                          u"보기본문괄호"_s, u"장절앞"_s, u"항상위에"_s, u"성구줄판명"_s,
                          u"성경절줄판명"_s, u"HWPVersion"_s, u"출력형식"_s}));

    // What was saved is what the dialog shows the next time.
    auto again = ShowDialog();
    // The stored highlight value comes back as its named entry and not as a custom colour.
    QCOMPARE(again->cb1->currentText(), u"선택 영역"_s);
    QCOMPARE(again->cbViewBonmun->currentText(), u"「」"_s);
    QVERIFY(again->rbtn4->isChecked());
}

// The three ways out are the Cancel button, the Esc key and closing the window, and none of them
// may count as saving.
void tst_configdialog::closeWithoutSaving_leavesFileUnchanged_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("취소(&Q)") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close box") << 2;
}

void tst_configdialog::closeWithoutSaving_leavesFileUnchanged()
{
    QFETCH(int, how);
    TSettingsFile ini(SettingsPath());
    ini.WriteString(General, u"절괄호"_s, u"{}"_s);
    // A key that the dialog does not edit is put in as well, so the byte comparison also covers
    // settings that belong to other windows.
    ini.WriteInteger(u"윈도우"_s, u"Width"_s, 800);
    // Taken before the dialog opens, so a write on opening would be noticed just like one on
    // closing.
    const QByteArray before = SettingsBytes();

    auto d = ShowDialog();
    // Every control is changed first. Otherwise an unwanted write could put the same values back
    // and go unnoticed.
    ChangeEveryControl(*d);
    switch (how) {
    case 0:
        d->CancelBtn->click();
        break;
    case 1:
        QTest::keyClick(d.get(), Qt::Key_Escape);
        break;
    default:
        d->close();
    }
    QVERIFY(!d->isVisible());
    QVERIFY(!d->Saved());
    QCOMPARE(SettingsBytes(), before);
}

void tst_configdialog::closeWithoutSaving_createsNoFile()
{
    auto d = ShowDialog();
    ChangeEveryControl(*d);
    d->CancelBtn->click();
    // With no file to start with, leaving without saving must not create one, not even with
    // defaults in it.
    QVERIFY(!QFile::exists(SettingsPath()));
}

// The completer of an editable list would turn a typed "<" into "<>"; the text must stay
// as typed, and Enter in the list is the default button's.
void tst_configdialog::enterInBracketListSavesTypedText()
{
    auto d = ShowDialog();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    d->cbJangjeol->setFocus();
    // The list already shows "()", so its text is selected and the typing replaces it instead of
    // adding to it.
    d->cbJangjeol->lineEdit()->selectAll();
    QTest::keyClicks(d->cbJangjeol->lineEdit(), u"<<>>"_s);
    QTest::keyClick(d->cbJangjeol->lineEdit(), Qt::Key_Return);
    QVERIFY(d->Saved());
    // An editable combo box may add typed text as a new entry on Return. The list must stay at its
    // 12 fixed pairs.
    QCOMPARE(d->cbJangjeol->count(), 12);

    const TSettingsFile ini(SettingsPath());
    QCOMPARE(ini.ReadString(General, u"장절괄호"_s, {}), u"<<>>"_s);
    const TGeneralOptions options = ReadGeneralOptions(ini);
    // The first character opens and the second closes, however long the text is. For "<<>>" both
    // are "<", and the rest is ignored.
    QCOMPARE(options.FCiteOpen, u"<"_s);
    QCOMPARE(options.FCiteClose, u"<"_s);
}

void tst_configdialog::noneForVerseBracketsGivesEmptyStrings()
{
    auto d = ShowDialog();
    // The stored word "없음" has to be turned into two empty strings on reading, or the word itself
    // would end up as brackets around the verse numbers.
    d->cbJeol->setCurrentIndex(d->cbJeol->findText(u"없음"_s));
    d->SaveBtn->click();
    const TGeneralOptions options = ReadGeneralOptions(TSettingsFile(SettingsPath()));
    QCOMPARE(options.FVerseOpen, QString());
    QCOMPARE(options.FVerseClose, QString());
    // The other brackets were not touched and keep their defaults, "(" from "()" and "』" from
    // "『』", so "none" affects the verse brackets alone.
    QCOMPARE(options.FCiteOpen, u"("_s);
    QCOMPARE(options.FBodyClose, u"』"_s);
}

void tst_configdialog::customColorIsStoredAndShownAgain()
{
    // Set before the key press below, since the hook hands this colour back as the user's choice.
    // In the stored order it is 0x563412.
    FColorAnswer = QColor(0x12, 0x34, 0x56);
    auto d = ShowDialog();
    d->cb1->setFocus();
    // End moves to the last entry, the custom one, as a user's choice.
    QTest::keyClick(d->cb1, Qt::Key_End);
    // One key press must ask exactly once. Filling the list when the dialog opened must not have
    // asked at all.
    QCOMPARE(FColorDialogs, 1);
    QCOMPARE(d->cb1->Value(), 0x563412);
    d->SaveBtn->click();
    QCOMPARE(TSettingsFile(SettingsPath()).ReadInteger(WordS, u"낱말1"_s, 0), 0x563412);

    auto again = ShowDialog();
    // On reopening, the value matches no named entry, so the custom entry is selected without
    // asking for a colour again.
    QCOMPARE(again->cb1->currentIndex(), again->cb1->CustomIndex());
    QCOMPARE(again->cb1->Value(), 0x563412);
    // The custom entry's icon must show the colour too. The pixel at (12, 6) is in the middle of
    // the 24 by 12 icon, away from any frame.
    QCOMPARE(
        again->cb1->itemIcon(again->cb1->CustomIndex()).pixmap(24, 12).toImage().pixelColor(12, 6),
        QColor(0x12, 0x34, 0x56));
}

void tst_configdialog::cancelledCustomColorKeepsTheColor()
{
    auto d = ShowDialog();
    d->cb2->setFocus();
    QTest::keyClick(d->cb2, Qt::Key_End);
    // The hook was called but gave no colour, as FColorAnswer is empty after init().
    QCOMPARE(FColorDialogs, 1);
    // The key press had already moved to the custom entry, so the list must go back to its earlier
    // value and entry, here the default blue.
    QCOMPARE(d->cb2->Value(), 16711680);
    QCOMPARE(d->cb2->currentText(), u"파랑"_s);
}

void tst_configdialog::systemColorIsStoredNegativeAndReadBack()
{
    auto d = ShowDialog();
    d->cb3->setCurrentIndex(d->cb3->findText(u"단추 표면"_s));
    d->SaveBtn->click();
    // Read as text to check the number as it stands in the file, with its minus sign and not as a
    // large unsigned value.
    const QString stored = TSettingsFile(SettingsPath()).ReadString(WordS, u"낱말3"_s, {});
    QCOMPARE(stored, u"-2147483633"_s);

    auto again = ShowDialog();
    // The value must come back as the system colour itself. If the drawn colour were stored
    // instead, the entry would no longer follow the palette.
    QCOMPARE(again->cb3->Value(), ClBtnFace);
    QCOMPARE(again->cb3->currentText(), u"단추 표면"_s);
    QCOMPARE(ColorFromSettingsValue(ClBtnFace), QApplication::palette().color(QPalette::Button));
}

void tst_configdialog::unknownHwpVersionIsNeverStored()
{
    TSettingsFile(SettingsPath()).WriteString(General, u"HWPVersion"_s, u"한글 97"_s);
    auto d = ShowDialog();
    // A version that is not in the list selects nothing. Saving in this state must not store an
    // empty text, so the default version is written instead.
    QCOMPARE(d->cbHWPVersion->currentIndex(), -1);
    d->SaveBtn->click();
    QCOMPARE(TSettingsFile(SettingsPath()).ReadString(General, u"HWPVersion"_s, {}),
             u"한글 2010"_s);
}

void tst_configdialog::refusedWrite_reportsAndStaysOpenUnsaved()
{
    // A folder where the settings file should be: every write is refused.
    QVERIFY(QDir(FDir->path()).mkdir(u"srvl.opt"_s));
    auto d = ShowDialog();
    d->SaveBtn->click();
    // A save writes many keys, but a refused one is reported once and not key by key.
    QCOMPARE(FErrors.size(), 1);
    // The message names the file in the platform's own path notation, so the user can see which
    // file could not be written.
    QVERIFY2(FErrors.first().contains(QDir::toNativeSeparators(SettingsPath())),
             qPrintable(FErrors.first()));
    // The dialog stays open with the user's changes still in it, and Saved() stays false so that
    // the caller does not take them as stored.
    QVERIFY(d->isVisible());
    QVERIFY(!d->Saved());
}

void tst_configdialog::formatExampleIsOneWindowClosedWithTheDialog()
{
    auto d = ShowDialog();
    // The example window is made at the first press of the button, so before that there is none.
    QVERIFY(!d->OutputExample());
    d->Button2->click();
    // A QPointer turns null when its object is deleted. The last check depends on this, as a plain
    // pointer would say nothing about it.
    QPointer<TfrmOutputSam> example = d->OutputExample();
    QVERIFY(example);
    QVERIFY(example->isVisible());
    // It must not be modal, so that the user can change settings while looking at the example.
    QVERIFY(!example->isModal());
    d->Button2->click();
    // A second press brings up the same window again and does not make another child.
    QCOMPARE(d->OutputExample(), example.data());
    QCOMPARE(d->findChildren<TfrmOutputSam*>().size(), 1);

    // Its own close only hides it; the same window comes back.
    example->close();
    QVERIFY(!example->isVisible());
    d->Button2->click();
    QCOMPARE(d->OutputExample(), example.data());
    QVERIFY(example->isVisible());

    d->CancelBtn->click();
    // Closing the dialog destroys the example and does not merely hide it, although the dialog
    // object itself still exists here.
    QVERIFY(!example);
}

void tst_configdialog::execReturnsTheSavedFlag_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("저장(&Y)") << true;
    QTest::newRow("취소(&Q)") << false;
}

void tst_configdialog::execReturnsTheSavedFlag()
{
    QFETCH(bool, save);
    // Starts as the opposite of the expected result, so the test fails if the call never assigns a
    // value.
    bool saved = !save;
    QVERIFY(WhileModalOf<TfrmConfig>(
        [&saved] { saved = ExecConfigDialog(nullptr); },
        [save](TfrmConfig& dialog) { (save ? dialog.SaveBtn : dialog.CancelBtn)->click(); }));
    QCOMPARE(saved, save);
    // The returned flag and the file must agree: the file comes into being by saving and not
    // otherwise.
    QCOMPARE(QFile::exists(SettingsPath()), save);
}

QTEST_MAIN(tst_configdialog)
#include "tst_configdialog.moc"
