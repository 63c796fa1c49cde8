#include "app/widgets/fsarovel.h"

#include "app/startup.h"
#include "base/widgets/fontsetup.h"
#include "base/widgets/guarded.h"
#include "app/widgets/inputmode.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString WindowSection = u"윈도우"_s;
constexpr QSize DesignClientSize(973, 865);
constexpr int StatusBarHeight = 20;

} // namespace

TfrmSarovel::TfrmSarovel(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(u"frmSarovel"_s);
    resize(DesignClientSize);
    setFont(GulimFont());
    BuildControls();
    BindToolBox();
    BindVersionButtons();
    BindWordSEvents();
    BindClaSEvents();
    BindViewBEvents();
    qApp->installEventFilter(this);
    FormCreate();
}

TfrmSarovel::~TfrmSarovel() = default;

void TfrmSarovel::BuildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(u"ClientArea"_s);
    // Like the placement it restores, the window may be smaller than its controls want.
    client->setMinimumSize(1, 1);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBox = BuildToolBox(client);
    TBWordS = BuildTBWordS(ToolBox.pnlToolBox);
    TBViewB = BuildTBViewB(ToolBox.pnlToolBox);
    Versions = BuildVersionsPanel(client);
    WordS = BuildWordSPanel(client);
    ClaS = BuildClaSPanel(client);
    ViewB = BuildViewBPanel(client);
    layout->addWidget(ToolBox.pnlToolBox);
    layout->addWidget(Versions.pnlVersions);
    // The visible mode panel fills the rest; with none shown the stretch keeps the bars on top.
    for (QWidget* panel : {WordS.pnlWordS, ClaS.pnlClaS, ViewB.pnlViewB})
        layout->addWidget(panel, 1);
    layout->addStretch();
    setCentralWidget(client);
    Pickers = BuildViewPickers(this);

    sb1 = statusBar();
    sb1->setObjectName(u"sb1"_s);
    sb1->setFixedHeight(StatusBarHeight);
    FStatusLabel = new QLabel(u"성구 찾기"_s, sb1);
    FStatusLabel->setObjectName(u"sb1Text"_s);
    sb1->addWidget(FStatusLabel, 1);

    BuildPopupMenu();
}

void TfrmSarovel::ShowAndStart()
{
    show();
    FormShow();
}

void TfrmSarovel::FormCreate()
{
    setWindowTitle(CaptionFor(TMode::None));
    if (SettingsFile().ReadBool(u"기타"_s, u"항상위에"_s, false))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    RestorePlacement();
    FillFontLists();
    FillPickerButtonLists();
    RichPanes = ViewB.Panes();
    HideModePanels();
}

// Maximised, the window keeps its design size at the top left for when it is restored.
void TfrmSarovel::RestorePlacement()
{
    const TSettingsFile& ini = SettingsFile();
    if (ini.ReadBool(WindowSection, u"최대화"_s, false)) {
        move(0, 0);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    move(ini.ReadInteger(WindowSection, u"Left"_s, 1), ini.ReadInteger(WindowSection, u"Top"_s, 1));
    resize(ini.ReadInteger(WindowSection, u"Width"_s, 1000),
           ini.ReadInteger(WindowSection, u"Height"_s, 700));
}

void TfrmSarovel::FillFontLists()
{
    const QStringList names = InstalledFontListNames();
    for (QComboBox* list : {WordS.cbWordSFName, ClaS.cbClaSFName, ViewB.cbViewBFName})
        list->addItems(names);
}

void TfrmSarovel::FillPickerButtonLists()
{
    for (int number = 1; number <= BookCount; ++number)
        BookButtons.append(findChild<QPushButton*>(u"Buttn%1"_s.arg(number)));
    for (int number = 1; number <= MaxChapters; ++number)
        ChapterButtons.append(findChild<QPushButton*>(u"Button%1"_s.arg(number)));
}

void TfrmSarovel::HideModePanels()
{
    for (QWidget* panel : {WordS.pnlWordS, ClaS.pnlClaS, ViewB.pnlViewB})
        panel->hide();
}

void TfrmSarovel::FormShow()
{
    ToolBox.pnlToolBox->setFixedHeight(ToolBoxHeight);
    FPassedReference.clear();
    FOptions = ReadGeneralOptions(SettingsFile());
    ApplyHWPVersion();
    EnterLastMode();
    SwitchToHangulInput(this);
}

void TfrmSarovel::EnterLastMode()
{
    switch (ModeOfName(SettingsFile().ReadString(WindowSection, u"최종"_s, u"성구찾기"_s))) {
    case TMode::WordS: return btnWordSClick();
    case TMode::ClaS: return btnClaSClick();
    case TMode::ViewB: return btnViewBClick();
    case TMode::None: return;
    }
}

void TfrmSarovel::ReapplyGeneralOptions()
{
    FOptions = ReadGeneralOptions(SettingsFile());
    ApplyHWPVersion();
}

void TfrmSarovel::ApplyHWPVersion()
{
    const QString year = QString::number(FOptions.FHWPVersion);
    ToolBox.btnToHWP->setToolTip(u"한글 "_s + year + u"으로 보내기 (Ctrl+H)"_s);
    PopupItem(u"pmnToHWP"_s)->setText(u"한글 "_s + year + u"으로 보내기(&H)"_s);
    ApplyWordToHanTexts();
}

void TfrmSarovel::ApplyWordToHanTexts()
{
    const QString year = QString::number(FOptions.FHWPVersion);
    TBWordS.cbWordToHan->setText(u"한글 "_s + year + u"으로(&W)"_s);
    TBWordS.cbWordToHan->setToolTip(u"한글 "_s + year + u"으로 직접 보냄"_s);
}

void TfrmSarovel::btnExitClick() { close(); }

void TfrmSarovel::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

// Closing always completes: losing the window is worse than losing one write, so a settings
// file that refuses the placement is reported once and the rest of the saving is skipped.
void TfrmSarovel::FormClose()
{
    if (FClosed)
        return;
    FClosed = true;
    RunGuarded([this] { SavePlacementAndMode(); });
    FreeSharedObjects();
    BookButtons.clear();
    ChapterButtons.clear();
}

void TfrmSarovel::SavePlacementAndMode()
{
    TSettingsFile& ini = SettingsFile();
    if (isMaximized()) {
        ini.WriteBool(WindowSection, u"최대화"_s, true);
    } else {
        ini.WriteBool(WindowSection, u"최대화"_s, false);
        ini.WriteInteger(WindowSection, u"Top"_s, y());
        ini.WriteInteger(WindowSection, u"Left"_s, x());
        ini.WriteInteger(WindowSection, u"Width"_s, width());
        ini.WriteInteger(WindowSection, u"Height"_s, height());
    }
    const TMode mode = CurrentMode();
    if (mode == TMode::None)
        return;
    ini.WriteString(WindowSection, u"최종"_s, ModeName(mode));
    switch (mode) {
    case TMode::WordS: return SaveWordSSettings();
    case TMode::ClaS: return SaveClaSSettings();
    case TMode::ViewB: return SaveViewBSettings();
    case TMode::None: return;
    }
}

QString TfrmSarovel::StatusText() const { return FStatusLabel->text(); }

void TfrmSarovel::SetStatusText(const QString& text) { FStatusLabel->setText(text); }
