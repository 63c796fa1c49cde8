/*
 * Builds a fixed-size dialog entirely in code, fills it from the settings file at each showing and
 * writes its values back when the user saves. Tables of member pointers tie controls to their
 * settings keys, and loading and saving walk the same tables, so the two cannot drift apart. The
 * constructor must have built the controls before either walk runs. Loading and saving each open
 * their own store on the settings path, and nothing typed reaches the file before the save button
 * is pressed. An example window can be opened from the dialog and is closed with it.
 */
#include "settings/widgets/fconfig.h"

#include "auxwindows/widgets/foutputsam.h"
#include "base/errors.h"
#include "base/widgets/dialogframe.h"
#include "base/widgets/messagebox.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "settings/widgets/colorlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

// The item text itself is what the settings file stores, and loading looks it up by that text. A
// reworded item would no longer match values saved earlier.
const QStringList HwpVersions{u"한글 2002"_s, u"한글 2004"_s, u"한글 2005"_s, u"한글 2007"_s,
                              u"한글 2010"_s};
// Suggestions only, since the boxes take any typed text. The first entry is saved as its own text,
// like the pairs.
const QStringList BracketValues{u"없음"_s, u"()"_s,   u"[]"_s,   u"<>"_s,   u"{}"_s,   u"“”"_s,
                                u"‘’"_s,   u"〔〕"_s, u"《》"_s, u"「」"_s, u"『』"_s, u"【】"_s};
// The text sizes of the bracket lists' items and of the pair shown in the box.
constexpr int BracketItemPixels = 18;
constexpr int BracketBoxPixels = 14;
// Room above and below each item, so that the tall brackets of neighbouring rows do not meet.
constexpr int BracketItemPadding = 3;

// The controls each key is edited with, in the order the save writes them.
constexpr std::array<TColorList * TfrmConfig::*, 3> ColorLists{&TfrmConfig::cb1, &TfrmConfig::cb2,
                                                               &TfrmConfig::cb3};

// Holds pointers to the key and default strings and reads them only when loading or saving, so the
// table does not depend on those strings being constructed before it.
struct TBracketKey {
    QComboBox* TfrmConfig::*FList;
    const QString* FKey;
    const QString* FDefault;
};
// The control of every row must be created in one of the Build methods, because loading and saving
// dereference each of them without a check.
const std::array<TBracketKey, 5> BracketKeys{{
    {&TfrmConfig::cbJangjeol, &GeneralKeys::CiteBrackets, &GeneralDefaults::CiteBrackets},
    {&TfrmConfig::cbJeol, &GeneralKeys::VerseBrackets, &GeneralDefaults::VerseBrackets},
    {&TfrmConfig::cbBonmun, &GeneralKeys::BodyBrackets, &GeneralDefaults::BodyBrackets},
    {&TfrmConfig::cbViewJangjeol, &GeneralKeys::ViewCiteBrackets,
     &GeneralDefaults::ViewCiteBrackets},
    {&TfrmConfig::cbViewBonmun, &GeneralKeys::ViewBodyBrackets, &GeneralDefaults::ViewBodyBrackets},
}};

// The default is held by value here, while the bracket rows point to theirs.
struct TSwitchKey {
    QCheckBox* TfrmConfig::*FBox;
    const QString* FKey;
    bool FDefault;
};
const std::array<TSwitchKey, 4> SwitchKeys{{
    {&TfrmConfig::cbJangFront, &GeneralKeys::CiteFirst, GeneralDefaults::CiteFirst},
    {&TfrmConfig::cbStayOnTop, &GeneralKeys::StayOnTop, GeneralDefaults::StayOnTop},
    {&TfrmConfig::cbLineWord, &GeneralKeys::WordSNameLine, GeneralDefaults::WordSNameLine},
    {&TfrmConfig::cbLineCla, &GeneralKeys::ClaSNameLine, GeneralDefaults::ClaSNameLine},
}};

QFont DialogFont()
{
    // The size is in pixels because every control is placed at pixel coordinates; a size in points
    // would change with the screen's resolution and the captions would no longer fit.
    QFont font(u"굴림"_s);
    font.setPixelSize(12);
    return font;
}

// The group boxes carry their captions in blue bold; the panels inside return to the
// dialog's own font and colours.
QGroupBox* MakeGroup(QWidget* parent, const QString& title, const QRect& geometry)
{
    auto* group = new QGroupBox(title, parent);
    group->setGeometry(geometry);
    QFont font = DialogFont();
    font.setBold(true);
    // A widget's font and palette pass down to its children, so whatever is put straight into the
    // group, and not into a panel, turns bold and blue as well.
    group->setFont(font);
    QPalette blue = group->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    group->setPalette(blue);
    return group;
}

QFrame* MakePanel(QGroupBox* group, const QRect& geometry)
{
    auto* panel = new QFrame(group);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFont(DialogFont());
    // The group's parent is the dialog, whose palette was left alone. The group must therefore
    // have a parent.
    panel->setPalette(group->parentWidget()->palette());
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint position, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    // An ampersand in the text acts as a shortcut only when there is a buddy to receive the focus,
    // so the labels made without one carry no ampersand. The buddy has to be created before its
    // label.
    label->setBuddy(buddy);
    label->move(position);
    label->adjustSize();
    return label;
}

// Returns the pointer in its own type, so a control can be created, named, placed and assigned to
// its member in one expression. The parent given at creation owns it.
template <typename Control>
Control* Named(Control* control, const QString& name, const QRect& geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// In the dialog's 12-pixel proportional face “” and ‘’ are specks and 〔〕 passes for ();
// the fixed-pitch face draws the Korean brackets full-width, each mark apart.
QFont BracketFont(int pixels)
{
    QFont font(u"굴림체"_s);
    // Where the named face is not installed, the hint steers the substitute towards another
    // fixed-pitch one.
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixels);
    return font;
}

// Editable so that any typed pair is kept as typed: no completion, no item added on Enter.
QComboBox* MakeBracketList(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* list = Named(new QComboBox(parent), name, geometry);
    // Must come first: a combo box has no line edit until it is editable, and becoming editable
    // installs the default completer that is removed below.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->addItems(BracketValues);
    list->setMaxVisibleItems(BracketValues.size());
    list->lineEdit()->setFont(BracketFont(BracketBoxPixels));
    // The list draws its items in the box's own font, unless an item names one of its own.
    const QFont itemFont = BracketFont(BracketItemPixels);
    const QFontMetrics metrics(itemFont);
    for (int item = 0; item < list->count(); ++item) {
        list->setItemData(item, itemFont, Qt::FontRole);
        // The padding counts twice, above and below: a font 20 pixels high gives a row of 20 + 2 *
        // 3 = 26.
        const QSize room(metrics.horizontalAdvance(list->itemText(item)),
                         metrics.height() + 2 * BracketItemPadding);
        list->setItemData(item, room, Qt::SizeHintRole);
    }
    return list;
}

// A check box or radio button sized to its caption.
template <typename Button>
Button* MakeButton(QWidget* parent, const QString& name, const QString& text, QPoint position)
{
    auto* button = new Button(text, parent);
    button->setObjectName(name);
    button->move(position);
    button->adjustSize();
    return button;
}

} // namespace

TfrmConfig::TfrmConfig(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"frmConfig"_s);
    UseDialogFrame(this);
    setWindowTitle(u"사로벨 [환경설정]"_s);
    // No layout moves the controls, so the size follows from their coordinates: 8 + 540 + 8 is 556
    // across, and the buttons end at 479 + 28 = 507, which leaves 10 below.
    setFixedSize(556, 517);
    // Set before the controls are built, so that they inherit it. The order of the build calls
    // also gives the order in which Tab visits the controls.
    setFont(DialogFont());
    BuildGeneralGroup();
    BuildLookupGroup();
    BuildViewGroup();
    BuildButtons();
}

// The controls and the example window are children of the dialog, so Qt deletes them with it.
TfrmConfig::~TfrmConfig() = default;

// Null until the example is first opened, and again once it has been closed by CloseOutputExample.
TfrmOutputSam* TfrmConfig::OutputExample() const
{
    return FOutputSam;
}

void TfrmConfig::BuildGeneralGroup()
{
    QGroupBox* group = MakeGroup(this, u" 일반 설정 "_s, QRect(8, 6, 540, 64));
    QFrame* panel = MakePanel(group, QRect(8, 20, 524, 36));
    cbStayOnTop =
        MakeButton<QCheckBox>(panel, u"cbStayOnTop"_s, u"창을 항상 앞에(&A)"_s, QPoint(14, 9));
    cbHWPVersion = Named(new QComboBox(panel), u"cbHWPVersion"_s, QRect(404, 7, 108, 22));
    cbHWPVersion->addItems(HwpVersions);
    MakeLabel(panel, u"아래아 한글 버전(&H) : "_s, QPoint(272, 11), cbHWPVersion);
}

void TfrmConfig::BuildLookupGroup()
{
    QGroupBox* group = MakeGroup(this, u" 성구,  성경절 찾기 설정 "_s, QRect(8, 78, 540, 296));

    QFrame* brackets = MakePanel(group, QRect(8, 20, 258, 128));
    cbJangjeol = MakeBracketList(brackets, u"cbJangjeol"_s, QRect(96, 34, 120, 22));
    cbJeol = MakeBracketList(brackets, u"cbJeol"_s, QRect(96, 64, 120, 22));
    cbBonmun = MakeBracketList(brackets, u"cbBonmun"_s, QRect(96, 94, 120, 22));
    // One shortcut serves the three lists: it goes to the first, and Tab leads on to the others.
    MakeLabel(brackets, u"성경절 괄호 설정(&C)"_s, QPoint(12, 10), cbJangjeol);
    MakeLabel(brackets, u"책장절 :"_s, QPoint(30, 38));
    MakeLabel(brackets, u"절 :"_s, QPoint(30, 68));
    MakeLabel(brackets, u"본문 :"_s, QPoint(30, 98));

    QFrame* colors = MakePanel(group, QRect(274, 20, 258, 128));
    cb1 = Named(new TColorList(colors), u"cb1"_s, QRect(86, 34, 156, 22));
    cb2 = Named(new TColorList(colors), u"cb2"_s, QRect(86, 64, 156, 22));
    cb3 = Named(new TColorList(colors), u"cb3"_s, QRect(86, 94, 156, 22));
    MakeLabel(colors, u"[성구 찾기 : 찾은 낱말 글자색]"_s, QPoint(12, 10));
    MakeLabel(colors, u"낱말 &1 :"_s, QPoint(24, 38), cb1);
    MakeLabel(colors, u"낱말 &2 :"_s, QPoint(24, 68), cb2);
    MakeLabel(colors, u"낱말 &3 :"_s, QPoint(24, 98), cb3);

    QFrame* format = MakePanel(group, QRect(8, 156, 258, 132));
    MakeLabel(format, u"[성경절 형식]"_s, QPoint(12, 10));
    // Radio buttons with the same parent exclude each other, so these four must stay together in
    // one panel without other radio buttons.
    rbtn1 = MakeButton<QRadioButton>(format, u"rbtn1"_s, u"절 번호 포함(&5)"_s, QPoint(24, 34));
    rbtn2 = MakeButton<QRadioButton>(format, u"rbtn2"_s, u"절 줄 바꾸어(&6)"_s, QPoint(24, 56));
    rbtn3 = MakeButton<QRadioButton>(format, u"rbtn3"_s, u"절 번호 없이(&7)"_s, QPoint(24, 78));
    rbtn4 = MakeButton<QRadioButton>(format, u"rbtn4"_s, u"책장절 모두(&8)"_s, QPoint(24, 100));
    // Gives the group a checked button from the start, so a save has a format even when the stored
    // one is out of range.
    rbtn2->setChecked(true);
    Button2 =
        Named(new QPushButton(u"형식보기(&V)"_s, format), u"Button2"_s, QRect(150, 32, 92, 26));
    connect(Button2, &QPushButton::clicked, this, &TfrmConfig::Button2Click);
    cbJangFront =
        MakeButton<QCheckBox>(format, u"cbJangFront"_s, u"장절을 앞에(&F)"_s, QPoint(150, 78));

    QFrame* nameLines = MakePanel(group, QRect(274, 156, 258, 132));
    MakeLabel(nameLines, u"[빈 줄에 번역판명 추가]"_s, QPoint(12, 10));
    cbLineWord =
        MakeButton<QCheckBox>(nameLines, u"cbLineWord"_s, u"성구 찾기(&O)"_s, QPoint(24, 38));
    cbLineCla =
        MakeButton<QCheckBox>(nameLines, u"cbLineCla"_s, u"성경절 찾기(&Z)"_s, QPoint(24, 66));
}

void TfrmConfig::BuildViewGroup()
{
    QGroupBox* group = MakeGroup(this, u" 성경보기 설정 "_s, QRect(8, 382, 540, 86));
    QFrame* panel = MakePanel(group, QRect(8, 20, 524, 58));
    cbViewJangjeol = MakeBracketList(panel, u"cbViewJangjeol"_s, QRect(96, 28, 120, 22));
    cbViewBonmun = MakeBracketList(panel, u"cbViewBonmun"_s, QRect(338, 28, 120, 22));
    MakeLabel(panel, u"성경절 괄호 설정(&B)"_s, QPoint(12, 8), cbViewJangjeol);
    MakeLabel(panel, u"책장절 :"_s, QPoint(30, 32));
    MakeLabel(panel, u"본문 :"_s, QPoint(284, 32));
}

void TfrmConfig::BuildButtons()
{
    SaveBtn = Named(new QPushButton(u"저장(&Y)"_s, this), u"SaveBtn"_s, QRect(174, 479, 100, 28));
    CancelBtn =
        Named(new QPushButton(u"취소(&Q)"_s, this), u"CancelBtn"_s, QRect(282, 479, 100, 28));
    // Enter in a field presses this button, so it saves and closes.
    SaveBtn->setDefault(true);
    connect(SaveBtn, &QPushButton::clicked, this, &TfrmConfig::SaveBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmConfig::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Loading then would throw away what the user has changed but not saved.
    if (!event->spontaneous())
        FormShow();
}

void TfrmConfig::FormShow()
{
    // Cleared at each showing, so that an earlier save is not reported for a later, cancelled one.
    FSaved = false;
    LoadFrom(TSettingsFile(SettingsPath()));
    SaveBtn->setFocus();
}

void TfrmConfig::LoadFrom(const TSettingsFile& ini)
{
    using namespace GeneralKeys;
    // The index runs through three parallel arrays: the lists here and the keys and defaults in
    // the highlight settings. Their order must agree.
    for (std::size_t word = 0; word < ColorLists.size(); ++word)
        (this->*ColorLists[word])
            ->SetValue(ini.ReadInteger(HighlightKeys::Section, HighlightKeys::Words[word],
                                       HighlightDefaults::Words[word]));
    for (const TBracketKey& entry : BracketKeys) {
        // The text goes into the edit field as it is, whether or not it is one of the items. The
        // default applies only when the key is absent; a key stored empty shows an empty box.
        const QString value = ini.ReadString(Section, *entry.FKey, *entry.FDefault);
        (this->*entry.FList)->setEditText(value);
    }
    for (const TSwitchKey& entry : SwitchKeys)
        (this->*entry.FBox)->setChecked(ini.ReadBool(Section, *entry.FKey, entry.FDefault));
    // A version that is not one of the items selects none.
    cbHWPVersion->setCurrentIndex(
        cbHWPVersion->findText(ini.ReadString(Section, HWPVersion, GeneralDefaults::HWPVersion)));
    CheckOutputFormat(ini.ReadInteger(Section, OutputFormat, GeneralDefaults::OutputFormat));
}

// Makes fourteen separate writes: three colours, five brackets, four switches, the version and the
// format. Each one locks and rereads the file, and replaces it only if the value differs. An
// exception ends the run at that key.
void TfrmConfig::SaveTo(TSettingsFile& ini)
{
    using namespace GeneralKeys;
    for (std::size_t word = 0; word < ColorLists.size(); ++word)
        ini.WriteInteger(HighlightKeys::Section, HighlightKeys::Words[word],
                         (this->*ColorLists[word])->Value());
    for (const TBracketKey& entry : BracketKeys)
        ini.WriteString(Section, *entry.FKey, (this->*entry.FList)->currentText());
    for (const TSwitchKey& entry : SwitchKeys)
        ini.WriteBool(Section, *entry.FKey, (this->*entry.FBox)->isChecked());
    // With nothing selected the current text is empty and would be stored so. The default is
    // selected instead, which means that saving replaces an unlisted stored version.
    if (cbHWPVersion->currentIndex() < 0)
        cbHWPVersion->setCurrentIndex(cbHWPVersion->findText(GeneralDefaults::HWPVersion));
    ini.WriteString(Section, HWPVersion, cbHWPVersion->currentText());
    ini.WriteInteger(Section, OutputFormat, CheckedOutputFormat());
}

// Formats 1..4 are rbtn1..rbtn4; any other stored value keeps the initial rbtn2.
void TfrmConfig::CheckOutputFormat(int format)
{
    const std::array buttons{rbtn1, rbtn2, rbtn3, rbtn4};
    // Format 3 checks buttons[2], which is rbtn3; 0 or 5 leaves the checked button as it was.
    if (format >= 1 && format <= static_cast<int>(buttons.size()))
        buttons[format - 1]->setChecked(true);
}

int TfrmConfig::CheckedOutputFormat() const
{
    const std::array buttons{rbtn1, rbtn2, rbtn3, rbtn4};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked())
            return static_cast<int>(i) + 1;
    }
    return GeneralDefaults::OutputFormat;
}

// A refused write leaves the dialog open and unsaved; the keys written before it stay written.
void TfrmConfig::SaveBtnClick()
{
    try {
        // A store separate from the shared one, which finds the change by the file's size, time or
        // bytes at its next read, unless it was told to keep settled contents.
        TSettingsFile ini(SettingsPath());
        SaveTo(ini);
    } catch (const SarovelError& error) {
        ShowErrorBox(error.message());
        return;
    }
    // Reached only when no write threw. It is set before accept, which ends the dialog's event
    // loop and lets the caller ask for the outcome.
    FSaved = true;
    accept();
}

void TfrmConfig::Button2Click()
{
    // Created at the first click and reused after that. As a child of the dialog it stays usable
    // while the dialog is modal.
    if (!FOutputSam)
        FOutputSam = new TfrmOutputSam(this);
    FOutputSam->show();
    // An example already open may lie behind other windows, where show alone changes nothing.
    FOutputSam->raise();
    FOutputSam->activateWindow();
}

void TfrmConfig::CloseOutputExample()
{
    // Deleting null does nothing, so this may be called with no example open. The guarded pointer
    // clears itself, and the next click creates a new window.
    delete FOutputSam.data();
}

// Accepting, cancelling and closing the window all end here, so this one override covers each way
// out.
void TfrmConfig::done(int result)
{
    CloseOutputExample();
    QDialog::done(result);
}

bool ExecConfigDialog(QWidget* owner)
{
    TfrmConfig dialog(owner);
    // Blocks until the dialog ends. The result code is not used, since the dialog itself tells
    // whether it saved.
    dialog.exec();
    return dialog.Saved();
}
