/*
 * Checks how typed Bible references become book, chapter and verse numbers, through table-driven
 * tests. One table covers the check made on the raw entry, a loop looks up both names of each
 * catalogue book, and the large parse table gives the full reference and position expected after
 * each entry. Each parse row starts from known old values and is compared field by field, even
 * after a failed parse, so the order in which the parser writes its fields is part of what is
 * tested.
 */
#include "lookup/referenceparser.h"
#include "store/catalogue.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Every row starts from this earlier reference and position, so a field the row's kind
// does not set, or a position that must not move, still shows the old value.
constexpr int Old = 77;
// The three numbers differ from each other and from 77, so a swapped or partly written position
// also shows.
const QList<int> OldPosition{5, 6, 7};

// Fills the seven single fields and the five list slots with 77, a value that no row expects as a
// parsed result.
TReference OldReference()
{
    TReference ref;
    ref.FRefKind = Old;
    ref.FRefBook = Old;
    ref.FRefChapter = Old;
    ref.FRefVerse = Old;
    ref.FRefEndBook = Old;
    ref.FRefEndChapter = Old;
    ref.FRefEndVerse = Old;
    ref.FRefVerses = {Old, Old, Old, Old, Old};
    return ref;
}

// The three ways a parse can end: it returns true, it returns false after showing one message, or
// it throws ConvertError without showing a message.
enum class Result { Parsed, UnknownBook, NotANumber };

} // namespace

// Lets the enum travel through the test table as a column value.
Q_DECLARE_METATYPE(Result)

class tst_referenceparser : public QObject
{
    Q_OBJECT
private slots:
    // An empty message column means the entry passes; otherwise it is the exact text that must be
    // shown.
    void entryChecks_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        const QString empty = u"찾을 성경절을 먼저 입력하세요."_s;
        const QString format = u"성경절의 입력 형식이 틀렸습니다."_s;
        QTest::newRow("empty") << QString() << empty;
        QTest::newRow("blanks only") << u"   "_s << empty;
        // Control characters count as blanks here, so this entry gets the message for an empty one
        // and not the one for a wrong format.
        QTest::newRow("control characters only") << u"\t\r\n\x01"_s << empty;
        QTest::newRow("창12:1 has no space") << u"창12:1"_s << format;
        // The space that matters is the one between book and number. Outer blanks are set aside
        // first, so this entry fails just like the bare 창12:1.
        QTest::newRow("blanks around 창12:1 do not count") << u" 창12:1 "_s << format;
        QTest::newRow("창 12:1 passes") << u"창 12:1"_s << QString();
    }
    // The sink collects the messages in a list, so a message shown twice fails, and so does one
    // shown for an entry that passes.
    void entryChecks()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QStringList shown;
        const bool ok = CheckReferenceEntry(entry, [&](const QString& text) { shown << text; });
        QCOMPARE(ok, message.isEmpty());
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    }

    void everyCatalogueNameResolves()
    {
        // QFAIL returns from the lambda only, but it marks the test as failed and prints the
        // message that the lookup gave.
        const MessageSink fail = [](const QString& text) { QFAIL(qPrintable(text)); };
        // Index to name and back must be the identity for the short and the full name. This would
        // catch two books sharing a name, because one of them would come back with the other's
        // index.
        for (int book = 0; book < BookCount; ++book) {
            QCOMPARE(BookIndexOf(BookAbbreviation(book), fail), book);
            QCOMPARE(BookIndexOf(BookFullName(book), fail), book);
        }
    }

    // Kinds in the rows: 1 is one verse, 2 verses of one chapter, 3 a span with a chapter on both
    // sides, 4 whole chapters, 5 a verse list. An Old in a column says that the parser must leave
    // that field alone.
    void parse_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Result>("result");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<int>("endBook");
        QTest::addColumn<int>("endChapter");
        QTest::addColumn<int>("endVerse");
        QTest::addColumn<QList<int>>("verses");
        QTest::addColumn<QList<int>>("position");
        const QList<int> oldVerses{Old, Old, Old, Old, Old};
        const auto ok = Result::Parsed;
        const auto bad = Result::NotANumber;

        // one verse
        QTest::newRow("창 12:1") << u"창 12:1"_s << ok << 1 << 0 << 12 << 1 << 0 << 12 << 1
                                 << oldVerses << QList<int>{0, 12, 1};
        QTest::newRow("blanks around the entry") << u"  창 12:1 "_s << ok << 1 << 0 << 12 << 1 << 0
                                                 << 12 << 1 << oldVerses << QList<int>{0, 12, 1};
        QTest::newRow("control characters around the entry")
            << u"\t창 12:1\r\n"_s << ok << 1 << 0 << 12 << 1 << 0 << 12 << 1 << oldVerses
            << QList<int>{0, 12, 1};
        // Blanks are dropped around each number as well, so "12 " and " 1" still convert.
        QTest::newRow("two blanks after the book, blanks around the colon")
            << u"창  12 : 1"_s << ok << 1 << 0 << 12 << 1 << 0 << 12 << 1 << oldVerses
            << QList<int>{0, 12, 1};
        QTest::newRow("full name 창세기") << u"창세기 12:1"_s << ok << 1 << 0 << 12 << 1 << 0 << 12
                                          << 1 << oldVerses << QList<int>{0, 12, 1};
        // 에스라 and 에스더 share their first two letters, so the one-letter forms need a fixed owner: 스
        // and 라 give index 14, 에 and 더 give 16. Indexes count from 0, which is 창.
        QTest::newRow("스 is 에스라") << u"스 1:1"_s << ok << 1 << 14 << 1 << 1 << 14 << 1 << 1
                                      << oldVerses << QList<int>{14, 1, 1};
        QTest::newRow("라 is 에스라") << u"라 1:1"_s << ok << 1 << 14 << 1 << 1 << 14 << 1 << 1
                                      << oldVerses << QList<int>{14, 1, 1};
        QTest::newRow("에스라") << u"에스라 1:1"_s << ok << 1 << 14 << 1 << 1 << 14 << 1 << 1
                                << oldVerses << QList<int>{14, 1, 1};
        QTest::newRow("에 is 에스더") << u"에 1:1"_s << ok << 1 << 16 << 1 << 1 << 16 << 1 << 1
                                      << oldVerses << QList<int>{16, 1, 1};
        QTest::newRow("더 is 에스더") << u"더 1:1"_s << ok << 1 << 16 << 1 << 1 << 16 << 1 << 1
                                      << oldVerses << QList<int>{16, 1, 1};
        QTest::newRow("에스더") << u"에스더 1:1"_s << ok << 1 << 16 << 1 << 1 << 16 << 1 << 1
                                << oldVerses << QList<int>{16, 1, 1};
        QTest::newRow("two-letter 고전") << u"고전 13:4"_s << ok << 1 << 45 << 13 << 4 << 45 << 13
                                         << 4 << oldVerses << QList<int>{45, 13, 4};
        // The parser converts numbers without asking the catalogue whether they exist, so chapters
        // 0 and 99 both reach the position.
        QTest::newRow("no range check: 창 0:1") << u"창 0:1"_s << ok << 1 << 0 << 0 << 1 << 0 << 0
                                                << 1 << oldVerses << QList<int>{0, 0, 1};
        QTest::newRow("no range check: 창 99:1") << u"창 99:1"_s << ok << 1 << 0 << 99 << 1 << 0
                                                 << 99 << 1 << oldVerses << QList<int>{0, 99, 1};

        // unknown book: only the kind is new, the position stays
        QTest::newRow("Gen 1:1") << u"Gen 1:1"_s << Result::UnknownBook << 1 << Old << Old << Old
                                 << Old << Old << Old << oldVerses << OldPosition;
        // Digits in the book's place are looked up as a name, not taken as an index.
        QTest::newRow("book number 1 1:1") << u"1 1:1"_s << Result::UnknownBook << 1 << Old << Old
                                           << Old << Old << Old << Old << oldVerses << OldPosition;
        // A name must match whole: neither a shortened full name nor, in the next row, one with a
        // letter added finds its book.
        QTest::newRow("창세 is only the start of 창세기")
            << u"창세 1:1"_s << Result::UnknownBook << 1 << Old << Old << Old << Old << Old << Old
            << oldVerses << OldPosition;
        QTest::newRow("요한복음서 is longer than 요한복음")
            << u"요한복음서 3:16"_s << Result::UnknownBook << 1 << Old << Old << Old << Old << Old
            << Old << oldVerses << OldPosition;

        // verses of one chapter
        QTest::newRow("창 12:1-5") << u"창 12:1-5"_s << ok << 2 << 0 << 12 << 1 << 0 << 12 << 5
                                   << oldVerses << QList<int>{0, 12, 5};
        // The ends are not sorted. The position takes the end of the range as typed, here verse 3.
        QTest::newRow("no range check: 창 12:7-3") << u"창 12:7-3"_s << ok << 2 << 0 << 12 << 7 << 0
                                                   << 12 << 3 << oldVerses << QList<int>{0, 12, 3};
        // The chapter 5 is stored before the empty verse text fails to convert, so all later
        // fields keep 77.
        QTest::newRow("창 5:-7 has an empty first verse")
            << u"창 5:-7"_s << bad << 2 << 0 << 5 << Old << Old << Old << Old << oldVerses
            << OldPosition;
        // The dash decides the kind before the comma does. The end verse is then read from "5,7",
        // which is no number, after the end book and end chapter have been filled in.
        QTest::newRow("창 12:1-5,7 is kind 2 ending in 5,7")
            << u"창 12:1-5,7"_s << bad << 2 << 0 << 12 << 1 << 0 << 12 << Old << oldVerses
            << OldPosition;

        // across chapters
        QTest::newRow("창 12:5-13:3 spans chapters")
            << u"창 12:5-13:3"_s << ok << 3 << 0 << 12 << 5 << 0 << 13 << 3 << oldVerses
            << QList<int>{0, 13, 3};
        // The second colon makes this kind 3, even though both chapters are 12.
        QTest::newRow("창 12:5-12:8 stays in one chapter")
            << u"창 12:5-12:8"_s << ok << 3 << 0 << 12 << 5 << 0 << 12 << 8 << oldVerses
            << QList<int>{0, 12, 8};
        // With 4 blanks the second colon is the 7th character after the dash and is still found.
        // In the next row it is the 8th, so the end chapter fails to convert, though the kind is 3
        // and the end book is already set.
        QTest::newRow("4 blanks after the dash fit the window")
            << u"창 12:5-    13:3"_s << ok << 3 << 0 << 12 << 5 << 0 << 13 << 3 << oldVerses
            << QList<int>{0, 13, 3};
        QTest::newRow("5 blanks after the dash push the colon out")
            << u"창 12:5-     13:3"_s << bad << 3 << 0 << 12 << 5 << 0 << Old << Old << oldVerses
            << OldPosition;
        // Kind and book are written before the first number is converted, so those two are new and
        // the rest is old.
        QTest::newRow("창 12-13:3 has no first verse")
            << u"창 12-13:3"_s << bad << 3 << 0 << Old << Old << Old << Old << Old << oldVerses
            << OldPosition;

        // whole chapters: the first verse is left alone
        QTest::newRow("창 12") << u"창 12"_s << ok << 4 << 0 << 12 << Old << 0 << 12 << 1
                               << oldVerses << QList<int>{0, 12, 1};
        // A colon with nothing after it still means the whole chapter. The end verse and the
        // position's verse become 1.
        QTest::newRow("창 12:") << u"창 12:"_s << ok << 4 << 0 << 12 << Old << 0 << 12 << 1
                                << oldVerses << QList<int>{0, 12, 1};
        QTest::newRow("창 5-7") << u"창 5-7"_s << ok << 4 << 0 << 5 << Old << 0 << 7 << 1
                                << oldVerses << QList<int>{0, 7, 1};
        // The closing colon makes this a range of chapters; without it, 창 5:-7 above is kind 2 and
        // fails.
        QTest::newRow("창 5:-7:") << u"창 5:-7:"_s << ok << 4 << 0 << 5 << Old << 0 << 7 << 1
                                  << oldVerses << QList<int>{0, 7, 1};
        // The twelve digits are cut to 1234567890, which still fits an int (at most 2147483647).
        // All twelve would not.
        QTest::newRow("a plain chapter is read from 10 characters")
            << u"창 123456789012"_s << ok << 4 << 0 << 1234567890 << Old << 0 << 1234567890 << 1
            << oldVerses << QList<int>{0, 1234567890, 1};
        // The kind is still 4, but the first chapter does not convert, so only kind and book are
        // new.
        QTest::newRow("창 5-7: has no colon before the dash")
            << u"창 5-7:"_s << bad << 4 << 0 << Old << Old << Old << Old << Old << oldVerses
            << OldPosition;

        // verse lists: only the chapter and the list are set
        QTest::newRow("창 12:1,3,5,9")
            << u"창 12:1,3,5,9"_s << ok << 5 << 0 << 12 << Old << Old << Old << Old
            << QList<int>{1, 3, 5, 9, 0} << QList<int>{0, 12, 9};
        // The position follows the last item typed, not the highest verse: 9,1 ends at verse 1.
        // Unused slots become 0.
        QTest::newRow("창 12:9,1 keeps the typed order")
            << u"창 12:9,1"_s << ok << 5 << 0 << 12 << Old << Old << Old << Old
            << QList<int>{9, 1, 0, 0, 0} << QList<int>{0, 12, 1};
        // The list has five slots. The position stops at the fifth verse, 5, and not at the last
        // one typed.
        QTest::newRow("a sixth and seventh verse are ignored")
            << u"창 12:1,2,3,4,5,6,7"_s << ok << 5 << 0 << 12 << Old << Old << Old << Old
            << QList<int>{1, 2, 3, 4, 5} << QList<int>{0, 12, 5};
        // Items are stored one at a time as they convert. The empty third item throws, so slots
        // three to five keep 77 and are not cleared to 0, and the position does not move.
        QTest::newRow("a comma at the end makes an empty item")
            << u"창 12:1,3,"_s << bad << 5 << 0 << 12 << Old << Old << Old << Old
            << QList<int>{1, 3, Old, Old, Old} << OldPosition;
        QTest::newRow("two commas in a row")
            << u"창 12:1,,3"_s << bad << 5 << 0 << 12 << Old << Old << Old << Old
            << QList<int>{1, Old, Old, Old, Old} << OldPosition;
        QTest::newRow("a list without a colon has no chapter")
            << u"창 12,3"_s << bad << 5 << 0 << Old << Old << Old << Old << Old << oldVerses
            << OldPosition;
    }
    // Runs one row, then compares the whole reference and position whatever the outcome was.
    void parse()
    {
        QFETCH(QString, entry);
        QFETCH(Result, result);
        TReference ref = OldReference();
        TClaSPosition position{OldPosition[0], OldPosition[1], OldPosition[2]};
        QStringList shown;
        const MessageSink record = [&](const QString& text) { shown << text; };

        if (result == Result::NotANumber) {
            // The exception leaves ref and position in reach, so the comparisons below see how far
            // the parser got before it threw.
            QVERIFY_THROWS_EXCEPTION(ConvertError, ParseReference(entry, ref, position, record));
            QCOMPARE(shown, QStringList());
        } else {
            const bool parsed = ParseReference(entry, ref, position, record);
            QCOMPARE(parsed, result == Result::Parsed);
            QCOMPARE(shown,
                     parsed ? QStringList() : QStringList{u"성경 책명을 잘못 입력하셨습니다."_s});
        }

        // QTEST compares with the row's column of that name, so no QFETCH is needed for these.
        QTEST(ref.FRefKind, "kind");
        QTEST(ref.FRefBook, "book");
        QTEST(ref.FRefChapter, "chapter");
        QTEST(ref.FRefVerse, "verse");
        QTEST(ref.FRefEndBook, "endBook");
        QTEST(ref.FRefEndChapter, "endChapter");
        QTEST(ref.FRefEndVerse, "endVerse");
        QTEST(QList<int>(ref.FRefVerses.begin(), ref.FRefVerses.end()), "verses");
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QTEST((QList<int>{position.FClaSBook, position.FClaSChapter, position.FClaSVerse}),
              "position");
    }
};

QTEST_GUILESS_MAIN(tst_referenceparser)
#include "tst_referenceparser.moc"
