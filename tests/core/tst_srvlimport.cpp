// srvl import with the SWORD library: the programs run as a user runs them, on the installed
// KJV module and on a small module of another versification made with imp2vs.

#include "base/codec.h"

#include "support/datafolder.h"
#include "support/srvlprocess.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Psalm 3 and 22 numbered as the Synodal versification numbers them: its 3:1 is the
// superscription, its 22 is the KJV's 23; 22:2 is left empty and a note sits inside a word gap.
const char* const SynodalSample = R"($$$Ps.3.1
A Psalm of David.
$$$Ps.3.2
Lord, how many<note type="x-footnote">Or: great</note>foes.
$$$Ps.22.1
The Lord is my shepherd.
$$$Ps.22.2

$$$Ps.22.3
He restores my soul.
)";

// DataPath is relative to the library folder and must match the directory that initTestCase
// creates; Versification must match the -v argument of imp2vs. Description and DistributionLicense
// come back in the --list line that otherVersificationIsRenumbered expects.
const char* const SynodalConf = R"([SynTest]
DataPath=./modules/texts/rawtext/syntest/
ModDrv=RawText
SourceType=OSIS
Encoding=UTF-8
Versification=Synodal
Description=Synodal sample
DistributionLicense=Public Domain
)";

QStringList FilesIn(const TDataFolder& folder)
{
    return QDir(folder.Path()).entryList({u"*.bdf"_s}, QDir::Files);
}

} // namespace

// initTestCase builds the Synodal module once for the whole class. init then gives each test and
// each data row a new folder with both programs, so no test sees files that another one wrote.
class tst_srvlimport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QSKIP inside initTestCase skips all the tests of the class, not just this slot.
        if (!QFile::exists(BinDir() + u"srvl-import"_s))
            QSKIP("built without SWORD");
        QVERIFY(FLibrary.isValid());
        const QString library = FLibrary.path() + u'/';
        QVERIFY(WriteFileBytes(library + u"mods.d/syntest.conf"_s, SynodalConf));
        QVERIFY(WriteFileBytes(library + u"syntest.imp"_s, SynodalSample));
        const QString data = library + u"modules/texts/rawtext/syntest/"_s;
        QVERIFY(QDir().mkpath(data));
        QProcess imp2vs;
        imp2vs.start(u"imp2vs"_s,
                     {library + u"syntest.imp"_s, u"-v"_s, u"Synodal"_s, u"-o"_s, data});
        // waitForFinished is false if the program cannot start or runs past 30 seconds, so the
        // exit code is read only from a process that has ended.
        QVERIFY2(imp2vs.waitForFinished(30000) && imp2vs.exitCode() == 0,
                 "imp2vs (libsword-utils)");
    }
    void init()
    {
        // emplace destroys the previous folder object before it makes the new one.
        FFolder.emplace(TDataFolder::TMode::Copy);
        QVERIFY(PlaceSrvl(*FFolder));
        QVERIFY(QFile::copy(BinDir() + u"srvl-import"_s, FFolder->Path() + u"srvl-import"_s));
        // A program with its settings beside itself keeps its data there too.
        QVERIFY(FFolder->WriteFile(u"srvl.opt"_s, {}));
    }

    void kjvModuleGivesTheBundledKjv()
    {
        const TSrvlRun run = RunSrvlIn(*FFolder, {u"import"_s, u"engKJV2006eb"_s});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        for (int group = 1; group <= 7; ++group) {
            const QString name = u"engkjv%1.bdf"_s.arg(group);
            const QByteArray imported = ReadFileBytes(FFolder->Path() + name);
            // These three bytes are the UTF-8 byte order mark. It must be present, and mid(3) cuts
            // it off before the texts are compared.
            QVERIFY(imported.startsWith("\xEF\xBB\xBF"));
            // Same text, byte for byte, in UTF-8 instead of the bundled UTF-16.
            QCOMPARE(imported.mid(3), DecodeText(ReadFileBytes(TestDataDir() + name)).toUtf8());
        }

        // The good file is kept in memory and then replaced by a marker text. A second import must
        // refuse and leave the marker alone; with --force it must bring back exactly the first
        // bytes.
        const QByteArray before = ReadFileBytes(FFolder->Path() + u"engkjv1.bdf"_s);
        QVERIFY(FFolder->WriteFile(u"engkjv1.bdf"_s, "old"));
        const TSrvlRun again = RunSrvlIn(*FFolder, {u"import"_s, u"engKJV2006eb"_s, u"KJV"_s});
        QCOMPARE(again.exitCode, 1);
        QVERIFY(again.err.contains(u"--force"_s));
        QCOMPARE(ReadFileBytes(FFolder->Path() + u"engkjv1.bdf"_s), "old"_ba);
        const TSrvlRun forced = RunSrvlIn(*FFolder, {u"import"_s, u"--force"_s, u"engKJV2006eb"_s});
        QCOMPARE(forced.exitCode, 0);
        QCOMPARE(ReadFileBytes(FFolder->Path() + u"engkjv1.bdf"_s), before);
    }

    void otherVersificationIsRenumbered()
    {
        // SynTest has no slot of its own, so --as-slot is needed to put it into NIV.
        const TSrvlRun run = RunSrvlIn(*FFolder, {u"import"_s, u"--modules"_s, FLibrary.path(),
                                                  u"--as-slot"_s, u"SynTest"_s, u"NIV"_s});
        // Exit code 2 goes with files that were written and remarks on standard error, while a
        // refusal gives 1 and writes nothing.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(u"\"NIV\""_s));
        QVERIFY(run.err.contains(u"verses empty in the module"_s));
        // Seven files are written although the sample has text for Psalms alone.
        QCOMPARE(FilesIn(*FFolder).size(), 7);
        const QString psalms = DecodeText(ReadFileBytes(FFolder->Path() + u"engniv4.bdf"_s));
        // The module's 3:1 and 3:2 join into the KJV's 3:1, and the note between "many" and "foes"
        // shrinks to one space. 22:1 and 22:3 become 23:1 and 23:3; the empty 22:2 gives no line.
        QCOMPARE(psalms, u"19시 3:1 A Psalm of David. Lord, how many foes.\r\n"
                         u"19시 23:1 The Lord is my shepherd.\r\n"
                         u"19시 23:3 He restores my soul.\r\n"_s);

        // With --modules the list holds the sample alone, without the installed KJV module.
        const TSrvlRun list =
            RunSrvlIn(*FFolder, {u"import"_s, u"--list"_s, u"--modules"_s, FLibrary.path()});
        QCOMPARE(list.out, QStringList{u"SynTest  Synodal sample  [Synodal]  Public Domain"_s});
    }

    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown module")
            << QStringList{u"NoSuchBible"_s, u"KJV"_s} << u"NoSuchBible"_s;
        QTest::newRow("unknown slot") << QStringList{u"engKJV2006eb"_s, u"WEB"_s} << u"WEB"_s;
        // The module and the slot both exist but do not belong together, so the message must point
        // to the option that allows it.
        QTest::newRow("another translation's slot")
            << QStringList{u"engKJV2006eb"_s, u"ESV"_s} << u"--as-slot"_s;
        QTest::newRow("a module of no slot without one")
            << QStringList{u"--modules"_s, FLibrary.path(), u"SynTest"_s} << u"--as-slot"_s;
    }
    void refusalsWriteNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const TSrvlRun run = RunSrvlIn(*FFolder, QStringList{u"import"_s} + arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // init puts no .bdf file into the folder, so an empty list shows that the refused import
        // wrote none.
        QVERIFY(FilesIn(*FFolder).isEmpty());
    }

private:
    QTemporaryDir FLibrary;
    // Optional so that init can replace the folder before each run; FLibrary, by contrast, is
    // filled once and then shared.
    std::optional<TDataFolder> FFolder;
};

QTEST_GUILESS_MAIN(tst_srvlimport)
#include "tst_srvlimport.moc"
