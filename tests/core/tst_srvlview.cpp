/*
 * Runs the view command of srvl and compares its exit code, its lines on the output stream and its
 * message on the error stream. The tests mostly go through RunView, which calls RunSrvl inside the
 * test process with two strings behind the streams, and LinesOf, which cuts the output into
 * countable lines. The base class supplies the folder FFolder, where a settings file can be
 * written before a run. Column counting and wrapping are tested directly, and one last test starts
 * the real executable to cover what an in-process call cannot show.
 */
#include "app/startup.h"
#include "cli/commandline.h"
#include "cli/srvl.h"
#include "cli/terminalcolumns.h"
#include "settings/settingsfile.h"

#include "support/datafolder.h"
#include "support/knownverses.h"
#include "support/srvlprocess.h"
#include "support/testdata.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace
{

// The result of one run. The exit code starts at -1, so a value that was never filled in cannot
// pass for success, which the tests below know as 0.
struct TViewRun {
    int exitCode = -1;
    QStringList out;
    QString err;
};

QStringList LinesOf(QString text)
{
    // Only one line end is removed, so a blank line at the end of the output still counts: "a\n\n"
    // gives "a" and an empty line. Without the removal split would add an empty entry to every
    // output that ends its last line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    // Splitting an empty string would give a list with one empty entry. Returning an empty list
    // lets the tests for refused commands expect a size of 0.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

TViewRun RunView(const QStringList& arguments)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    TViewRun run;
    // The command name goes in front here, so callers pass only what follows "srvl view" on a
    // command line.
    run.exitCode = RunSrvl(QStringList{u"view"_s} + arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    run.out = LinesOf(out);
    run.err = err;
    return run;
}

// Builds the prefix of a verse line in the default layout, with its closing blank: verse 1 and the
// label 개역 give "(창 1:1, 개역) ". The book and chapter are fixed, so it serves for Genesis 1 only.
QString GenesisLine(int verse, const QString& label)
{
    return u"(창 1:%1, %2) "_s.arg(verse).arg(label);
}

} // namespace

class tst_srvlview : public TSrvlTestCase
{
    Q_OBJECT
private slots:
    void printsThePaneOfEachTranslation()
    {
        // Two liberties are tested at once: a blank after the comma in the list of translations,
        // and a reference spread over two arguments.
        const TViewRun run = RunView({u"--versions"_s, u"개역, 영문KJV"_s, u"창"_s, u"1:1"_s});
        QCOMPARE(run.exitCode, SrvlFound);
        QCOMPARE(run.err, QString());
        // A reference to one verse prints its whole chapter. Genesis 1 has 31 verses, so each pane
        // takes a heading and 31 lines, and the second heading stands at index 1 + 31 = 32.
        QCOMPARE(run.out.size(), 2 + 31 + 31);
        QCOMPARE(run.out.at(0), u"(1) 개역한글판"_s);
        QCOMPARE(run.out.at(1), GenesisLine(1, u"개역"_s) + KnownVerses::G1v1);
        QCOMPARE(run.out.at(32), u"(2) 영문KJV"_s);
        QVERIFY(run.out.at(33).startsWith(GenesisLine(1, u"KJV"_s) + u"In the beginning"_s));
    }

    // The written forms, and the first of several references.
    void writtenReferences_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::newRow("written out") << u"창세기 1장 1절"_s;
        QTest::newRow("no blank after the book") << u"창1:1"_s;
        QTest::newRow("the first of several") << u"창 1:1; 요 3:16"_s;
    }
    void writtenReferences()
    {
        QFETCH(QString, reference);
        const TViewRun run = RunView({u"--versions=개역"_s, reference});
        QCOMPARE(run.exitCode, SrvlFound);
        QCOMPARE(run.err, QString());
        // One heading and the 31 verses of Genesis 1. For "창 1:1; 요 3:16" the same count shows
        // that the second reference adds nothing to the output.
        QCOMPARE(run.out.size(), 1 + 31);
        QCOMPARE(run.out.at(1), GenesisLine(1, u"개역"_s) + KnownVerses::G1v1);
    }

    // Without --versions the visible panes of the stored count and arrangement are shown.
    void storedPanesAndOptions()
    {
        // The settings have to be in the folder before RunView, as the command takes its panes and
        // layout from them when --versions is absent.
        TSettingsFile ini(FFolder.Path() + u"srvl.opt"_s);
        ini.WriteString(u"성경보기"_s, u"창수"_s, u"1"_s);
        ini.WriteString(u"성경보기"_s, u"번역판0"_s, u"개역한글_國漢文"_s);
        ini.WriteString(u"성경보기"_s, u"장절"_s, u"1"_s);
        ini.WriteString(u"성경보기"_s, u"판명추가"_s, u"0"_s);
        ini.WriteString(u"성경보기"_s, u"빈줄"_s, u"1"_s);
        ini.WriteString(u"기타"_s, u"보기장절괄호"_s, u"[]"_s);
        ini.WriteString(u"기타"_s, u"보기본문괄호"_s, u"<>"_s);
        const TViewRun run = RunView({u"옵 1"_s});
        QCOMPARE(run.exitCode, SrvlFound);
        // Obadiah has one chapter of 21 verses, and the stored options put a blank line after each
        // one: 1 + 2 * 21 = 43 lines. The last blank line is counted too, because LinesOf removes
        // a single line end.
        QCOMPARE(run.out.size(), 1 + 2 * 21);
        QCOMPARE(run.out.at(0), u"(1) 개역한글_國漢文"_s);
        // With these options the prefix loses the book and the translation name, and both pairs of
        // brackets are the stored ones. The default would begin with the form "(책 1:1, 판) ".
        QVERIFY(run.out.at(1).startsWith(u"[1:1] <"_s));
        QVERIFY(run.out.at(1).endsWith(u'>'));
        QCOMPARE(run.out.at(2), QString());
    }

    // With neither --versions nor stored settings two panes of the same translation are shown, and
    // its file is not in the folder. The missing file is told within the pane, on the output
    // stream, under each heading, while the error stream carries the message for a verse that was
    // not found.
    void defaultPanesLackTheirDataFiles()
    {
        const TViewRun run = RunView({u"창 1"_s});
        QCOMPARE(run.exitCode, SrvlNotFound);
        // The path is expected with the separators of the platform, so the comparison holds on
        // Windows as well.
        const QString missing = u"바른성경 성경파일("_s + QDir::toNativeSeparators(FFolder.Path()) +
                                u"korKTV1.bdf)이 없음."_s;
        QCOMPARE(run.out, (QStringList{u"(1) 바른성경"_s, missing, u"(2) 바른성경"_s, missing}));
        QCOMPARE(run.err, u"성경 절수의 범위를 벗어났습니다.\n"_s);
    }

    void refusedAndMissing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("printed");
        QTest::addColumn<QString>("err");
        // Genesis 3 has 24 verses. Verse 99 does not stop the chapter from being printed, so this
        // row expects 1 + 24 lines together with a message and the code for not found. The rows
        // after it expect a refusal with no output at all.
        QTest::newRow("a verse the chapter lacks: the chapter and the message")
            << QStringList{u"--versions=개역"_s, u"창 3:99"_s} << SrvlNotFound << 1 + 24
            << u"성경 절수의 범위를 벗어났습니다.\n"_s;
        // Genesis ends at chapter 50. Unlike a verse that is too high, a chapter that is too high
        // leaves nothing to show, hence SrvlFailed and no heading.
        QTest::newRow("a chapter past the book")
            << QStringList{u"--versions=개역"_s, u"창 51"_s} << SrvlFailed << 0
            << u"성경 장수의 범위를 벗어났습니다.\n"_s;
        QTest::newRow("a range") << QStringList{u"--versions=개역"_s, u"창 3:1-5"_s} << SrvlFailed
                                 << 0 << u"성경절의 입력 형식이 틀렸습니다.\n"_s;
        QTest::newRow("no reference") << QStringList{u"--versions=개역"_s} << SrvlFailed << 0
                                      << u"먼저 찾을 성경절을 입력해 주세요.\n"_s;
        // The rows without --versions would fall back to the default panes, whose files are
        // missing. That no heading is printed shows that the reference is refused before any pane
        // is.
        QTest::newRow("an unknown book") << QStringList{u"Gen 3:1"_s} << SrvlFailed << 0
                                         << u"성경 책명을 잘못 입력하셨습니다.\n"_s;
        QTest::newRow("a chapter that is not a number")
            << QStringList{u"창 가"_s} << SrvlFailed << 0
            << u"'가'은(는) 올바른 정수 값이 아닙니다.\n"_s;
        QTest::newRow("an unknown option")
            << QStringList{u"--format=2"_s, u"창 1"_s} << SrvlFailed << 0
            << u"srvl: 모르는 옵션입니다 (unknown option): --format=2\n"_s;
        // The option stands last here, so no argument is left to serve as its value.
        QTest::newRow("--versions without a value")
            << QStringList{u"창 1"_s, u"--versions"_s} << SrvlFailed << 0
            << u"srvl: --versions 뒤에 값이 없습니다 (--versions needs a value).\n"_s;
    }
    void refusedAndMissing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(int, printed);
        QFETCH(QString, err);
        const TViewRun run = RunView(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out.size(), printed);
        QCOMPARE(run.err, err);
    }

    void unknownTranslationAndTooManyPanes()
    {
        // One unknown name refuses the whole command: the known 개역 beside it is not printed
        // either. The message has to quote the name that was not recognised.
        TViewRun run = RunView({u"--versions"_s, u"개역,없는판"_s, u"창 1"_s});
        QCOMPARE(run.exitCode, SrvlFailed);
        QVERIFY(run.err.contains(u"'없는판'"_s));
        QVERIFY(run.out.isEmpty());
        // Nine panes are asked for. Only the exit code and the empty output are compared, so the
        // wording of the message is not fixed by this test.
        run = RunView({u"--versions"_s, u"kjv,kjv,kjv,kjv,kjv,kjv,kjv,kjv,kjv"_s, u"창 1"_s});
        QCOMPARE(run.exitCode, SrvlFailed);
        QVERIFY(run.out.isEmpty());
    }

    // Columns meet at the same terminal column on every line, Hangul counted as two, and
    // each verse starts on the same line in every column.
    void sideBySideAlignsVerses()
    {
        const TViewRun run =
            RunView({u"--side-by-side=61"_s, u"--versions"_s, u"개역,KJV"_s, u"창 1:3"_s});
        QCOMPARE(run.exitCode, SrvlFound);
        // The separator " | " takes 3 of the 61 columns and the rest is halved: (61 - 3) / 2 = 29,
        // and 29 + 3 + 29 fills the width exactly.
        const int columnWidth = (61 - 3) / 2;
        QCOMPARE(run.out.at(0),
                 PadToColumns(u"(1) 개역한글판"_s, columnWidth) + u" | (2) 영문KJV"_s);
        // The rule below the headings puts "-+-" exactly under " | ", so the vertical line runs
        // through it.
        QCOMPARE(run.out.at(1), QString(columnWidth, u'-') + u"-+-"_s + QString(columnWidth, u'-'));
        QList<int> verseStarts;
        // The loop starts at 2 to pass over the headings and the rule, which were compared above.
        for (int i = 2; i < run.out.size(); ++i) {
            const QString& line = run.out.at(i);
            QVERIFY2(TextColumns(line) <= 61, qPrintable(line));
            const qsizetype separator = line.indexOf(u" | "_s);
            // The text before the separator is measured in terminal columns, not in characters: a
            // line of Hangul has fewer characters than a line of Latin letters but must reach the
            // same 29 columns.
            if (separator >= 0)
                QCOMPARE(TextColumns(QStringView(line).left(separator)), columnWidth);
            const bool leftStarts = line.startsWith(u"(창 1:"_s);
            const bool rightStarts =
                separator >= 0 && line.mid(separator + 3).startsWith(u"(창 1:"_s);
            // Wrapped verses differ in length between translations, so the shorter one must be
            // filled up before the next verse begins. A line without a separator counts as no
            // start on the right, so it may not start a verse on the left either.
            QCOMPARE(leftStarts, rightStarts);
            if (leftStarts)
                verseStarts << i;
        }
        QCOMPARE(verseStarts.size(), 31);
        // Index 2 is the third start, which has to be verse 3 if no verse was lost or doubled.
        QVERIFY(run.out.at(verseStarts.at(2)).startsWith(u"(창 1:3, 개역)"_s));
    }

    void sideBySideTooNarrow()
    {
        // A width of 20 would leave (20 - 3) / 2 = 8 columns for each pane, and the command
        // refuses rather than print so narrow a layout.
        const TViewRun run = RunView({u"--side-by-side=20"_s, u"--versions=개역,KJV"_s, u"창 1"_s});
        QCOMPARE(run.exitCode, SrvlFailed);
        QVERIFY(run.out.isEmpty());
    }

    // Every line is padded to the width, so a width no terminal has must not reach the layout.
    void sideBySideWidthIsBounded_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("columns");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("the widest accepted") << u"--side-by-side=1000"_s << QByteArray() << 0;
        QTest::newRow("one more refused") << u"--side-by-side=1001"_s << QByteArray() << 1;
        QTest::newRow("the largest int refused")
            << u"--side-by-side=2147483647"_s << QByteArray() << 1;
        // A width written in the option is refused when it is too large, but one taken from the
        // environment is reduced to the limit, since the user did not type it for this command.
        QTest::newRow("a huge COLUMNS clamped") << u"--side-by-side"_s << "2147483647"_ba << 0;
    }
    void sideBySideWidthIsBounded()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, columns);
        QFETCH(int, exitCode);
        qputenv("COLUMNS", columns);
        const TViewRun run = RunView({option, u"--versions=개역,KJV"_s, u"창 1"_s});
        // The variable is removed before the comparisons, because a failing QCOMPARE returns from
        // the function at once and would leave COLUMNS set for the tests that follow.
        qunsetenv("COLUMNS");
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out.isEmpty(), exitCode != 0);
        for (const QString& line : run.out)
            QVERIFY(TextColumns(line) <= 1000);
        if (exitCode == 0) // two columns of (1000 - 3) / 2 around " | "
            QCOMPARE(TextColumns(run.out.at(1)), 999);
    }

    // The expected numbers differ from the length of the string on purpose. Three Hangul syllables
    // take 6 columns, the combining accent adds none to its letter, and the supplementary
    // ideograph is two UTF-16 units but one wide character, so it counts 2 and not 4.
    void terminalColumns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::newRow("ASCII") << u"John 3:16"_s << 9;
        QTest::newRow("Hangul") << u"태초에"_s << 6;
        QTest::newRow("Hanja") << u"太初"_s << 4;
        QTest::newRow("a combining mark") << u"e\u0301"_s << 1;
        QTest::newRow("a supplementary ideograph") << u"\U00020000"_s << 2;
    }
    void terminalColumns()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QCOMPARE(TextColumns(text), columns);
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("lines");
        // The words take 6, 8 and 6 columns. Any two neighbours with a blank come to 15, more than
        // 10, so each word gets its own line, and the blank at a break is dropped.
        QTest::newRow("between words") << u"태초에 하나님이 천지를"_s << 10
                                       << QStringList{u"태초에"_s, u"하나님이"_s, u"천지를"_s};
        // "ab cd" takes exactly 5 columns, so a line may be filled to its last column.
        QTest::newRow("two words on a line")
            << u"ab cd ef"_s << 5 << QStringList{u"ab cd"_s, u"ef"_s};
        QTest::newRow("a word wider than the line is cut")
            << u"abcdefg"_s << 3 << QStringList{u"abc"_s, u"def"_s, u"g"_s};
        // Each syllable takes 2 of the 3 columns. A second one would need 4, so one column stays
        // free on every line.
        QTest::newRow("a wide character is never split")
            << u"가나다"_s << 3 << QStringList{u"가"_s, u"나"_s, u"다"_s};
        QTest::newRow("an empty text gives one empty line")
            << QString() << 5 << QStringList{QString()};
    }
    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QStringList, lines);
        QCOMPARE(WrapToColumns(text, columns), lines);
    }

    // The real program: the dispatch, UTF-8 on both streams and the exit code.
    void srvlProgram()
    {
        // The executable runs from a folder of its own, holding the one data file that the
        // translation 개역 needs here.
        TDataFolder folder(TDataFolder::TMode::Copy);
        QVERIFY(folder.AddBundled({u"korhrv1.bdf"_s}));
        QVERIFY(PlaceSrvl(folder));
        const QString srvl = folder.Path() + ProgramFile(u"srvl"_s);
        QProcess process;
        process.start(srvl, {u"view"_s, u"--versions"_s, u"개역"_s, u"창"_s, u"1:99"_s});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), SrvlNotFound);
        const QStringList out = LinesOf(QString::fromUtf8(process.readAllStandardOutput()));
        // The heading and the 31 verses of Genesis 1, printed although verse 99 does not exist.
        QCOMPARE(out.size(), 32);
        QCOMPARE(out.at(1), GenesisLine(1, u"개역"_s) + KnownVerses::G1v1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 u"성경 절수의 범위를 벗어났습니다.\n"_s);

        // The same QProcess is used again, which is possible because the first run has finished
        // and both its streams have been read.
        process.start(srvl, {u"view"_s, u"--help"_s});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), SrvlFound);
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY(help.indexOf(u"사용법: srvl view"_s) >= 0);
        // The Korean help must come before the English one. If the English part were absent,
        // indexOf would give -1 and this check would fail too.
        QVERIFY(help.indexOf(u"사용법: srvl view"_s) < help.indexOf(u"Usage: srvl view"_s));
    }
};

QTEST_APPLESS_MAIN(tst_srvlview)
#include "tst_srvlview.moc"
