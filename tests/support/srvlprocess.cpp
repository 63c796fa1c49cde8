/*
 * Copies the built srvl into a data folder, runs it there as a child process and collects its exit
 * code, output lines and error text. The fixture fills its folder once, then resets the settings
 * file and program folder before each test.
 */
#include "support/srvlprocess.h"

#include "app/startup.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

bool PlaceSrvl(const TDataFolder& folder)
{
    return QFile::copy(BinDir() + ProgramFile(u"srvl"_s), folder.Path() + ProgramFile(u"srvl"_s));
}

TSrvlRun RunSrvlIn(const TDataFolder& folder, const QStringList& arguments)
{
    QProcess process;
    // Another working directory shows that srvl looks beside itself, not where it is started.
    process.setWorkingDirectory(QDir::rootPath());
    process.start(folder.Path() + ProgramFile(u"srvl"_s), arguments);
    TSrvlRun run;
    if (!process.waitForFinished(30000))
        return run;
    // A crash gives -1, as does a run that did not finish within 30 seconds.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Drops only the last line end, so "a\n" is one entry and "a\n\n" is two, the second empty.
    if (out.endsWith(u'\n'))
        out.chop(1);
    run.out = out.isEmpty() ? QStringList() : out.split(u'\n');
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void TSrvlTestCase::initTestCase()
{
    QVERIFY(FFolder.IsValid());
    QVERIFY(FFolder.AddAllBundled());
    QVERIFY(PlaceSrvl(FFolder));
}

void TSrvlTestCase::init()
{
    FFolder.Remove(u"srvl.opt"_s);
    SetExeDirForTests(FFolder.Path());
}
