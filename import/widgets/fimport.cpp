/*
 * Lists SWORD modules, pairs one with a slot and has an outside program do the import, showing
 * that program's output in a tree, a bar and a report box. One QProcess serves both the listing
 * and the import, and FImportSlot tells them apart: it holds a slot while an import runs and is
 * empty otherwise. A listing fills FModules, whose order the tree's rows repeat; choosing a row
 * proposes a slot, and the import button turns the two into arguments. The signals of the process
 * bring control back, and EnableControls then fits the controls to its state.
 */
#include "import/widgets/fimport.h"

#include "base/widgets/dialogframe.h"
#include "base/widgets/messagebox.h"
#include "import/importprogram.h"
#include "import/slotfiles.h"
#include "import/slotmatch.h"
#include "store/catalogue.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

constexpr QSize ImportWindowSize(760, 520);
// The values are the tree's column numbers, so their order must match the header labels in
// BuildControls and the texts of a row in ShowModules.
enum TModuleColumn { NameColumn, DescriptionColumn, LanguageColumn, LicenceColumn, SlotColumn };

// What srvl-import writes starts with the command's name, which the window does not need.
QString WithoutCommandName(const QString& line)
{
    // "srvl import: done" becomes "done"; a line without the prefix comes back unchanged.
    const QString command = u"srvl import: "_s;
    return line.startsWith(command) ? line.mid(command.size()) : line;
}

QStringList LinesOf(const QByteArray& output)
{
    QStringList lines;
    // Trimming comes before the prefix is looked for, so indentation or a carriage return does not
    // hide it.
    for (const QString& line : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts))
        lines << WithoutCommandName(line.trimmed());
    return lines;
}

// slot indexes VersionTable() unchecked, so callers must first rule out the -1 of an empty combo
// box.
QString SlotName(int slot)
{
    return VersionTable()[slot].viewName;
}

QString SlotWarning(const TModuleInfo& module, int slot)
{
    const std::optional<int> own = SlotOfModule(module);
    const QString whose = own ? u"%1 모듈은 %2 번역판입니다."_s.arg(module.name, SlotName(*own))
                              : u"%1 모듈에 맞는 번역판이 없습니다."_s.arg(module.name);
    // This arg() applies to the second literal alone, so a percent sign in the module's name
    // cannot be taken for a place marker.
    return whose +
           u" %1 자리에 넣으면 인용문마다 약칭 \"%2\"가 붙습니다 (citations will carry the label \"%2\")."_s
               .arg(SlotName(slot), VersionLabels()[slot]);
}

QString ReplaceQuestion(int slot, const QStringList& existing)
{
    return u"%1의 파일이 이미 있습니다: %2\n모두 새 파일로 바꿀까요?"_s.arg(
        SlotName(slot), QDir::toNativeSeparators(ImportFolder()) + existing.join(u", "_s));
}

template <typename Control> Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

} // namespace

bool ImportAvailable()
{
    // False for a missing file as well as for one that may not be run.
    return QFileInfo(ImportProgramPath()).isExecutable();
}

QString ImportUnavailableMessage()
{
    return u"이 사로벨은 SWORD 없이 만들어져 번역판을 가져올 수 없습니다.\n없는 파일: %1"_s.arg(
        QDir::toNativeSeparators(ImportProgramPath()));
}

TfrmImport::TfrmImport(QWidget* owner)
    : QDialog(owner), lvModules(Named(new QTreeWidget(this), u"lvModules"_s)),
      cbSlot(Named(new QComboBox(this), u"cbSlot"_s)),
      lblSlotWarning(Named(new QLabel(this), u"lblSlotWarning"_s)),
      btnFolder(Named(new QPushButton(u"다른 폴더(&F)…"_s, this), u"btnFolder"_s)),
      lblTarget(Named(new QLabel(this), u"lblTarget"_s)),
      pbImport(Named(new QProgressBar(this), u"pbImport"_s)),
      memReport(Named(new QPlainTextEdit(this), u"memReport"_s)),
      btnImport(Named(new QPushButton(u"가져오기(&I)"_s, this), u"btnImport"_s)),
      btnClose(Named(new QPushButton(u"닫기"_s, this), u"btnClose"_s)), FProgram(new QProcess(this))
{
    setObjectName(u"frmImport"_s);
    setWindowTitle(u"번역판 가져오기"_s);
    UseDialogFrame(this);
    BuildControls();
    connect(lvModules, &QTreeWidget::currentItemChanged, this, &TfrmImport::ModuleChosen);
    // activated comes from the user's choice alone, unlike currentIndexChanged, so the slot that
    // ModuleChosen sets does not raise the warning box.
    connect(cbSlot, &QComboBox::activated, this, &TfrmImport::SlotChosen);
    connect(btnFolder, &QPushButton::clicked, this, &TfrmImport::btnFolderClick);
    connect(btnImport, &QPushButton::clicked, this, &TfrmImport::btnImportClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmImport::reject);
    connect(FProgram, &QProcess::readyReadStandardOutput, this, &TfrmImport::ReadProgress);
    connect(FProgram, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        // The exit code of a crashed or killed import means nothing and could pass for success, so
        // -1 stands in for it.
        if (FImportSlot)
            ImportFinished(status == QProcess::NormalExit ? exitCode : -1);
        else
            ListingFinished();
    });
    connect(FProgram, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        // A program that failed to start sends no finished(), so the slot is emptied here; left
        // set, it would make reject() and ListModulesIn() return early and the window could not be
        // closed.
        FImportSlot.reset();
        ShowMessage(ImportUnavailableMessage());
        EnableControls();
    });
    // Comes last, because a failed start can be reported from within start() and needs the
    // handlers and controls in place.
    ListModulesIn({});
}

void TfrmImport::BuildControls()
{
    resize(ImportWindowSize);
    lvModules->setHeaderLabels({u"모듈"_s, u"설명"_s, u"언어"_s, u"사용 허가"_s, u"번역판"_s});
    lvModules->setRootIsDecorated(false);
    lvModules->setAllColumnsShowFocus(true);
    lvModules->header()->setStretchLastSection(false);
    lvModules->header()->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    lvModules->setToolTip(u"설치된 SWORD 성경 모듈과 각 모듈이 들어갈 번역판"_s);
    // Slots are added in order from 0, so the combo box's index is the slot number itself, as
    // SlotChosen and btnImportClick take it to be.
    for (int slot = 0; slot < VersionCount; ++slot)
        cbSlot->addItem(SlotName(slot));
    cbSlot->setToolTip(u"모듈을 넣을 번역판. 인용문에는 그 번역판의 약칭이 붙습니다."_s);
    QPalette warning = lblSlotWarning->palette();
    warning.setColor(QPalette::WindowText, QColor(160, 0, 0));
    lblSlotWarning->setPalette(warning);
    btnFolder->setToolTip(u"mods.d/가 있는 SWORD 모듈 폴더에서 찾습니다"_s);
    btnImport->setDefault(true);
    lblTarget->setText(u"파일을 쓸 곳: "_s + QDir::toNativeSeparators(ImportFolder()));
    // A range of 0 to 0 would make Qt show a moving busy bar; 0 to 1 with the value 0 shows an
    // empty one.
    pbImport->setRange(0, 1);
    pbImport->setValue(0);
    memReport->setReadOnly(true);

    auto* moduleLabel = new QLabel(u"설치된 성경 모듈(&M):"_s, this);
    moduleLabel->setBuddy(lvModules);
    auto* slotLabel = new QLabel(u"넣을 번역판(&S):"_s, this);
    slotLabel->setBuddy(cbSlot);
    auto* choice = new QHBoxLayout;
    choice->addWidget(slotLabel);
    choice->addWidget(cbSlot);
    choice->addWidget(lblSlotWarning, 1);
    choice->addWidget(btnFolder);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblTarget, 1);
    buttons->addWidget(btnImport);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(moduleLabel);
    layout->addWidget(lvModules, 3);
    layout->addLayout(choice);
    layout->addWidget(pbImport);
    layout->addWidget(memReport, 2);
    layout->addLayout(buttons);
}

void TfrmImport::ListModulesIn(const QString& folder)
{
    if (FImportSlot)
        return;
    // The process runs one program at a time, and the old folder's output must not arrive as the
    // new one's.
    StopListing();
    FFolder = folder;
    FModules.clear();
    ShowModules();
    memReport->setPlainText(u"모듈을 찾고 있습니다…"_s);
    StartProgram(QStringList{u"--list"_s, TableOption} + ModulesArguments());
}

bool TfrmImport::IsBusy() const
{
    // True from start() on, since the state is Starting before it is Running.
    return FProgram->state() != QProcess::NotRunning;
}

void TfrmImport::reject()
{
    // btnClose is disabled during a run, but Escape and the window frame's close button lead here
    // as well.
    if (FImportSlot)
        return;
    StopListing();
    QDialog::reject();
}

// A listing writes nothing, so it may end at any time; what it listed is then dropped.
void TfrmImport::StopListing()
{
    if (!IsBusy() || FImportSlot)
        return;
    // The kill makes the process emit finished(), which would run ListingFinished() on half a
    // list, so signals stay blocked until waitForFinished() has returned.
    FProgram->blockSignals(true);
    FProgram->kill();
    FProgram->waitForFinished();
    FProgram->blockSignals(false);
}

void TfrmImport::StartProgram(const QStringList& arguments)
{
    FReport.clear();
    FProgram->start(ImportProgramPath(), arguments);
    // The process is starting by now, so this disables the controls; the handlers of its end or of
    // a failed start enable them again.
    EnableControls();
}

QStringList TfrmImport::ModulesArguments() const
{
    // The listing and the import both take their folder from here, so an import looks where the
    // list on show came from.
    return FFolder.isEmpty() ? QStringList() : QStringList{u"--modules"_s, FFolder};
}

void TfrmImport::ListingFinished()
{
    FModules.clear();
    for (const QString& line : QString::fromUtf8(FProgram->readAllStandardOutput()).split(u'\n'))
        if (std::optional<TModuleInfo> module = ParseModuleTableLine(line))
            FModules.push_back(std::move(*module));
    ShowModules();
    const QStringList problems = LinesOf(FProgram->readAllStandardError());
    // What the program wrote to standard error outranks the two hints below, even when modules
    // were found.
    if (!problems.isEmpty())
        memReport->setPlainText(problems.join(u'\n'));
    else if (FModules.empty())
        memReport->setPlainText(
            u"설치된 SWORD 성경 모듈이 없습니다. 모듈을 설치하거나 (데비안: sword-text-kjv 등) 모듈 폴더를 고르세요."_s);
    else
        memReport->setPlainText(
            u"가져올 모듈과 넣을 번역판을 고르고 가져오기를 누르세요. 번역판의 파일 일곱 개를 씁니다."_s);
    // Making a row current runs ModuleChosen through the signal, which proposes the slot.
    if (lvModules->topLevelItemCount() > 0)
        lvModules->setCurrentItem(lvModules->topLevelItem(0));
    EnableControls();
}

void TfrmImport::ShowModules()
{
    lvModules->clear();
    // Rows follow the order of FModules because ChosenModule uses the row as its index; sorting
    // the tree alone would pick the wrong module.
    for (const TModuleInfo& module : FModules) {
        const std::optional<int> slot = SlotOfModule(module);
        auto* item = new QTreeWidgetItem(
            lvModules, {module.name, module.description, module.language, module.licence,
                        slot ? SlotName(*slot) : u"(맞는 번역판 없음)"_s});
        item->setToolTip(DescriptionColumn,
                         module.description + u"\n절 체계: "_s + module.versification);
        item->setToolTip(LicenceColumn, module.licence);
    }
    for (int column = NameColumn; column <= SlotColumn; ++column)
        if (column != DescriptionColumn)
            lvModules->resizeColumnToContents(column);
}

const TModuleInfo* TfrmImport::ChosenModule() const
{
    // Without a current item the row is -1 and the result null. The pointer leads into FModules,
    // so it must not be kept past a refill of the list.
    const int row = lvModules->indexOfTopLevelItem(lvModules->currentItem());
    return row >= 0 && row < int(FModules.size()) ? &FModules[row] : nullptr;
}

void TfrmImport::ModuleChosen()
{
    const TModuleInfo* module = ChosenModule();
    // -1 leaves the combo box without a choice when no slot fits, and the import button then stays
    // disabled until the user picks one.
    cbSlot->setCurrentIndex(module ? SlotOfModule(*module).value_or(-1) : -1);
    ShowSlotWarning();
    EnableControls();
}

// The box warns once for a module, so that stepping through the slots with the arrow keys
// does not box at every step; the label beside the slots names the label of each.
void TfrmImport::SlotChosen()
{
    ShowSlotWarning();
    const TModuleInfo* module = ChosenModule();
    const int slot = cbSlot->currentIndex();
    // An empty optional differs from any number, so a module without a slot of its own warns too.
    // One name is remembered: after warnings for A and then B, A warns again.
    if (module && slot >= 0 && SlotOfModule(*module) != slot && FWarnedModule != module->name) {
        FWarnedModule = module->name;
        ShowMessage(SlotWarning(*module, slot));
    }
    EnableControls();
}

void TfrmImport::btnFolderClick()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, u"SWORD 모듈 폴더 (mods.d/가 있는 폴더)"_s,
                                          FFolder.isEmpty() ? QDir::homePath() : FFolder);
    // Cancelling gives an empty string, which ListModulesIn would take as a request for the
    // default places.
    if (!folder.isEmpty())
        ListModulesIn(folder);
}

void TfrmImport::btnImportClick()
{
    const TModuleInfo* module = ChosenModule();
    const int slot = cbSlot->currentIndex();
    if (!module || slot < 0 || IsBusy())
        return;
    QStringList arguments = QStringList{ProgressOption} + ModulesArguments();
    const QStringList existing = ExistingSlotFiles(ImportFolder(), VersionTable()[slot].prefix);
    if (!existing.isEmpty()) {
        if (!AskYesNo(ReplaceQuestion(slot, existing)))
            return;
        arguments << u"--force"_s;
    }
    // With 2 as the module's own slot, choosing 5 adds the option and choosing 2 does not; a
    // module without one gets it for any choice.
    if (SlotOfModule(*module) != slot)
        arguments << u"--as-slot"_s;
    arguments << module->name << VersionTable()[slot].prefix;
    // Set before the start, since the handlers of the process read it to tell an import from a
    // listing.
    FImportSlot = slot;
    pbImport->setRange(0, 1);
    pbImport->setValue(0);
    memReport->setPlainText(
        u"%1 모듈을 %2 자리로 가져오고 있습니다…"_s.arg(module->name, SlotName(slot)));
    StartProgram(arguments);
}

// Progress lines move the bar; the others are the import's report.
void TfrmImport::ReadProgress()
{
    if (!FImportSlot)
        return; // a listing is read whole at its end
    // A line that has arrived in part stays in the buffer until its line break comes.
    while (FProgram->canReadLine()) {
        const QString line = QString::fromUtf8(FProgram->readLine()).trimmed();
        if (const std::optional<TImportProgress> progress = ParseProgressLine(line)) {
            // A total of 0 is raised to 1, which keeps the bar from turning into a busy one.
            pbImport->setRange(0, std::max(progress->total, 1));
            pbImport->setValue(progress->done);
        } else if (!line.isEmpty()) {
            FReport << WithoutCommandName(line);
        }
    }
}

// exitCode: -1 when the program did not end by itself.
void TfrmImport::ImportFinished(int exitCode)
{
    // Takes the lines still unread at the end; it must run before FImportSlot is emptied, or it
    // would return at once.
    ReadProgress();
    const int slot = *FImportSlot;
    // Emptied before the message box and the signal, so that reject() and ListModulesIn() work
    // again by then.
    FImportSlot.reset();
    const QStringList warnings = LinesOf(FProgram->readAllStandardError());
    // Both 0 and 2 count as written; any other code, -1 among them, is a failure.
    const bool written = exitCode == 0 || exitCode == 2;
    if (written) {
        pbImport->setValue(pbImport->maximum());
        memReport->setPlainText((QStringList{u"가져왔습니다."_s} + FReport + warnings).join(u'\n'));
    } else {
        pbImport->setValue(0);
        const QString why = warnings.isEmpty() ? u"srvl-import가 제대로 끝나지 못했습니다."_s
                                               : warnings.join(u'\n');
        memReport->setPlainText(u"가져오지 못했습니다. 번역판의 파일은 그대로입니다.\n"_s + why);
        ShowMessage(why);
    }
    EnableControls();
    // Emitted last, when the controls are enabled again, so a receiver may start a new listing.
    if (written)
        emit Imported(slot);
}

void TfrmImport::EnableControls()
{
    const bool idle = !IsBusy();
    for (QWidget* control : {static_cast<QWidget*>(lvModules), static_cast<QWidget*>(cbSlot),
                             static_cast<QWidget*>(btnFolder), static_cast<QWidget*>(btnClose)})
        control->setEnabled(idle);
    btnImport->setEnabled(idle && ChosenModule() && cbSlot->currentIndex() >= 0);
}

void TfrmImport::ShowSlotWarning()
{
    const TModuleInfo* module = ChosenModule();
    const int slot = cbSlot->currentIndex();
    const bool another = module && slot >= 0 && SlotOfModule(*module) != slot;
    lblSlotWarning->setText(
        another ? u"인용문마다 약칭 \"%1\"가 붙습니다."_s.arg(VersionLabels()[slot]) : QString());
}
