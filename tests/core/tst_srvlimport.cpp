// srvl import with the SWORD library: the programs run as a user runs them, on the installed
// KJV module, on copies of it where programs keep their modules, on damaged copies of it, and on
// a module of another versification made with imp2vs (where SWORD's tools run).

#include "base/codec.h"
#include "import/importprogram.h"

#include "support/datafolder.h"
#include "support/srvlprocess.h"
#include "support/swordlibrary.h"
#include "support/testdata.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Psalm 3 and 22 numbered as the Synodal versification numbers them: its 3:1 is the
// superscription, its 22 is the KJV's 23; 22:2 is left empty and a note sits inside a word gap.
// Every other verse of the Old Testament gets a filler, since a module that lacks much of a
// testament is refused.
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

const char* const SynodalConf = R"([SynTest]
DataPath=./modules/texts/rawtext/syntest/
ModDrv=RawText
SourceType=OSIS
Encoding=UTF-8
Versification=Synodal
Description=Synodal sample
Lang=ru
DistributionLicense=Public Domain
)";

QStringList FilesIn(const TDataFolder& folder)
{
    return QDir(folder.Path()).entryList({u"*.bdf"_s}, QDir::Files);
}

// An environment variable set (or, with a null value, unset) for as long as it lives, then as
// it was.
class TVariableSet final
{
public:
    TVariableSet(const char* name, const QString& value)
        : FName(name), FWasSet(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~TVariableSet()
    {
        if (FWasSet)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    Q_DISABLE_COPY_MOVE(TVariableSet)

private:
    const char* FName;
    bool FWasSet;
    QByteArray FOld;
};

// What a damaged copy of the module has in place of one of its files.
enum class TDamage {
    SecondHalfCut,
    RandomBytes,
    Emptied,
    VerseSizesAbsurd, // every verse of the index says it is 65535 bytes long
    VerseSizesZero,   // the first 3000 verses of the index have no text
    Fifo,
    Unreadable,
};

bool Damage(const QString& path, TDamage damage)
{
    QFile file(path);
    const qint64 size = file.size();
    switch (damage) {
    case TDamage::SecondHalfCut:
        return file.resize(size / 2);
    case TDamage::Emptied:
        return file.resize(0);
    case TDamage::RandomBytes: {
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator random(25);
        for (char& byte : bytes)
            byte = char(random.generate());
        return WriteFileBytes(path, bytes);
    }
    case TDamage::VerseSizesAbsurd:
    case TDamage::VerseSizesZero: {
        // Ten bytes a verse: the block, the start in it, and a two-byte size.
        QByteArray index = ReadFileBytes(path);
        const bool absurd = damage == TDamage::VerseSizesAbsurd;
        const qsizetype end = absurd ? index.size() : std::min<qsizetype>(index.size(), 30000);
        for (qsizetype entry = 0; entry + 10 <= end; entry += 10)
            index[entry + 8] = index[entry + 9] = absurd ? char(0xFF) : char(0);
        return WriteFileBytes(path, index);
    }
    case TDamage::Fifo:
        return file.remove() && MakeFifo(path);
    case TDamage::Unreadable:
        return file.setPermissions({});
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(TDamage)

class tst_srvlimport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(BinDir() + ProgramFile(u"srvl-import"_s)))
            QSKIP("built without SWORD");
        QVERIFY(FLibrary.isValid());
#ifdef Q_OS_WIN
        // A Windows user names a library of SWORD modules that has no fixed place so.
        qputenv("SWORD_PATH", InstalledSwordLibrary().toUtf8());
#endif
        if (!SwordToolsAtHand())
            return; // (under wine) no imp2vs and emptyvss make the other versification's module
        QVERIFY2(
            MakeSwordModule(FLibrary.path() + u'/', {u"SynTest"_s, SynodalConf, SynodalSample,
                                                     u"Synodal"_s, TTestament::Old, "Psalms 22:2"}),
            "imp2vs and emptyvss (libsword-utils)");
        FSynodalMade = true;
    }
    void init()
    {
        FFolder.emplace(TDataFolder::TMode::Copy);
        QVERIFY(PlaceSrvl(*FFolder));
        QVERIFY(QFile::copy(BinDir() + ProgramFile(u"srvl-import"_s),
                            FFolder->Path() + ProgramFile(u"srvl-import"_s)));
        // A program with its settings beside itself keeps its data there too.
        QVERIFY(FFolder->WriteFile(u"srvl.opt"_s, {}));
    }

    void kjvModuleGivesTheBundledKjv()
    {
        const TSrvlRun run = RunSrvlIn(*FFolder, {u"import"_s, u"engKJV2006eb"_s});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QVERIFY(HoldsTheBundledKjv(FFolder->Path()));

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

    // The WEB stores its glossary with the last verse of Revelation, after the end of the book.
    void webEndsRevelationAtItsLastWord()
    {
        if (!QFile::exists(InstalledSwordLibrary() + u"mods.d/engWEB2015eb.conf"_s))
            QSKIP("sword-text-web is not installed");
        const TSrvlRun run =
            RunSrvlIn(*FFolder, {u"import"_s, u"--as-slot"_s, u"engWEB2015eb"_s, u"ESV"_s});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(!run.err.contains(u"longer than"_s), qPrintable(run.err));
        const QString revelation = DecodeText(ReadFileBytes(FFolder->Path() + u"engESV7.bdf"_s));
        QVERIFY(revelation.endsWith(u"\n66계 22:21 The grace of the Lord Jesus Christ be with all "
                                    u"the saints. Amen.\r\n"_s));
    }

    // The places where programs keep their modules on each system, and the one the user names.
    void kjvFromWhereProgramsKeepIt_data()
    {
        QTest::addColumn<QByteArray>("variable"); // names the root; none for --modules
        QTest::addColumn<QString>("below");       // the library's folder under the root
        QTest::newRow("SWORD_PATH") << "SWORD_PATH"_ba << QString();
        QTest::newRow("--modules") << QByteArray() << u"Sword"_s;
#ifdef Q_OS_WIN
        QTest::newRow("%ALLUSERSPROFILE%\\Application Data\\Sword")
            << "ALLUSERSPROFILE"_ba << u"Application Data/Sword"_s;
        QTest::newRow("%APPDATA%\\Sword") << "APPDATA"_ba << u"Sword"_s;
#endif
    }
    void kjvFromWhereProgramsKeepIt()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QString, below);
        if (!HasInstalledKjv())
            QSKIP("sword-text-kjv is not installed");
        const QTemporaryDir root;
        const QString library = QDir(root.path()).filePath(below) + u'/';
        QVERIFY(CopyInstalledKjv(library));
        // Only the library placed here is looked in.
        const TVariableSet noSwordPath("SWORD_PATH", QString());
        std::optional<TVariableSet> rootVariable;
        QStringList arguments{u"import"_s, u"engKJV2006eb"_s};
        if (variable.isEmpty())
            arguments << u"--modules"_s << library;
        else
            rootVariable.emplace(variable.constData(), QDir::toNativeSeparators(root.path()));
        const TSrvlRun run = RunSrvlIn(*FFolder, arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QVERIFY(HoldsTheBundledKjv(FFolder->Path()));
    }

    void otherVersificationIsRenumbered()
    {
        if (!FSynodalMade)
            QSKIP("no imp2vs and emptyvss to make the module with");
        const TSrvlRun run = RunSrvlIn(*FFolder, {u"import"_s, u"--modules"_s, FLibrary.path(),
                                                  u"--as-slot"_s, u"SynTest"_s, u"NIV"_s});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(u"\"NIV\""_s));
        QVERIFY(run.err.contains(u"verses empty in the module"_s));
        QCOMPARE(FilesIn(*FFolder).size(), 7);
        const QString psalms = DecodeText(ReadFileBytes(FFolder->Path() + u"engniv4.bdf"_s));
        QVERIFY(psalms.contains(u"\n19시 3:1 A Psalm of David. Lord, how many foes.\r\n"
                                u"19시 3:2 Filler.\r\n"_s));
        QVERIFY(psalms.contains(u"\n19시 23:1 The Lord is my shepherd.\r\n"
                                u"19시 23:3 He restores my soul.\r\n"_s));

        const TSrvlRun list =
            RunSrvlIn(*FFolder, {u"import"_s, u"--list"_s, u"--modules"_s, FLibrary.path()});
        QCOMPARE(list.out, QStringList{u"SynTest  Synodal sample  [Synodal]  Public Domain"_s});
    }

    // The import window's options: every field of the list, and the reading's progress as it
    // goes, before the report.
    void windowOptions()
    {
        if (!FSynodalMade)
            QSKIP("no imp2vs and emptyvss to make the module with");
        const TSrvlRun table = RunSrvlIn(
            *FFolder, {u"import"_s, u"--list"_s, u"--table"_s, u"--modules"_s, FLibrary.path()});
        QCOMPARE(table.exitCode, 0);
        QCOMPARE(table.out,
                 QStringList{u"SynTest\t\tSynodal sample\tru\tSynodal\tPublic Domain"_s});

        const TSrvlRun run =
            RunSrvlIn(*FFolder, {u"import"_s, u"--progress"_s, u"--modules"_s, FLibrary.path(),
                                 u"--as-slot"_s, u"SynTest"_s, u"NIV"_s});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.size() >= 2);
        const QString report = run.out.back();
        QVERIFY2(report.startsWith(u"SynTest (Synodal sample) → 영문NIV: "_s), qPrintable(report));
        TImportProgress last{-1, 0};
        for (const QString& line : run.out.mid(0, run.out.size() - 1)) {
            const std::optional<TImportProgress> progress = ParseProgressLine(line);
            QVERIFY2(progress && progress->done > last.done, qPrintable(line));
            last = *progress;
        }
        QCOMPARE(last.done, last.total); // all read
    }

    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown module")
            << QStringList{u"NoSuchBible"_s, u"KJV"_s} << u"NoSuchBible"_s;
        QTest::newRow("unknown slot") << QStringList{u"engKJV2006eb"_s, u"WEB"_s} << u"WEB"_s;
        QTest::newRow("another translation's slot")
            << QStringList{u"engKJV2006eb"_s, u"ESV"_s} << u"--as-slot"_s;
        if (FSynodalMade)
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
        QVERIFY(FilesIn(*FFolder).isEmpty());
    }

    // A damaged module is refused whole, and in time: the slot keeps its files.
    void aDamagedModuleLeavesTheSlotAsItWas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<TDamage>("damage");
        QTest::addColumn<QString>("said");
        QTest::newRow("the second half of the text cut off")
            << u"ot.bzz"_s << TDamage::SecondHalfCut << u"Error reading compressed text"_s;
        QTest::newRow("random bytes for the text")
            << u"ot.bzz"_s << TDamage::RandomBytes << u"corrupt data"_s;
        // A long has 32 bits on Windows: there the random offsets are seeks before the start.
#ifdef Q_OS_WIN
        const QString randomIndexReport = u"Error seeking"_s;
#else
        const QString randomIndexReport = u"Error reading"_s;
#endif
        QTest::newRow("random bytes in the verse index")
            << u"ot.bzv"_s << TDamage::RandomBytes << randomIndexReport;
        QTest::newRow("random bytes in the block index")
            << u"ot.bzs"_s << TDamage::RandomBytes << u"cannot be read whole"_s;
        QTest::newRow("an emptied index") << u"ot.bzv"_s << TDamage::Emptied << u"ulBuffNum"_s;
        QTest::newRow("absurd verse sizes in the index")
            << u"ot.bzv"_s << TDamage::VerseSizesAbsurd << u"900"_s;
        QTest::newRow("verses without text in the index")
            << u"ot.bzv"_s << TDamage::VerseSizesZero
            << u"verses of the Old Testament have no text"_s;
        QTest::newRow("a FIFO for the text")
            << u"ot.bzz"_s << TDamage::Fifo << u"not a regular file"_s;
        QTest::newRow("an unreadable text")
            << u"ot.bzz"_s << TDamage::Unreadable << u"cannot open"_s;
    }
    void aDamagedModuleLeavesTheSlotAsItWas()
    {
        QFETCH(QString, file);
        QFETCH(TDamage, damage);
        QFETCH(QString, said);
        if (damage == TDamage::Fifo && !HasFifos)
            QSKIP(NoFifos);
#ifdef Q_OS_WIN
        if (damage == TDamage::Unreadable)
            QSKIP("a Windows file has no permission bits that take reading away");
#endif
        if (!HasInstalledKjv())
            QSKIP("sword-text-kjv is not installed");
        const QTemporaryDir copy;
        const QString library = copy.path() + u'/';
        QVERIFY(CopyInstalledKjv(library));
        QVERIFY(Damage(library + KjvData + file, damage));
        if (damage == TDamage::Unreadable && QFileInfo(library + KjvData + file).isReadable())
            QSKIP("this user reads every file");
        for (int group = 1; group <= 7; ++group)
            QVERIFY(FFolder->WriteFile(u"engkjv%1.bdf"_s.arg(group), "old"));

        QElapsedTimer timer;
        timer.start();
        const TSrvlRun run = RunSrvlIn(
            *FFolder, {u"import"_s, u"--force"_s, u"--modules"_s, library, u"engKJV2006eb"_s});
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QVERIFY2(run.err.count(u'\n') == 1, qPrintable(run.err)); // one line, not one a verse
        QCOMPARE(QDir(FFolder->Path()).entryList(QDir::Files).filter(u"engkjv"_s).size(), 7);
        for (int group = 1; group <= 7; ++group)
            QCOMPARE(ReadFileBytes(FFolder->Path() + u"engkjv%1.bdf"_s.arg(group)), "old"_ba);
    }

private:
    QTemporaryDir FLibrary;
    bool FSynodalMade = false; // the module of another versification in FLibrary
    // Optional so that init can replace the folder before each run; FLibrary, by contrast, is
    // filled once and then shared.
    std::optional<TDataFolder> FFolder;
};

QTEST_GUILESS_MAIN(tst_srvlimport)
#include "tst_srvlimport.moc"
