/*
 * Pins the built-in tables of books and Bible versions, and the saving of version checks, to known
 * values. The book tests read chapter counts, verse counts and labels by a book index that starts
 * at 0. The version tests work by slot, the index shared by the version table, the label list and
 * a set of checks. CheckedSlots turns such a set into slot numbers, and SectionLines reads a saved
 * settings file back as text so that order and spelling can be compared. Each _data function feeds
 * rows to the test named like it.
 */
#include "base/codec.h"
#include "settings/settingsfile.h"
#include "settings/versionchecks.h"
#include "store/biblefile.h"
#include "store/catalogue.h"
#include "support/versionchecks.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Slots are collected in ascending order, so callers can compare with a sorted list and take
// first() and last() as the lowest and highest checked slot. No checks give an empty list.
QList<int> CheckedSlots(const TVersionChecks& checks)
{
    QList<int> found;
    for (int slot = 0; slot < VersionCount; ++slot) {
        if (checks[slot])
            found.append(slot);
    }
    return found;
}

// The key=value lines of one section, in file order.
QStringList SectionLines(const QString& path, const QString& section)
{
    QFile file(path);
    // A file that cannot be opened gives an empty list, the same result as a missing section.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    bool inSection = false;
    for (const QString& line : SplitTextLines(DecodeText(file.readAll()))) {
        // A line starting with a bracket switches the state and is not collected itself. The whole
        // line has to match, so a longer section name that begins the same way does not count, and
        // the next header ends the collecting.
        if (line.startsWith(u'['))
            inSection = line == u'[' + section + u']';
        else if (inSection && !line.trimmed().isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace

class tst_catalogue : public QObject
{
    Q_OBJECT
private slots:
    void totals()
    {
        int chapters = 0;
        int verses = 0;
        for (int book = 0; book < BookCount; ++book) {
            chapters += BookChapterCounts(book);
            // The loop runs past a book's last chapter up to MaxChapters, which adds nothing
            // because those chapters count 0 verses, as the next test checks.
            for (int chapter = 1; chapter <= MaxChapters; ++chapter)
                verses += BookVerseCounts(book, chapter);
        }
        QCOMPARE(chapters, 1189);
        QCOMPARE(verses, 31100);
    }

    void verseCounts_zeroExactlyPastLastChapter()
    {
        for (int book = 0; book < BookCount; ++book) {
            const int last = BookChapterCounts(book);
            QVERIFY2(last >= 1 && last <= MaxChapters, qPrintable(BookFullLabels()[book]));
            for (int chapter = 1; chapter <= MaxChapters; ++chapter) {
                // Both sides are booleans, so this fails for a real chapter without verses as well
                // as for a chapter past the end that has some. Book 30 has 1 chapter: chapter 1
                // must be above 0 and chapter 2 must be 0.
                QVERIFY2((BookVerseCounts(book, chapter) > 0) == (chapter <= last),
                         qPrintable(u"%1 %2"_s.arg(BookFullLabels()[book]).arg(chapter)));
            }
        }
        QCOMPARE(BookChapterCounts(18), 150);
    }

    void spotCounts_data()
    {
        // The book is an index from 0 while the chapter counts from 1; the last column is the
        // book's chapter total.
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verses");
        QTest::addColumn<int>("chapters");
        QTest::newRow("창 1") << 0 << 1 << 31 << 50;
        QTest::newRow("창 50 last chapter") << 0 << 50 << 26 << 50;
        QTest::newRow("시 119 longest") << 18 << 119 << 176 << 150;
        QTest::newRow("시 150") << 18 << 150 << 6 << 150;
        QTest::newRow("옵 one chapter") << 30 << 1 << 21 << 1;
        QTest::newRow("말 4 end of Old Testament") << 38 << 4 << 6 << 4;
        QTest::newRow("마 1 start of New Testament") << 39 << 1 << 25 << 28;
        QTest::newRow("계 22") << 65 << 22 << 21 << 22;
    }
    void spotCounts()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(int, verses);
        QFETCH(int, chapters);
        QCOMPARE(BookVerseCounts(book, chapter), verses);
        QCOMPARE(BookChapterCounts(book), chapters);
    }

    void bookLabels_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("shortLabel");
        QTest::addColumn<QString>("fullLabel");
        QTest::addColumn<QString>("picker");
        QTest::newRow("창세기") << 0 << u"01 창"_s << u"01 창세기"_s << u"창"_s;
        QTest::newRow("사무엘상 two syllables")
            << 8 << u"09 삼상"_s << u"09 사무엘상"_s << u"삼상"_s;
        // For indexes 14 and 16 the picker caption puts the abbreviation in brackets after another
        // syllable, so it cannot be derived from the short label as in the other rows.
        QTest::newRow("에스라 picker differs") << 14 << u"15 라"_s << u"15 에스라"_s << u"스(라)"_s;
        QTest::newRow("에스더 picker differs") << 16 << u"17 더"_s << u"17 에스더"_s << u"에(더)"_s;
        QTest::newRow("시편") << 18 << u"19 시"_s << u"19 시편"_s << u"시"_s;
        QTest::newRow("요한계시록") << 65 << u"66 계"_s << u"66 요한계시록"_s << u"계"_s;
    }
    void bookLabels()
    {
        QFETCH(int, book);
        QFETCH(QString, shortLabel);
        QFETCH(QString, fullLabel);
        QFETCH(QString, picker);
        QCOMPARE(BookShortLabels()[book], shortLabel);
        QCOMPARE(BookFullLabels()[book], fullLabel);
        QCOMPARE(BookPickerCaption(book), picker);
        // mid(3) drops two digits and a space: 09 삼상 becomes 삼상. The number prefix must therefore
        // stay three characters wide.
        QCOMPARE(BookAbbreviation(book), shortLabel.mid(3));
        QCOMPARE(BookFullName(book), fullLabel.mid(3));
    }

    void bookLabels_numberedAndDistinct()
    {
        QCOMPARE(BookShortLabels().size(), BookCount);
        QCOMPARE(BookFullLabels().size(), BookCount);
        for (int book = 0; book < BookCount; ++book) {
            // Padded with zeros to two digits: index 0 gives 01 and a space, index 65 gives 66 and
            // a space.
            const QString number = u"%1 "_s.arg(book + 1, 2, 10, QLatin1Char('0'));
            QVERIFY(BookShortLabels()[book].startsWith(number));
            QVERIFY(BookFullLabels()[book].startsWith(number));
            if (book != 14 && book != 16)
                QCOMPARE(BookPickerCaption(book), BookAbbreviation(book));
        }
        // References name books by these; a repeated one would make a book unreachable.
        const QSet<QString> abbreviations(BookShortLabels().begin(), BookShortLabels().end());
        QCOMPARE(abbreviations.size(), BookCount);
    }

    // Each row spells out a whole table entry, so a change to one of its seven texts shows up,
    // down to the two spaces before SE in slot 20.
    void versionRows_data()
    {
        // checkbox|caption|hint|settings key|prefix|label|view name
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("row");
        QTest::newRow("0 개역개정판")
            << 0 << u"cbNKRV|개정(&Q)|개역개정판|개역개정판|kornkrv|개정|개역개정판"_s;
        QTest::newRow("3 국한문 mixed-case prefix")
            << 3 << u"cbKRVch|改譯(&F)|개역한글 國漢文|개역국한문|kchHRV|改譯|개역한글_國漢文"_s;
        QTest::newRow("5 shares the hint of slot 4")
            << 5 << u"cbKTVch|바漢(&S)|바른성경|바른국한문|kchKTV|바漢|바른성경_國漢文"_s;
        QTest::newRow("15 first English")
            << 15 << u"cbISV|IS&V|International Standard Version|영문ISV|engISV|ISV|영문ISV"_s;
        QTest::newRow("20 two spaces before SE")
            << 20 << u"cbNLT|N&LT|New Living Translation  SE|영문NLT|engnlt|NLT|영문NLT"_s;
        QTest::newRow("23 KJV") << 23
                                << u"cbKJV|K&JV|King James Version|영문KJV|engkjv|KJV|영문KJV"_s;
        QTest::newRow("26 no mnemonic")
            << 26 << u"cbMSG|MSG|Message Bible [Eugene H. Peterson]|영문MSG|engMSG|MSG|영문MSG"_s;
    }
    void versionRows()
    {
        QFETCH(int, slot);
        QFETCH(QString, row);
        const TVersionInfo& v = VersionTable()[slot];
        // The order of the fields must match the order in the data rows, since they are compared
        // as one joined string.
        const QStringList columns = {v.checkBox, v.caption, v.hint,    v.settingsKey,
                                     v.prefix,   v.label,   v.viewName};
        QCOMPARE(columns.join(u'|'), row);
        QCOMPARE(VersionLabels()[slot], v.label);
    }

    // Sets drop duplicates, so a size below VersionCount means a repeated name. Prefixes are
    // lowered first: kchHRV and kchhrv would clash. Hints are not covered, as slots 4 and 5 share
    // one.
    void versionTable_namesAreUnique()
    {
        QSet<QString> prefixes, keys, viewNames;
        for (const TVersionInfo& v : VersionTable()) {
            prefixes.insert(v.prefix.toLower());
            keys.insert(v.settingsKey);
            viewNames.insert(v.viewName);
        }
        QCOMPARE(prefixes.size(), VersionCount);
        QCOMPARE(keys.size(), VersionCount);
        QCOMPARE(viewNames.size(), VersionCount);
        QCOMPARE(VersionLabels().size(), VersionCount);
    }

    void buildCheckedVersions_noneChecked_allFalse()
    {
        TCheckedVersions versions;
        BuildCheckedVersions(NoVersionChecked(), versions);
        for (int slot = 0; slot < VersionCount; ++slot) {
            // An unchecked slot carries the text False in place of its prefix, and IsChecked has
            // to agree with it.
            QCOMPARE(versions.FVersionPrefix[slot], u"False"_s);
            QVERIFY(!versions.IsChecked(slot));
        }
    }

    // The same object is filled twice. Clearing slot 2 turns its prefix from korhrv to False but
    // leaves the label 개역 in place, so a label does not tell whether a slot is checked; the prefix
    // does.
    void buildCheckedVersions_uncheckKeepsStaleLabel()
    {
        TCheckedVersions versions;
        BuildCheckedVersions(ChecksOfSlots({2, 23}), versions);
        QCOMPARE(versions.FVersionPrefix[2], u"korhrv"_s);
        QCOMPARE(versions.FVersionLabel[2], u"개역"_s);
        QCOMPARE(versions.FVersionPrefix[23], u"engkjv"_s);
        QCOMPARE(versions.FVersionPrefix[3], u"False"_s);

        BuildCheckedVersions(ChecksOfSlots({23}), versions);
        QCOMPARE(versions.FVersionPrefix[2], u"False"_s);
        QCOMPARE(versions.FVersionLabel[2], u"개역"_s);
        QCOMPARE(versions.FVersionPrefix[23], u"engkjv"_s);
        QCOMPARE(versions.FVersionLabel[23], u"KJV"_s);
    }

    // Sizes and end slots together fix the split: Korean versions fill slots 0 to 14 and English
    // ones the slots from 15 on, without gaps.
    void quickSelections()
    {
        QCOMPARE(CheckedSlots(AllVersionsChecked()).size(), VersionCount);
        QVERIFY(CheckedSlots(NoVersionChecked()).isEmpty());
        const QList<int> korean = CheckedSlots(KoreanVersionsChecked());
        const QList<int> english = CheckedSlots(EnglishVersionsChecked());
        QCOMPARE(korean.size(), KoreanVersions);
        QCOMPARE(korean.last(), 14);
        QCOMPARE(english.size(), VersionCount - KoreanVersions);
        QCOMPARE(english.first(), 15);
    }

    void saveVersionChecks_writesKeysInNewSectionOrder()
    {
        // Declared before the settings object, so the folder outlives it and is removed last.
        QTemporaryDir dir;
        TSettingsFile settings(dir.filePath(u"srvl.opt"_s));
        SaveVersionChecks(settings, u"성구찾기"_s, ChecksOfSlots({0, 4, 26}));

        // The file has an order of its own, not that of the slots: slot 4 comes first, slot 0
        // fifth and slot 26 last but one. Unchecked versions are written as 0 and not left out,
        // which matters because a missing key takes a default on loading.
        const QStringList expected = {
            u"바른성경=1"_s,       u"바른국한문=0"_s,   u"개역한글판=0"_s, u"개역국한문=0"_s,
            u"개역개정판=1"_s,     u"개정국한문=0"_s,   u"새번역성경=0"_s, u"우리말성경=0"_s,
            u"가톨릭성경=0"_s,     u"쉬운성경=0"_s,     u"공동번역=0"_s,   u"한글킹제임스=0"_s,
            u"킹제임스흠정역=0"_s, u"현대인의성경=0"_s, u"현대어성경=0"_s, u"영문HCSB=0"_s,
            u"영문ISV=0"_s,        u"영문ESV=0"_s,      u"영문NLT=0"_s,    u"영문NIV=0"_s,
            u"영문TNIV=0"_s,       u"영문NRSV=0"_s,     u"영문NKJV=0"_s,   u"영문KJV=0"_s,
            u"영문NASB=0"_s,       u"영문MSG=1"_s,      u"영문GNT=0"_s,
        };
        // Read from disk while the settings object is still alive, so saving must have written the
        // file by now.
        QCOMPARE(SectionLines(settings.FileName(), u"성구찾기"_s), expected);
    }

    void loadVersionChecks_absentKeys_onlyBareunChecked()
    {
        QTemporaryDir dir;
        const TSettingsFile settings(dir.filePath(u"srvl.opt"_s));
        // Nothing was stored in the new folder, so defaults decide: on for slots 4 and 5, off for
        // the rest.
        QCOMPARE(CheckedSlots(LoadVersionChecks(settings, u"성경절찾기"_s)), (QList<int>{4, 5}));
    }

    void loadVersionChecks_missingKeysTakeDefaults()
    {
        QTemporaryDir dir;
        TSettingsFile settings(dir.filePath(u"srvl.opt"_s));
        settings.WriteBool(u"성경절찾기"_s, u"바른성경"_s, false);
        settings.WriteBool(u"성경절찾기"_s, u"영문KJV"_s, true);
        // Defaults apply key by key: the stored false turns slot 4 off, slot 5 has no key and
        // stays on, and slot 23 is on because it was stored.
        QCOMPARE(CheckedSlots(LoadVersionChecks(settings, u"성경절찾기"_s)), (QList<int>{5, 23}));
    }

    void saveThenLoad_sectionsKeepTheirOwnChecks()
    {
        QTemporaryDir dir;
        TSettingsFile settings(dir.filePath(u"srvl.opt"_s));
        const TVersionChecks wordSearch = ChecksOfSlots({1, 13, 14, 15, 25});
        SaveVersionChecks(settings, u"성구찾기"_s, wordSearch);
        // Saving a second section must leave the first untouched. The two sets differ, so reading
        // from the wrong section fails.
        SaveVersionChecks(settings, u"성경절찾기"_s, EnglishVersionsChecked());
        QCOMPARE(LoadVersionChecks(settings, u"성구찾기"_s), wordSearch);
        QCOMPARE(LoadVersionChecks(settings, u"성경절찾기"_s), EnglishVersionsChecked());
    }
};

// Runs without a GUI application object. The moc include below is needed because a class with
// Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_catalogue)
#include "tst_catalogue.moc"
