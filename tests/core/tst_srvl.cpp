/*
 * Starts the srvl program as a separate process and holds its exit code, standard output lines and
 * error text against expected values. Most tests run it in the inherited FFolder through
 * RunSrvlIn. Those needing special Bible data fill a TDataFolder of their own and put srvl there
 * with PlaceSrvl before the run. Tests with a _data twin take their rows from it: the twin
 * declares named columns, and the test reads them back with QFETCH or QTEST, so names and types
 * must agree on both sides. The visibleControls test alone calls its function directly, without a
 * process.
 */
#include "base/exedir.h"
#include "cli/consoleoutput.h"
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

// Some tests write srvl.opt into FFolder and do not remove it, while later ones expect the default
// brackets and translations. They therefore count on starting in a folder without an earlier
// test's settings.
class tst_srvl : public TSrvlTestCase
{
    Q_OBJECT
private slots:
    void lookupPrintsThePaneLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");
        // The three verses go into one arg() call, which fills the places in a single pass, so a
        // percent sign with a digit inside a verse would not be replaced. The empty string after
        // this line in the rows is the blank line that ends a range in this format. The --format 4
        // rows have none.
        const QString worked =
            u"(잠 2:13-15, 개역) 『[13] %1 [14] %2 [15] %3』"_s.arg(P2v13, P2v14, P2v15);
        QTest::newRow("잠 2:13-15 as one argument")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"잠 2:13-15"_s}
            << QStringList{worked, QString()};
        // The blanks between arguments do not matter: 잠 and 2:13-15 are put together to the same
        // reference as in the row above. The option may also follow the reference, and take its
        // value after an equals sign.
        QTest::newRow("the reference split over arguments")
            << QStringList{u"lookup"_s, u"잠"_s, u"2:13-15"_s, u"--versions=개역"_s}
            << QStringList{worked, QString()};
        QTest::newRow("--format 4")
            << QStringList{u"lookup"_s, u"--format"_s, u"4"_s,      u"--versions"_s,
                           u"개역"_s,   u"잠"_s,       u"2:13-14"_s}
            << QStringList{u"(잠 2:13, 개역) 『"_s + P2v13 + u"』"_s,
                           u"(잠 2:14, 개역) 『"_s + P2v14 + u"』"_s};
        QTest::newRow("written out, split over arguments")
            << QStringList{u"lookup"_s, u"--versions=개역"_s, u"잠언"_s, u"2장"_s, u"13~15절"_s}
            << QStringList{worked, QString()};
        QTest::newRow("no blank after the book")
            << QStringList{u"lookup"_s, u"--versions=개역"_s, u"--format=4"_s, u"잠2:13"_s}
            << QStringList{u"(잠 2:13, 개역) 『"_s + P2v13 + u"』"_s};
        // Verse 14 is typed first and must be printed first, so the references are not sorted.
        QTest::newRow("several references in the order typed")
            << QStringList{u"lookup"_s, u"--versions=개역"_s, u"--format=4"_s,
                           u"잠 2:14; 잠 2:13"_s}
            << QStringList{u"(잠 2:14, 개역) 『"_s + P2v14 + u"』"_s,
                           u"(잠 2:13, 개역) 『"_s + P2v13 + u"』"_s};
        // KJV is named first but printed second: the output order is the program's own, not that
        // of the option. Lower case and the blank after the comma must do no harm.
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
        // The error text is compared first because a failed check ends the test, and that text
        // explains a failure better than a bare exit code.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QTEST(run.out, "lines");
    }

    void settingsBesideTheExecutable()
    {
        // The object is still in scope when srvl starts, so the values must have reached the file
        // by then and cannot wait for its destructor.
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
        // Neither --versions nor --format is given, as the stored values are to decide both.
        const TSrvlRun run = RunSrvlIn(FFolder, {u"lookup"_s, u"잠 2:13-14"_s});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        // The settings show together here: a heading with the translation, the verse in “” ahead
        // of its reference, no brackets or label on the reference, and a blank line after the
        // heading and after each verse.
        QCOMPARE(run.out, (QStringList{u"<개역>"_s, QString(), u"“"_s + P2v13 + u"”잠 2:13"_s,
                                       QString(), u"“"_s + P2v14 + u"”잠 2:14"_s, QString()}));
    }

    // A FIFO would block every read: srvl says so and runs on the defaults.
    void settingsThatAreNoFileAreNotRead()
    {
        // QSKIP leaves the function at once, so nothing below runs on a system without FIFOs.
        if (!HasFifos)
            QSKIP(NoFifos);
        const QString path = FFolder.Path() + u"srvl.opt"_s;
        QVERIFY(MakeFifo(path));
        const TSrvlRun run =
            RunSrvlIn(FFolder, {u"lookup"_s, u"--versions"_s, u"개역"_s, u"잠 2:13"_s});
        // The unreadable settings give a message on the error output but do not count as a
        // failure: the exit code stays 0 and the verse is still printed.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.size(), 1);
        QVERIFY2(run.err.startsWith(u"srvl: 설정 파일("_s) &&
                     run.err.contains(u"보통 파일이 아닙니다"_s),
                 qPrintable(run.err));
    }

    void unknownStoredFormatCountsAsFormat1()
    {
        // The temporary settings object is gone at the end of this statement, before srvl starts.
        // A stored 7 falls back to format 1, whereas an unknown number after --format is refused,
        // as the failures rows check with 5.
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
        // Exit code 2 is for a well-formed reference that finds nothing; the other rows expect 1.
        // The message is only a part of the error text, so a row can leave out what varies, such
        // as a folder's path.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing found")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"창 12:50-12:60"_s} << 2
            << u"찾는 성경절이 없습니다."_s;
        QTest::newRow("no space in the reference")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"창세기"_s} << 1
            << u"성경절의 입력 형식이 틀렸습니다."_s;
        QTest::newRow("no reference")
            << QStringList{u"lookup"_s} << 1 << u"찾을 성경절을 먼저 입력하세요."_s;
        QTest::newRow("unknown book")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"Gen 1:1"_s} << 1
            << u"성경 책명을 잘못 입력하셨습니다."_s;
        QTest::newRow("a verse that is not a number")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역"_s, u"창 12:1,,3"_s} << 1
            << u"srvl: "_s;
        // 창 1:1 could be read, yet the test wants no output at all, so the whole list has to be
        // checked before the first verse is printed. The message quotes the one reference that is
        // wrong.
        QTest::newRow("a reference of several in no form")
            << QStringList{u"lookup"_s, u"--versions=개역"_s, u"창 1:1; 빌립 4:13"_s} << 1
            << u"\"빌립 4:13\" : 성경 책명을 잘못 입력하셨습니다.\n"_s;
        // Without --versions the default translations are used, and the first file reported
        // missing is the one named here.
        QTest::newRow("the default translations have no data files here")
            << QStringList{u"lookup"_s, u"창 1:1"_s} << 1 << u"korKTV1.bdf)이 없습니다."_s;
        QTest::newRow("unknown label")
            << QStringList{u"lookup"_s, u"--versions"_s, u"개역,NIV2"_s, u"창 1:1"_s} << 1
            << u"'NIV2'"_s;
        QTest::newRow("format out of range")
            << QStringList{u"lookup"_s, u"--format"_s, u"5"_s, u"창 1:1"_s} << 1 << u"--format"_s;
        // The option stands last, so no argument is left to be its value.
        QTest::newRow("option without its value")
            << QStringList{u"lookup"_s, u"창 1:1"_s, u"--versions"_s} << 1 << u"--versions"_s;
        QTest::newRow("unknown option")
            << QStringList{u"lookup"_s, u"--fast"_s, u"창 1:1"_s} << 1 << u"--fast"_s;
        QTest::newRow("unknown command") << QStringList{u"show"_s, u"창 1"_s} << 1 << u"show"_s;
        QTest::newRow("no command") << QStringList() << 1 << u"srvl --help"_s;
        // Only srvl stands in the folder, as in a build without SWORD.
        QTest::newRow("import without its program")
            << QStringList{u"import"_s, u"engKJV2006eb"_s} << 1 << u"srvl-import"_s;
        // srvl sync's session runs in srvl-sync, which is not there either.
        QTest::newRow("sync without its program")
            << QStringList{u"sync"_s, u"--send"_s, u"요 3:16"_s} << 1
            << ProgramFile(u"srvl-sync"_s) + u" is missing"_s;
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const TSrvlRun run = RunSrvlIn(FFolder, arguments);
        QTEST(run.exitCode, "exitCode");
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A failed command must leave standard output empty, so that a reader of the pipe never
        // takes part of a result for the whole.
        QCOMPARE(run.out, QStringList());
    }

    // A mistyped argument of any length is quoted by its start and its length.
    void longArgumentQuotedShortened_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Long enough that an argument quoted in full would break the limit of 1000 characters
        // checked below many times over.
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
        // QVERIFY2 with the first 200 characters keeps the report short if the whole argument is
        // quoted after all. The error text is filled in last, so a percent sign in it is not taken
        // for a place to fill.
        QVERIFY2(run.exitCode == 1,
                 qPrintable(u"exit code %1: %2"_s.arg(run.exitCode).arg(run.err.left(200))));
        QVERIFY2(run.err.size() < 1000, qPrintable(run.err.left(200)));
        // The last digit is left open on purpose: the text alone has 30000 characters, but 30002
        // with the two dashes of the unknown option.
        QVERIFY2(run.err.contains(u"가가가… (3000"_s), qPrintable(run.err));
    }

    void missingFileKeepsTheEarlierTranslation()
    {
        TDataFolder folder(TDataFolder::TMode::Copy);
        // The file of 改譯, the second of the three translations asked for, is left out, while those
        // before and after it are there.
        QVERIFY(folder.AddBundled({u"korhrv1.bdf"_s, u"engkjv1.bdf"_s}));
        QVERIFY(PlaceSrvl(folder));
        const TSrvlRun run =
            RunSrvlIn(folder, {u"lookup"_s, u"--versions"_s, u"개역,改譯,KJV"_s, u"창 1:1"_s});
        QCOMPARE(run.exitCode, 1);
        // Output stops at the missing file: 개역 was already printed and stays, and KJV is not
        // reached although its file exists.
        QCOMPARE(run.out, QStringList{u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s});
        // The message names the folder with symbolic links resolved, so the expected path is
        // resolved too. canonicalFilePath() gives no closing slash, hence the one added, and it
        // returns an empty string for a path that does not exist, so the folder must be there by
        // now.
        const QString dir = QFileInfo(folder.Path()).canonicalFilePath() + u'/';
        QCOMPARE(run.err,
                 u"성경파일("_s + QDir::toNativeSeparators(dir) + u"kchHRV1.bdf)이 없습니다.\n"_s);
    }

    // A UTF-16 file that lost the last byte of its last line break still holds every verse
    // whole: the byte left over is no line, and every command reads the verses as they are.
    void utf16FileCutInsideItsLastBreak_readWhole_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");
        // Search reports its count on the error output, apart from the verses, so this column is
        // not empty for it even though the run succeeds.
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
        // The type must be spelled out: the encoder returns a helper object that is converted only
        // when assigned to a QByteArray, and chop() below needs the bytes.
        QByteArray bytes = utf16(u"01창 1:1 태초에 하나님이\r\n01창 1:2 하나님의 신은\r\n"_s);
        // In UTF-16LE the last line feed is the bytes 0A 00. Removing one leaves a lone 0A, so the
        // file has an odd length.
        bytes.chop(1);
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, bytes));
        QVERIFY(PlaceSrvl(folder));
        const TSrvlRun run = RunSrvlIn(folder, arguments + QStringList{u"--versions=개역"_s});
        QTEST(run.err, "err");
        QTEST(run.out, "lines");
        QCOMPARE(run.exitCode, 0);
    }

    void visibleControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Caret notation adds 0x40 to the control's code: ESC is 0x1B, which gives 0x5B, the
        // character [. The second [ in the expected text belongs to the sequence itself.
        QTest::newRow("an escape sequence") << u"a\x1b[2Jb"_s << u"a^[[2Jb"_s;
        QTest::newRow("bell, backspace, carriage return") << u"\a\b\r"_s << u"^G^H^M"_s;
        // The _s literal knows its length, so the NUL is kept as a character and does not end the
        // string.
        QTest::newRow("NUL and the last C0 control") << QString(u"\0\x1f"_s) << u"^@^_"_s;
        // DEL lies above the C0 range, and its caret form comes from flipping the same bit: 0x7F
        // becomes 0x3F, the question mark.
        QTest::newRow("DEL") << u"x\x7f"_s << u"x^?"_s;
        QTest::newRow("the C1 controls")
            << u"\u0080\u009b\u009f"_s << u"<U+0080><U+009B><U+009F>"_s;
        QTest::newRow("tab and line feed kept") << u"a\tb\nc"_s << u"a\tb\nc"_s;
        // The last character takes two UTF-16 units, so a function working unit by unit must pass
        // both halves on unchanged.
        QTest::newRow("Hangul, Hanja, NBSP and a pair kept")
            << u"빛 光\u00a0\U0001F600"_s << u"빛 光\u00a0\U0001F600"_s;
    }
    void visibleControls()
    {
        QFETCH(QString, text);
        QTEST(VisibleControls(text), "shown");
    }

    // A verse or an argument holding escape sequences: a terminal shows them, a pipe gets the
    // bytes as they are.
    void controlsShownOnATerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("raw");
        // These are srvl's own colour sequences. They must reach the terminal unchanged even while
        // the escapes inside the verse beside them are made visible, so the text cannot be
        // converted as a whole after colouring.
        const QString red = u"\x1b[01;31m\x1b[K"_s, end = u"\x1b[m\x1b[K"_s;
        QTest::newRow("a verse looked up")
            << QStringList{u"lookup"_s, u"창 1:1"_s} << u"『빛^[]0;x^G이 ^[[2J있으라』"_s
            << u"『빛\x1b]0;x\a이 \x1b[2J있으라』"_s;
        QTest::newRow("a verse found, coloured")
            << QStringList{u"search"_s, u"--color=always"_s, u"--range=창-창"_s, u"있으라"_s}
            << u"이 ^[[2J"_s + red + u"있으라"_s + end + u"』"_s
            << u"이 \x1b[2J"_s + red + u"있으라"_s + end + u"』"_s;
        QTest::newRow("a verse found, plain")
            << QStringList{u"search"_s, u"--color=never"_s, u"--range=창-창"_s, u"있으라"_s}
            << u"이 ^[[2J있으라』"_s << u"이 \x1b[2J있으라』"_s;
        QTest::newRow("a verse in the view")
            << QStringList{u"view"_s, u"창 1"_s} << u"빛^[]0;x^G이 ^[[2J있으라"_s
            << u"빛\x1b]0;x\a이 \x1b[2J있으라"_s;
        // The word is not in the verse, so the count is 0 and only the status line carries the
        // sequence.
        QTest::newRow("a word in the status line")
            << QStringList{u"search"_s, u"--range=창-창"_s, u"\x1b[?1049h"_s}
            << u"\"^[[?1049h\" : 총 0 절"_s << u"\"\x1b[?1049h\" : 총 0 절"_s;
        QTest::newRow("an argument in a usage error")
            << QStringList{u"lookup"_s, u"--format"_s, u"\x1b[2J"_s, u"창 1:1"_s} << u"): ^[[2J"_s
            << u"): \x1b[2J"_s;
    }
    void controlsShownOnATerminal()
    {
        if (!HasTerminals)
            QSKIP(NoTerminals);
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        QFETCH(QString, raw);
        TDataFolder folder(TDataFolder::TMode::Copy);
        // The verse holds two sequences: one that sets a window title, ended by BEL, and one that
        // clears the screen. The leading U+FEFF becomes the UTF-8 byte order mark.
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s,
                                 u"\uFEFF01창 1:1 빛\x1b]0;x\a이 \x1b[2J있으라\r\n"_s.toUtf8()));
        QVERIFY(PlaceSrvl(folder));
        arguments << u"--versions=개역"_s;
        // Some rows look for text that srvl writes to its error output, so the returned string
        // must hold both streams. An empty optional means that there is no output to check, which
        // is why it is verified before use.
        const std::optional<QString> terminal = RunSrvlOnTerminal(folder, arguments);
        QVERIFY(terminal);
        QVERIFY2(terminal->contains(shown), qPrintable(*terminal));
        // Finding the visible form is not enough, since the raw bytes could be sent as well.
        QVERIFY2(!terminal->contains(raw), qPrintable(*terminal));
        const TSrvlRun pipe = RunSrvlIn(folder, arguments);
        // Verses arrive on standard output, the status line and the usage error on the error
        // output, so either may hold the raw text.
        QVERIFY2(pipe.out.join(u'\n').contains(raw) || pipe.err.contains(raw),
                 qPrintable(pipe.err));
    }

    void helpInBothLanguages()
    {
        // The general help and that of a single command must each hold both languages.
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

    // Each help names the folders where this system's user finds the program's files, as the
    // user types them there.
    void helpNamesThisSystemsFolders_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("overview and all helps") << QStringList{u"--help"_s};
        for (const QString& command : {u"lookup"_s, u"search"_s, u"view"_s, u"import"_s})
            QTest::newRow(qPrintable(command)) << QStringList{command, u"--help"_s};
    }
    void helpNamesThisSystemsFolders()
    {
        QFETCH(QStringList, arguments);
        const TSrvlRun run = RunSrvlIn(FFolder, arguments);
        QCOMPARE(run.exitCode, 0);
        const QString help = run.out.join(u'\n');
#ifdef Q_OS_WIN
        QVERIFY2(help.contains(u"%APPDATA%\\sarovel\\"_s), qPrintable(help));
        // Paths in the Unix style would be of no use to a Windows user, so they must not appear
        // next to the right ones.
        QVERIFY2(!help.contains(u"~/"_s) && !help.contains(u"/sarovel/"_s), qPrintable(help));
#else
        QVERIFY2(help.contains(u"~/.local/share/sarovel/"_s), qPrintable(help));
#endif
    }

    // srvl import's help names where it looks for modules when no folder is named, in Korean
    // and in English.
    void importHelpNamesWhereModulesAre()
    {
        const QString help = RunSrvlIn(FFolder, {u"import"_s, u"--help"_s}).out.join(u'\n');
#ifdef Q_OS_WIN
        // Each place is expected exactly twice, once in the Korean text and once in the English.
        // Elsewhere the two languages word it differently, so one phrase of each is looked for
        // instead.
        for (const QString& place :
             {u"SWORD_PATH"_s, u"%ALLUSERSPROFILE%\\Application Data\\Sword"_s,
              u"%APPDATA%\\Sword"_s})
            QVERIFY2(help.count(place) == 2, qPrintable(place + u'\n' + help));
#else
        QVERIFY2(help.contains(u"SWORD가 찾는 곳 모두"_s) && help.contains(u"place SWORD looks"_s),
                 qPrintable(help));
#endif
    }

    // The overview names every subcommand before the first detailed help.
    void helpOpensWithAnOverview()
    {
        const QString help = RunSrvlIn(FFolder, {u"--help"_s}).out.join(u'\n');
        // The first usage heading marks where the detailed helps begin. An index above 0 shows
        // both that it was found and that some text stands before it.
        const qsizetype details = help.indexOf(u"사용법:"_s);
        QVERIFY(details > 0);
        for (const QString& command : {u"lookup"_s, u"search"_s, u"view"_s}) {
            // The two blanks in front tell an indented overview line from a usage line, where a
            // single blank stands before srvl. The index is -1 when nothing is found, which would
            // pass the comparison with details, so it is checked separately.
            const qsizetype at = help.indexOf(u"  srvl "_s + command);
            QVERIFY2(at >= 0 && at < details, qPrintable(command));
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_srvl)
#include "tst_srvl.moc"
