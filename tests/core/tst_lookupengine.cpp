/*
 * Runs typed Bible references through RunLookup and compares the outcome, the messages and the
 * written text with known verses. Tests of the finished lines go through the Lookup helper, which
 * writes into a pane and returns its lines; tests of when output begins, how the text is split or
 * what a failed send leaves use a recording output instead. The data folder is shared state: init
 * points it at the bundled files before each test, and tests that need missing, odd or broken
 * files then point it at a folder of their own. FormatCitation and ShownLookupEntry are also
 * checked directly.
 */
#include "app/startup.h"
#include "base/cp949.h"
#include "lookup/lookupengine.h"

#include "support/datafolder.h"
#include "support/knownverses.h"
#include "support/recordingoutput.h"
#include "support/testdata.h"
#include "support/versionchecks.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace KnownVerses;

namespace
{

// 개역한글판 texts of the verses the rows look up.
const QString P2v21 = u"대저 정직한 자는 땅에 거하며 완전한 자는 땅에 남아 있으리라"_s;
const QString P2v22 = u"그러나 악인은 땅에서 끊어지겠고 궤휼한 자는 땅에서 뽑히리라"_s;
const QString P3v1 = u"내 아들아 나의 법을 잊어버리지 말고 네 마음으로 나의 명령을 지키라"_s;
const QString P3v2 = u"그리하면 그것이 너로 장수하여 많은 해를 누리게 하며 평강을 더하게 하리라"_s;
const QString G12v1 =
    u"여호와께서 아브람에게 이르시되 너는 너의 본토 친척 아비 집을 떠나 내가 네게 지시할 땅으로 가라"_s;
const QString G12v9 = u"점점 남방으로 옮겨 갔더라"_s;
const QString G12v5 =
    u"아브람이 그 아내 사래와 조카 롯과 하란에서 모은 모든 소유와 얻은 사람들을 이끌고 가나안 땅으로 가려고 떠나서 마침내 가나안 땅에 들어 갔더라"_s;
const QString G12v6 =
    u"아브람이 그 땅을 통과하여 세겜 땅 모레 상수리나무에 이르니 그 때에 가나안 사람이 그 땅에 거하였더라"_s;
const QString G12v7 =
    u"여호와께서 아브람에게 나타나 가라사대 내가 이 땅을 네 자손에게 주리라 하신지라 그가 자기에게 나타나신 여호와를 위하여 그곳에 단을 쌓고"_s;
const QString G12v8 =
    u"거기서 벧엘 동편 산으로 옮겨 장막을 치니 서는 벧엘이요 동은 아이라 그가 그곳에서 여호와를 위하여 단을 쌓고 여호와의 이름을 부르더니"_s;
// King James texts.
const QString KjvP2v14 = u"Who rejoice to do evil, and delight in the frowardness of the wicked;"_s;
const QString KjvP2v15 = u"Whose ways are crooked, and they froward in their paths:"_s;
const QString KjvP2v21 =
    u"For the upright shall dwell in the land, and the perfect shall remain in it."_s;
const QString KjvP2v22 =
    u"But the wicked shall be cut off from the earth, and the transgressors shall be rooted out of it."_s;
const QString KjvP3v1 = u"My son, forget not my law; but let thine heart keep my commandments:"_s;
const QString KjvP3v2 = u"For length of days, and long life, and peace, shall they add to thee."_s;

// Switches in a row: "판" label in the citation, "줄" empty lines, "이름" name lines,
// "뒤" citation after the text.
TLookupOptions OptionsOf(int format, const QString& switches)
{
    // The brackets are not set here and keep the defaults of TLookupOptions, on which the expected
    // texts rely: ( ) around the citation, 『 』 around the text and [ ] around the verse numbers.
    TLookupOptions options;
    options.FOutputFormat = format;
    // Searching for the bare word works in any order, because none of the switch words is part of
    // another: "판 이름 줄" sets three flags.
    options.versionName = switches.contains(u"판");
    options.emptyLine = switches.contains(u"줄");
    options.FNameLine = switches.contains(u"이름");
    // The one switch that turns something off. Empty switches therefore mean citation first, with
    // no label, no name lines and no added empty lines.
    options.FCiteFirst = !switches.contains(u"뒤");
    return options;
}

// Messages are kept apart from the lines, so a test can tell a lookup that stopped silently from
// one that told the user why.
struct TLookupResult {
    TLookupOutcome outcome;
    QStringList lines;
    QStringList messages;
};

// Makes a fresh reference, position and pane for each call, so nothing carries over when a test
// looks up twice. The numbers in checked are translation slots such as Gaeyeok and Kjv, which
// ChecksOfSlots turns into what RunLookup takes. Messages arrive through the callback while the
// lookup runs and are gathered in the order they come.
TLookupResult Lookup(const QString& entry, const QList<int>& checked, const TLookupOptions& options)
{
    TReference ref;
    TClaSPosition position;
    TPaneLines pane;
    QStringList messages;
    const TLookupOutcome outcome = RunLookup(entry, ChecksOfSlots(checked), options, ref, position,
                                             pane, [&](const QString& text) { messages << text; });
    return {outcome, pane.Lines(), messages};
}

} // namespace

// Makes both enums usable as columns of the data tables. The macro specializes a template of Qt,
// so it has to stand outside the anonymous namespace and the class.
Q_DECLARE_METATYPE(TLookupOutcome)
Q_DECLARE_METATYPE(TOutputTarget)

class tst_lookupengine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(FBundled.IsValid());
        QVERIFY(FBundled.AddAllBundled());
    }
    // Qt Test calls this before each test function and each data row. Without it, a test that runs
    // after one with its own folder would look for its data in that folder instead of the bundled
    // one.
    void init() { SetExeDirForTests(FBundled.Path()); }

    // The lines column is the whole pane: an empty string is an empty line, and an empty list
    // means that nothing was written. A row has to list the empty lines too, since the lists are
    // compared item by item.
    void paneLines_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("switches");
        QTest::addColumn<TLookupOutcome>("outcome");
        QTest::addColumn<QStringList>("lines");
        const QList<int> gaeyeok{Gaeyeok};
        const QList<int> withKjv{Gaeyeok, Kjv};
        const auto found = TLookupOutcome::Found;
        const QString workedBlock =
            u"(잠 2:13-15, 개역) 『[13] %1 [14] %2 [15] %3』"_s.arg(P2v13, P2v14, P2v15);

        // A block of several verses ends with an empty line even with 줄 off. A single verse, and
        // each verse of format 4, gets one only with 줄 on, so the same reference can give a
        // different number of lines by format.
        QTest::newRow("잠 2:13-15 format 1") << u"잠 2:13-15"_s << gaeyeok << 1 << u"판"_s << found
                                             << QStringList{workedBlock, QString()};
        QTest::newRow("잠 2:13-15 format 2, a line per verse")
            << u"잠 2:13-15"_s << gaeyeok << 2 << u"판"_s << found
            << QStringList{u"(잠 2:13-15, 개역) 『[13] "_s + P2v13, u"[14] "_s + P2v14,
                           u"[15] "_s + P2v15 + u"』"_s, QString()};
        QTest::newRow("잠 2:13-15 format 3, no verse numbers")
            << u"잠 2:13-15"_s << gaeyeok << 3 << u"판"_s << found
            << QStringList{u"(잠 2:13-15, 개역) 『%1 %2 %3』"_s.arg(P2v13, P2v14, P2v15),
                           QString()};
        QTest::newRow("잠 2:13-15 format 4, a citation per verse")
            << u"잠 2:13-15"_s << gaeyeok << 4 << u"판"_s << found
            << QStringList{u"(잠 2:13, 개역) 『"_s + P2v13 + u"』"_s,
                           u"(잠 2:14, 개역) 『"_s + P2v14 + u"』"_s,
                           u"(잠 2:15, 개역) 『"_s + P2v15 + u"』"_s};
        QTest::newRow("format 4 with 줄 leaves an empty line after each verse")
            << u"잠 2:13-14"_s << gaeyeok << 4 << u"판 줄"_s << found
            << QStringList{u"(잠 2:13, 개역) 『"_s + P2v13 + u"』"_s, QString(),
                           u"(잠 2:14, 개역) 『"_s + P2v14 + u"』"_s, QString()};
        QTest::newRow("citation after the text, no space between")
            << u"잠 2:13-15"_s << gaeyeok << 1 << u"판 뒤"_s << found
            << QStringList{
                   u"『[13] %1 [14] %2 [15] %3』(잠 2:13-15, 개역)"_s.arg(P2v13, P2v14, P2v15),
                   QString()};
        QTest::newRow("format 4 citation after the text")
            << u"잠 2:13"_s << gaeyeok << 4 << u"판 뒤"_s << found
            << QStringList{u"『"_s + P2v13 + u"』(잠 2:13, 개역)"_s};
        QTest::newRow("without 판 the citation has no label")
            << u"잠 2:13-15"_s << gaeyeok << 1 << QString() << found
            << QStringList{u"(잠 2:13-15) 『[13] %1 [14] %2 [15] %3』"_s.arg(P2v13, P2v14, P2v15),
                           QString()};
        // With 줄 off the name line brings its own empty line before and after it. With 줄 on the
        // one before is left out, as the next row shows, and the one after stays.
        QTest::newRow("name line without 줄 has an empty line before it")
            << u"잠 2:13-15"_s << gaeyeok << 1 << u"판 이름"_s << found
            << QStringList{QString(), u"<개역>"_s, QString(), workedBlock, QString()};
        QTest::newRow("name line with 줄")
            << u"잠 2:13-15"_s << gaeyeok << 1 << u"판 이름 줄"_s << found
            << QStringList{u"<개역>"_s, QString(), workedBlock, QString()};
        // Blanks at both ends are dropped, but the two blanks after the book stay: the citation of
        // a block repeats the typing and is not rebuilt from the parsed numbers.
        QTest::newRow("the block's citation is the entry as typed")
            << u"  잠  2:13-15 "_s << gaeyeok << 3 << u"판"_s << found
            << QStringList{u"(잠  2:13-15, 개역) 『%1 %2 %3』"_s.arg(P2v13, P2v14, P2v15),
                           QString()};

        // A single verse has the same shape in formats 1, 2 and 3: no verse number, and the
        // citation that stands in the data line. That is why 창세기 1:1 further down is cited as 창
        // 1:1, while a block would keep the full name.
        QTest::newRow("창 1:1 is one line with the citation of the data line")
            << u"창 1:1"_s << gaeyeok << 1 << u"판"_s << found
            << QStringList{u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s};
        QTest::newRow("창 1:1 with 줄")
            << u"창 1:1"_s << gaeyeok << 2 << u"판 줄"_s << found
            << QStringList{u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s, QString()};
        QTest::newRow("창 1:1 with a name line")
            << u"창 1:1"_s << gaeyeok << 3 << u"판 이름"_s << found
            << QStringList{QString(), u"<개역>"_s, QString(),
                           u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s};
        QTest::newRow("창세기 1:1 still cites 창 from the data line")
            << u"창세기 1:1"_s << gaeyeok << 1 << QString() << found
            << QStringList{u"(창 1:1) 『"_s + G1v1 + u"』"_s};

        // The first chapter is known from the citation, so 2:21 is just [21]. The first verse of
        // the next chapter carries the chapter as [3:1], and the verse after it is [2] again.
        QTest::newRow("잠 2:21-3:2 names chapter 3 once")
            << u"잠 2:21-3:2"_s << gaeyeok << 1 << u"판"_s << found
            << QStringList{u"(잠 2:21-3:2, 개역) 『[21] %1 [22] %2 [3:1] %3 [2] %4』"_s.arg(
                               P2v21, P2v22, P3v1, P3v2),
                           QString()};
        // Labelling starts afresh for each translation. If the chapter reached by the first one
        // were carried over, the second block could not be relied on to open with [21] and mark
        // [3:1] again.
        QTest::newRow("two translations carry the same chapter labels")
            << u"잠 2:21-3:2"_s << withKjv << 1 << u"판"_s << found
            << QStringList{u"(잠 2:21-3:2, 개역) 『[21] %1 [22] %2 [3:1] %3 [2] %4』"_s.arg(
                               P2v21, P2v22, P3v1, P3v2),
                           QString(),
                           u"(잠 2:21-3:2, KJV) 『[21] %1 [22] %2 [3:1] %3 [2] %4』"_s.arg(
                               KjvP2v21, KjvP2v22, KjvP3v1, KjvP3v2),
                           QString()};
        // The verses come out in the order of the data, not of the typing, and the repeated 9 is
        // written once. The citation still shows the list as it was typed.
        QTest::newRow("창 12:9,1,9 writes 1 then 9, once")
            << u"창 12:9,1,9"_s << gaeyeok << 1 << u"판"_s << found
            << QStringList{u"(창 12:9,1,9, 개역) 『[1] %1 [9] %2』"_s.arg(G12v1, G12v9), QString()};
        const QString fiveVerses = u"%1 %2 %3 %4 %5"_s.arg(G12v1, G12v5, G12v6, G12v7, G12v8);
        QString longList = u"창 12:1,5,6,7,8"_s;
        // Adds 14,992 numbers to the five already in the list. The lookup takes the first five
        // verses, and the citation is cut after the 8, so it does not grow with the entry.
        for (int verse = 9; verse <= 15000; ++verse)
            longList += u',' + QString::number(verse);
        QTest::newRow("a list of 15,000 verses cites the five it looks up")
            << longList << gaeyeok << 3 << u"판"_s << found
            << QStringList{u"(창 12:1,5,6,7,8, 개역) 『%1』"_s.arg(fiveVerses), QString()};
        // The cut falls right after the fifth number: the blanks around the 5 stay, while the
        // blank, the comma and the 9 behind the 8 go.
        QTest::newRow("a list of six cites the first five as typed")
            << u"창 12:1, 5 ,6,7,8 , 9"_s << gaeyeok << 3 << u"판"_s << found
            << QStringList{u"(창 12:1, 5 ,6,7,8, 개역) 『%1』"_s.arg(fiveVerses), QString()};
        // The doubled comma in the expected text is no slip: the first was typed after the 8, and
        // the second belongs to the ", " that comes before the translation's label.
        QTest::newRow("a comma after the fifth verse stays in the citation")
            << u"창 12:1,5,6,7,8,"_s << gaeyeok << 3 << u"판"_s << found
            << QStringList{u"(창 12:1,5,6,7,8,, 개역) 『%1』"_s.arg(fiveVerses), QString()};
        QTest::newRow("창 12:5-12:8 stays in chapter 12")
            << u"창 12:5-12:8"_s << gaeyeok << 3 << QString() << found
            << QStringList{u"(창 12:5-12:8) 『%1 %2 %3 %4』"_s.arg(G12v5, G12v6, G12v7, G12v8),
                           QString()};
        // Each translation takes six lines here: an empty line, the name, another empty line and
        // three verses. The verses themselves are not followed by empty lines, because 줄 is off.
        QTest::newRow("format 4 gives every translation its name line")
            << u"잠 2:13-15"_s << withKjv << 4 << u"이름"_s << found
            << QStringList{QString(),
                           u"<개역>"_s,
                           QString(),
                           u"(잠 2:13) 『"_s + P2v13 + u"』"_s,
                           u"(잠 2:14) 『"_s + P2v14 + u"』"_s,
                           u"(잠 2:15) 『"_s + P2v15 + u"』"_s,
                           QString(),
                           u"<KJV>"_s,
                           QString(),
                           u"(잠 2:13) 『"_s + KjvP2v13 + u"』"_s,
                           u"(잠 2:14) 『"_s + KjvP2v14 + u"』"_s,
                           u"(잠 2:15) 『"_s + KjvP2v15 + u"』"_s};
        // One translation with the verse is enough for Found. The one without it adds no line, not
        // even an empty one, and gives no message.
        QTest::newRow("요삼 1:15 is missing in KJV: the earlier translation counts")
            << u"요삼 1:15"_s << withKjv << 1 << u"판"_s << found
            << QStringList{
                   u"(요삼 1:15, 개역) 『평강이 네게 있을지어다 여러 친구가 네게 문안하느니라 너는 각 친구 명하에 문안하라』"_s};

        QTest::newRow("창 12:50-12:60 finds nothing")
            << u"창 12:50-12:60"_s << gaeyeok << 1 << u"판 이름"_s << TLookupOutcome::NotFound
            << QStringList();
        // In this format the name line comes before the verses, so it has to be held back until a
        // first verse is known to exist.
        QTest::newRow("format 4 writes no name line when nothing is found")
            << u"창 12:50-12:60"_s << gaeyeok << 4 << u"판 이름"_s << TLookupOutcome::NotFound
            << QStringList();
        QTest::newRow("no translation checked") << u"창 1:1"_s << QList<int>() << 1 << u"판"_s
                                                << TLookupOutcome::NotFound << QStringList();
        // The gap between the two commas is not a number. The lookup ends as Stopped without a
        // word to the user, which paneLines confirms by expecting no messages in any row.
        QTest::newRow("창 12:1,,3 stops silently") << u"창 12:1,,3"_s << gaeyeok << 1 << u"판"_s
                                                   << TLookupOutcome::Stopped << QStringList();
    }
    void paneLines()
    {
        QFETCH(QString, entry);
        QFETCH(QList<int>, checked);
        QFETCH(int, format);
        QFETCH(QString, switches);
        const TLookupResult result = Lookup(entry, checked, OptionsOf(format, switches));
        // Compared first, so that a lookup refused by mistake fails with its message in the log
        // instead of a bare difference in outcome or lines.
        QCOMPARE(result.messages, QStringList());
        QTEST(result.outcome, "outcome");
        QTEST(result.lines, "lines");
    }

    void refusedEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        // The entry is a single blank, so this also shows that an entry of blanks counts as empty.
        QTest::newRow("empty") << u" "_s << u"찾을 성경절을 먼저 입력하세요."_s;
        // "창12:1" is read as "창 12:1" now; a text with neither blank nor number is no reference.
        QTest::newRow("no space") << u"창세기"_s << u"성경절의 입력 형식이 틀렸습니다."_s;
        QTest::newRow("unknown book") << u"Gen 1:1"_s << u"성경 책명을 잘못 입력하셨습니다."_s;
    }
    void refusedEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        TReference ref;
        TClaSPosition position;
        // A recording output is used in place of the Lookup helper, because the lines of a pane
        // cannot show whether output was begun and then left empty.
        TRecordingOutput output(TOutputTarget::Pane);
        QStringList messages;
        const auto outcome =
            RunLookup(entry, ChecksOfSlots({Gaeyeok}), TLookupOptions(), ref, position, output,
                      [&](const QString& text) { messages << text; });
        QCOMPARE(outcome, TLookupOutcome::Refused);
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(output.Begun(), 0); // "지움" must not clear the pane for a refused entry
        QCOMPARE(output.Texts(), QStringList());
    }

    // "지움" clears the pane when the output begins: a lookup that finds nothing must not,
    // also where the name lines of format 4 come before the verses.
    void outputBeginsOnlyWithAFoundVerse_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("begun");
        QTest::addColumn<int>("texts");
        QTest::newRow("a number that is not one")
            << u"창 12:1,,3"_s << QList<int>{Gaeyeok} << 1 << 0 << 0;
        QTest::newRow("nothing found") << u"창 12:50-12:60"_s << QList<int>{Gaeyeok} << 1 << 0 << 0;
        QTest::newRow("no translation checked") << u"창 1:1"_s << QList<int>() << 1 << 0 << 0;
        // The last number counts texts handed to the output, not lines. Here it is 2: the name
        // line with its empty lines is one text, and the block of two verses is another.
        QTest::newRow("found") << u"창 1:1-2"_s << QList<int>{Gaeyeok} << 1 << 1 << 2;
        // Two translations give a name line and two verses each, 2 x 3 = 6 texts, yet the output
        // begins once for the whole lookup and not once per translation.
        QTest::newRow("found, name lines first")
            << u"창 1:1-2"_s << QList<int>{Gaeyeok, Kjv} << 4 << 1 << 6;
    }
    void outputBeginsOnlyWithAFoundVerse()
    {
        QFETCH(QString, entry);
        QFETCH(QList<int>, checked);
        QFETCH(int, format);
        TReference ref;
        TClaSPosition position;
        TRecordingOutput output(TOutputTarget::Pane);
        // Name lines are on in every row, since a name line written ahead of the first verse is
        // what could begin the output too early.
        RunLookup(entry, ChecksOfSlots(checked), OptionsOf(format, u"이름"_s), ref, position,
                  output, [](const QString&) {});
        QTEST(output.Begun(), "begun");
        QTEST(int(output.Texts().size()), "texts");
    }

    void sendTargets_data()
    {
        QTest::addColumn<TOutputTarget>("target");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("texts");
        // Text sent to a word processor carries its own line ends: the pane's closing empty line
        // becomes two newlines at the end of the text.
        const QString block =
            u"(잠 2:13-15, 개역) 『[13] %1 [14] %2 [15] %3』\n\n"_s.arg(P2v13, P2v14, P2v15);
        QTest::newRow("HWP block with its name line")
            << TOutputTarget::Hwp << u"잠 2:13-15"_s << 1 << QStringList{u"<개역>\n\n"_s, block};
        QTest::newRow("Word block with its name line")
            << TOutputTarget::Word << u"잠 2:13-15"_s << 1 << QStringList{u"<개역>\n\n"_s, block};
        // The slot runs these rows with 줄 on. The Word tests further down run with it off and
        // expect the same two newlines after each text.
        QTest::newRow("HWP format 4, 줄 does not matter")
            << TOutputTarget::Hwp << u"잠 2:13-14"_s << 4
            << QStringList{u"<개역>\n\n"_s, u"(잠 2:13, 개역) 『"_s + P2v13 + u"』\n\n"_s,
                           u"(잠 2:14, 개역) 『"_s + P2v14 + u"』\n\n"_s};
        QTest::newRow("Word single verse")
            << TOutputTarget::Word << u"창 1:1"_s << 2
            << QStringList{u"<개역>\n\n"_s, u"(창 1:1, 개역) 『"_s + G1v1 + u"』\n\n"_s};
    }
    void sendTargets()
    {
        QFETCH(TOutputTarget, target);
        QFETCH(QString, entry);
        QFETCH(int, format);
        TReference ref;
        TClaSPosition position;
        TRecordingOutput output(target);
        const auto outcome =
            RunLookup(entry, ChecksOfSlots({Gaeyeok}), OptionsOf(format, u"판 이름 줄"_s), ref,
                      position, output, [](const QString& text) { QFAIL(qPrintable(text)); });
        QCOMPARE(outcome, TLookupOutcome::Found);
        QTEST(output.Texts(), "texts");
    }

    void failedSendStopsKeepingWhatWasSent()
    {
        TReference ref;
        TClaSPosition position;
        // The second argument lets one text through before sending fails. Of the six verses that
        // two translations would give, 2:13 of the first stays, and neither 2:14 nor the second
        // translation follows.
        TRecordingOutput output(TOutputTarget::Word, 1);
        const auto outcome =
            RunLookup(u"잠 2:13-15"_s, ChecksOfSlots({Gaeyeok, Kjv}), OptionsOf(4, QString()), ref,
                      position, output, [](const QString& text) { QFAIL(qPrintable(text)); });
        QCOMPARE(outcome, TLookupOutcome::SendFailed);
        QCOMPARE(output.Texts(), QStringList{u"(잠 2:13) 『"_s + P2v13 + u"』\n\n"_s});
    }

    // Every book starts somewhere inside its group file and ends before the next book.
    void firstAndLastVerseOfEveryBook()
    {
        // Books count from 0 and chapters from 1, so the number of chapters is also the number of
        // the last chapter and can be passed on to BookVerseCounts as it is.
        for (int book = 0; book < BookCount; ++book) {
            const int chapters = BookChapterCounts(book);
            const QString abbreviation = BookAbbreviation(book);
            for (const QString& place :
                 {u"1:1"_s, u"%1:%2"_s.arg(chapters).arg(BookVerseCounts(book, chapters))}) {
                const QString reference = abbreviation + u' ' + place;
                const TLookupResult result = Lookup(reference, {Gaeyeok}, OptionsOf(1, QString()));
                QVERIFY2(result.outcome == TLookupOutcome::Found, qPrintable(reference));
                QCOMPARE(result.lines.size(), 1);
                // The citation comes from the data line, whose abbreviation may differ ("스" for
                // 라).
                const QString& line = result.lines[0];
                // The blank before the place and the bracket after it pin down the whole number:
                // without them a search for 1:1 would also accept 11:1 or 1:10.
                QVERIFY2(line.startsWith(u'(') && line.contains(u' ' + place + u") 『"_s),
                         qPrintable(line));
            }
        }
    }

    void chapterRangeLabelsNameEachNewChapter()
    {
        const TLookupResult result =
            Lookup(u"창 5-7"_s, {Gaeyeok, GaeyeokHanja}, OptionsOf(1, QString()));
        QCOMPARE(result.outcome, TLookupOutcome::Found);
        QStringList expected;
        for (int chapter = 5; chapter <= 7; ++chapter) {
            for (int verse = 1; verse <= BookVerseCounts(0, chapter); ++verse)
                expected << (chapter > 5 && verse == 1 ? u"[%1:1]"_s.arg(chapter)
                                                       : u"[%1]"_s.arg(verse));
        }
        // Finds the verse labels but not the citation, which stands in round brackets. Comparing
        // the whole list catches a missing, doubled or misplaced verse in either translation.
        const QRegularExpression label(u"\\[[0-9:]+\\]"_s);
        // A block and an empty line for each of the two translations, which puts the blocks at 0
        // and 2.
        QCOMPARE(result.lines.size(), 4);
        for (const QString& block : {result.lines[0], result.lines[2]}) {
            QVERIFY(block.startsWith(u"(창 5-7) 『[1] "_s));
            QStringList labels;
            for (const auto& match : label.globalMatch(block))
                labels << match.captured();
            QCOMPARE(labels, expected);
        }
    }

    void missingFileOnSecondOfThreeEndsTheLookup()
    {
        TDataFolder folder;
        // The file left out belongs to the second of the three translations looked up. The third
        // one's file is there, so its missing lines show that the lookup ended at the gap and did
        // not skip over it.
        QVERIFY(folder.AddBundled({u"korhrv1.bdf"_s, u"engkjv1.bdf"_s}));
        SetExeDirForTests(folder.Path());
        const TLookupResult result =
            Lookup(u"창 1:1"_s, {Gaeyeok, GaeyeokHanja, Kjv}, OptionsOf(1, u"판"_s));
        // Refused does not mean that nothing was written: the first translation was already in the
        // pane when the second file turned out to be missing, and its line stays.
        QCOMPARE(result.outcome, TLookupOutcome::Refused);
        QCOMPARE(result.messages,
                 QStringList{u"성경파일("_s + QDir::toNativeSeparators(folder.Path()) +
                             u"kchHRV1.bdf)이 없습니다."_s});
        QCOMPARE(result.lines, QStringList{u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s});
    }

    // A FIFO would block the lookup forever if it were opened.
    void fifoDataFileIsRefusedWithAMessage()
    {
        TDataFolder folder;
        QVERIFY(folder.AddBundled({u"korhrv1.bdf"_s}));
        // Not every platform can make such a file, and there the test is skipped rather than
        // failed.
        if (!HasFifos)
            QSKIP(NoFifos);
        const QString fifo = folder.Path() + u"engkjv1.bdf"_s;
        QVERIFY(MakeFifo(fifo));
        SetExeDirForTests(folder.Path());
        const TLookupResult result = Lookup(u"창 1:1"_s, {Gaeyeok, Kjv}, OptionsOf(1, u"판"_s));
        QCOMPARE(result.outcome, TLookupOutcome::Refused);
        QCOMPARE(result.messages, QStringList{u"성경파일("_s + QDir::toNativeSeparators(fifo) +
                                              u")을 읽을 수 없습니다: 보통 파일이 아닙니다."_s});
        QCOMPARE(result.lines, QStringList{u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s});
    }

    void corruptLineStopsSilentlyKeepingEarlierVerses()
    {
        TDataFolder folder;
        QVERIFY(folder.AddBundled({u"korhrv1.bdf"_s}));
        // An empty line between two verses of a UTF-8 file.
        QVERIFY(folder.WriteFile(u"engkjv1.bdf"_s,
                                 "\xEF\xBB\xBF" +
                                     u"01창 12:1 first\r\n\r\n01창 12:2 second\r\n"_s.toUtf8()));
        SetExeDirForTests(folder.Path());
        const TLookupResult result =
            Lookup(u"창 12:1-2"_s, {Gaeyeok, Kjv}, OptionsOf(4, QString()));
        QCOMPARE(result.outcome, TLookupOutcome::Stopped);
        QCOMPARE(result.messages, QStringList());
        QCOMPARE(result.lines.size(), 3);
        QCOMPARE(result.lines[0], u"(창 12:1) 『"_s + G12v1 + u"』"_s);
        QCOMPARE(result.lines[2], u"(창 12:1) 『first』"_s);
    }

    // The scan takes a file's lines in its order and ends at the first line past the reference:
    // a line of another book in between ends nothing, a verse after the end line is not read.
    void unsortedFileGivesTheLinesUpToThePastLine()
    {
        TDataFolder folder;
        // Traced for chapter 1: a is taken, the line of 출 is passed over, b is taken, and 2:1 lies
        // past the chapter and ends the scan, so d is not reached although it is verse 1:3. The
        // text is encoded as CP949 and has no byte order mark, unlike the UTF-8 file of the test
        // above.
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, EncodeCp949(u"01창 1:1 a\r\n02출 1:1 x\r\n"
                                                               u"01창 1:2 b\r\n01창 2:1 c\r\n"
                                                               u"01창 1:3 d\r\n"_s)
                                                       .value()));
        SetExeDirForTests(folder.Path());
        const TLookupResult result = Lookup(u"창 1"_s, {Gaeyeok}, OptionsOf(2, QString()));
        QCOMPARE(result.outcome, TLookupOutcome::Found);
        // The round brackets around the list are needed: the preprocessor does not treat braces as
        // grouping, and would split the macro's arguments at the commas inside.
        QCOMPARE(result.lines, (QStringList{u"(창 1) 『[1] a"_s, u"[2] b』"_s, QString()}));
    }

    void formatCitation_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("citation");
        QTest::addColumn<bool>("versionName");
        QTest::addColumn<bool>("citeFirst");
        QTest::addColumn<QString>("text");
        // The blanks around body and citation are trimmed. A single blank stands between the two
        // when the citation comes first, and none when it comes after.
        QTest::newRow("label, citation first")
            << u" 본문 "_s << u" 창 1:1-3 "_s << true << true << u"<창 1:1-3, 개역> {본문}"_s;
        QTest::newRow("label, citation after")
            << u"본문"_s << u"창 1:1-3"_s << true << false << u"{본문}<창 1:1-3, 개역>"_s;
        QTest::newRow("no label, citation first")
            << u"본문"_s << u"창 1:1-3"_s << false << true << u"<창 1:1-3> {본문}"_s;
        QTest::newRow("no label, citation after")
            << u"본문"_s << u"창 1:1-3"_s << false << false << u"{본문}<창 1:1-3>"_s;
        // With an empty citation the body is taken as a line of the data and supplies its own:
        // what stands before the second space is the citation, and the rest is the text.
        QTest::newRow("verse line: the citation ends at the second space")
            << u"고전 13:4 사랑은 오래 참고"_s << QString() << false << true
            << u"<고전 13:4> {사랑은 오래 참고}"_s;
        // The limit counts the text after the citation has been taken off: of the 950 characters
        // 900 remain, and "창 1:1 " uses up none of them.
        QTest::newRow("verse line body is cut at 900 characters")
            << u"창 1:1 "_s + QString(950, u'가') << QString() << false << false
            << u'{' + QString(900, u'가') + u"}<창 1:1>"_s;
    }
    void formatCitation()
    {
        QFETCH(QString, body);
        QFETCH(QString, citation);
        TLookupOptions options;
        // Four different brackets show which option ends up where. The defaults would not prove
        // that the options are read at all.
        options.FCiteOpen = u"<"_s;
        options.FCiteClose = u">"_s;
        options.FBodyOpen = u"{"_s;
        options.FBodyClose = u"}"_s;
        QFETCH(bool, versionName);
        QFETCH(bool, citeFirst);
        options.versionName = versionName;
        options.FCiteFirst = citeFirst;
        QTEST(FormatCitation(body, citation, u"개역"_s, options), "text");
    }

    void noBracketsLeaveNothingBehind()
    {
        TLookupOptions options = OptionsOf(2, u"판"_s);
        options.FCiteOpen = options.FCiteClose = options.FBodyOpen = options.FBodyClose = QString();
        options.FVerseOpen = options.FVerseClose = QString();
        const TLookupResult result = Lookup(u"잠 2:22-3:1"_s, {Gaeyeok}, options);
        // Blanks alone are left to separate citation, verse number and text. The chapter label
        // keeps its colon, as in 3:1, because the colon is not one of the options.
        QCOMPARE(result.lines,
                 (QStringList{u"잠 2:22-3:1, 개역 22 "_s + P2v22, u"3:1 "_s + P3v1, QString()}));
    }

    // A reference written out finds what its own form finds and is cited, kept in the history
    // and shown in the status line in that form.
    void writtenFormsLookUpTheirOwnForm_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("own");
        QTest::newRow("chapter and verse") << u"창세기 12장 1절"_s << u"창 12:1"_s;
        QTest::newRow("verses of a chapter") << u"창세기 12장 1-5절"_s << u"창 12:1-5"_s;
        QTest::newRow("across chapters") << u"창세기 12장 5절-13장 3절"_s << u"창 12:5-13:3"_s;
        QTest::newRow("a chapter") << u"창세기 12장"_s << u"창 12"_s;
        QTest::newRow("chapters") << u"창세기 5-7장"_s << u"창 5-7"_s;
        QTest::newRow("John") << u"요한복음 3장 16절"_s << u"요 3:16"_s;
        QTest::newRow("a psalm") << u"시편 23편"_s << u"시 23"_s;
        QTest::newRow("verses of a psalm") << u"시편 23편 1-6절"_s << u"시 23:1-6"_s;
        QTest::newRow("a verse of a psalm") << u"시 119편 105절"_s << u"시 119:105"_s;
        QTest::newRow("~ for the dash") << u"창 12:1~5"_s << u"창 12:1-5"_s;
        QTest::newRow("full-width ～") << u"창 12:5～13:3"_s << u"창 12:5-13:3"_s;
        QTest::newRow("full-width colon") << u"요 3：16"_s << u"요 3:16"_s;
        QTest::newRow("no blank after the book") << u"요3:16"_s << u"요 3:16"_s;
        QTest::newRow("no blank at all") << u"창세기12장1절"_s << u"창 12:1"_s;
        QTest::newRow("a psalm without a blank") << u"시23"_s << u"시 23"_s;
        QTest::newRow("a book name with a blank") << u"요한 복음 3:16"_s << u"요 3:16"_s;
        QTest::newRow("1 Samuel") << u"사무엘 상 1:1"_s << u"삼상 1:1"_s;
        QTest::newRow("2 Kings") << u"열왕기 하 2:11"_s << u"왕하 2:11"_s;
        QTest::newRow("1 Corinthians") << u"고린도 전서 13:4"_s << u"고전 13:4"_s;
        QTest::newRow("1 John with a number") << u"요한 1서 1:9"_s << u"요일 1:9"_s;
        QTest::newRow("1 John written out") << u"요한 일서 1:9"_s << u"요일 1:9"_s;
        QTest::newRow("탈출기") << u"탈출기 3:14"_s << u"출 3:14"_s;
        QTest::newRow("판관기") << u"판관기 6:12"_s << u"삿 6:12"_s;
        QTest::newRow("코헬렛") << u"코헬렛 1:2"_s << u"전 1:2"_s;
        QTest::newRow("마태오 복음서") << u"마태오 복음서 5:3"_s << u"마 5:3"_s;
        QTest::newRow("코린토 1서") << u"코린토 1서 13:4"_s << u"고전 13:4"_s;
    }
    void writtenFormsLookUpTheirOwnForm()
    {
        QFETCH(QString, entry);
        QFETCH(QString, own);
        const TLookupOptions options = OptionsOf(2, u"판"_s);
        const TLookupResult written = Lookup(entry, {Gaeyeok, Kjv}, options);
        const TLookupResult typedOwn = Lookup(own, {Gaeyeok, Kjv}, options);
        QCOMPARE(written.outcome, TLookupOutcome::Found);
        QCOMPARE(written.messages, QStringList());
        QCOMPARE(written.lines, typedOwn.lines);
        // For a single verse the citation comes from the data line, so the own form in a row must
        // use the book abbreviation that the data uses. The comma is there because 판 is on.
        QVERIFY(written.lines.first().startsWith(u'(' + own + u", "_s));
        QCOMPARE(ShownLookupEntry(entry), own);
    }

    // What the parser takes as typed is looked up as typed: its citation, history item and
    // status line keep the typing.
    void formsReadTodayKeepTheirTyping_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("cited");
        QTest::newRow("full name, blanks around") << u" 창세기 12:1-2 "_s << u"창세기 12:1-2"_s;
        QTest::newRow("blanks around the colon") << u"창  12 : 1-2"_s << u"창  12 : 1-2"_s;
        // A single verse again, cited from the data line. The row holds because the data also
        // writes 스, the abbreviation that differs from the one in the book table.
        QTest::newRow("스") << u"스 1:1"_s << u"스 1:1"_s;
        QTest::newRow("에") << u"에 1:1"_s << u"에 1:1"_s;
        QTest::newRow("a list of seven takes five")
            << u"창 12:1,2,3,4,5,6,7"_s << u"창 12:1,2,3,4,5"_s;
        QTest::newRow("four blanks after the dash")
            << u"창 12:5-    13:3"_s << u"창 12:5-    13:3"_s;
        QTest::newRow("a chapter with its colon") << u"창 12:"_s << u"창 12:"_s;
        QTest::newRow("chapters with their colons") << u"창 5:-7:"_s << u"창 5:-7:"_s;
        // The 12 and its eight blanks fill the ten characters, so the semicolon comes eleventh. It
        // does not split the entry into two references, and it stays in the citation.
        QTest::newRow("a semicolon past the chapter's ten characters")
            << u"창 12        ;"_s << u"창 12        ;"_s;
    }
    void formsReadTodayKeepTheirTyping()
    {
        QFETCH(QString, entry);
        QFETCH(QString, cited);
        const TLookupResult result = Lookup(entry, {Gaeyeok}, OptionsOf(1, u"판"_s));
        QCOMPARE(result.outcome, TLookupOutcome::Found);
        // The expected start runs up to the closing bracket, so a citation with anything left over
        // behind it, such as the sixth verse of the list of seven, would fail.
        QVERIFY2(result.lines.first().startsWith(u'(' + cited + u", 개역)"_s),
                 qPrintable(result.lines.first()));
        // The shown entry is the typing untouched. It keeps the outer blanks and the verses beyond
        // the fifth, both of which the citation drops.
        QCOMPARE(ShownLookupEntry(entry), entry);
    }

    // Several references: each looked up as if entered alone, in the order typed, into one run.
    void severalReferencesInOneRun_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("alone");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three verses") << u"롬 8:28; 빌 4:13; 요 3:16"_s
                                      << QStringList{u"롬 8:28"_s, u"빌 4:13"_s, u"요 3:16"_s}
                                      << u"롬 8:28; 빌 4:13; 요 3:16"_s;
        // A comma between single verses keeps them in one reference, so this entry has two parts
        // and not three.
        QTest::newRow("a verse list, then a verse")
            << u"창 12:1,3; 출 3:14"_s << QStringList{u"창 12:1,3"_s, u"출 3:14"_s}
            << u"창 12:1,3; 출 3:14"_s;
        // A comma after a range does split: the 7 becomes a reference of its own and takes over
        // book and chapter from the range. The shown entry keeps the short typing.
        QTest::newRow("a range followed by a verse")
            << u"창 12:1-5,7"_s << QStringList{u"창 12:1-5"_s, u"창 12:7"_s} << u"창 12:1-5,7"_s;
        // Part by part, the shown entry keeps what the parser reads as typed and turns a written
        // form into its own form. The parts are joined with a semicolon and one blank, even where
        // no blank was typed.
        QTest::newRow("typed and written parts")
            << u"창세기 12:1;시편 23편 1-2절"_s << QStringList{u"창세기 12:1"_s, u"시 23:1-2"_s}
            << u"창세기 12:1; 시 23:1-2"_s;
        // A part without a verse adds no lines and does not stop the parts after it, so the whole
        // run still counts as Found.
        QTest::newRow("a part that finds nothing")
            << u"창 99:1; 요 3:16"_s << QStringList{u"창 99:1"_s, u"요 3:16"_s}
            << u"창 99:1; 요 3:16"_s;
    }
    void severalReferencesInOneRun()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, alone);
        const QList<int> checked{Gaeyeok, Kjv};
        const TLookupOptions options = OptionsOf(2, u"판 이름"_s);
        QStringList expected;
        TClaSPosition lastPosition;
        // The expected lines come from looking up each part alone with the same options. One
        // position is handed through all these calls, so after the loop it is the one left by the
        // last part.
        for (const QString& reference : alone) {
            TReference ref;
            TPaneLines pane;
            RunLookup(reference, ChecksOfSlots(checked), options, ref, lastPosition, pane,
                      [](const QString&) {});
            expected += pane.Lines();
        }
        TReference ref;
        TClaSPosition position;
        TRecordingOutput output(TOutputTarget::Pane);
        const TLookupOutcome outcome =
            RunLookup(entry, ChecksOfSlots(checked), options, ref, position, output,
                      [](const QString& text) { QFAIL(qPrintable(text)); });
        QCOMPARE(outcome, TLookupOutcome::Found);
        // One beginning for the whole run: a pane that is cleared when output begins would
        // otherwise keep just the last reference.
        QCOMPARE(output.Begun(), 1);
        // A recorded text may hold several lines, while the pane lists them singly. Joining the
        // texts and splitting them again at the newlines makes both comparable, empty lines
        // included.
        QCOMPARE(output.Texts().join(u'\n').split(u'\n'), expected);
        QCOMPARE(position.FClaSBook, lastPosition.FClaSBook);
        QCOMPARE(position.FClaSChapter, lastPosition.FClaSChapter);
        QCOMPARE(position.FClaSVerse, lastPosition.FClaSVerse);
        QTEST(ShownLookupEntry(entry), "shown");
    }

    void severalReferencesGoToWordInOrder()
    {
        TReference ref;
        TClaSPosition position;
        TRecordingOutput output(TOutputTarget::Word);
        const auto outcome =
            RunLookup(u"창 1:1; 잠 2:13-14"_s, ChecksOfSlots({Gaeyeok}), OptionsOf(1, u"판"_s), ref,
                      position, output, [](const QString& text) { QFAIL(qPrintable(text)); });
        QCOMPARE(outcome, TLookupOutcome::Found);
        // Several references make up one sending, so the output begins once here too, and each
        // text brings its own two newlines to keep it apart from the next.
        QCOMPARE(output.Begun(), 1);
        QCOMPARE(output.Texts(),
                 (QStringList{u"(창 1:1, 개역) 『"_s + G1v1 + u"』\n\n"_s,
                              u"(잠 2:13-14, 개역) 『[13] %1 [14] %2』\n\n"_s.arg(P2v13, P2v14)}));
    }

    void severalReferencesNoneFound()
    {
        const TLookupResult result = Lookup(u"창 99:1; 출 99:1"_s, {Gaeyeok}, OptionsOf(1, {}));
        QCOMPARE(result.outcome, TLookupOutcome::NotFound);
        QCOMPARE(result.lines, QStringList());
    }

    // A part that cannot be read stops the entry before anything is looked up, with the message
    // it gives alone, naming it.
    void unreadPartStopsTheEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        // The good reference stands first. Were the parts looked up one by one as they are read,
        // its verse would already have been written when the bad part was reached.
        QTest::newRow("an unknown book")
            << u"롬 8:28; 빌립 4:13"_s << u"\"빌립 4:13\" : 성경 책명을 잘못 입력하셨습니다."_s;
        QTest::newRow("no blank and no number")
            << u"요 3:16; 빌립보서"_s << u"\"빌립보서\" : 성경절의 입력 형식이 틀렸습니다."_s;
        QTest::newRow("a number that is not one, which alone stops silently")
            << u"창 12:1,,3; 요 3:16"_s << u"\"창 12:1,,3\" : 성경절의 입력 형식이 틀렸습니다."_s;
    }
    void unreadPartStopsTheEntry()
    {
        QFETCH(QString, entry);
        TReference ref;
        // Starts from a valid position rather than an empty one, so that the last check can show
        // that the refused entry did not move it.
        TClaSPosition position{0, 1, 1};
        TRecordingOutput output(TOutputTarget::Pane);
        QStringList messages;
        const auto outcome =
            RunLookup(entry, ChecksOfSlots({Gaeyeok}), TLookupOptions(), ref, position, output,
                      [&](const QString& text) { messages << text; });
        QCOMPARE(outcome, TLookupOutcome::Refused);
        // Joining the messages makes a second one show up: two messages would give a text with a
        // bar in it, which matches no row.
        QTEST(messages.join(u'|'), "message");
        QCOMPARE(output.Begun(), 0);
        QCOMPARE(output.Texts(), QStringList());
        QCOMPARE(position.FClaSChapter, 1);
    }

private:
    // Filled once by initTestCase and kept for as long as the test object, because init points
    // each test back at its path.
    TDataFolder FBundled;
};

// Starts the tests without a GUI application, so they need no display.
QTEST_GUILESS_MAIN(tst_lookupengine)
#include "tst_lookupengine.moc"
