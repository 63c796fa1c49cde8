/*
 * Checks which folder counts as the program's own and when the shared settings file follows a
 * change of it. Both are process-wide state, so the later tests set their own temporary folder
 * first.
 */
#include "app/startup.h"
#include "base/exedir.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_startup : public QObject
{
    Q_OBJECT
private slots:
    void exeDir_isTheExecutablesFolder_whateverTheWorkingDirectory()
    {
        QTemporaryDir elsewhere;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        InitSharedObjects();
        // Restored before the first check, because a failing QCOMPARE returns from the test at
        // once.
        QDir::setCurrent(previous);

        QCOMPARE(ExeDir(), QCoreApplication::applicationDirPath() + u'/');
        QCOMPARE(SettingsPath(), ExeDir() + u"srvl.opt"_s);
        QCOMPARE(SettingsFile().FileName(), SettingsPath());
    }

    void setExeDirForTests_reopensSettingsBeside()
    {
        QTemporaryDir dir;
        SetExeDirForTests(dir.path());
        QCOMPARE(ExeDir(), dir.path() + u'/');
        QVERIFY(!QFile::exists(SettingsPath()));

        SettingsFile().WriteString(u"윈도우"_s, u"최종"_s, u"성경보기"_s);
        // A second object reads by path, so the value must have reached the file.
        QCOMPARE(TSettingsFile(dir.filePath(u"srvl.opt"_s))
                     .ReadString(u"윈도우"_s, u"최종"_s, QString()),
                 u"성경보기"_s);
    }

    // The close lets the settings file go: the next use opens the one beside the executable.
    void freeSharedObjects_letsTheSettingsFileGo()
    {
        QTemporaryDir first, second;
        SetExeDirForTests(first.path());
        SetExeDir(second.path());
        // SetExeDir alone leaves the open settings file where it was.
        QCOMPARE(SettingsFile().FileName(), first.filePath(u"srvl.opt"_s));
        FreeSharedObjects();
        QCOMPARE(SettingsFile().FileName(), second.filePath(u"srvl.opt"_s));
    }
};

// applicationDirPath needs an application object, which this macro creates without a GUI.
QTEST_GUILESS_MAIN(tst_startup)
#include "tst_startup.moc"
