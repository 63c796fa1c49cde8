/*
 * Lets the user edit the BibleSync settings, choose whom to follow and pick from several verses
 * sent at once. Build makes the controls and wires them; the user's edits go through TakeSettings
 * or FollowPicked to FSync, whose Changed signal brings ShowSpeakers back to redraw the follow
 * list and the state. Changed settings are then saved through FSaveSettings, while a single
 * speaker picked is passed on without saving. OfferChoice fills the verse list, from which
 * PickChoice hands one to FPick.
 */
#include "view/widgets/viewsyncwindow.h"

#include "view/viewsync.h"
#include "view/widgets/viewbsync.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

// The follow list: the two rules first, then one row for each speaker heard.
constexpr int FollowFirstRow = 0;
constexpr int FollowAnyRow = 1;

QString SpeakerRow(const TSyncSpeaker& speaker)
{
    return speaker.user + u" ("_s + speaker.device + u", "_s + speaker.appName + u')';
}

} // namespace

// sync is kept by reference and must outlive the window.
TViewSyncWindow::TViewSyncWindow(TViewBSync& sync, std::function<void()> saveSettings,
                                 std::function<void(const TOsisVerse&)> pick, QWidget* parent)
    : QWidget(parent, Qt::Tool), FSync(sync), FSaveSettings(std::move(saveSettings)),
      FPick(std::move(pick))
{
    setObjectName(u"frmBibleSync"_s);
    setWindowTitle(u"BibleSync"_s);
    // A choice offered shows the window without taking the focus from the view.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Build();
    ShowSettings();
    connect(&FSync, &TViewBSync::Changed, this, [this] { ShowSpeakers(); });
}

void TViewSyncWindow::Build()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto named = [this](auto* control, const QString& name) {
        control->setParent(this);
        control->setObjectName(name);
        return control;
    };
    cbSyncOn = named(new QCheckBox(u"성경보기를 BibleSync로 함께 움직이기(&B)"_s), u"cbSyncOn"_s);
    form->addRow(cbSyncOn);
    cbSyncMode = named(new QComboBox, u"cbSyncMode"_s);
    // The rows must stand in the order of TSyncMode's values: ShowSettings and TakeSettings cast
    // between index and mode.
    cbSyncMode->addItems({u"개인: 보내고 받기"_s, u"인도자: 보내기만"_s, u"청중: 받기만"_s});
    form->addRow(u"방식(&M)"_s, cbSyncMode);
    edSyncName = named(new QLineEdit, u"edSyncName"_s);
    edSyncName->setPlaceholderText(SystemUserName());
    edSyncName->setMaxLength(64);
    form->addRow(u"보이는 이름(&N)"_s, edSyncName);
    edSyncPassphrase = named(new QLineEdit, u"edSyncPassphrase"_s);
    edSyncPassphrase->setMaxLength(64);
    form->addRow(u"모임 암호(&P)"_s, edSyncPassphrase);
    cbSyncNetwork = named(new QComboBox, u"cbSyncNetwork"_s);
    cbSyncNetwork->addItems({u"이 컴퓨터만"_s, u"로컬 네트워크"_s});
    form->addRow(u"범위(&R)"_s, cbSyncNetwork);
    cbSyncFollow = named(new QComboBox, u"cbSyncFollow"_s);
    form->addRow(u"따라갈 인도자(&F)"_s, cbSyncFollow);
    lblSyncState = named(new QLabel, u"lblSyncState"_s);
    layout->addWidget(lblSyncState);
    auto* note = named(new QLabel(u"BibleSync는 암호화되지 않습니다. 같은 네트워크의 누구나 "
                                  u"보내고 받는 성경절을 볼 수 있고, 암호는 모임을 나눌 뿐 "
                                  u"지켜 주지 않습니다."_s),
                       u"lblSyncNote"_s);
    note->setWordWrap(true);
    layout->addWidget(note);
    lblSyncChoice = named(new QLabel, u"lblSyncChoice"_s);
    layout->addWidget(lblSyncChoice);
    lbSyncChoices = named(new QListWidget, u"lbSyncChoices"_s);
    lbSyncChoices->setMaximumHeight(120);
    layout->addWidget(lbSyncChoices);

    connect(cbSyncOn, &QCheckBox::toggled, this, [this] { TakeSettings(); });
    // activated comes only from the user's choice, not from setCurrentIndex, so filling the lists
    // by code applies nothing.
    for (QComboBox* list : {cbSyncMode, cbSyncNetwork})
        connect(list, &QComboBox::activated, this, [this] { TakeSettings(); });
    for (QLineEdit* box : {edSyncName, edSyncPassphrase})
        connect(box, &QLineEdit::editingFinished, this, [this] { TakeSettings(); });
    connect(cbSyncFollow, &QComboBox::activated, this, [this] { FollowPicked(); });
    connect(lbSyncChoices, &QListWidget::itemActivated, this, [this] { PickChoice(); });
    connect(lbSyncChoices, &QListWidget::itemClicked, this, [this] { PickChoice(); });
}

void TViewSyncWindow::ShowSettings()
{
    const TViewSyncSettings& settings = FSync.Settings();
    // toggled fires on setChecked too; unblocked, it would run TakeSettings while the other
    // controls still hold old values, and apply those.
    const QSignalBlocker on(cbSyncOn);
    cbSyncOn->setChecked(settings.enabled);
    cbSyncMode->setCurrentIndex(int(settings.mode));
    edSyncName->setText(settings.userName);
    edSyncPassphrase->setText(settings.passphrase);
    cbSyncNetwork->setCurrentIndex(settings.privateToMachine ? 0 : 1);
    ShowSpeakers();
}

// Rebuilds the list from nothing, so a speaker who has gone loses its row; if that one was chosen,
// the selection falls back to the row of the settings' rule.
void TViewSyncWindow::ShowSpeakers()
{
    cbSyncFollow->clear();
    cbSyncFollow->addItems({u"처음 들은 인도자"_s, u"모든 인도자"_s});
    const QUuid chosen = FSync.ChosenSpeaker();
    int current =
        FSync.Settings().follow == TSyncFollow::AnySpeaker ? FollowAnyRow : FollowFirstRow;
    // Speakers start at row 2: with two heard and the second chosen, current becomes 4 - 1 = 3.
    for (const TSyncSpeaker& speaker : FSync.Speakers()) {
        cbSyncFollow->addItem(SpeakerRow(speaker), speaker.uuid);
        if (speaker.uuid == chosen)
            current = cbSyncFollow->count() - 1;
    }
    cbSyncFollow->setCurrentIndex(current);
    QString state = FSync.Word();
    if (!FSync.Problem().isEmpty())
        state += u" ("_s + FSync.Problem() + u')';
    lblSyncState->setText(state);
}

void TViewSyncWindow::TakeSettings()
{
    // Starts from the settings in force, so the follow rule, which this method does not read from
    // its list, is kept.
    TViewSyncSettings settings = FSync.Settings();
    settings.enabled = cbSyncOn->isChecked();
    settings.mode = TSyncMode(cbSyncMode->currentIndex());
    settings.userName = edSyncName->text().trimmed();
    settings.passphrase = edSyncPassphrase->text();
    settings.privateToMachine = cbSyncNetwork->currentIndex() == 0;
    // editingFinished also comes when a box merely loses the focus. Without this check that would
    // apply unchanged settings, which ends the following of a picked speaker, and save them again.
    if (settings == FSync.Settings())
        return;
    FSync.Apply(settings);
    FSaveSettings();
}

void TViewSyncWindow::FollowPicked()
{
    const int row = cbSyncFollow->currentIndex();
    // The two rules are settings and are saved. Apply runs even if the rule is the same as before,
    // since that is how a picked speaker is let go.
    if (row == FollowFirstRow || row == FollowAnyRow) {
        TViewSyncSettings settings = FSync.Settings();
        settings.follow = row == FollowAnyRow ? TSyncFollow::AnySpeaker : TSyncFollow::FirstSpeaker;
        FSync.Apply(settings);
        FSaveSettings();
        return;
    }
    FSync.FollowSpeaker(cbSyncFollow->currentData().toUuid());
}

void TViewSyncWindow::OfferChoice(const QString& speaker, const QList<TOsisVerse>& verses)
{
    // Row i of the list shows FChoices[i]; both are replaced together, so an earlier offer not yet
    // picked from is dropped.
    FChoices = verses;
    lblSyncChoice->setText(speaker + u"의 성경절: 볼 곳을 고르십시오."_s);
    lbSyncChoices->clear();
    for (const TOsisVerse& verse : verses)
        lbSyncChoices->addItem(KoreanReference(verse));
    show();
}

void TViewSyncWindow::PickChoice()
{
    const int row = lbSyncChoices->currentRow();
    if (row >= 0 && row < FChoices.size())
        FPick(FChoices[row]);
}
