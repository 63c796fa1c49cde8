/*
 * Checks how one chapter of a translation's data file turns into the lines of a pane, and how the
 * file cache behind it decides when to read again. Small data files are written into test folders,
 * SetExeDirForTests points the program at one of them, and PaneChapterLines then does the work.
 * init() points back to the shared fixture before every test, so a test that redirects the folder
 * need not restore it. Most tests go through Load with a cache of its own, while the cache tests
 * keep one cache over several calls and count its file reads.
 */
#include "app/startup.h"
#include "store/biblefile.h"
#include "view/biblefilecache.h"
#include "view/chapterlines.h"

#include "support/datafolder.h"
#include "support/knownverses.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// 개역한글판's first group: chapter 2 between two chapter 1 lines, and a line of 창 after
// the next book, which the scan never reaches.
const QString Fixture = u"01창 1:1 첫째 절\r\n"
                        u"01창 2:1 둘째 장\r\n"
                        u"01창 1:3  셋째 절 \r\n"
                        u"02출 1:1 출애굽\r\n"
                        u"01창 1:9 다음 책 뒤\r\n"_s;

// The three bytes are the UTF-8 byte-order mark. cacheFollowsTheFileOnDisk expects the first line
// back without it, so a reader that kept the mark would fail there.
QByteArray Utf8WithBom(const QString& text)
{
    return "\xEF\xBB\xBF" + text.toUtf8();
}

// Sets every flag from the presence of its character, so one left out is switched off whatever the
// default is. "[]" gives "[" and "]", and an empty string gives two empty brackets, since left()
// and mid() of an empty string are empty.
TViewOptions Options(const QString& switches, const QString& cite, const QString& body)
{
    TViewOptions options;
    options.FAll = switches.contains(u'B');
    options.FJangJeol = switches.contains(u'T');
    options.FVersionName = switches.contains(u'0');
    options.FEmptyLine = switches.contains(u'1');
    options.FViewCiteOpen = cite.left(1);
    options.FViewCiteClose = cite.mid(1, 1);
    options.FViewBodyOpen = body.left(1);
    options.FViewBodyClose = body.mid(1, 1);
    return options;
}

// Counts books from 0 and chapters from 1: 18, 119 is 시편 119. A new cache for each call keeps a
// result from depending on files an earlier test loaded.
TPaneChapter Load(const QString& name, const QString& paneVersion, int book, int chapter,
                  const TViewOptions& options = {})
{
    TBibleFileCache files;
    return PaneChapterLines(name, paneVersion, book, chapter, options, files);
}

// A null file gives an empty list, because the loop condition tests the pointer first. A missing
// file and a file without lines therefore look alike here, and a test that cares has to check the
// pointer itself.
QStringList LinesOf(const std::shared_ptr<const TBibleFileBytes>& file)
{
    QStringList lines;
    for (qsizetype i = 0; file && i < file->LineCount(); ++i)
        lines << file->Line(i);
    return lines;
}

QStringList Texts(const TPaneChapter& chapter)
{
    QStringList texts;
    for (const TPaneLine& line : chapter.FLines)
        texts << line.FText;
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(TPaneLoad)

class tst_viewchapter : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests, and a failure here keeps all of them from running. The fixture
    // stands under the name that the tests of 개역한글판 read for the first books.
    void initTestCase()
    {
        QVERIFY(FFixture.IsValid());
        QVERIFY(FFixture.WriteFile(u"korhrv1.bdf"_s, Utf8WithBom(Fixture)));
        QVERIFY(FBundled.IsValid());
        QVERIFY(FBundled.AddAllBundled());
    }
    void init() { SetExeDirForTests(FFixture.Path()); }

    // switches: B 책, T 장, 0 판, 1 줄; brackets as two characters or empty.
    void labelsAndBrackets_data()
    {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("cite");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("lines");
        // In the fixture 1:3 has two blanks before its text and one after it. The expected line
        // has one blank before the text and none after, in this row and those below.
        QTest::newRow("책 and 판 with the default brackets")
            << u"B0"_s << u"()"_s << QString()
            << QStringList{u"(창 1:1, 개역) 첫째 절"_s, u"(창 1:3, 개역) 셋째 절"_s};
        QTest::newRow("장 without 판") << u"T"_s << u"()"_s << QString()
                                       << QStringList{u"(1:1) 첫째 절"_s, u"(1:3) 셋째 절"_s};
        QTest::newRow("장 and 판")
            << u"T0"_s << u"()"_s << QString()
            << QStringList{u"(1:1, 개역) 첫째 절"_s, u"(1:3, 개역) 셋째 절"_s};
        QTest::newRow("책 without 판") << u"B"_s << u"()"_s << QString()
                                       << QStringList{u"(창 1:1) 첫째 절"_s, u"(창 1:3) 셋째 절"_s};
        // When both flags are set the chapter-only label wins, so the expected lines are the same
        // as for T alone.
        QTest::newRow("both labels stored true: the chapter-only label")
            << u"BT"_s << u"()"_s << QString()
            << QStringList{u"(1:1) 첫째 절"_s, u"(1:3) 셋째 절"_s};
        QTest::newRow("no label, no 판: the brackets and a blank")
            << QString() << u"()"_s << QString() << QStringList{u"() 첫째 절"_s, u"() 셋째 절"_s};
        // The version brings its own comma and blank, even when no label stands before it.
        QTest::newRow("no label with 판")
            << u"0"_s << u"()"_s << QString()
            << QStringList{u"(, 개역) 첫째 절"_s, u"(, 개역) 셋째 절"_s};
        // The text brackets close right after the trimmed text: 『셋째 절』 has no blank inside,
        // although the line in the file has blanks on both sides.
        QTest::newRow("text brackets and other citation brackets")
            << u"B"_s << u"[]"_s << u"『』"_s
            << QStringList{u"[창 1:1] 『첫째 절』"_s, u"[창 1:3] 『셋째 절』"_s};
        QTest::newRow("citation brackets 없음")
            << u"B0"_s << QString() << QString()
            << QStringList{u"창 1:1, 개역 첫째 절"_s, u"창 1:3, 개역 셋째 절"_s};
        // The last verse gets its empty line too, so two verses make four lines.
        QTest::newRow("줄: an empty line after every verse")
            << u"T1"_s << u"()"_s << QString()
            << QStringList{u"(1:1) 첫째 절"_s, QString(), u"(1:3) 셋째 절"_s, QString()};
    }
    void labelsAndBrackets()
    {
        QFETCH(QString, switches);
        QFETCH(QString, cite);
        QFETCH(QString, body);
        QFETCH(QStringList, lines);
        const TPaneChapter chapter =
            Load(u"개역한글판"_s, u"개역한글판"_s, 0, 1, Options(switches, cite, body));
        QCOMPARE(chapter.FOutcome, TPaneLoad::Loaded);
        QCOMPARE(Texts(chapter), lines);
    }

    // Each line carries the verse it shows, the empty line after a verse none.
    void linesCarryTheirVerse()
    {
        const TPaneChapter chapter =
            Load(u"개역한글판"_s, u"개역한글판"_s, 0, 1, Options(u"B1"_s, u"()"_s, QString()));
        // The second verse line must carry 3, the number in the file, and not 2, its position
        // among the verses. Comparing whole TPaneLine values checks text, chapter and verse
        // together.
        const QList<TPaneLine> expected = {{u"(창 1:1) 첫째 절"_s, 1, 1},
                                           {QString(), 0, 0},
                                           {u"(창 1:3) 셋째 절"_s, 1, 3},
                                           {QString(), 0, 0}};
        QCOMPARE(chapter.FLines, expected);
    }

    // The first name picks the data file and the second the short label. An unknown pane version
    // therefore still shows the verses, with nothing after the comma. The default options show the
    // book label and the version in round brackets.
    void shortLabelComesFromThePaneVersion()
    {
        const TPaneChapter chapter = Load(u"개역한글판"_s, u"없는 번역판"_s, 0, 1);
        QCOMPARE(Texts(chapter).first(), u"(창 1:1, ) 첫째 절"_s);
    }

    void missingFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("a translation without data files") << u"바른성경"_s << u"korKTV1.bdf"_s;
        // A name that is no translation has no file stem to offer, so only the number and the
        // extension remain of the file name.
        QTest::newRow("a name that is no translation") << u"없는 번역판"_s << u"1.bdf"_s;
    }
    void missingFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const TPaneChapter chapter = Load(name, name, 0, 1);
        QCOMPARE(chapter.FOutcome, TPaneLoad::MissingFile);
        // The message takes the place of the verses as a single line, with chapter and verse 0
        // because it shows none. The folder path and the file name are joined directly, so Path()
        // has to end with a separator.
        const QList<TPaneLine> expected = {
            {name + u" 성경파일("_s + QDir::toNativeSeparators(FFixture.Path() + fileName) +
                 u")이 없음."_s,
             0, 0}};
        QCOMPARE(chapter.FLines, expected);
    }

    // A FIFO must not block the window: the pane says why it shows no verses.
    void fifoDataFileIsNamedInThePane()
    {
        if (!HasFifos)
            QSKIP(NoFifos);
        const QString path = FFixture.Path() + u"korKTV1.bdf"_s;
        QVERIFY(MakeFifo(path));
        const TPaneChapter chapter = Load(u"바른성경"_s, u"바른성경"_s, 0, 1);
        // Removed before the checks, because a failing QCOMPARE returns at once and would leave
        // the FIFO in the shared fixture folder, where missingFiles expects no file of this name.
        QFile::remove(path);
        // The outcome is the same as for an absent file; only the text of the line tells the two
        // cases apart.
        QCOMPARE(chapter.FOutcome, TPaneLoad::MissingFile);
        const QList<TPaneLine> expected = {{u"바른성경 성경파일("_s +
                                                QDir::toNativeSeparators(path) +
                                                u")을 읽을 수 없습니다: 보통 파일이 아닙니다."_s,
                                            0, 0}};
        QCOMPARE(chapter.FLines, expected);
    }

    void badLineStopsWithTheLinesSoFar_data()
    {
        QTest::addColumn<QString>("badLine");
        QTest::newRow("a book number that is none") << u"x1창 1:2 둘째 절"_s;
        QTest::newRow("a verse number that is none") << u"01창 1:x 둘째 절"_s;
    }
    void badLineStopsWithTheLinesSoFar()
    {
        QFETCH(QString, badLine);
        TDataFolder folder;
        // The bad line stands between two good ones. That 1:3 is missing from the result shows
        // that loading stops at the bad line and does not merely skip it.
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, Utf8WithBom(u"01창 1:1 첫째 절\r\n"_s + badLine +
                                                               u"\r\n01창 1:3 셋째 절\r\n"_s)));
        SetExeDirForTests(folder.Path());
        const TPaneChapter chapter = Load(u"개역한글판"_s, u"개역한글판"_s, 0, 1);
        QCOMPARE(chapter.FOutcome, TPaneLoad::Stopped);
        QCOMPARE(Texts(chapter), QStringList{u"(창 1:1, 개역) 첫째 절"_s});
    }

    // A damaged file may hold one chapter of any length; a pane takes only what it can hold.
    void overlongChapterStopsAtWhatAPaneHolds_data()
    {
        QTest::addColumn<bool>("emptyLines");
        QTest::newRow("verse lines") << false;
        QTest::newRow("with an empty line after each") << true;
    }
    void overlongChapterStopsAtWhatAPaneHolds()
    {
        QFETCH(bool, emptyLines);
        QString text;
        // Ten verses more than a pane takes. With empty lines switched on there would be twice as
        // many lines, yet the result must be exactly MaxPaneLines in both rows, so the empty lines
        // count towards the limit.
        for (int verse = 1; verse <= MaxPaneLines + 10; ++verse)
            text += u"01창 1:%1 절\r\n"_s.arg(verse);
        TDataFolder folder;
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, Utf8WithBom(text)));
        SetExeDirForTests(folder.Path());
        const TPaneChapter chapter = Load(u"개역한글판"_s, u"개역한글판"_s, 0, 1,
                                          Options(emptyLines ? u"B1"_s : u"B"_s, u"()"_s, {}));
        QCOMPARE(chapter.FOutcome, TPaneLoad::Stopped);
        QCOMPARE(chapter.FLines.size(), MaxPaneLines);
        QCOMPARE(chapter.FLines.first().FText, u"(창 1:1) 절"_s);
    }

    // A chapter that is not in the file is no error: the outcome is Loaded with no lines, unlike
    // MissingFile, which brings a message line, and Stopped.
    void chapterTheFileLacksLeavesThePaneEmpty()
    {
        const TPaneChapter chapter = Load(u"개역한글판"_s, u"개역한글판"_s, 0, 7);
        QCOMPARE(chapter.FOutcome, TPaneLoad::Loaded);
        QVERIFY(chapter.FLines.isEmpty());
    }

    void psalm119InTheBundledTexts()
    {
        SetExeDirForTests(FBundled.Path());
        for (const QString& name : {u"개역한글판"_s, u"개역한글_國漢文"_s, u"영문KJV"_s}) {
            const TPaneChapter chapter = Load(name, name, 18, 119);
            // The number of lines and the number of the last verse are checked separately, so that
            // a lost verse and a doubled one cannot cancel out unseen at the end of the psalm.
            QCOMPARE(chapter.FLines.size(), 176);
            QCOMPARE(chapter.FLines.last().FVerse, 176);
        }
        const TPaneChapter genesis = Load(u"개역한글판"_s, u"개역한글판"_s, 0, 1);
        QCOMPARE(Texts(genesis).first(), u"(창 1:1, 개역) "_s + KnownVerses::G1v1);
    }

    // The same fields object goes through both calls. The title line has no chapter and verse, so
    // parsing fails and sets both numbers back to 0, while the name is still 시 afterwards.
    void parseViewLineKeepsTheNameOfTheLastVerse()
    {
        TViewLineFields fields;
        QString text;
        QVERIFY(ParseViewLine(u"19시 119:176 잃은 양 같이"_s, fields, text));
        QCOMPARE(fields.FViewLineName, u"시"_s);
        QCOMPARE(fields.FViewLineChapter, 119);
        QCOMPARE(fields.FViewLineVerse, 176);
        QCOMPARE(text, u"잃은 양 같이"_s);
        QVERIFY(!ParseViewLine(u"19시 제목 줄"_s, fields, text));
        QCOMPARE(fields.FViewLineName, u"시"_s);
        QCOMPARE(fields.FViewLineChapter, 0);
        QCOMPARE(fields.FViewLineVerse, 0);
    }

    // Books are given from 0, so 65 is the last one, but chapters as they are shown. 시편 (18)
    // counts in 편 and 창세기 in 장. The & marks the shortcut letter.
    void buttonCaptions()
    {
        QCOMPARE(BookButtonCaption(0), u"창세기(&J)"_s);
        QCOMPARE(BookButtonCaption(65), u"요한계시록(&J)"_s);
        QCOMPARE(ChapterButtonCaption(0, 3), u"3 장(&K)"_s);
        QCOMPARE(ChapterButtonCaption(18, 119), u"119 편(&K)"_s);
    }

    // The cache gives what reading the file gives, and reads it again once it changed.
    void cacheFollowsTheFileOnDisk()
    {
        TDataFolder folder;
        const QString path = folder.Path() + u"korhrv1.bdf"_s;
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, Utf8WithBom(Fixture)));
        TBibleFileCache files;
        QStringList direct;
        QVERIFY(LoadBibleFile(path, direct));
        QCOMPARE(LinesOf(files.File(path)), direct);
        // The second request for the unchanged file must be served from memory, which the count of
        // one read below proves.
        QCOMPARE(LinesOf(files.File(path)), direct);
        QCOMPARE(files.FileReads(), 1);

        // The same size, only a later modification time.
        const QString sameSize = QString(Fixture).replace(u"첫째"_s, u"하나"_s);
        // Both words are two Hangul syllables of three UTF-8 bytes each, so the file keeps its
        // size. The copy is needed because replace() changes the string it is called on.
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, Utf8WithBom(sameSize)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is moved five seconds on because both writes may fall within one tick of the
        // file system's clock, and then neither size nor time would show the change.
        QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(5),
                                 QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(LoadBibleFile(path, direct));
        QCOMPARE(LinesOf(files.File(path)), direct);
        QCOMPARE(files.FileReads(), 2);

        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, Utf8WithBom(u"01창 1:1 짧게\r\n"_s)));
        QCOMPARE(LinesOf(files.File(path)), QStringList{u"01창 1:1 짧게"_s});
        QVERIFY(folder.Remove(u"korhrv1.bdf"_s));
        // The cache still held the lines of the last read, but once the file is gone it must give
        // null and not the old content.
        QVERIFY(!files.File(path));
    }

    // Chapters taken from a book scanned once are what a fresh read gives, also after the
    // file changed on disk, and leave the same fields behind.
    void keptBooksGiveWhatAFreshReadGives()
    {
        TDataFolder folder;
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s, Utf8WithBom(Fixture)));
        SetExeDirForTests(folder.Path());
        TBibleFileCache kept;
        // Chapter 1 is asked for twice, with another chapter in between, and chapter 3 is not in
        // the fixture, so the fields left behind by a chapter without lines are compared as well.
        for (const int chapter : {1, 2, 1, 3}) {
            TBibleFileCache fresh;
            const TPaneChapter fromKept =
                PaneChapterLines(u"개역한글판"_s, u"개역한글판"_s, 0, chapter, {}, kept);
            const TPaneChapter fromFresh =
                PaneChapterLines(u"개역한글판"_s, u"개역한글판"_s, 0, chapter, {}, fresh);
            QCOMPARE(fromKept.FLines, fromFresh.FLines);
            // Both pointers are checked before the next lines look through them.
            QVERIFY(fromKept.FFields && fromFresh.FFields);
            QCOMPARE(fromKept.FFields->FViewLineVerse, fromFresh.FFields->FViewLineVerse);
            QCOMPARE(fromKept.FFields->FViewLineName, fromFresh.FFields->FViewLineName);
        }
        // Four chapters out of one kept cache cost a single read of the file.
        QCOMPARE(kept.FileReads(), 1);
        QVERIFY(folder.WriteFile(u"korhrv1.bdf"_s,
                                 Utf8WithBom(u"01창 1:1 바뀐 절\r\n01창 1:2 없던 절\r\n"_s)));
        QCOMPARE(Texts(PaneChapterLines(u"개역한글판"_s, u"개역한글판"_s, 0, 1, {}, kept)),
                 (QStringList{u"(창 1:1, 개역) 바뀐 절"_s, u"(창 1:2, 개역) 없던 절"_s}));
    }

    void cacheKeepsTheMostRecentlyUsedFiles()
    {
        SetExeDirForTests(FBundled.Path());
        // Room for two files. The reads are first (1), second (2) and third (3), while the
        // repeated requests for the first cost nothing. If the file loaded earliest were dropped
        // instead, the third would push out the first, and the count would already be 4 at the
        // first check.
        TBibleFileCache files(2);
        const QString first = FBundled.Path() + u"korhrv1.bdf"_s;
        const QString second = FBundled.Path() + u"korhrv2.bdf"_s;
        const QString third = FBundled.Path() + u"korhrv3.bdf"_s;
        files.File(first);
        files.File(second);
        files.File(first);
        files.File(third); // pushes out the second, used least recently
        files.File(first);
        QCOMPARE(files.FileReads(), 3);
        files.File(second);
        QCOMPARE(files.FileReads(), 4);
    }

private:
    // Shared by all the tests and filled once in initTestCase. Tests that need other contents for
    // korhrv1.bdf write them into a folder of their own, so that the order of the tests does not
    // matter.
    TDataFolder FFixture;
    TDataFolder FBundled;
};

QTEST_APPLESS_MAIN(tst_viewchapter)
#include "tst_viewchapter.moc"
