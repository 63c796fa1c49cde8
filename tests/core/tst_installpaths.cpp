/*
 * Checks where the program looks for its settings and Bible files, depending on how it is laid out
 * on disk. Each test starts from an emptied root, calls Layout() to build the folders and point
 * the program at them, and then asks the path functions or reads back what was written. Layout()
 * has to come first, since the paths depend on the environment variables and the program folder it
 * sets.
 */
#include "app/startup.h"
#include "base/installpaths.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "store/biblefile.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// A temporary prefix laid out as an installation (bin/, share/sarovel/) or as a build folder
// (bin/ only), and a home of its own with configuration and data folders (on Windows one
// folder, %APPDATA%, for both).
class tst_installpaths : public QObject
{
    Q_OBJECT

    QTemporaryDir FRoot;
    // All four end in a slash, so the tests append file names directly. FConfig and FData are the
    // base folders; the program's own part, "sarovel/", is added by each test.
    QString FBin, FShare, FConfig, FData;

    // The share folder is the only difference between the two layouts. The configuration and data
    // folders are not created here, so whatever writes into them has to make them.
    void Layout(bool installed)
    {
        FBin = FRoot.filePath(u"prefix/bin/"_s);
        FShare = FRoot.filePath(u"prefix/share/sarovel/"_s);
#ifdef Q_OS_WIN
        FConfig = FData = FRoot.filePath(u"home/AppData/Roaming/"_s);
        qputenv("APPDATA", QDir::toNativeSeparators(FConfig).toLocal8Bit());
#else
        FConfig = FRoot.filePath(u"home/.config/"_s);
        FData = FRoot.filePath(u"home/.local/share/"_s);
        qputenv("XDG_CONFIG_HOME", FConfig.toLocal8Bit());
        qputenv("XDG_DATA_HOME", FData.toLocal8Bit());
#endif
        QDir().mkpath(FBin);
        if (installed)
            QDir().mkpath(FShare);
        // The test program itself runs from another folder, so the lookup is told to treat FBin as
        // its own.
        SetExeDirForTests(FBin);
    }

private slots:
    void init()
    {
        QVERIFY(FRoot.isValid());
        // This removes the root folder as well as its contents, hence the mkpath after it. Files
        // left by one test or row would otherwise change what the next one finds.
        QDir(FRoot.path()).removeRecursively();
        QDir().mkpath(FRoot.path());
    }

    void cleanupTestCase()
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    void buildFolder_keepsEverythingBesideTheProgram()
    {
        Layout(false);
        QVERIFY(KeepsFilesBesideExecutable());
        QCOMPARE(SettingsPath(), FBin + u"srvl.opt"_s);
        // A file in the user's data folder is not seen: the build folder works as it always did.
        QVERIFY(WriteFileBytes(FData + u"sarovel/korKTV1.bdf"_s, "01창 1:1 x\r\n"));
        QCOMPARE(DataFileDirs(), QStringList{FBin});
        // The file exists only in the user's data folder, yet the path beside the program is
        // returned.
        QCOMPARE(BibleFilePath(u"korKTV"_s, 1), FBin + u"korKTV1.bdf"_s);
        SeedUserSettings();
        QVERIFY(!QFile::exists(SettingsPath()));
    }

    void installed_settingsInTheUsersConfigFolder()
    {
        Layout(true);
        QVERIFY(!KeepsFilesBesideExecutable());
        QCOMPARE(UserConfigDir(), FConfig + u"sarovel/"_s);
        QCOMPARE(SettingsPath(), FConfig + u"sarovel/srvl.opt"_s);
        QCOMPARE(InstalledDataDir(), FShare);

        SettingsFile().WriteString(u"윈도우"_s, u"최종"_s, u"성경보기"_s);
        QVERIFY(QFile::exists(FConfig + u"sarovel/srvl.opt"_s));
        QVERIFY(!QFile::exists(FBin + u"srvl.opt"_s));
    }

    void installed_srvlOptBesideTheProgramIsStillUsed()
    {
        Layout(true);
        // Only this file differs from the layout of the test before, and it alone turns the answer
        // of KeepsFilesBesideExecutable() around.
        QVERIFY(WriteFileBytes(FBin + u"srvl.opt"_s, "[윈도우]\r\n"));
        QVERIFY(KeepsFilesBesideExecutable());
        QCOMPARE(SettingsPath(), FBin + u"srvl.opt"_s);
    }

    void installed_readOnlyProgramFolder()
    {
        // Without a share folder, only the missing write permission can move the settings away
        // from the program.
        Layout(false);
        const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(FBin, QFile::ReadOwner | QFile::ExeOwner));
        const QString path = SettingsPath();
        const bool mayWriteAnyFolder = QFileInfo(FBin).isWritable();
        // Restored before the skip or the comparison can leave the function, so the folder does
        // not stay read-only. Both answers that depend on the permission were taken above.
        QFile::setPermissions(FBin, writable);
        if (mayWriteAnyFolder)
            QSKIP("this user may write every folder (root)");
        QCOMPARE(path, FConfig + u"sarovel/srvl.opt"_s);
    }

    // Beside the program, then the user's data folder, then the installed data folder; a file
    // found nowhere is named where the user would add it.
    void installed_dataFilesInLookupOrder_data()
    {
        QTest::addColumn<QStringList>("placed");
        QTest::addColumn<QString>("found");
        QTest::newRow("only installed") << QStringList{u"share"_s} << u"share"_s;
        QTest::newRow("user's data before installed")
            << QStringList{u"share"_s, u"data"_s} << u"data"_s;
        QTest::newRow("beside the program first")
            << QStringList{u"share"_s, u"data"_s, u"bin"_s} << u"bin"_s;
        QTest::newRow("nowhere: the user's data folder") << QStringList{} << u"data"_s;
    }
    void installed_dataFilesInLookupOrder()
    {
        QFETCH(QStringList, placed);
        QFETCH(QString, found);
        Layout(true);
        const QMap<QString, QString> dirs = {
            {u"bin"_s, FBin}, {u"data"_s, FData + u"sarovel/"_s}, {u"share"_s, FShare}};
        // The files are identical, so the returned path alone tells which folder won.
        for (const QString& place : placed)
            QVERIFY(WriteFileBytes(dirs[place] + u"korhrv1.bdf"_s, "01창 1:1 x\r\n"));
        QCOMPARE(BibleFilePath(u"korhrv"_s, 1), dirs[found] + u"korhrv1.bdf"_s);
    }

    void installed_firstStartSeedsTheShippedSettings()
    {
        Layout(true);
        const QByteArray shipped = "\xEF\xBB\xBF[성경절찾기]\r\n영문KJV=1\r\n";
        QVERIFY(WriteFileBytes(FShare + u"srvl.opt"_s, shipped));
        SeedUserSettings();
        QCOMPARE(ReadFileBytes(SettingsPath()), shipped);
        // The default given is false here and true in the last check, the opposite of the expected
        // value each time, so the result can only come from the file.
        QVERIFY(SettingsFile().ReadBool(u"성경절찾기"_s, u"영문KJV"_s, false));
        // The seeded file is the user's own: written to, and never replaced again.
        SettingsFile().WriteBool(u"성경절찾기"_s, u"영문KJV"_s, false);
        SeedUserSettings();
        QVERIFY(!TSettingsFile(SettingsPath()).ReadBool(u"성경절찾기"_s, u"영문KJV"_s, true));
    }

    void installed_noShippedSettings_startsWithDefaults()
    {
        Layout(true);
        // With no settings in the share folder there is nothing to copy, and no empty file may be
        // made in its place.
        SeedUserSettings();
        QVERIFY(!QFile::exists(SettingsPath()));
    }
};

QTEST_GUILESS_MAIN(tst_installpaths)
#include "tst_installpaths.moc"
