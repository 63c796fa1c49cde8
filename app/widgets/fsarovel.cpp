#include "app/widgets/fsarovel.h"

#include "app/startup.h"
#include "app/widgets/inputmode.h"
#include "app/widgets/modetable.h"
#include "app/widgets/toolbox.h"
#include "base/widgets/controlbuilder.h"
#include "base/widgets/fontsetup.h"
#include "base/widgets/guarded.h"
#include "base/widgets/messagebox.h"
#include "base/widgets/selectallonfocus.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "settings/windowkeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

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
    // Installed on the application, so eventFilter sees the keys of every control without a filter
    // on each one; it must sort out events of other windows itself.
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

    std::vector<TToolButtonLook> modeButtons;
    for (const TModeRow& row : ModeTable())
        modeButtons.push_back(row.button);
    ToolBox = BuildToolBox(client, modeButtons);
    TBWordS = BuildTBWordS(ToolBox.pnlToolBox);
    Versions = BuildVersionsPanel(client);
    BuildModes(client);
    Memo1 = MakeStagingMemo(client);
    FDirectSender = std::make_unique<TWindowDirectSender>(
        Memo1, [this]() -> TWordProcessors& { return WordProcessors(); });
    layout->addWidget(ToolBox.pnlToolBox);
    layout->addWidget(Versions.pnlVersions);
    // The visible mode panel fills the rest; with none shown the stretch keeps the bars on top.
    for (TSarovelMode* mode : FModes)
        layout->addWidget(mode->Panel(), 1);
    layout->addStretch();
    setCentralWidget(client);

    sb1 = statusBar();
    sb1->setObjectName(u"sb1"_s);
    sb1->setFixedHeight(StatusBarHeight);
    FStatusLabel = new QLabel(u"성구 찾기"_s, sb1);
    FStatusLabel->setObjectName(u"sb1Text"_s);
    sb1->addWidget(FStatusLabel, 1);
    // Whom the view follows in a BibleSync group, while it is on.
    FSyncLabel = new QLabel(sb1);
    FSyncLabel->setObjectName(u"sb1Sync"_s);
    FSyncLabel->hide();
    sb1->addPermanentWidget(FSyncLabel);

    BuildPopupMenu();
}

void TfrmSarovel::BuildModes(QWidget* client)
{
    const TModeFrame frame{*this, client, TBWordS.pnlTBWordS, ToolBox.pnlToolBox, this};
    // FModes keeps the row order of ModeTable; the popup menu uses a row number as an index into
    // it.
    for (const TModeRow& row : ModeTable())
        FModes.push_back(row.build(frame));
    for (const TSarovelMode* mode : FModes)
        for (QLineEdit* box : mode->EditTargets().boxes)
            SelectAllOnFocus(box);
}

void TfrmSarovel::ShowAndStart()
{
    show();
    FormShow();
}

void TfrmSarovel::FormCreate()
{
    setWindowTitle(CaptionFor(nullptr));
    // Set before the window is shown: changing a window flag hides a visible window.
    if (SettingsFile().ReadBool(GeneralKeys::Section, GeneralKeys::StayOnTop,
                                GeneralDefaults::StayOnTop))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    FillFontLists();
    HideModePanels();
    // The minimum width must stand before the placement is restored: a stored width below it is
    // then raised to it by resize.
    KeepToolRowsApart();
    RestorePlacement();
}

// Narrower than its widest row, the window would lay controls over each other or cut them off:
// every mode's tool panel beside the main tool box, its own panel's rows, and the translation
// grid, each as wide as the fonts at hand make it.
void TfrmSarovel::KeepToolRowsApart()
{
    int widest = Versions.pnlVersions->minimumWidth();
    for (const TSarovelMode* mode : FModes)
        widest = std::max({widest, ModeToolLeft + mode->ToolPanel()->sizeHint().width(),
                           mode->Panel()->minimumSizeHint().width()});
    setMinimumWidth(widest);
}

// The stored placement is the last normal one also when the window closed maximised, so it is
// set first: un-maximising then returns the window to it.
void TfrmSarovel::RestorePlacement()
{
    using namespace WindowKeys;
    namespace Defaults = WindowDefaults;
    const TSettingsFile& ini = SettingsFile();
    move(ini.ReadInteger(Section, Left, Defaults::Left),
         ini.ReadInteger(Section, Top, Defaults::Top));
    resize(ini.ReadInteger(Section, Width, Defaults::Width),
           ini.ReadInteger(Section, Height, Defaults::Height));
    if (ini.ReadBool(Section, Maximized, Defaults::Maximized))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmSarovel::FillFontLists()
{
    const QStringList names = InstalledFontListNames();
    for (const TSarovelMode* mode : FModes)
        FillFontList(mode->FontList(), names);
}

void TfrmSarovel::HideModePanels()
{
    for (const TSarovelMode* mode : FModes)
        mode->Panel()->hide();
}

// Runs with the window already visible, so a problem with the settings file is shown over it. The
// options are read before the mode is entered, since a mode may set the cbWordToHan texts from
// them on entry.
void TfrmSarovel::FormShow()
{
    ToolBox.pnlToolBox->setFixedHeight(ToolBoxHeight);
    if (const QString problem = SettingsFile().Problem(); !problem.isEmpty())
        ShowMessage(problem);
    FOptions = ReadGeneralOptions(SettingsFile());
    ApplyHWPVersion();
    EnterLastMode();
    SwitchToHangulInput(this);
}

// The stored name must equal a mode's Name() exactly, as SavePlacementAndMode wrote it. With no
// match no panel is shown, and the commands that ask for the visible mode do nothing until one is
// entered.
void TfrmSarovel::EnterLastMode()
{
    const QString last = SettingsFile().ReadString(WindowKeys::Section, WindowKeys::LastMode,
                                                   WindowDefaults::LastMode);
    for (TSarovelMode* mode : FModes)
        if (mode->Name() == last)
            return SwitchMode(mode);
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
    // PopupItem gives nullptr for an unknown name, so the row "pmnToHWP" must stay in the popup
    // table under this name. Its caption is empty there and is set here: version 2010 gives "한글
    // 2010으로 보내기(&H)".
    PopupItem(u"pmnToHWP"_s)->setText(u"한글 "_s + year + u"으로 보내기(&H)"_s);
    ApplyWordToHanTexts();
}

void TfrmSarovel::ApplyWordToHanTexts()
{
    const QString year = QString::number(FOptions.FHWPVersion);
    TBWordS.cbWordToHan->setText(u"한글 "_s + year + u"으로(&W)"_s);
    TBWordS.cbWordToHan->setToolTip(u"한글 "_s + year + u"으로 직접 보냄"_s);
}

void TfrmSarovel::btnExitClick()
{
    close();
}

void TfrmSarovel::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

// Closing always completes: losing the window is worse than losing one write, so a settings
// file that refuses the placement is reported once and the rest of the saving is skipped.
void TfrmSarovel::FormClose()
{
    // A second close must not save again: the settings file is already freed, and using it would
    // open it anew.
    if (FClosed)
        return;
    // Set before the saving, so that a close arriving in the meantime returns at once.
    FClosed = true;
    RunGuarded([this] { SavePlacementAndMode(); });
    FreeSharedObjects();
}

void TfrmSarovel::SavePlacementAndMode()
{
    using namespace WindowKeys;
    TSettingsFile& ini = SettingsFile();
    // Maximised, the window writes the flag and leaves the four numbers alone; its present size
    // would otherwise replace the normal one that RestorePlacement sets first.
    if (isMaximized()) {
        ini.WriteBool(Section, Maximized, true);
    } else {
        ini.WriteBool(Section, Maximized, false);
        // x() and y() count the window frame and width() and height() do not, which matches move()
        // and resize() on restoring.
        ini.WriteInteger(Section, Top, y());
        ini.WriteInteger(Section, Left, x());
        ini.WriteInteger(Section, Width, width());
        ini.WriteInteger(Section, Height, height());
    }
    // With no mode visible the stored mode name stays as it was.
    TSarovelMode* mode = ShownMode();
    if (!mode)
        return;
    ini.WriteString(Section, LastMode, mode->Name());
    mode->SaveSettings();
}

QString TfrmSarovel::StatusText() const
{
    return FStatusLabel->text();
}

void TfrmSarovel::SetStatusText(const QString& text)
{
    FStatusLabel->setText(text);
}

bool TfrmSarovel::LookUpInShownMode(const QString& references)
{
    TSarovelMode* mode = ShownMode();
    return mode && mode->LookUpReferences(references);
}

void TfrmSarovel::SetSyncWord(const QString& word)
{
    FSyncLabel->setText(word);
    FSyncLabel->setVisible(!word.isEmpty());
}
