/*
 * Follows a Bible module on its way into the data files: finding its slot, cutting and cleaning
 * the stored verses, sorting them into the lines of seven groups, and writing one file for each
 * group. The text steps are fed values built here and compared with exact strings, while the
 * writing tests use a temporary folder and look at what is left after success and failure. The
 * last two tests deal with a reading that takes too long: a watch acts on it from another thread,
 * and the user must get the same message and exit code as for an ordinary refusal.
 */
#include "cli/commandline.h"
#include "cli/importcommand.h"
#include "import/deadlinewatch.h"
#include "import/importedbible.h"
#include "import/importprogram.h"
#include "import/slotfiles.h"
#include "import/slotmatch.h"
#include "store/catalogue.h"

#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

// Books count from 0, so book 14 is written as 15 in the lines. The label "M 23:2" differs from
// the citation in the files, which shows that the lists of empty and linked verses carry the
// module's own label.
TModuleVerse Verse(int book, int chapter, int verse, const QString& text, bool linked = false)
{
    return {book, chapter, verse, text, u"M %1:%2"_s.arg(chapter).arg(verse), linked};
}

// Contents("old") gives old1 to old7, so the bytes of a file tell both which write made it and
// which group it belongs to.
std::array<QByteArray, GroupCount> Contents(const QByteArray& mark)
{
    std::array<QByteArray, GroupCount> contents;
    for (int group = 0; group < GroupCount; ++group)
        contents[group] = mark + QByteArray::number(group + 1);
    return contents;
}

// The KJV module, whose reading gets stuck: it tells the user through the refusal notice, as a
// render stuck inside libsword does before the program ends, then returns the same errors.
class TStuckModules final : public TBibleModules
{
public:
    // Keeps a reference to the string behind the test's error stream, not a copy, so that
    // ReadModule can see what the notice has just written. The string must outlive this object.
    explicit TStuckModules(const QString& err) : FErr(err) {}

    std::vector<TModuleInfo> BibleModules() override
    {
        return {{u"engKJV2006eb"_s, u"KJV"_s, u"King James Version"_s, u"KJV"_s, u"Public Domain"_s,
                 u"en"_s}};
    }
    std::optional<TModuleText> ReadModule(const QString&) override
    {
        TModuleText text;
        text.errors = {u"stuck"_s};
        // The notice is called and its output copied before the errors are returned, so the copy
        // holds nothing that the caller writes afterwards.
        noticeExitCode = RefusalNotice()(text.errors);
        notice = FErr;
        return text;
    }

    QString notice;         // what the notice wrote on the standard error
    int noticeExitCode = 0; // and the exit code it gave

private:
    const QString& FErr;
};

} // namespace

class tst_import : public QObject
{
    Q_OBJECT
private slots:
    void cleanedText_data()
    {
        QTest::addColumn<QString>("rendered");
        QTest::addColumn<QString>("clean");
        // The blank before a token goes with it: "vida <H2416>," becomes "vida,". Removing the
        // token alone would leave a blank before the comma.
        QTest::newRow("Strong's tokens the filters leave")
            << u"en que hay vida <H2416>, toda hierba <H0398>;"_s
            << u"en que hay vida, toda hierba;"_s;
        QTest::newRow("paragraph mark and line breaks")
            << u"¶ And God said,\n  Let there be light. "_s
            << u"And God said, Let there be light."_s;
        QTest::newRow("a lone < stays") << u"a < b"_s << u"a < b"_s;
        // The data-file reader drops them at a verse's ends, so a verse of them alone would
        // be written as a verse and read as an empty one.
        QTest::newRow("control characters count as blanks")
            << u"\x02빛이\x01\x7f 있으라\x1b"_s << u"빛이 있으라"_s;
        QTest::newRow("a verse of control characters is empty") << u"\x02 \x03"_s << QString();
    }
    void cleanedText()
    {
        QFETCH(QString, rendered);
        QFETCH(QString, clean);
        QCOMPARE(CleanVerseText(rendered), clean);
    }

    void onlyTheVerseTextIsKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("verse");
        // The closing chapter tag belongs to the expected text: this step cuts out whole divisions
        // and leaves other markup alone.
        const QString amen = u"saints. Amen. <chapter eID=\"Rev.22\"/>"_s;
        QTest::newRow("a glossary after the end of the book")
            << amen + u"<div canonical=\"true\" eID=\"b1\" osisID=\"Rev\" type=\"book\"/> "
                      u"<div sID=\"g1\" type=\"glossary\"/><title>Glossary</title> Abba …"
                      u"<div eID=\"g1\" type=\"glossary\"/>"_s
            << amen;
        // With type before eID, the end of the book must be found by the attributes themselves,
        // not by one fixed spelling of the tag.
        QTest::newRow("the end of the book, attributes in another order")
            << amen + u"<div type=\"book\" eID=\"b1\"/> Appendix"_s << amen;
        QTest::newRow("a glossary before the end of the book")
            << amen + u"<div type=\"glossary\" sID=\"g1\"/>Abba<div type=\"glossary\" "
                      u"eID=\"g1\"/><div eID=\"b1\" type=\"book\"/>"_s
            << amen;
        // Two blanks remain, one from each side of the colophon, since only the division is cut
        // out. Merging blanks is the work of CleanVerseText.
        QTest::newRow("a colophon between verse text")
            << u"Amen. <div type=\"colophon\">Written from Rome.</div> Grace."_s
            << u"Amen.  Grace."_s;
        // The first closing tag ends the inner division, not the colophon: stopping there would
        // leave " from Rome." in the verse. The self-closed division has no end tag to wait for.
        QTest::newRow("a colophon holding divisions of its own")
            << u"Amen.<div type=\"colophon\"><div type=\"x-p\">Written</div> from "
               u"Rome.<div type=\"x-p\"/></div>"_s
            << u"Amen."_s;
        QTest::newRow("an introduction before the superscription")
            << u"<div sID=\"i1\" type=\"introduction\"/>About the psalm.<div eID=\"i1\" "
               u"type=\"introduction\"/><title type=\"psalm\">A Psalm of David.</title>"_s
            << u"<title type=\"psalm\">A Psalm of David.</title>"_s;
        // A sID tag starts a division that a later eID tag ends. With no such end in this verse,
        // everything from the start on is cut.
        QTest::newRow("a division that runs on past the verse")
            << u"Amen.<div sID=\"a1\" type=\"appendix\"/>Maps …"_s << u"Amen."_s;
        // Self-closed but without a sID, this tag is a whole division with nothing in it. Only the
        // tag goes, and the text after it stays.
        QTest::newRow("an empty division")
            << u"Amen.<div type=\"glossary\"/> Grace."_s << u"Amen. Grace."_s;
        QTest::newRow("paragraphs and sections stay")
            << u"<div sID=\"p1\" type=\"x-p\"/>In the beginning<div type=\"section\">"
               u"</div><div eID=\"p1\" type=\"x-p\"/>"_s
            << u"<div sID=\"p1\" type=\"x-p\"/>In the beginning<div type=\"section\">"
               u"</div><div eID=\"p1\" type=\"x-p\"/>"_s;
        // An end without its start in this verse cuts nothing, so the text before it is safe from
        // being taken for a glossary.
        QTest::newRow("the end of a division begun in an earlier verse stays")
            << u"Amen.<div eID=\"g1\" type=\"glossary\"/>"_s
            << u"Amen.<div eID=\"g1\" type=\"glossary\"/>"_s;
    }
    void onlyTheVerseTextIsKept()
    {
        QFETCH(QString, stored);
        QFETCH(QString, verse);
        QCOMPARE(VerseMarkupOnly(stored), verse);
    }

    void assembledLinesAreSortedWithTheFilesAbbreviations()
    {
        TModuleText module;
        // Given out of order on purpose. Chapter 3 must come before 23, which sorting as text
        // would reverse. The psalm title, verse 0, is put before verse 1, and the blank title of
        // psalm 3 adds nothing. Verse 23:2 holds only a tag, so it ends up empty and gets no line.
        module.verses = {Verse(16, 1, 1, u"Esther"_s),     Verse(14, 1, 1, u"Ezra"_s),
                         Verse(18, 23, 0, u"Psalm."_s),    Verse(18, 23, 1, u"The LORD"_s),
                         Verse(18, 3, 0, u" "_s),          Verse(18, 3, 1, u"LORD, how"_s),
                         Verse(18, 23, 2, u"<w>"_s),       Verse(18, 23, 3, u"Restores."_s),
                         Verse(18, 23, 4, QString(), true)};
        module.skippedBooks = {{u"Tob"_s, 248}};
        const TImportedBible bible = AssembleBible(module);
        QCOMPARE(bible.groupLines[2], (QStringList{u"15스 1:1 Ezra"_s, u"17에 1:1 Esther"_s}));
        QCOMPARE(bible.groupLines[3],
                 (QStringList{u"19시 3:1 LORD, how"_s, u"19시 23:1 Psalm. The LORD"_s,
                              u"19시 23:3 Restores."_s}));
        // Two lines in one group and three in the other. Titles are not counted by themselves, nor
        // are the empty and the linked verse.
        QCOMPARE(bible.verses, 5);
        QCOMPARE(bible.emptyVerses, QStringList{u"M 23:2"_s});
        QCOMPARE(bible.linkedVerses, QStringList{u"M 23:4"_s});
        QCOMPARE(bible.skippedBooks.size(), 1u);
    }

    void aVerseLinkedToAnEmptyOneIsEmpty()
    {
        TModuleText module;
        // The second verse is marked as linked, but the one before it has no text to share, so
        // both are reported as empty. In the test above, the linked 23:4 follows a verse with text
        // and is reported as linked.
        module.verses = {Verse(44, 16, 25, QString()), Verse(44, 16, 26, QString(), true)};
        const TImportedBible bible = AssembleBible(module);
        QCOMPARE(bible.emptyVerses, (QStringList{u"M 16:25"_s, u"M 16:26"_s}));
        QVERIFY(bible.linkedVerses.isEmpty());
    }

    void longVersesAreKeptWholeAndNamed()
    {
        TModuleText module;
        // One character over the limit of 900. The report names the verse with its length, but the
        // line keeps all of it: 10 characters of citation and 901 of text.
        module.verses = {Verse(65, 22, 21, QString(ShownVerseLength + 1, u'x'))};
        const TImportedBible bible = AssembleBible(module);
        QCOMPARE(bible.longVerses, QStringList{u"계 22:21 (901자)"_s});
        QCOMPARE(bible.groupLines[6].front().size(), u"66계 22:21 "_s.size() + 901);
    }

    void groupFileIsUtf8WithMarkAndCrLf()
    {
        QCOMPARE(GroupFileBytes({u"01창 1:1 태초에"_s, u"01창 1:2 a"_s}),
                 "\xEF\xBB\xBF"_ba + u"01창 1:1 태초에\r\n01창 1:2 a\r\n"_s.toUtf8());
    }

    void slotOfModule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("slot"); // -1: none
        QTest::newRow("KJV by its abbreviation")
            << u"engKJV2006eb"_s << u"KJV"_s << u"King James Version"_s << 23;
        // The abbreviation is empty and the description says nothing, so only the name can lead to
        // the slot, once the language in front and the edition behind are set aside.
        QTest::newRow("name with language and edition")
            << u"engNASB1995eb"_s << QString() << u"Some Bible"_s << 22;
        QTest::newRow("by the full name")
            << u"X"_s << QString() << u"New King James Version"_s << 24;
        QTest::newRow("the WEB belongs nowhere")
            << u"engWEB2015eb"_s << u"WEB"_s << u"World English Bible with Deuterocanon"_s << -1;
        // Both the name and the description begin like those of the KJV, so a match on the
        // beginning alone would put this module in slot 23.
        QTest::newRow("KJV with Apocrypha is not the KJV")
            << u"KJVA"_s << u"KJVA"_s << u"King James Version with Apocrypha"_s << -1;
    }
    void slotOfModule()
    {
        QFETCH(QString, name);
        QFETCH(QString, abbreviation);
        QFETCH(QString, description);
        QFETCH(int, slot);
        const std::optional<int> found =
            SlotOfModule({name, abbreviation, description, u"KJV"_s, QString(), QString()});
        QCOMPARE(found.value_or(-1), slot);
    }

    void slotNamed()
    {
        // A slot answers to its shown name, to the beginning of its file names and to the short
        // name of the translation, the last in either case.
        for (const QString& name : {u"KJV"_s, u"kjv"_s, u"영문KJV"_s, u"engkjv"_s})
            QCOMPARE(SlotNamed(name).value_or(-1), 23);
        QCOMPARE(SlotNamed(u"개역"_s).value_or(-1), 2);
        QVERIFY(!SlotNamed(u"WEB"_s));
    }

    // The window reads what srvl-import lists and how far it has read.
    void windowLinesReadBack()
    {
        const TModuleInfo module{u"engKJV2006eb"_s, QString(),          u"King James\tVersion\n"_s,
                                 u"KJV"_s,          u"Public Domain"_s, u"en"_s};
        // Tabs separate the fields, so the tab and the line feed inside the description each
        // become a blank, and the description read back differs from the original. The empty
        // abbreviation still takes its place between two tabs; dropping it would shift every later
        // field.
        const QString line = ModuleTableLine(module);
        QCOMPARE(line, u"engKJV2006eb\t\tKing James Version \ten\tKJV\tPublic Domain"_s);
        const std::optional<TModuleInfo> back = ParseModuleTableLine(line);
        QVERIFY(back);
        QCOMPARE(back->description, u"King James Version "_s);
        QCOMPARE(back->language, u"en"_s);
        QCOMPARE(back->licence, u"Public Domain"_s);
        QVERIFY(!ParseModuleTableLine(u"engKJV2006eb  King James Version"_s));

        const std::optional<TImportProgress> progress = ParseProgressLine(ProgressLine(12, 345));
        QVERIFY(progress);
        QCOMPARE(progress->done, 12);
        QCOMPARE(progress->total, 345);
        // Progress lines come among ordinary messages, so the parser must refuse a message rather
        // than read numbers out of it.
        QVERIFY(!ParseProgressLine(u"engKJV2006eb (King James Version) → 영문KJV"_s));
    }

    void writingReplacesAllSeven()
    {
        QTemporaryDir dir;
        // The folder does not exist yet, so the first write has to make it. The path ends in a
        // slash because file names are appended to it directly.
        const QString folder = dir.path() + u"/new/"_s;
        QVERIFY(WriteSlotFiles(folder, u"engESV"_s, Contents("old")).isEmpty());
        QVERIFY(WriteSlotFiles(folder, u"engESV"_s, Contents("new")).isEmpty());
        QCOMPARE(ExistingSlotFiles(folder, u"engESV"_s), SlotFileNames(u"engESV"_s));
        QCOMPARE(ReadFileBytes(folder + u"engESV7.bdf"_s), "new7"_ba);
        // Exactly seven files: none of the new ones may be left under a temporary name beside
        // them.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), GroupCount);
    }

    void aFailedWriteLeavesTheFolderAsItWas()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        // A folder stands where one of the seven files belongs.
        QVERIFY(WriteSlotFiles(folder, u"engESV"_s, Contents("old")).isEmpty());
        // The obstacle stands at the fifth file, so the checks of files 1 and 7 cover one on each
        // side of it. Six files remain afterwards because the folder in the fifth place is not
        // counted.
        QVERIFY(QFile::remove(folder + u"engESV5.bdf"_s));
        QVERIFY(QDir(folder).mkdir(u"engESV5.bdf"_s));
        QVERIFY(!WriteSlotFiles(folder, u"engESV"_s, Contents("new")).isEmpty());
        QCOMPARE(ReadFileBytes(folder + u"engESV1.bdf"_s), "old1"_ba);
        QCOMPARE(ReadFileBytes(folder + u"engESV7.bdf"_s), "old7"_ba);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), GroupCount - 1);

        // A file that the disk has no room for: the message names the cause.
        if (QFile::exists(u"/dev/full"_s)) {
            const QString full = folder + u"full/"_s;
            QVERIFY(WriteSlotFiles(full, u"engESV"_s, Contents("old")).isEmpty());
            // Every write to /dev/full fails as on a full disk. The link puts it where the second
            // group's new file is written before it replaces the old one, so the failure comes
            // while the old files are still in place.
            QVERIFY(QFile::link(u"/dev/full"_s, full + u"engESV2.bdf.new"_s));
            QCOMPARE(
                WriteSlotFiles(full, u"engESV"_s, Contents("new")),
                u"쓸 수 없습니다 (cannot write): %1engESV2.bdf: 디스크에 남은 공간이 없습니다."_s
                    .arg(full));
            QCOMPARE(ReadFileBytes(full + u"engESV2.bdf"_s), "old2"_ba);
            QCOMPARE(QDir(full).entryList(QDir::Files).size(), GroupCount);
        }

        // A folder that cannot be made, under a file.
        QVERIFY(WriteFileBytes(folder + u"plain"_s, "x"));
        QVERIFY(!WriteSlotFiles(folder + u"plain/data/"_s, u"engESV"_s, Contents("new")).isEmpty());
    }

    // A reading stuck past its time is ended by a watch from another thread; one that ends in
    // time never is, also when its deadline passes right after.
    void aDeadlineWatchActsOnlyOnAnOverrun_data()
    {
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<int>("workMs");
        QTest::addColumn<bool>("overrun");
        // In the first row the work ends at once, long before 200 ms. In the second it lasts 300
        // ms against a deadline of 10 ms, which leaves the other thread ample time to act.
        QTest::newRow("work that ends in time") << 200 << 0 << false;
        QTest::newRow("work stuck past its deadline") << 10 << 300 << true;
    }
    void aDeadlineWatchActsOnlyOnAnOverrun()
    {
        QFETCH(int, deadlineMs);
        QFETCH(int, workMs);
        QFETCH(bool, overrun);
        std::atomic<int> overruns = 0;
        {
            // The watch lives only as long as this block, and leaving the block is what tells it
            // that the work is done. The counter is atomic because the callback runs on the
            // watch's thread.
            const TDeadlineWatch watch(std::chrono::steady_clock::now() +
                                           std::chrono::milliseconds(deadlineMs),
                                       [&] { ++overruns; });
            std::this_thread::sleep_for(std::chrono::milliseconds(workMs));
        }
        // Waits for the whole deadline again after the watch is gone, so a callback that still
        // came late would be counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(deadlineMs));
        QCOMPARE(overruns.load(), overrun ? 1 : 0);
    }

    // What a stuck reading tells the user before the program ends is what srvl-import says
    // when the reading returns the same errors: the message line and the exit code.
    void aStuckReadingIsRefusedAsAReturnedOne()
    {
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        TStuckModules modules(errText);
        try {
            // No slot is named here, only the module. The import is expected to end in an
            // exception, so returning normally fails the test.
            RunSrvlImport({u"--force"_s, u"engKJV2006eb"_s}, modules, out, err);
            QFAIL("the stuck module was imported");
        } catch (const TUsageError& error) {
            // The notice writes a whole line, while the exception carries the message without its
            // line feed. If ReadModule had never run, the notice would be empty and the comparison
            // would fail.
            QCOMPARE(modules.notice, error.Message() + u'\n');
            QVERIFY2(error.Message().contains(u"stuck"_s), qPrintable(error.Message()));
        }
        QCOMPARE(modules.noticeExitCode, SrvlFailed);
    }
};

QTEST_GUILESS_MAIN(tst_import)
#include "tst_import.moc"
