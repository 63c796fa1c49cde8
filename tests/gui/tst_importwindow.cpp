// The import window opened from the main window's popup menu, on small SWORD modules made for
// the test: its list, the slot warning, the import beside srvl import's, the confirmation
// before files are replaced, a damaged module, and a program without srvl-import; and on the
// installed KJV module, on Windows too.

#include "app/widgets/fsarovel.h"
#include "base/codec.h"
#include "import/importprogram.h"
#include "import/slotmatch.h"
#include "import/widgets/fimport.h"
#include "store/catalogue.h"
#include "support/datafolder.h"
#include "support/srvlprocess.h"
#include "support/swordlibrary.h"
#include "support/testdata.h"
#include "support/widgets/controls.h"
#include "support/widgets/whilemodal.h"
#include "support/widgets/windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

// The New Testament of the KJV, each verse "Filler." but two, and Jude 1:25 left empty; the
// Old Testament is not the module's.
const char* const SampleText = R"($$$Matt.1.1
The book of the generation of Jesus Christ.
$$$John.3.16
For God so loved the world.
)";

const char* const SampleConf = R"([TestKJV]
DataPath=./modules/texts/rawtext/testkjv/
ModDrv=RawText
SourceType=OSIS
Encoding=UTF-8
Versification=KJV
Abbreviation=KJV
Description=A King James sample
Lang=en
DistributionLicense=Public Domain
)";

const TSwordModuleFixture Sample{u"TestKJV"_s, SampleConf,      SampleText,
                                 u"KJV"_s,     TTestament::New, "Jude 1:25"};
constexpr int KjvVerses = 31102; // the progress counts the empty Old Testament too

const int KjvSlot = SlotNamed(u"KJV"_s).value_or(-1);

QString ImportProgramName()
{
    return QFileInfo(ImportProgramPath()).fileName();
}

bool HasImportProgram()
{
    return QFile::exists(BinDir() + ImportProgramName());
}

// The program, and the tools that make the test's modules.
bool CanMakeAndImportModules()
{
    return HasImportProgram() && SwordToolsAtHand();
}

// The slot's seven files in folder (ending in '/'), in group order.
QList<QByteArray> SlotFiles(const QString& folder, int slot)
{
    QList<QByteArray> files;
    for (int group = 1; group <= 7; ++group)
        files << ReadFileBytes(folder + VersionTable()[slot].prefix + QString::number(group) +
                               u".bdf"_s);
    return files;
}

} // namespace

class tst_importwindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void listShowsModulesWithTheirSlots();
    void anotherSlotWarnsOfTheLabel();
    void importWritesWhatSrvlImportWritesAndTicksTheTranslation();
    void aDamagedModuleIsRefusedWithTheCommandsMessage();
    void theInstalledKjvImportsThroughTheWindow();
    void withoutTheImporterTheItemSaysSo();

private:
    // The main window over a folder with srvl-import and a settings file beside it, so that
    // the import writes there.
    TfrmSarovel* StartWindow();
    // Opens the import window from the popup menu on the library's modules and hands it to act
    // once it lists them.
    bool WhileImportWindow(TfrmSarovel* w, const QString& library,
                           const std::function<void(TfrmImport&)>& act);
    static void Import(TfrmImport& window);

    QTemporaryDir FLibraries;
    QString FSampleLibrary;
    QString FDamagedLibrary;
    std::optional<TWindowFixture> FFixture;
};

void tst_importwindow::initTestCase()
{
    if (!CanMakeAndImportModules())
        return; // only the last test runs
    QVERIFY(FLibraries.isValid());
    FSampleLibrary = FLibraries.filePath(u"sample"_s) + u'/';
    FDamagedLibrary = FLibraries.filePath(u"damaged"_s) + u'/';
    for (const QString& library : {FSampleLibrary, FDamagedLibrary})
        QVERIFY2(MakeSwordModule(library, Sample), "imp2vs and emptyvss (libsword-utils)");
    // Half of the New Testament's text gone: its verses are read as empty.
    QFile text(FDamagedLibrary + u"modules/texts/rawtext/testkjv/nt"_s);
    QVERIFY(text.resize(text.size() / 2));
}

void tst_importwindow::init()
{
    const QByteArray test = QTest::currentTestFunction();
    const bool last = test == "withoutTheImporterTheItemSaysSo"_ba;
    const bool installedKjv = test == "theInstalledKjvImportsThroughTheWindow"_ba;
    if (installedKjv && !HasImportProgram())
        QSKIP("built without SWORD");
    if (!last && !installedKjv && !CanMakeAndImportModules())
        QSKIP("built without SWORD, or no imp2vs and emptyvss to make modules with");
    FFixture.emplace();
}

TfrmSarovel* tst_importwindow::StartWindow()
{
    FFixture->Write(u"윈도우"_s, u"최종"_s, u"성경보기"_s);
    if (HasImportProgram() && !QFile::copy(BinDir() + ImportProgramName(), ImportProgramPath()))
        return nullptr;
    return FFixture->Start();
}

bool tst_importwindow::WhileImportWindow(TfrmSarovel* w, const QString& library,
                                         const std::function<void(TfrmImport&)>& act)
{
    return WhileModalOf<TfrmImport>([&] { w->PopupItem(u"pmnImport"_s)->trigger(); },
                                    [&](TfrmImport& window) {
                                        window.ListModulesIn(library);
                                        QTRY_VERIFY(!window.IsBusy());
                                        act(window);
                                    });
}

// Presses "가져오기" and waits for the import's end; the window answers meanwhile.
void tst_importwindow::Import(TfrmImport& window)
{
    QTest::mouseClick(Control<QPushButton>(&window, "btnImport"), Qt::LeftButton);
    if (!window.IsBusy())
        return; // refused before it started
    QVERIFY(!Control<QPushButton>(&window, "btnClose")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window.IsBusy(), 30000);
}

void tst_importwindow::listShowsModulesWithTheirSlots()
{
    TfrmSarovel* w = StartWindow();
    QVERIFY(w);
    QVERIFY(WhileImportWindow(w, FSampleLibrary, [](TfrmImport& window) {
        auto* list = Control<QTreeWidget>(&window, "lvModules");
        QCOMPARE(list->topLevelItemCount(), 1);
        const QTreeWidgetItem* row = list->topLevelItem(0);
        const QStringList shown = {row->text(0), row->text(1), row->text(2), row->text(3),
                                   row->text(4)};
        QCOMPARE(shown, QStringList({u"TestKJV"_s, u"A King James sample"_s, u"en"_s,
                                     u"Public Domain"_s, u"영문KJV"_s}));
        QCOMPARE(Control<QComboBox>(&window, "cbSlot")->currentIndex(), KjvSlot);
        QVERIFY(Control<QPushButton>(&window, "btnImport")->isEnabled());
    }));
    QVERIFY(FFixture->Messages.isEmpty());
}

void tst_importwindow::anotherSlotWarnsOfTheLabel()
{
    TfrmSarovel* w = StartWindow();
    QVERIFY(w);
    QVERIFY(WhileImportWindow(w, FSampleLibrary, [](TfrmImport& window) {
        auto* slotList = Control<QComboBox>(&window, "cbSlot");
        slotList->setFocus();
        auto* warning = Control<QLabel>(&window, "lblSlotWarning");
        QCOMPARE(warning->text(), QString());
        // One box for the module; the label beside the list follows every step.
        for (const int step : {1, 2}) {
            QTest::keyClick(slotList, Qt::Key_Down);
            QCOMPARE(slotList->currentIndex(), KjvSlot + step);
            QVERIFY2(warning->text().contains(u"\""_s + VersionLabels()[KjvSlot + step] + u"\""_s),
                     qPrintable(warning->text()));
        }
        QTest::keyClick(slotList, Qt::Key_Up);
        QTest::keyClick(slotList, Qt::Key_Up);
        QCOMPARE(warning->text(), QString());
    }));
    const QString label = VersionLabels()[KjvSlot + 1];
    QCOMPARE(FFixture->Messages.size(), 1);
    QVERIFY2(FFixture->Messages.front().contains(u"\""_s + label + u"\""_s),
             qPrintable(FFixture->Messages.front()));
    QVERIFY(FFixture->Messages.front().contains(u"영문KJV"_s)); // the module's own slot
}

void tst_importwindow::importWritesWhatSrvlImportWritesAndTicksTheTranslation()
{
    TDataFolder commandFolder(TDataFolder::TMode::Copy);
    QVERIFY(PlaceSrvl(commandFolder));
    QVERIFY(
        QFile::copy(BinDir() + ImportProgramName(), commandFolder.Path() + ImportProgramName()));
    QVERIFY(commandFolder.WriteFile(u"srvl.opt"_s, {}));
    const TSrvlRun command =
        RunSrvlIn(commandFolder, {u"import"_s, u"--modules"_s, FSampleLibrary, u"TestKJV"_s});
    QCOMPARE(command.exitCode, 2); // Jude 1:25 is empty

    TfrmSarovel* w = StartWindow();
    QVERIFY(w);
    const QString folder = QFileInfo(FFixture->SettingsPath()).absolutePath() + u'/';
    auto* box = Control<QCheckBox>(w, "cbKJV");
    QVERIFY(box->toolTip().contains(u"성경파일이 없습니다"_s));
    QVERIFY(!box->isChecked());
    QVERIFY(WhileImportWindow(w, FSampleLibrary, [&](TfrmImport& window) {
        Import(window);
        auto* progress = Control<QProgressBar>(&window, "pbImport");
        QCOMPARE(progress->maximum(), KjvVerses);
        QCOMPARE(progress->value(), KjvVerses);
        const QString report = Control<QPlainTextEdit>(&window, "memReport")->toPlainText();
        // The Old Testament's verses and Jude 1:25.
        QVERIFY2(report.contains(u"(verses empty in the module) 23146: Gen 1:1"_s) &&
                     report.contains(u"→ 영문KJV: 7956절"_s),
                 qPrintable(report));
    }));
    QVERIFY2(FFixture->Messages.isEmpty(), qPrintable(FFixture->Messages.join(u'\n')));
    QCOMPARE(SlotFiles(folder, KjvSlot), SlotFiles(commandFolder.Path(), KjvSlot));
    QVERIFY(
        DecodeText(SlotFiles(folder, KjvSlot).join()).contains(u"43요 3:16 For God so loved"_s));

    // Ticked and shown as present without a restart, in the boxes and the view's list.
    QVERIFY(box->isChecked());
    QCOMPARE(box->toolTip(), VersionTable()[KjvSlot].hint);
    QCOMPARE(box->palette().color(QPalette::WindowText),
             Control<QWidget>(w, "pnlVersions")->palette().color(QPalette::WindowText));
    auto* versions = Control<QComboBox>(w, "ViewEKKind");
    QCOMPARE(versions->itemData(KjvSlot, Qt::ToolTipRole), QVariant());
    QCOMPARE(versions->itemData(KjvSlot, Qt::ForegroundRole), QVariant());

    // The files are there now: they are replaced only once the user says so.
    QVERIFY(WriteFileBytes(folder + u"engkjv1.bdf"_s, "old"));
    QVERIFY(WhileImportWindow(w, FSampleLibrary, [&](TfrmImport& window) {
        Import(window);
        QCOMPARE(FFixture->Questions.size(), 1);
        QVERIFY(FFixture->Questions.front().contains(u"engkjv1.bdf"_s));
        QCOMPARE(ReadFileBytes(folder + u"engkjv1.bdf"_s), "old"_ba);
        FFixture->Answer = true;
        Import(window);
    }));
    QCOMPARE(FFixture->Questions.size(), 2);
    QCOMPARE(SlotFiles(folder, KjvSlot), SlotFiles(commandFolder.Path(), KjvSlot));
}

void tst_importwindow::aDamagedModuleIsRefusedWithTheCommandsMessage()
{
    TfrmSarovel* w = StartWindow();
    QVERIFY(w);
    QVERIFY(WhileImportWindow(w, FDamagedLibrary, [](TfrmImport& window) { Import(window); }));
    QCOMPARE(FFixture->Messages.size(), 1);
    QVERIFY2(FFixture->Messages.front().contains(u"verses of the New Testament have no text"_s),
             qPrintable(FFixture->Messages.front()));
    const QString folder = QFileInfo(FFixture->SettingsPath()).absolutePath();
    QCOMPARE(QDir(folder).entryList({u"*.bdf"_s}, QDir::Files), QStringList());
    QVERIFY(Control<QCheckBox>(w, "cbKJV")->toolTip().contains(u"성경파일이 없습니다"_s));
}

// The KJV module as Debian installs it: the progress bar runs to its end, and the slot gets the
// bundled KJV's text, ticked at once.
void tst_importwindow::theInstalledKjvImportsThroughTheWindow()
{
    if (!HasInstalledKjv())
        QSKIP("sword-text-kjv is not installed");
    QVERIFY(FLibraries.isValid());
    const QString library = FLibraries.filePath(u"kjv"_s) + u'/';
    QVERIFY(CopyInstalledKjv(library));
    TfrmSarovel* w = StartWindow();
    QVERIFY(w);
    QVERIFY(WhileImportWindow(w, library, [](TfrmImport& window) {
        Import(window);
        auto* progress = Control<QProgressBar>(&window, "pbImport");
        QCOMPARE(progress->maximum(), KjvVerses);
        QCOMPARE(progress->value(), KjvVerses);
    }));
    QVERIFY2(FFixture->Messages.isEmpty(), qPrintable(FFixture->Messages.join(u'\n')));
    QVERIFY(HoldsTheBundledKjv(QFileInfo(FFixture->SettingsPath()).absolutePath() + u'/'));
    QVERIFY(Control<QCheckBox>(w, "cbKJV")->isChecked());
}

void tst_importwindow::withoutTheImporterTheItemSaysSo()
{
    FFixture->Write(u"윈도우"_s, u"최종"_s, u"성경보기"_s);
    TfrmSarovel* w = FFixture->Start();
    QVERIFY(w);
    QAction* item = w->PopupItem(u"pmnImport"_s);
    QVERIFY(item);
    QCOMPARE(item->text(), u"번역판 가져오기(&B)"_s);
    QVERIFY(!WhileModal([&] { item->trigger(); }, [](QWidget&) {}));
    QCOMPARE(FFixture->Messages, QStringList{ImportUnavailableMessage()});
}

QTEST_MAIN(tst_importwindow)
#include "tst_importwindow.moc"
