// Installs this build into a temporary prefix and starts the installed programs as a new user
// would: they find the installed data, the manual and the first settings, and keep the
// user's settings in the user's configuration folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The slots run in declaration order and share one installed prefix and one environment, both made
// by initTestCase. When that slot fails or skips, Qt Test runs none of the others. The two slots
// that start a program remove the settings file first, so neither depends on what the other left
// behind.
class tst_installedlayout : public QObject
{
    Q_OBJECT

    QTemporaryDir FRoot;
    QString FPrefix;
    QProcessEnvironment FEnvironment;

    // Must lie under the folder that initTestCase passes as XDG_CONFIG_HOME; if the two drift
    // apart, the tests look for the settings in a place the programs were not given.
    QString ConfigFile() const { return FRoot.filePath(u"home/.config/sarovel/srvl.opt"_s); }

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QSKIP("installs with this machine's cmake and the Linux layout; the Windows installer is "
              "checked by scripts/windows-check.sh");
#endif
        QVERIFY(FRoot.isValid());
        FPrefix = FRoot.filePath(u"prefix"_s);
        QProcess install;
        install.start(QStringLiteral(SAROVEL_CMAKE_COMMAND),
                      {u"--install"_s, QStringLiteral(SAROVEL_BUILD_DIR), u"--prefix"_s, FPrefix});
        QVERIFY(install.waitForFinished(120000));
        // An installer that cannot be started already fails the wait above. This catches one that
        // ran and reported an error, and puts its error text in the test log.
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        // The machine's own environment is the base, so its search paths stay usable. The entries
        // below replace those that would lead the programs to the settings of whoever runs the
        // tests.
        FEnvironment = QProcessEnvironment::systemEnvironment();
        FEnvironment.insert(u"HOME"_s, FRoot.filePath(u"home"_s));
        FEnvironment.insert(u"XDG_CONFIG_HOME"_s, FRoot.filePath(u"home/.config"_s));
        FEnvironment.insert(u"XDG_DATA_HOME"_s, FRoot.filePath(u"home/.local/share"_s));
        FEnvironment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    }

    void installedFiles_inTheUsualPlaces_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path :
             {"bin/sarovel", "bin/srvl", "bin/srvl-sync", "share/sarovel/korhrv1.bdf",
              "share/sarovel/engkjv7.bdf", "share/sarovel/srvl.opt",
              "share/sarovel/manual/index.html", "share/sarovel/manual/ko/lookup.html",
              "share/sarovel/manual/en/lookup.html",
              "share/applications/kr.sarovel.Sarovel.desktop",
              "share/icons/hicolor/scalable/apps/kr.sarovel.Sarovel.svg",
              "share/metainfo/kr.sarovel.Sarovel.metainfo.xml", "share/man/man1/srvl.1.gz",
              "share/man/man1/srvl-sync.1.gz"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void installedFiles_inTheUsualPlaces()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo(FPrefix + u'/' + path).isFile(), qPrintable(path));
    }

    void srvl_findsTheInstalledDataAndSeedsTheUsersSettings()
    {
        QFile::remove(ConfigFile());
        QProcess srvl;
        srvl.setProcessEnvironment(FEnvironment);
        // Neither data nor settings lie directly in this folder, so a lookup that works did not
        // pick them up from the current directory.
        srvl.setWorkingDirectory(FRoot.path());
        srvl.start(FPrefix + u"/bin/srvl"_s, {u"lookup"_s, u"요"_s, u"3:16"_s});
        QVERIFY(srvl.waitForFinished(30000));
        const QString out = QString::fromUtf8(srvl.readAllStandardOutput());
        QCOMPARE(srvl.exitCode(), 0);
        // The shipped first settings check the three bundled translations.
        QVERIFY2(out.contains(u"(요 3:16, 개역) 『하나님이 세상을 이처럼 사랑하사"_s),
                 qPrintable(out));
        QVERIFY2(out.contains(u"(요 3:16, KJV) 『For God so loved the world"_s), qPrintable(out));
        QVERIFY(QFileInfo(ConfigFile()).isFile());
        QVERIFY(!QFile::exists(FPrefix + u"/bin/srvl.opt"_s));
    }

    // The window writes its placement when it closes; a terminated window has still seeded the
    // settings at its start, in the user's folder and nowhere beside the program.
    void window_startsAndKeepsItsSettingsInTheUsersFolder()
    {
        QFile::remove(ConfigFile());
        QProcess window;
        window.setProcessEnvironment(FEnvironment);
        window.start(FPrefix + u"/bin/sarovel"_s);
        QVERIFY(window.waitForStarted(10000));
        // The window seeds the settings in its own process, some time after it has started, so the
        // file is polled for up to ten seconds rather than checked once.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ConfigFile()).isFile(), 10000);
        // A program that wrote the file and then crashed would pass the check above.
        QVERIFY(window.state() == QProcess::Running);
        window.terminate();
        // A window that ignores the polite request is killed, so that it does not outlive the
        // test.
        if (!window.waitForFinished(10000)) {
            window.kill();
            window.waitForFinished();
        }
        QVERIFY(!QFile::exists(FPrefix + u"/bin/srvl.opt"_s));
    }
};

QTEST_GUILESS_MAIN(tst_installedlayout)
#include "tst_installedlayout.moc"
