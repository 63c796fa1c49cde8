#include "settings/settingsfile.h"

#include "support/datafolder.h"
#include "support/knownverses.h"
#include "support/srvlprocess.h"
#include "support/testdata.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace KnownVerses;

class tst_srvl : public TSrvlTestCase
{
    Q_OBJECT
private slots:
    void lookupPrintsThePaneLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");
        const QString worked =
            u"(잠 2:13-15, 개역) 『[13] %1 [14] %2 [15] %3』"_s.arg(P2v13, P2v14, P2v15);
        QTest::newRow("잠 2:13-15 as one argument")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"잠 2:13-15"_s}
            << QStringList{worked, QString()};
        QTest::newRow("the reference split over arguments")
            << QStringList{u"lookup"_s, u"잠"_s, u"2:13-15"_s, u"--versions=개역"_s}
            << QStringList{worked, QString()};
        QTest::newRow("--format 4")
            << QStringList{u"lookup"_s, u"--format"_s, u"4"_s,      u"--versions"_s,
                           u"개역"_s,   u"잠"_s,       u"2:13-14"_s}
            << QStringList{u"(잠 2:13, 개역) 『"_s + P2v13 + u"』"_s,
                           u"(잠 2:14, 개역) 『"_s + P2v14 + u"』"_s};
        QTest::newRow("translations in slot order, labels in any case")
            << QStringList{u"lookup"_s,   u"--versions"_s, u"kjv, 개역"_s,
                           u"--format"_s, u"4"_s,          u"잠 2:13"_s}
            << QStringList{u"(잠 2:13, 개역) 『"_s + P2v13 + u"』"_s,
                           u"(잠 2:13, KJV) 『"_s + KjvP2v13 + u"』"_s};
    }
    void lookupPrintsThePaneLines()
    {
        QFETCH(QStringList, arguments);
        const TSrvlRun run = RunSrvlIn(FFolder, arguments);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QTEST(run.out, "lines");
    }

    void settingsBesideTheExecutable()
    {
        TSettingsFile ini(FFolder.Path() + u"srvl.opt"_s);
        ini.WriteBool(u"성경절찾기"_s, u"바른성경"_s, false);
        ini.WriteBool(u"성경절찾기"_s, u"바른국한문"_s, false);
        ini.WriteBool(u"성경절찾기"_s, u"개역한글판"_s, true);
        ini.WriteBool(u"성경절찾기"_s, u"판명추가"_s, false);
        ini.WriteBool(u"성경절찾기"_s, u"빈줄"_s, true);
        ini.WriteInteger(u"기타"_s, u"출력형식"_s, 4);
        ini.WriteString(u"기타"_s, u"장절괄호"_s, u"없음"_s);
        ini.WriteString(u"기타"_s, u"본문괄호"_s, u"“”"_s);
        ini.WriteBool(u"기타"_s, u"장절앞"_s, false);
        ini.WriteBool(u"기타"_s, u"성경절줄판명"_s, true);
        const TSrvlRun run = RunSrvlIn(FFolder, {u"lookup"_s, u"잠 2:13-14"_s});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, (QStringList{u"<개역>"_s, QString(), u"“"_s + P2v13 + u"”잠 2:13"_s,
                                       QString(), u"“"_s + P2v14 + u"”잠 2:14"_s, QString()}));
    }

    // A FIFO would block every read: srvl says so and runs on the defaults.
    void settingsThatAreNoFileAreNotRead()
    {
        if (!HasFifos)
            QSKIP(NoFifos);
        const QString path = FFolder.Path() + u"srvl.opt"_s;
        QVERIFY(MakeFifo(path));
        const TSrvlRun run =
            RunSrvlIn(FFolder, {u"lookup"_s, u"--versions"_s, u"개역"_s, u"잠 2:13"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.size(), 1);
        QVERIFY2(run.err.startsWith(u"srvl: 설정 파일("_s) &&
                     run.err.contains(u"보통 파일이 아닙니다"_s),
                 qPrintable(run.err));
    }

    void unknownStoredFormatCountsAsFormat1()
    {
        TSettingsFile(FFolder.Path() + u"srvl.opt"_s).WriteInteger(u"기타"_s, u"출력형식"_s, 7);
        const TSrvlRun run =
            RunSrvlIn(FFolder, {u"lookup"_s, u"--versions"_s, u"개역"_s, u"잠 2:13-14"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out,
                 (QStringList{u"(잠 2:13-14, 개역) 『[13] %1 [14] %2』"_s.arg(P2v13, P2v14),
                              QString()}));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing found")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"창 12:50-12:60"_s} << 2
            << u"찾는 성경절이 없습니다."_s;
        QTest::newRow("no space in the reference")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"창12:1"_s} << 1
            << u"성경절의 입력 형식이 틀렸습니다."_s;
        QTest::newRow("no reference")
            << QStringList{u"lookup"_s} << 1 << u"찾을 성경절을 먼저 입력하세요."_s;
        QTest::newRow("unknown book")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"Gen 1:1"_s} << 1
            << u"성경 책명을 잘못 입력하셨습니다."_s;
        QTest::newRow("a verse that is not a number")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"창 12:1,,3"_s} << 1
            << u"srvl: "_s;
        QTest::newRow("the default translations have no data files here")
            << QStringList{u"lookup"_s, u"창 1:1"_s} << 1 << u"korKTV1.bdf)이 없습니다."_s;
        QTest::newRow("unknown label")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역,NIV2"_s, u"창 1:1"_s} << 1
            << u"'NIV2'"_s;
        QTest::newRow("format out of range")
            << QStringList{u"lookup"_s, u"--format"_s, u"5"_s, u"창 1:1"_s} << 1 << u"--format"_s;
        QTest::newRow("option without its value")
            << QStringList{u"lookup"_s, u"창 1:1"_s, u"--versions"_s} << 1 << u"--versions"_s;
        QTest::newRow("unknown option")
            << QStringList{u"lookup"_s, u"--fast"_s, u"창 1:1"_s} << 1 << u"--fast"_s;
        QTest::newRow("unknown command") << QStringList{u"show"_s, u"창 1"_s} << 1 << u"show"_s;
        QTest::newRow("no command") << QStringList() << 1 << u"srvl --help"_s;
        // Only srvl stands in the folder, as in a build without SWORD.
        QTest::newRow("import without its program")
            << QStringList{u"import"_s, u"engKJV2006eb"_s} << 1 << u"srvl-import"_s;
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const TSrvlRun run = RunSrvlIn(FFolder, arguments);
        QTEST(run.exitCode, "exitCode");
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QStringList());
    }

    // A mistyped argument of any length is quoted by its start and its length.
    void longArgumentQuotedShortened_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QString longText = QString(30000, u'가');
        QTest::newRow("unknown command") << QStringList{longText};
        QTest::newRow("unknown option") << QStringList{u"view"_s, u"--"_s + longText, u"창 1"_s};
        QTest::newRow("unknown label")
            << QStringList{u"lookup"_s, u"--versions"_s, longText, u"창 1:1"_s};
        QTest::newRow("range") << QStringList{u"search"_s, u"--range"_s, longText, u"빛"_s};
    }
    void longArgumentQuotedShortened()
    {
        QFETCH(QStringList, arguments);
        const TSrvlRun run = RunSrvlIn(FFolder, arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.size() < 1000, qPrintable(run.err.left(200)));
        QVERIFY2(run.err.contains(u"가가가… (3000"_s), qPrintable(run.err));
    }

    void missingFileKeepsTheEarlierTranslation()
    {
        TDataFolder folder(TDataFolder::TMode::Copy);
        QVERIFY(folder.AddBundled({u"korhrv1.bdf"_s, u"engkjv1.bdf"_s}));
        QVERIFY(PlaceSrvl(folder));
        const TSrvlRun run =
            RunSrvlIn(folder, {u"lookup"_s, u"--versions"_s, u"개역,改譯,KJV"_s, u"창 1:1"_s});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QStringList{u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s});
        const QString dir = QFileInfo(folder.Path()).canonicalFilePath() + u'/';
        QCOMPARE(run.err, u"성경파일("_s + dir + u"kchHRV1.bdf)이 없습니다.\n"_s);
    }

    // A UTF-16 file that lost the last byte of its last line break still holds every verse
    // whole: the byte left over is no line, and every command reads the verses as they are.
    void utf16FileCutInsideItsLastBreak_readWhole_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("err");
        QTest::newRow("search") << QStringList{u"search"_s, u"--range"_s, u"창-창"_s, u"하나님"_s}
                                << QStringList{u"(창 1:1, 개역) 『태초에 하나님이』"_s,
                                               u"(창 1:2, 개역) 『하나님의 신은』"_s}
                                << u"\"하나님\" : 총 2 절\n"_s;
        QTest::newRow("lookup") << QStringList{u"lookup"_s, u"창 1:1-2"_s}
                                << QStringList{u"(창 1:1-2, 개역) 『[1] 태초에 하나님이 [2] "
                                               u"하나님의 신은』"_s,
                                               QString()}
                                << QString();
        QTest::newRow("view") << QStringList{u"view"_s, u"창 1"_s}
                              << QStringList{u"(1) 개역한글판"_s,
                                             u"(창 1:1, 개역) 태초에 하나님이"_s,
                                             u"(창 1:2, 개역) 하나님의 신은"_s}
                              << QString();
    }
    void utf16FileCutInsideItsLastBreak_readWhole()
    {
        QFETCH(QStringList, arguments);
        TDataFolder folder(TDataFolder::TMode::Copy);
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QByteArray bytes = utf16(u"01창 1:1 태초에 하나님이\r\n01창 1:2 하나님의 신은\r\n"_s);
        bytes.chop(1);
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, bytes));
        QVERIFY(PlaceSrvl(folder));
        const TSrvlRun run = RunSrvlIn(folder, arguments + QStringList{u"--versions=개역"_s});
        QTEST(run.err, "err");
        QTEST(run.out, "lines");
        QCOMPARE(run.exitCode, 0);
    }

    void helpInBothLanguages()
    {
        for (const QStringList& arguments :
             {QStringList{u"--help"_s}, QStringList{u"lookup"_s, u"--help"_s}}) {
            const TSrvlRun run = RunSrvlIn(FFolder, arguments);
            QCOMPARE(run.exitCode, 0);
            const QString help = run.out.join(u'\n');
            QVERIFY(help.contains(u"사용법: srvl lookup"_s));
            QVERIFY(help.contains(u"Usage: srvl lookup"_s));
            QVERIFY(help.contains(u"KJV"_s));
        }
    }

    // The overview names every subcommand before the first detailed help.
    void helpOpensWithAnOverview()
    {
        const QString help = RunSrvlIn(FFolder, {u"--help"_s}).out.join(u'\n');
        const qsizetype details = help.indexOf(u"사용법:"_s);
        QVERIFY(details > 0);
        for (const QString& command : {u"lookup"_s, u"search"_s, u"view"_s}) {
            const qsizetype at = help.indexOf(u"  srvl "_s + command);
            QVERIFY2(at >= 0 && at < details, qPrintable(command));
        }
    }
};

QTEST_GUILESS_MAIN(tst_srvl)
#include "tst_srvl.moc"
