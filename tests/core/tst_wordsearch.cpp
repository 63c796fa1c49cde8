/*
 * Tests the word search over the Bible data files, from the typed words to the text that reaches
 * the pane or a word processor. Request and Options build the input; ByteScan runs the search
 * under test and DecodedScan the slow reference it must agree with, while RunToPane also delivers
 * the results and records pane lines and messages. Both scans find their files through the exe
 * dir, which is state shared by the whole process: initTestCase points it at one folder of bundled
 * data, and a test that switches to a folder of its own has to switch back for the tests after it.
 */
#include "base/codec.h"
#include "base/cp949.h"
#include "base/exedir.h"
#include "base/text.h"
#include "settings/settingsfile.h"
#include "store/biblefile.h"
#include "wordsearch/wordsearchengine.h"
#include "wordsearch/wordssettings.h"

#include "support/datafolder.h"
#include "support/knownverses.h"
#include "support/recordingoutput.h"
#include "support/testdata.h"
#include "support/versionchecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace KnownVerses;

namespace
{

// Listed in the order the pane shows them, 개역, 改譯, KJV. The search itself returns them the other
// way round, so expected values depend on which side a test looks at.
const QList<int> Bundled{Gaeyeok, GaeyeokHanja, Kjv};

// "01 창" .. "66 계" as the range boxes hold them.
int Book(const QString& label)
{
    // Only the two leading digits count, and the result is zero-based: "01 창" gives 0 and "66 계"
    // gives 65.
    return label.left(2).toInt() - 1;
}

// Builds a request as the dialog's boxes would, over the whole Bible unless a range is given.
// Blanks count in the result; a test that wants them ignored sets ignoreSpaces on it afterwards.
TWordSRequest Request(const QStringList& words, const QString& combination = u"AND"_s,
                      const QString& first = u"01 창"_s, const QString& last = u"66 계"_s)
{
    std::array<QString, MaxSearchWords> boxes;
    // The copy has no bounds check of its own, so words may hold at most MaxSearchWords entries.
    // Boxes beyond the given words stay empty strings.
    std::copy(words.begin(), words.end(), boxes.begin());
    return MakeWordSRequest(boxes, combination, Book(first), Book(last));
}

// Each switch is a piece of text looked up in the string, so they combine in any order: "판줄이름"
// turns on label, empty lines and name lines. 뒤 works in reverse, since its presence puts the
// citation after the body. Fields not set here keep their defaults.
TWordSOptions Options(const QString& switches = u"판"_s)
{
    TWordSOptions options;
    options.versionName = switches.contains(u"판");
    options.emptyLine = switches.contains(u"줄");
    options.FWordSNameLine = switches.contains(u"이름");
    options.FCiteFirst = !switches.contains(u"뒤");
    return options;
}

// The scan as a full decode of every data file gives it: the reference for the byte search.
QList<QStringList> DecodedScan(const TWordSRequest& request, const QList<int>& chosen)
{
    QList<QStringList> translations;
    const int firstGroup = BookGroupOf(request.first);
    const int lastGroup = BookGroupOf(request.last);
    // Slots run from the highest down because SearchTranslations returns its translations in that
    // order, and the comparison is by position.
    for (int slot = VersionCount - 1; slot >= 0; --slot) {
        if (!chosen.contains(slot))
            continue;
        QStringList bodies;
        for (int group = firstGroup; group <= lastGroup; ++group) {
            QStringList lines;
            // A file that does not load ends this translation only; the hits gathered from its
            // earlier groups are kept, as the real search keeps them.
            if (!LoadBibleFile(BibleFilePath(VersionTable()[slot].prefix, group), lines))
                break;
            qsizetype i = 0;
            // The book numbers in the file start at 1 and those in the request at 0, hence the + 1
            // here and in the next loop. For 02 출 to 03 레 the request holds 1 and 2, so lines
            // below 2 are passed over and the scan of this file ends at the first number above 3.
            while (i < lines.size() && LineBookNumber(lines[i]) < request.first + 1)
                ++i;
            for (; i < lines.size() && LineBookNumber(lines[i]) <= request.last + 1; ++i) {
                if (BodyMatches(VerseLineBody(lines[i]), request))
                    bodies << FormatSearchHit(VerseLineBody(lines[i]), VersionLabels().at(slot),
                                              Options());
            }
        }
        // Appended even when empty, so that a translation without hits still takes its place in
        // the comparison.
        translations << bodies;
    }
    return translations;
}

// Turns the results of the real search into the shape DecodedScan returns. Both use the default
// Options(), label on and no name or empty lines, so the hit texts can be compared as they are.
QList<QStringList> ByteScan(const TWordSRequest& request, const QList<int>& chosen)
{
    const std::atomic_bool never{false};
    const TWordSResults results =
        SearchTranslations(request, CheckedVersionsOfSlots(chosen), Options(), never);
    QList<QStringList> translations;
    for (const TTranslationHits& hits : results.translations) {
        QStringList lines;
        // The hits arrive as UTF-8 text, one block per entry of files, with a newline between
        // hits. Skipping empty parts drops the piece after a final newline, which would otherwise
        // count as an extra hit.
        for (const QByteArray& file : hits.files)
            lines += QString::fromUtf8(file).split(u'\n', Qt::SkipEmptyParts);
        translations << lines;
    }
    return translations;
}

// What one run left behind. lines and paneLines describe the same pane, the first as plain text
// and the second with the colour ranges; messages holds the texts passed to the message callback,
// in order.
struct TRun {
    QStringList lines;
    QList<TResultLine> paneLines;
    TWordSDelivery delivery;
    QStringList messages;
};

// Takes a request through search and delivery, with the pane as output. The same options go to
// both steps, because the layout of a hit is fixed while searching and the name and empty lines
// are a matter of delivery.
TRun RunToPane(const TWordSRequest& request, const QList<int>& chosen,
               const TWordSOptions& options = Options())
{
    const std::atomic_bool never{false};
    TWordSPaneLines pane;
    TRun run;
    run.delivery = DeliverWordSResults(
        SearchTranslations(request, CheckedVersionsOfSlots(chosen), options, never), request,
        options, pane, [&](const QString& message) { run.messages << message; });
    // Read only after the delivery has returned, since that call is what fills the pane.
    run.lines = pane.Texts();
    run.paneLines = pane.Lines();
    return run;
}

// The colour ranges of a line as start:length:word, left to right.
QString RangesText(const QString& line, const TWordSRequest& request)
{
    // Gives the ranges as one string so that a data row can state them briefly: "9:1:0" is one
    // character at index 9, coloured for the first word. Word numbers start at 0.
    QStringList ranges;
    for (const TColourRange& r : WordColourRanges(line, request))
        ranges << u"%1:%2:%3"_s.arg(r.start).arg(r.length).arg(r.word);
    return ranges.join(u' ');
}

QByteArray Cp949(const QString& text)
{
    // value() needs a successful encoding, so this is only for text whose characters have a CP949
    // form. Bytes outside that, such as a deliberately odd pair, have to be appended by hand.
    return EncodeCp949(text).value();
}

} // namespace

// Qt Test pairs the slots by name: one ending in _data fills a table, and the slot without that
// ending runs once per row. A single slot can also be run alone from the command line, so no test
// may count on what another has left behind, apart from what initTestCase sets up.
class tst_wordsearch : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the first test. If one of its checks fails, Qt Test does not go on to the test
    // slots, which would have no data files to search.
    void initTestCase()
    {
        QVERIFY(FFolder.IsValid());
        QVERIFY(FFolder.AddAllBundled());
        SetExeDir(FFolder.Path());
    }

    // Words of every script in the three encodings, every combination and range: the byte
    // search finds exactly what decoding every file finds.
    void byteSearch_sameHitsAsDecodingAll_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("combination");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const QString all1 = u"01 창"_s, all2 = u"66 계"_s;
        QTest::newRow("Hangul") << QStringList{u"하나님"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("Hanja") << QStringList{u"子孫"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("Hanja in parentheses")
            << QStringList{u"(天地)"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("English, case counts") << QStringList{u"God"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("a common word") << QStringList{u"the"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("leading space") << QStringList{u" God"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("digits inside references")
            << QStringList{u"1:1"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("a single Hangul syllable")
            << QStringList{u"가"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("a book abbreviation") << QStringList{u"창"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("two words AND")
            << QStringList{u"믿음"_s, u"사랑"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("two words OR, scripts mixed")
            << QStringList{u"faith"_s, u"믿음"_s} << u"OR"_s << all1 << all2;
        QTest::newRow("three words AND")
            << QStringList{u"the"_s, u"and"_s, u"God"_s} << u"AND"_s << all1 << all2;
        QTest::newRow("three words OR")
            << QStringList{u"소망"_s, u"hope"_s, u"所望"_s} << u"OR"_s << all1 << all2;
        // Only the exact text OR means OR, so this row needs faith and love in the same verse.
        QTest::newRow("lower-case or is AND")
            << QStringList{u"faith"_s, u"love"_s} << u"or"_s << all1 << all2;
        QTest::newRow("one book") << QStringList{u"땅"_s} << u"AND"_s << u"01 창"_s << u"01 창"_s;
        QTest::newRow("Old Testament") << QStringList{u"LORD"_s} << u"AND"_s << all1 << u"39 말"_s;
        QTest::newRow("New Testament") << QStringList{u"예수"_s} << u"AND"_s << u"40 마"_s << all2;
        // The range starts after 01 창, so the search has to pass over the lines before its first
        // book and stop again after its last one.
        QTest::newRow("a book in the middle of its file")
            << QStringList{u"여호와"_s} << u"AND"_s << u"02 출"_s << u"03 레"_s;
        // 😀 cannot be turned into CP949 bytes to look for, so this request cannot rely on the byte
        // search alone. The second word is there to give hits: with 😀 by itself both scans would
        // be empty and the last check of the test would fail.
        QTest::newRow("no CP949 form, decoded everywhere")
            << QStringList{u"😀"_s, u"the"_s} << u"OR"_s << all1 << all2;
    }
    void byteSearch_sameHitsAsDecodingAll()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, combination);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const TWordSRequest request = Request(words, combination, first, last);
        const QList<QStringList> expected = DecodedScan(request, Bundled);
        QCOMPARE(ByteScan(request, Bundled), expected);
        // Two empty results would also be equal. This check makes sure that a row compares real
        // hits, which is why every row needs a word that occurs in its range.
        QVERIFY(std::any_of(expected.begin(), expected.end(),
                            [](const QStringList& hits) { return !hits.isEmpty(); }));
    }

    void makeRequest_wordCountAndCombination_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("combination");
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<bool>("isOr");
        // Rows give three boxes each, because the test reads boxes[0] to boxes[2]. Here the
        // combination stays OR although a single word leaves nothing to combine.
        QTest::newRow("one word") << QStringList{u"a"_s, {}, {}} << u"OR"_s << 1 << true;
        // A word 2 made only of blanks ends the count, so c is not searched either and the count
        // is 1, not 2.
        QTest::newRow("word 2 of spaces counts as empty")
            << QStringList{u"a"_s, u"  "_s, u"c"_s} << u"AND"_s << 1 << false;
        QTest::newRow("word 3 ignored after an empty word 2")
            << QStringList{u"a"_s, {}, u"c"_s} << u"AND"_s << 1 << false;
        QTest::newRow("two words") << QStringList{u"a"_s, u"b"_s, u" "_s} << u"OR"_s << 2 << true;
        QTest::newRow("three words")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << u"AND"_s << 3 << false;
        QTest::newRow("\"or\" is AND") << QStringList{u"a"_s, u"b"_s, {}} << u"or"_s << 2 << false;
        QTest::newRow("\" OR\" is AND")
            << QStringList{u"a"_s, u"b"_s, {}} << u" OR"_s << 2 << false;
        QTest::newRow("\"OR \" is AND")
            << QStringList{u"a"_s, u"b"_s, {}} << u"OR "_s << 2 << false;
    }
    void makeRequest_wordCountAndCombination()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, combination);
        const TWordSRequest request =
            MakeWordSRequest({boxes[0], boxes[1], boxes[2]}, combination, 0, 65);
        QTEST(request.wordCount, "wordCount");
        QTEST(request.combination == TWordCombination::Or, "isOr");
        // Not being counted does not clear a box: in the row with two spaces the request still
        // holds those two spaces.
        QCOMPARE(request.FSearchWords[1], boxes[1]); // kept as typed
    }

    void bodyMatches_exactSubstrings_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("combination");
        QTest::addColumn<bool>("matches");
        QTest::newRow("case counts") << QStringList{u"god"_s} << u"AND"_s << false;
        QTest::newRow("leading space only after a space")
            << QStringList{u" God"_s} << u"AND"_s << true;
        // The body begins with 창 itself, so no blank stands before it and the typed one finds
        // nothing. Citations are matched as part of the body, without a blank being added in
        // front.
        QTest::newRow("leading space at the body's start")
            << QStringList{u" 창"_s} << u"AND"_s << false;
        QTest::newRow("AND, one missing") << QStringList{u"God"_s, u"earth"_s} << u"AND"_s << false;
        QTest::newRow("OR, one present") << QStringList{u"God"_s, u"earth"_s} << u"OR"_s << true;
        QTest::newRow("OR, none present")
            << QStringList{u"x1"_s, u"x2"_s, u"x3"_s} << u"OR"_s << false;
        // All three are found in "heaven and", where they share letters: heav and eaven overlap in
        // "eav", and "n and" begins on the last letter of heaven. Each word is looked for in the
        // whole body, not in what the others leave over.
        QTest::newRow("overlapping words")
            << QStringList{u"heav"_s, u"eaven"_s, u"n and"_s} << u"AND"_s << true;
        QTest::newRow("the reference counts") << QStringList{u"창 1:1"_s} << u"AND"_s << true;
    }
    void bodyMatches_exactSubstrings()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, combination);
        // The verse is cut short before its last word, earth, so that the rows have a natural word
        // that is missing.
        QTEST(BodyMatches(u"창 1:1 In the beginning God created the heaven and the"_s,
                          Request(words, combination)),
              "matches");
    }

    // With blanks ignored a word's characters stand in order with any number of blanks (none
    // included) between them; only U+0020 is a blank.
    void bodyMatches_blanksIgnored_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("combination");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("matches");
        const QString body = u"삼 5:1 그 때에  이같이 하니라"_s;
        QTest::newRow("one blank in the body")
            << QStringList{u"그때에"_s} << u"AND"_s << body << true;
        QTest::newRow("a blank typed, none in the body")
            << QStringList{u"이 같이"_s} << u"AND"_s << body << true;
        QTest::newRow("two blanks in the body")
            << QStringList{u"때에이"_s} << u"AND"_s << body << true;
        QTest::newRow("blanks typed at the ends")
            << QStringList{u" 하니라 "_s} << u"AND"_s << body << true;
        QTest::newRow("a tab is no blank")
            << QStringList{u"그때에"_s} << u"AND"_s << u"삼 5:1 그\t때에"_s << false;
        // Only blanks may be passed over between two characters; here 때 stands between 그 and 에.
        QTest::newRow("other characters between")
            << QStringList{u"그에"_s} << u"AND"_s << body << false;
        QTest::newRow("the order counts") << QStringList{u"에때"_s} << u"AND"_s << body << false;
        // The match runs from the reference into the verse text, across the blank that parts them.
        QTest::newRow("the reference counts")
            << QStringList{u"5:1그"_s} << u"AND"_s << body << true;
        QTest::newRow("AND, one missing")
            << QStringList{u"그때에"_s, u"저같이"_s} << u"AND"_s << body << false;
        QTest::newRow("OR, one present")
            << QStringList{u"그때에"_s, u"저같이"_s} << u"OR"_s << body << true;
        // 😀 takes two UTF-16 units in a QString. Both halves must be matched before the blank is
        // passed over and 가 is reached.
        QTest::newRow("an astral character, a blank after it")
            << QStringList{u"😀가"_s} << u"AND"_s << u"창 1:1 😀 가"_s << true;
    }
    void bodyMatches_blanksIgnored()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, combination);
        QFETCH(QString, body);
        TWordSRequest request = Request(words, combination);
        request.ignoreSpaces = true;
        QTEST(BodyMatches(body, request), "matches");
    }

    // The bundled 개역한글판: 그 때에 in 280 verses, 그때에 in 5, 이같이 in 382, 이 같이 in
    // 16; with blanks ignored either spelling finds them all.
    void search_blanksIgnored_countsInGaeyeok_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("ignoreSpaces");
        QTest::addColumn<int>("verses");
        // The rows check each other. 그때에 in 5 verses and 그 때에 in 280 make 285, so no verse has
        // both. 이같이 in 382 and 이 같이 in 16 would make 398, but the expected count is 397: one verse
        // holds both spellings and is counted once.
        QTest::newRow("그때에 as typed") << u"그때에"_s << false << 5;
        QTest::newRow("그 때에 as typed") << u"그 때에"_s << false << 280;
        QTest::newRow("그때에, blanks ignored") << u"그때에"_s << true << 285;
        QTest::newRow("그 때에, blanks ignored") << u"그 때에"_s << true << 285;
        QTest::newRow("이같이 as typed") << u"이같이"_s << false << 382;
        QTest::newRow("이 같이 as typed") << u"이 같이"_s << false << 16;
        QTest::newRow("이같이, blanks ignored") << u"이같이"_s << true << 397;
        QTest::newRow("이 같이, blanks ignored") << u"이 같이"_s << true << 397;
    }
    void search_blanksIgnored_countsInGaeyeok()
    {
        QFETCH(QString, word);
        QFETCH(bool, ignoreSpaces);
        TWordSRequest request = Request({word});
        request.ignoreSpaces = ignoreSpaces;
        const TRun run = RunToPane(request, {Gaeyeok});
        QTEST(run.delivery.verses, "verses");
        // Every line shows the word in one of its spellings, coloured from its first
        // character to its last.
        const QString joined = QString(word).remove(u' ');
        for (const TResultLine& line : run.paneLines) {
            // One word gives one range, even in a verse where the word occurs again.
            QCOMPARE(line.colours.size(), 1);
            const QString coloured = line.text.mid(line.colours[0].start, line.colours[0].length);
            // With blanks ignored the coloured text may contain blanks that were not typed, so
            // both sides are compared without them. Otherwise the coloured text must equal the
            // typed word, its blank included.
            QVERIFY2(ignoreSpaces ? QString(coloured).remove(u' ') == joined : coloured == word,
                     qPrintable(line.text));
        }
    }

    // "띄어쓰기 무시" is the section's last key, after the translations'. A file written before
    // it existed reads as off, and writing it again adds that one line, every other byte kept.
    void section_ignoreSpacesIsTheLastKey()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"srvl.opt"_s);
        TWordSSection section;
        // A value set by hand, so that the file written below also carries a choice through the
        // read and the second write.
        section.findKind = u"OR"_s;
        {
            TSettingsFile ini(path);
            WriteWordSSection(ini, section);
        }
        const QByteArray written = ReadFileBytes(path);
        const QStringList entries = SettingsEntries(path);
        QCOMPARE(entries.last(), u"띄어쓰기무시=0"_s);
        QCOMPARE(entries.at(entries.size() - 2), u"영문GNT=0"_s); // the translations' last

        // The same file without its last line, as an older program wrote it.
        QVERIFY(
            WriteFileBytes(path, written.left(written.lastIndexOf('\n', written.size() - 2) + 1)));
        // The cut above searches backwards from size() - 2, which steps over the newline that ends
        // the file and finds the one before the last line. In "a\nb\n" the size is 4, the search
        // starts at index 2 and finds index 1, and left(2) keeps "a\n".
        QCOMPARE(SettingsEntries(path), entries.mid(0, entries.size() - 1));
        TSettingsFile ini(path);
        const TWordSSection read = ReadWordSSection(ini);
        QVERIFY(!read.ignoreSpaces);
        WriteWordSSection(ini, read);
        // Comparing bytes and not entries also catches a change in order, line ends or encoding
        // when the missing key is added.
        QCOMPARE(ReadFileBytes(path), written);

        section.ignoreSpaces = true;
        WriteWordSSection(ini, section);
        QVERIFY(ReadWordSSection(ini).ignoreSpaces);
    }

    // The citation is the part before the second space of the trimmed body, and the rest is the
    // verse text. The last three rows show what happens when there are fewer spaces than that, or
    // blanks at the ends.
    void formatSearchHit_fourLayouts_data()
    {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("text");
        const QString body = u"창 1:1 "_s + G1v1;
        QTest::newRow("label, citation first")
            << u"판"_s << body << u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s;
        QTest::newRow("label, citation after")
            << u"판뒤"_s << body << u"『"_s + G1v1 + u"』(창 1:1, 개역)"_s;
        QTest::newRow("no label, citation first")
            << QString() << body << u"(창 1:1) 『"_s + G1v1 + u"』"_s;
        QTest::newRow("no label, citation after")
            << u"뒤"_s << body << u"『"_s + G1v1 + u"』(창 1:1)"_s;
        // Without a space the whole body counts as verse text. The citation is empty, yet its
        // brackets, the comma and the label are still written.
        QTest::newRow("no space: empty citation")
            << u"판"_s << u"창세기"_s << u"(, 개역) 『창세기』"_s;
        QTest::newRow("one space") << QString() << u"창 1:1"_s << u"(창) 『1:1』"_s;
        // Trimming has to come first: counted untrimmed, the leading blank would be the first
        // space and the citation would end after 창.
        QTest::newRow("blanks trimmed") << QString() << u" 창 1:1 x \t"_s << u"(창 1:1) 『x』"_s;
    }
    void formatSearchHit_fourLayouts()
    {
        QFETCH(QString, switches);
        QFETCH(QString, body);
        QTEST(FormatSearchHit(body, u"개역"_s, Options(switches)), "text");
    }

    void formatSearchHit_bracketsNone()
    {
        TWordSOptions options = Options();
        // With the four brackets empty, the comma before the label and the blank between citation
        // and text remain, since they are not part of the brackets.
        options.FCiteOpen = options.FCiteClose = options.FBodyOpen = options.FBodyClose = QString();
        QCOMPARE(FormatSearchHit(u"창 1:1 "_s + G1v1, u"개역"_s, options),
                 u"창 1:1, 개역 "_s + G1v1);
    }

    void colourRanges_firstOccurrenceLaterWordWins_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("ranges"); // start:length:word ...
        QTest::newRow("first occurrence only")
            << QStringList{u"땅"_s} << u"(창 1:2) 『땅이 땅을』"_s << u"9:1:0"_s;
        QTest::newRow("the abbreviation in the citation")
            << QStringList{u"창"_s} << u"(창 1:1) 『창조하시니라』"_s << u"1:1:0"_s;
        // cd lies within abcdef and takes its two characters over, so the range of word 0 is split
        // into 0 to 1 and 4 to 5. The result is ordered by position, which puts word 2 before word
        // 1.
        QTest::newRow("word 3 inside word 1") << QStringList{u"abcdef"_s, u"x"_s, u"cd"_s}
                                              << u"abcdef x"_s << u"0:2:0 2:2:2 4:2:0 7:1:1"_s;
        QTest::newRow("word 1 inside word 2: word 2 wins")
            << QStringList{u"b"_s, u"abc"_s} << u"abc"_s << u"0:3:1"_s;
        // A word that is not in the line gives no range, and the others keep their numbers: c is
        // still word 1.
        QTest::newRow("a missing word") << QStringList{u"q"_s, u"c"_s} << u"abc"_s << u"2:1:1"_s;
    }
    void colourRanges_firstOccurrenceLaterWordWins()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, line);
        QTEST(RangesText(line, Request(words)), "ranges");
    }

    void colourRanges_blanksIgnored_coverTheBlanksBetween_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("ranges"); // start:length:word ...
        // 그 stands at index 9, two blanks follow at 10 and 11, then 때 at 12 and 에 at 13, which
        // makes a length of 5. The closer spelling later in the line is not coloured, because the
        // first match is taken.
        QTest::newRow("the first match, its blanks")
            << QStringList{u"그때에"_s} << u"(삼 5:1) 『그  때에 그때에』"_s << u"9:5:0"_s;
        // The typed blanks drop out, so word 0 covers 이 같이 from index 1 to 4. Word 1 then takes 같
        // at index 3, which leaves 1 to 2 and 4 to word 0.
        QTest::newRow("a typed blank, and word 2 inside word 1")
            << QStringList{u"이 같 이"_s, u"같"_s} << u"『이 같이』"_s << u"1:2:0 3:1:1 4:1:0"_s;
    }
    void colourRanges_blanksIgnored_coverTheBlanksBetween()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, line);
        TWordSRequest request = Request(words);
        request.ignoreSpaces = true;
        QTEST(RangesText(line, request), "ranges");
    }

    // The pane in slot order; with name lines every translation has one, hits or not.
    void pane_blocksInSlotOrder_data()
    {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QStringList>("lines");
        const QString kjv =
            u"(창 1:1, KJV) 『In the beginning God created the heaven and the earth.』"_s;
        const QString gaeyeok = u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s;
        QTest::newRow("hits only") << u"판"_s << QStringList{gaeyeok, kjv};
        // The empty line follows each hit, the last one included.
        QTest::newRow("empty lines") << u"판줄"_s << QStringList{gaeyeok, {}, kjv, {}};
        // A name line brings an empty line of its own, even with the switch for empty lines off;
        // no empty line follows the hits then.
        QTest::newRow("name lines, 改譯 without a hit")
            << u"판이름"_s
            << QStringList{u"<개역>"_s, {}, gaeyeok, u"<改譯>"_s, {}, u"<KJV>"_s, {}, kjv};
    }
    void pane_blocksInSlotOrder()
    {
        QFETCH(QString, switches);
        // 태초 is written 太初 in the Hanja text, so only two translations hit.
        const TRun run = RunToPane(
            Request({u"1:1 태초에"_s, u"1:1 In the beginning"_s}, u"OR"_s, u"01 창"_s, u"01 창"_s),
            Bundled, Options(switches));
        QTEST(run.lines, "lines");
        // The same 2 in all three rows, although the pane holds 2, 4 or 8 lines.
        QCOMPARE(run.delivery.verses, 2);
    }

    void pane_hitLinesCarryTheirColours()
    {
        const TRun run = RunToPane(
            Request({u"태초"_s, u"하나님"_s}, u"AND"_s, u"01 창"_s, u"01 창"_s), {Gaeyeok});
        QCOMPARE(run.paneLines.size(), 1);
        const TResultLine& line = run.paneLines.first();
        QCOMPARE(line.colours.size(), 2);
        QCOMPARE(line.text.mid(line.colours[0].start, line.colours[0].length), u"태초"_s);
        QCOMPARE(line.text.mid(line.colours[1].start, line.colours[1].length), u"하나님"_s);
        // The number of the word goes with the range, so that each word can have its own colour.
        QCOMPARE(line.colours[1].word, 1);
    }

    // The count is the verses this run found, not the pane's lines.
    void count_versesOverAllTranslations()
    {
        const TRun run = RunToPane(Request({u"하나님"_s}), Bundled, Options(u"판줄이름"_s));
        QCOMPARE(run.delivery.verses, 7170);
        // Each hit has its empty line, which gives 2 * 7170, and each of the three translations
        // adds a name line and an empty line: 14346 lines in all.
        QCOMPARE(run.lines.size(), 2 * 7170 + 3 * 2);
        QCOMPARE(
            WordSStatusLine(Request({u"하나님"_s}), run.delivery.verses, TWordSRunEnd::Complete),
            u"\"하나님\" : 총 7170 절"_s);
    }

    // Nothing is found, yet every ticked translation has its name line and empty line.
    void ranges_firstAfterLastFindsNothing()
    {
        // The bounds become 39 and 38. They are not swapped, and a range the wrong way round is no
        // error.
        const TRun run = RunToPane(Request({u"하나님"_s}, u"AND"_s, u"40 마"_s, u"39 말"_s),
                                   Bundled, Options(u"이름"_s));
        QCOMPARE(run.delivery.verses, 0);
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(run.lines, (QStringList{u"<개역>"_s, {}, u"<改譯>"_s, {}, u"<KJV>"_s, {}}));
    }

    void ranges_oneBookStopsBeforeTheNext()
    {
        // The blank at the end of the word keeps 창 1:10 and its like out, so a single verse is
        // left.
        const TRun run =
            RunToPane(Request({u"창 1:1 "_s}, u"AND"_s, u"01 창"_s, u"01 창"_s), {Gaeyeok});
        QCOMPARE(run.lines, QStringList{u"(창 1:1, 개역) 『"_s + G1v1 + u"』"_s});
    }

    // 1:1 matches 1:10, 11:1 and the like in every book of the range.
    void digits_matchInsideReferences()
    {
        const TRun run =
            RunToPane(Request({u"1:1"_s}, u"AND"_s, u"19 시"_s, u"19 시"_s), {Gaeyeok});
        const auto hasLineOf = [&](const QString& citation) {
            return std::any_of(run.lines.begin(), run.lines.end(), [&](const QString& line) {
                // The comma and label belong to the text compared, so that 시 1:1 is not taken as
                // found when only 시 1:10 is there.
                return line.startsWith(u'(' + citation + u", 개역)"_s);
            });
        };
        QVERIFY(hasLineOf(u"시 1:1"_s));
        QVERIFY(hasLineOf(u"시 11:1"_s));
        QVERIFY(hasLineOf(u"시 101:1"_s));
        QVERIFY(hasLineOf(u"시 111:1"_s));
    }

    // Two translations without their files: one box names both, the third is searched.
    void missingFiles_oneMessageNamesThemAll()
    {
        // The first two slots have no files in the shared folder; Gaeyeok comes from the bundled
        // data.
        const TRun run = RunToPane(Request({u"하나님"_s}), {0, 1, Gaeyeok});
        QCOMPARE(run.messages.size(), 1);
        const QStringList lines = run.messages.first().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].contains(u"kornkrv1.bdf"_s));
        // failed and a verse count above 0 go together: a missing file marks the run but does not
        // throw away what the others gave.
        QVERIFY(run.delivery.failed);
        QVERIFY(run.delivery.verses > 0);
    }

    // A missing group file of the middle translation: one message, its earlier groups' hits
    // stay, the other translations are searched.
    void missingFile_messageOnceAndTheRunGoesOn()
    {
        TDataFolder folder;
        QVERIFY(folder.AddAllBundled());
        QVERIFY(folder.Remove(u"kchHRV2.bdf"_s));
        SetExeDir(folder.Path());
        const TRun run =
            RunToPane(Request({u"하나님"_s}, u"AND"_s, u"01 창"_s, u"39 말"_s), Bundled);
        // Set back before the results are checked. A failing check returns from the function at
        // once, and the tests after it would then search this test's folder.
        SetExeDir(FFolder.Path());
        // The path is joined to the file name without a separator between them, so it has to end
        // in one already.
        QCOMPARE(run.messages,
                 QStringList{u"성경파일("_s + QDir::toNativeSeparators(folder.Path()) +
                             u"kchHRV2.bdf)이 없습니다."_s});
        QVERIFY(run.delivery.failed);
        const auto count = [&](const QString& label) {
            return std::count_if(run.lines.begin(), run.lines.end(), [&](const QString& line) {
                return line.contains(u", "_s + label + u')');
            });
        };
        QVERIFY(count(u"改譯"_s) > 0);
        // Of 改譯 only the first file was read before the missing one, and that file ends with 04 민.
        // A search of the complete data from 01 to 04 must therefore give the same number of hits;
        // it runs after the exe dir has been set back.
        QCOMPARE(count(u"改譯"_s),
                 RunToPane(Request({u"하나님"_s}, u"AND"_s, u"01 창"_s, u"04 민"_s), {GaeyeokHanja})
                     .delivery.verses);
        QVERIFY(count(u"개역"_s) > 1000);
        QVERIFY(count(u"KJV"_s) == 0); // the KJV has no 하나님
    }

    // A data file that is a folder: its message, the translation's earlier hits, the others.
    void unreadableFile_itsMessageAndTheRunGoesOn()
    {
        TDataFolder folder;
        QVERIFY(folder.AddAllBundled());
        QVERIFY(folder.Remove(u"korhrv2.bdf"_s));
        // A folder with the file's name exists but cannot be read as a file, which leads to a
        // different error from a missing file.
        QVERIFY(QDir(folder.Path()).mkdir(u"korhrv2.bdf"_s));
        SetExeDir(folder.Path());
        const TRun run = RunToPane(Request({u"창 1:1 "_s, u"신 1:1 "_s}, u"OR"_s), Bundled);
        SetExeDir(FFolder.Path());
        QCOMPARE(run.messages.size(), 1);
        QVERIFY(run.messages.first().startsWith(
            u"성경파일("_s + QDir::toNativeSeparators(folder.Path()) + u"korhrv2.bdf)"_s));
        QVERIFY(!run.messages.first().endsWith(u"이 없습니다."_s));
        // 신 1:1 lies in the second file of 개역, the one that cannot be read, so that translation
        // gives one hit and the other two give two each: 1 + 2 + 2.
        QCOMPARE(run.delivery.verses, 5); // 개역's 창 1:1, and both verses of the two others
    }

    // Lines without a book number are passed over; a line past character 902 is not searched.
    void fixture_badLinesSkippedAndLongLinesCut()
    {
        TDataFolder folder;
        // "01창 1:4 " takes 8 characters and the filling 900, so 끝 is character 909 of its line,
        // past the limit of 902.
        const QString longText = QString(900, u'가') + u"끝"_s;
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s,
                                 Cp949(u"01창 1:1 빛 하나\r\n\r\n창 1:2 빛 둘\r\n01창 1:3 빛 셋\r\n"
                                       u"01창 1:4 "_s +
                                       longText + u"\r\n02출 1:1 빛\r\n"_s)));
        SetExeDir(folder.Path());
        const TRun light =
            RunToPane(Request({u"빛"_s}, u"AND"_s, u"01 창"_s, u"01 창"_s), {Gaeyeok});
        // Searches for the one word that stands beyond the limit. The range runs on into files
        // this folder does not have, so only the verse count is checked.
        const TRun end = RunToPane(Request({u"끝"_s}), {Gaeyeok});
        SetExeDir(FFolder.Path());
        // 창 1:2 is missing because its line has no book number, while 창 1:3 after it is still
        // found. The verse in 02출 also holds the word but is outside the range.
        QCOMPARE(light.lines,
                 (QStringList{u"(창 1:1, 개역) 『빛 하나』"_s, u"(창 1:3, 개역) 『빛 셋』"_s}));
        QCOMPARE(end.delivery.verses, 0);
    }

    // A CP949 byte match that starts on a trail byte is no match: the bytes B0 A1 of 가 also
    // stand across the two characters C7 B0 and A1 A1.
    void cp949_matchOnATrailByteIsRejected()
    {
        TDataFolder folder;
        // The four bytes are appended raw, after the encoded start of the line, to fix exactly
        // which bytes meet. The second verse holds a real 가, so the search has to go on after the
        // rejected match.
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, Cp949(u"01창 1:1 "_s) + "\xC7\xB0\xA1\xA1\r\n" +
                                                       Cp949(u"01창 1:2 가\r\n"_s)));
        SetExeDir(folder.Path());
        // Both scans read the files through the exe dir, so both must run before it is set back.
        const QList<QStringList> bytes = ByteScan(Request({u"가"_s}), {Gaeyeok});
        const QList<QStringList> decoded = DecodedScan(Request({u"가"_s}), {Gaeyeok});
        SetExeDir(FFolder.Path());
        QCOMPARE(bytes, decoded);
        QCOMPARE(bytes.first(), QStringList{u"(창 1:2, 개역) 『가』"_s});
    }

    // A word processor gets the translations in the order of the search, KJV first, where the pane
    // puts them in slot order. The "|" entries mark a hand-over in the recorded texts.
    void sendToWordProcessors_searchOrderOneHandOverPerTranslation()
    {
        const std::atomic_bool never{false};
        const TWordSRequest request =
            Request({u"1:1 태초에"_s, u"1:1 In the beginning"_s}, u"OR"_s, u"01 창"_s, u"01 창"_s);
        const TWordSResults results = SearchTranslations(request, CheckedVersionsOfSlots(Bundled),
                                                         Options(u"판이름"_s), never);
        TRecordingOutput hwp(TOutputTarget::Hwp);
        // No message callback is given, which fits a run whose files are all in the shared folder.
        const TWordSDelivery delivery =
            DeliverWordSResults(results, request, Options(u"판이름"_s), hwp, {});
        QCOMPARE(delivery.verses, 2);
        // 改譯 has no hit but still gets its name line and a hand-over. Unlike in the pane, no empty
        // line follows a name line here.
        QCOMPARE(
            hwp.Texts(),
            (QStringList{
                u"<KJV>\n"_s,
                u"(창 1:1, KJV) 『In the beginning God created the heaven and the earth.』\n\n"_s,
                u"|"_s, u"<改譯>\n"_s, u"|"_s, u"<개역>\n"_s,
                u"(창 1:1, 개역) 『"_s + G1v1 + u"』\n\n"_s, u"|"_s}));
        TRecordingOutput word(TOutputTarget::Word);
        // The same results are delivered a second time, now without name lines. Word gets one
        // hand-over at the end, where Hwp got one per translation.
        DeliverWordSResults(results, request, Options(), word, {});
        QCOMPARE(word.Texts().size(), 3); // the two hits, then the hand-over of what Word kept
        QVERIFY(word.Texts().first().contains(u"KJV"_s));
        QCOMPARE(word.Texts().last(), u"|"_s);
    }

    void sendToWord_failureEndsTheRunKeepingWhatWasSent()
    {
        const std::atomic_bool never{false};
        const TWordSRequest request = Request({u"태초"_s}, u"AND"_s, u"01 창"_s, u"01 창"_s);
        const TWordSResults results =
            SearchTranslations(request, CheckedVersionsOfSlots(Bundled), Options(), never);
        TRecordingOutput word(TOutputTarget::Word, 1);
        const TWordSDelivery delivery = DeliverWordSResults(results, request, Options(), word, {});
        QVERIFY(delivery.stopped);
        // The text accepted before the failure stays and its verse is counted, while stopped tells
        // the caller that the run did not finish.
        QCOMPARE(word.Texts().size(), 1);
        QCOMPARE(delivery.verses, 1);
    }

    void cancel_beforeTheScanFindsNothingAndSaysSo()
    {
        // The flag is set before the search starts, so the outcome does not depend on timing.
        const std::atomic_bool cancel{true};
        const TWordSResults results = SearchTranslations(
            Request({u"the"_s}), CheckedVersionsOfSlots(Bundled), Options(), cancel);
        QVERIFY(results.cancelled);
        for (const TTranslationHits& hits : results.translations)
            QVERIFY(hits.files.empty());
        QCOMPARE(WordSStatusLine(Request({u"the"_s}), 0, TWordSRunEnd::Cancelled),
                 u"\"the\" : 총 0 절 (중단됨)"_s);
    }

    void statusLine_namesTheWordsSearchedAsTyped_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("status");
        QTest::newRow("word 2 of one space")
            << QStringList{u"a"_s, u" "_s, {}} << u"\"a\" : 총 3 절"_s;
        // Word 3 is left out of the status line because it was not searched, by the same rule that
        // sets wordCount.
        QTest::newRow("word 3 without word 2")
            << QStringList{u"믿음"_s, {}, u"사랑"_s} << u"\"믿음\" : 총 3 절"_s;
        QTest::newRow("two words, one with a blank")
            << QStringList{u"믿음"_s, u" 소망"_s, {}} << u"\"믿음\", \" 소망\" : 총 3 절"_s;
        QTest::newRow("three words")
            << QStringList{u" a"_s, u"b"_s, u"c"_s} << u"\" a\", \"b\", \"c\" : 총 3 절"_s;
    }
    void statusLine_namesTheWordsSearchedAsTyped()
    {
        QFETCH(QStringList, boxes);
        const TWordSRequest request =
            MakeWordSRequest({boxes[0], boxes[1], boxes[2]}, u"AND"_s, 0, BookCount - 1);
        QTEST(WordSStatusLine(request, 3, TWordSRunEnd::Complete), "status");
    }

private:
    // Lives as long as the test object, so the path set in initTestCase stays usable for all the
    // tests.
    TDataFolder FFolder;
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_wordsearch)
#include "tst_wordsearch.moc"
