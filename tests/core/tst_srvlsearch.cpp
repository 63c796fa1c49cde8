/*
 * Runs the search command of srvl as a separate program in a prepared data folder and compares its
 * exit code, its standard output and its error output with exact expectations. Matching verses are
 * expected on standard output, while the status line and the messages go to error output, so the
 * two are checked apart. Choices come either from the command line or from srvl.opt, which a test
 * has to write before it starts the program. Exit code 0 means verses were found, 2 that the
 * search found none, and 1 that it was refused or lacked data files.
 */
#include "settings/settingsfile.h"

#include "support/datafolder.h"
#include "support/knownverses.h"
#include "support/srvlprocess.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace KnownVerses;

namespace
{

const QString G1v1Line = u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s;

// Trimming comes first because a final newline would otherwise make the last piece of the split
// empty. Empty text gives an empty string, since split still returns one piece.
QString LastLine(const QString& text)
{
    return text.trimmed().split(u'\n').last();
}

} // namespace

class tst_srvlsearch : public TSrvlTestCase
{
    Q_OBJECT
private slots:
    void printsThePaneLinesAndTheStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("exitCode");
        // Naming the translation on the command line keeps these rows independent of the stored
        // choice of translations.
        const QStringList gaeyeok{u"--versions"_s, u"개역"_s};
        QTest::newRow("one book by its range-box label")
            << gaeyeok + QStringList{u"--range"_s, u"01 창-01 창"_s, u"태초"_s}
            << QStringList{G1v1Line} << u"\"태초\" : 총 1 절"_s << 0;
        // "1" and "01창" both mean the first book, so a leading zero and an attached abbreviation
        // change nothing.
        QTest::newRow("book numbers alone and before their abbreviation")
            << gaeyeok + QStringList{u"--range"_s, u"1-01창"_s, u"태초"_s} << QStringList{G1v1Line}
            << u"\"태초\" : 총 1 절"_s << 0;
        QTest::newRow("book names and abbreviations")
            << gaeyeok + QStringList{u"--range=창세기-창"_s, u"태초"_s} << QStringList{G1v1Line}
            << u"\"태초\" : 총 1 절"_s << 0;
        // The "--" ends the options. The empty second word also drops the third: if 없는말 still
        // counted, the default AND would find nothing, as the "AND by default" row shows.
        QTest::newRow("an empty word 2: one word, word 3 not named")
            << gaeyeok +
                   QStringList{u"--range"_s, u"창-창"_s, u"--"_s, u"태초"_s, QString(), u"없는말"_s}
            << QStringList{G1v1Line} << u"\"태초\" : 총 1 절"_s << 0;
        QTest::newRow("--or") << gaeyeok + QStringList{u"--or"_s, u"--range"_s, u"창-창"_s,
                                                       u"태초"_s, u"없는말"_s}
                              << QStringList{G1v1Line} << u"\"태초\", \"없는말\" : 총 1 절"_s << 0;
        QTest::newRow("AND by default")
            << gaeyeok + QStringList{u"--range"_s, u"창-창"_s, u"태초"_s, u"없는말"_s}
            << QStringList() << u"\"태초\", \"없는말\" : 총 0 절"_s << 2;
        // A reversed range is a warning, not a refusal: the search still reports its zero verses
        // and exits with 2. The expected status has two lines because the whole error output is
        // compared.
        QTest::newRow("first book after the last")
            << gaeyeok + QStringList{u"--range"_s, u"마-말"_s, u"하나님"_s} << QStringList()
            << u"srvl: 범위의 처음(마)이 끝(말)보다 뒤에 있어 찾을 책이 없습니다 (the range ends "
               u"before it starts: no book is searched)\n\"하나님\" : 총 0 절"_s
            << 2;
        QTest::newRow("a typed blank counts")
            << gaeyeok + QStringList{u"--range"_s, u"창-창"_s, u"태 초"_s} << QStringList()
            << u"\"태 초\" : 총 0 절"_s << 2;
        QTest::newRow("--ignore-spaces: the word as typed in the status line")
            << gaeyeok + QStringList{u"--ignore-spaces"_s, u"--range"_s, u"창-창"_s, u"태 초"_s}
            << QStringList{G1v1Line} << u"\"태 초\" : 총 1 절"_s << 0;
        // The reference is searched together with the text, so with blanks ignored one word can
        // run from "1:1" into the verse. 없는말 occurs nowhere, hence --or.
        QTest::newRow("--ignore-spaces: blanks in the text")
            << gaeyeok + QStringList{u"--range"_s, u"창-창"_s,           u"--ignore-spaces"_s,
                                     u"--or"_s,    u"1:1태초에하나님"_s, u"없는말"_s}
            << QStringList{G1v1Line} << u"\"1:1태초에하나님\", \"없는말\" : 총 1 절"_s << 0;
        // KJV is asked for first but printed second. The blank closing "창 1:1 " keeps verses 1:10
        // and up from matching. The total counts a verse once per translation, so Genesis 1:1
        // gives 2.
        QTest::newRow("translations in slot order")
            << QStringList{u"--versions"_s, u"KJV,개역"_s, u"--range"_s,  u"창-창"_s,
                           u"--or"_s,       u"창 1:1 "_s,  u"Gen 1:1 "_s, u"1:1 In"_s}
            << QStringList{G1v1Line,
                           u"(창 1:1, KJV) 『In the beginning God created the heaven and the earth.』"_s}
            << u"\"창 1:1 \", \"Gen 1:1 \", \"1:1 In\" : 총 2 절"_s << 0;
    }
    // QTEST compares with the column of that name in the current row. Only the error output is
    // trimmed, so blanks in the printed verse lines still count.
    void printsThePaneLinesAndTheStatus()
    {
        QFETCH(QStringList, arguments);
        const TSrvlRun run = RunSrvlIn(FFolder, QStringList{u"search"_s} + arguments);
        QTEST(run.out, "lines");
        QTEST(run.err.trimmed(), "status");
        QTEST(run.exitCode, "exitCode");
    }

    void settingsBesideTheExecutable()
    {
        // This object is still alive when the program starts, so the test relies on each write
        // having reached the disk by then, not on the destructor.
        TSettingsFile ini(FFolder.Path() + u"srvl.opt"_s);
        ini.WriteBool(u"성구찾기"_s, u"바른성경"_s, false);
        ini.WriteBool(u"성구찾기"_s, u"바른국한문"_s, false);
        ini.WriteBool(u"성구찾기"_s, u"개역한글판"_s, true);
        // The two words searched for name different verses, so AND would find neither.
        ini.WriteString(u"성구찾기"_s, u"찾기방법"_s, u"OR"_s);
        ini.WriteString(u"성구찾기"_s, u"범위선택1"_s, u"20 잠"_s);
        ini.WriteString(u"성구찾기"_s, u"범위선택2"_s, u"20 잠"_s);
        ini.WriteBool(u"성구찾기"_s, u"판명추가"_s, false);
        ini.WriteBool(u"성구찾기"_s, u"빈줄"_s, true);
        ini.WriteString(u"기타"_s, u"장절괄호"_s, u"없음"_s);
        ini.WriteString(u"기타"_s, u"본문괄호"_s, u"“”"_s);
        ini.WriteBool(u"기타"_s, u"장절앞"_s, false);
        ini.WriteBool(u"기타"_s, u"성구줄판명"_s, true);
        const TSrvlRun run = RunSrvlIn(FFolder, {u"search"_s, u"잠 2:13 "_s, u"잠 2:14 "_s});
        QCOMPARE(run.exitCode, 0);
        // With these settings an empty line follows the heading and each verse, and the reference
        // stands directly behind the closing quotation mark, without brackets or a blank.
        QCOMPARE(run.out, (QStringList{u"<개역>"_s, QString(), u"“"_s + P2v13 + u"”잠 2:13"_s,
                                       QString(), u"“"_s + P2v14 + u"”잠 2:14"_s, QString()}));
        QCOMPARE(run.err.trimmed(), u"\"잠 2:13 \", \"잠 2:14 \" : 총 2 절"_s);
    }

    // The missing translations' messages, the other translation searched, the status last.
    void missingDataFiles_messagesAndTheRunGoesOn()
    {
        TSettingsFile(FFolder.Path() + u"srvl.opt"_s)
            .WriteBool(u"성구찾기"_s, u"개역한글판"_s, true);
        // Without --versions the stored settings choose the translations. Two of those in use have
        // no data files here, which makes the exit code 1 even though a verse is found and
        // printed.
        const TSrvlRun run = RunSrvlIn(FFolder, {u"search"_s, u"--range"_s, u"창-창"_s, u"태초"_s});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QStringList{G1v1Line});
        QCOMPARE(run.err.count(u"이 없습니다."_s), 2);
        QVERIFY(run.err.contains(u"kchKTV1.bdf)이 없습니다."_s));
        QVERIFY(run.err.contains(u"korKTV1.bdf)이 없습니다."_s));
        QCOMPARE(LastLine(run.err), u"\"태초\" : 총 1 절"_s);
    }

    void colour_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("line");
        // Each sequence sets bold red, bold blue or the normal style, then clears to the end of
        // the line. Red belongs to the first word and blue to the second.
        const QString red = u"\x1b[01;31m\x1b[K"_s, blue = u"\x1b[01;34m\x1b[K"_s,
                      end = u"\x1b[m\x1b[K"_s;
        QTest::newRow("always") << u"--color=always"_s
                                << u"(창 1:1, 개역) 『"_s + red + u"태초"_s + end + u"에 "_s +
                                       blue + u"하나님"_s + end + u"이 천지를 창조하시니라』"_s;
        QTest::newRow("never") << u"--color=never"_s << G1v1Line;
        QTest::newRow("auto into a pipe") << u"--color=auto"_s << G1v1Line;
    }
    void colour()
    {
        QFETCH(QString, color);
        const TSrvlRun run = RunSrvlIn(FFolder, {u"search"_s, color, u"--versions"_s, u"개역"_s,
                                                 u"--range"_s, u"창-창"_s, u"태초"_s, u"하나님"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.size(), 1);
        QTEST(run.out.first(), "line");
    }

    // The first match is coloured from its first character to its last, the blanks in it too.
    void colour_blanksIgnored()
    {
        // Three typed characters match four in the text, "에 하나", so the coloured stretch is longer
        // than the word. It also starts and ends inside words of the verse.
        const TSrvlRun run =
            RunSrvlIn(FFolder, {u"search"_s, u"--color=always"_s, u"--ignore-spaces"_s,
                                u"--versions"_s, u"개역"_s, u"--range"_s, u"창-창"_s, u"에하나"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.first(), u"(창 1:1, 개역) 『태초\x1b[01;31m\x1b[K에 하나\x1b[m\x1b[K님이 "
                                  u"천지를 창조하시니라』"_s);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no word") << QStringList{} << u"< 찾을 낱말1 >을 먼저 입력하세요."_s;
        // Blanks alone count as no first word, and the second word does not take its place.
        QTest::newRow("word 1 of spaces")
            << QStringList{u"--"_s, u"  "_s, u"b"_s} << u"< 찾을 낱말1 >을 먼저 입력하세요."_s;
        QTest::newRow("no range end")
            << QStringList{u"--range"_s, u"창-"_s, u"a"_s} << u"범위를 지정하지 않았습니다."_s;
        // Gen is refused as a range end, although it is the abbreviation by which KJV lines are
        // searched.
        QTest::newRow("unknown book")
            << QStringList{u"--range"_s, u"창-Gen"_s, u"a"_s} << u"'Gen'"_s;
        // A book number is one or two digits, alone or before a book's name: not the first two
        // characters of whatever follows.
        QTest::newRow("numbers past the largest integer")
            << QStringList{u"--range"_s, u"2147483647-2147483648"_s, u"a"_s}
            << u"srvl: 모르는 책입니다 (unknown book): '2147483648'"_s;
        // 22 alone would be a book number, but the letters after it make the whole piece unknown,
        // and the message quotes all of it.
        QTest::newRow("numbers before letters that name no book")
            << QStringList{u"--range"_s, u"21-22xyz"_s, u"a"_s}
            << u"srvl: 모르는 책입니다 (unknown book): '22xyz'"_s;
        QTest::newRow("three digits") << QStringList{u"--range"_s, u"1-001"_s, u"a"_s}
                                      << u"srvl: 모르는 책입니다 (unknown book): '001'"_s;
        // Common integer parsing, such as QString::toInt, accepts a leading plus sign; a book
        // number must not.
        QTest::newRow("a signed number") << QStringList{u"--range"_s, u"1-+2"_s, u"a"_s}
                                         << u"srvl: 모르는 책입니다 (unknown book): '+2'"_s;
        QTest::newRow("four words")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s} << u"three words"_s;
        QTest::newRow("unknown option") << QStringList{u"--xor"_s, u"a"_s} << u"--xor"_s;
        QTest::newRow("bad colour") << QStringList{u"--color=red"_s, u"a"_s} << u"--color"_s;
        QTest::newRow("unknown label")
            << QStringList{u"--versions"_s, u"NIV2"_s, u"a"_s} << u"'NIV2'"_s;
    }
    // Standard output has to stay empty on a refusal. The message is only searched for, so a row
    // may give just the telling part of it.
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const TSrvlRun run = RunSrvlIn(FFolder, QStringList{u"search"_s} + arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QStringList());
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    // The status line quotes a long word by its start and its length, as the usage errors do.
    void longWordQuotedShortenedInTheStatusLine()
    {
        // --or lets 태초 still find its verse, since no verse holds the long word.
        const QString word(20000, u'가');
        const TSrvlRun run =
            RunSrvlIn(FFolder, {u"search"_s, u"--versions"_s, u"개역"_s, u"--range"_s, u"창-창"_s,
                                u"--or"_s, word, u"태초"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.size(), 1);
        // Checked before the exact comparison so that a status line quoting the word in full fails
        // with a short excerpt.
        QVERIFY2(run.err.size() < 1000, qPrintable(run.err.left(200)));
        QCOMPARE(run.err, u"\"%1… (20000자 / 20000 characters)\", \"태초\" : 총 1 절\n"_s.arg(
                              word.left(60)));
    }

    // The command line takes "창" as a book, but the stored range has to begin with a number, as in
    // "20 잠". No --range is given, so the stored value is the one read.
    void storedRangeThatIsNoNumber_refused()
    {
        TSettingsFile(FFolder.Path() + u"srvl.opt"_s)
            .WriteString(u"성구찾기"_s, u"범위선택1"_s, u"창"_s);
        const TSrvlRun run = RunSrvlIn(FFolder, {u"search"_s, u"--versions"_s, u"개역"_s, u"a"_s});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(u"'창'"_s));
    }

    void help_koreanThenEnglish()
    {
        const TSrvlRun run = RunSrvlIn(FFolder, {u"search"_s, u"--help"_s});
        QCOMPARE(run.exitCode, 0);
        const QString help = run.out.join(u'\n');
        QVERIFY(help.startsWith(u"사용법: srvl search"_s));
        // A missing English usage gives the index -1 and fails here too.
        QVERIFY(help.indexOf(u"Usage: srvl search"_s) > help.indexOf(u"종료 코드"_s));
        QCOMPARE(help.count(u"--ignore-spaces"_s), 4); // usage and option, in both languages
        const TSrvlRun all = RunSrvlIn(FFolder, {u"--help"_s});
        QVERIFY(all.out.join(u'\n').contains(u"Usage: srvl search"_s));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_srvlsearch)
#include "tst_srvlsearch.moc"
