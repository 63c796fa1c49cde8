/*
 * Checks that references typed the way people write them, such as "창세기 12장 1절", come out in the
 * program's short form, "창 12:1", and that other text is left unread. The reading is tried at
 * three levels: a single reference, a whole entry split at semicolons, and the book name alone.
 * For an entry the mode is asked first, through a callback, and what it takes is kept as typed;
 * the rest goes through the written forms. Qt Test runs a test function once per row of its _data
 * function, and no state passes between the tests.
 */
#include "mode/referencereader.h"
#include "store/booknames.h"
#include "store/catalogue.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_referencereader : public QObject
{
    Q_OBJECT
private slots:
    // Each written form, as the program's own form the modes read.
    void writtenForms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("references");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const QString& typed, const QString& own) {
            QTest::newRow(name) << typed << QStringList{own} << own;
        };
        row("chapter and verse written out", u"창세기 12장 1절"_s, u"창 12:1"_s);
        row("verses of a chapter written out", u"창세기 12장 1-5절"_s, u"창 12:1-5"_s);
        row("절 after each verse", u"창세기 12장 1절-5절"_s, u"창 12:1-5"_s);
        row("across chapters written out", u"창세기 12장 5절-13장 3절"_s, u"창 12:5-13:3"_s);
        row("a chapter written out", u"창세기 12장"_s, u"창 12"_s);
        row("chapters written out", u"창세기 5-7장"_s, u"창 5-7"_s);
        row("장 after each chapter", u"창세기 5장-7장"_s, u"창 5-7"_s);
        row("a verse of John", u"요한복음 3장 16절"_s, u"요 3:16"_s);
        row("a psalm", u"시편 23편"_s, u"시 23"_s);
        row("verses of a psalm", u"시편 23편 1-6절"_s, u"시 23:1-6"_s);
        row("a verse of a psalm", u"시 119편 105절"_s, u"시 119:105"_s);
        row("~ for the dash", u"창 12:1~5"_s, u"창 12:1-5"_s);
        row("full-width ～ across chapters", u"창 12:5～13:3"_s, u"창 12:5-13:3"_s);
        row("en dash", u"창 12:1–5"_s, u"창 12:1-5"_s);
        row("full-width colon", u"요 3：16"_s, u"요 3:16"_s);
        row("no blank after the book", u"요3:16"_s, u"요 3:16"_s);
        row("no blank at all", u"창세기12장1절"_s, u"창 12:1"_s);
        row("a psalm without a blank", u"시23"_s, u"시 23"_s);
        row("a chapter with its colon", u"창12:"_s, u"창 12"_s);
        // Either both chapters carry the colon or neither does; "창 5:-7" is among the refused
        // forms below.
        row("chapters with their colons", u"창5:-7:"_s, u"창 5-7"_s);
        row("blanks around the marks", u"창 12 : 1 - 5"_s, u"창 12:1-5"_s);
        // Single verses stay together in one reference; a range is what splits a list, as in the
        // last rows.
        row("a verse list without a blank", u"창12:1,3,5"_s, u"창 12:1,3,5"_s);
        row("a verse list written out", u"창세기 12장 1,3절"_s, u"창 12:1,3"_s);
        row("John with a blank", u"요한 복음 3:16"_s, u"요 3:16"_s);
        row("1 Samuel with a blank", u"사무엘 상 1:1"_s, u"삼상 1:1"_s);
        row("2 Kings with a blank", u"열왕기 하 2:11"_s, u"왕하 2:11"_s);
        row("1 Corinthians with a blank", u"고린도 전서 13:4"_s, u"고전 13:4"_s);
        row("1 John with a number", u"요한 1서 1:9"_s, u"요일 1:9"_s);
        // The first 1 belongs to the book's name and the second is the chapter, so the name can't
        // simply end at the first digit.
        row("1 John with a number, no blanks", u"요한1서1:9"_s, u"요일 1:9"_s);
        row("1 John written out", u"요한 일서 1:9"_s, u"요일 1:9"_s);
        row("Catholic Exodus", u"탈출기 3:14"_s, u"출 3:14"_s);
        row("Catholic Judges", u"판관기 6:12"_s, u"삿 6:12"_s);
        row("Catholic Ecclesiastes", u"코헬렛 1:2"_s, u"전 1:2"_s);
        row("Catholic Matthew", u"마태오 복음서 5:3"_s, u"마 5:3"_s);
        row("Catholic 1 Corinthians", u"코린토 1서 13:4"_s, u"고전 13:4"_s);
        row("Catholic abbreviation with its number first", u"1코린 13:4"_s, u"고전 13:4"_s);
        // Bare 요한 also begins the names of the letters above, yet stands for the gospel.
        row("Catholic John is the gospel", u"요한 1:1"_s, u"요 1:1"_s);
        row("스 keeps its book", u"스1:1"_s, BookAbbreviation(14) + u" 1:1"_s);
        row("에 keeps its book", u"에1:1"_s, BookAbbreviation(16) + u" 1:1"_s);
        QTest::newRow("a range and a verse")
            << u"창 12:1-5,7"_s << QStringList{u"창 12:1-5"_s, u"창 12:7"_s} << u"창 12:1-5,7"_s;
        // A range takes a reference to itself, and the single verses on either side are grouped:
        // 1, then 3-5, then 7,9 makes three references, while the text shown stays one list.
        QTest::newRow("verses between ranges go together")
            << u"창 12:1,3-5,7,9"_s << QStringList{u"창 12:1"_s, u"창 12:3-5"_s, u"창 12:7,9"_s}
            << u"창 12:1,3-5,7,9"_s;
        QTest::newRow("a range and a verse written out")
            << u"창세기 12장 1-5, 7절"_s << QStringList{u"창 12:1-5"_s, u"창 12:7"_s}
            << u"창 12:1-5,7"_s;
    }
    void writtenForms()
    {
        QFETCH(QString, typed);
        const TEntryPart part = ReadWrittenReference(typed);
        QTEST(part.references, "references");
        QTEST(part.shown, "shown");
        QCOMPARE(part.typed, typed);
    }

    // What the written forms leave alone stays the mode's to refuse with its own message.
    void notWrittenForms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("no numbers") << u"창세기"_s;
        QTest::newRow("unknown book") << u"Gen 1:1"_s;
        QTest::newRow("a book number") << u"1 1:1"_s;
        // A name has to be whole: 창세기 and 창 are read, 창세 is not.
        QTest::newRow("a shortened full name") << u"창세 1:1"_s;
        QTest::newRow("a verse without its chapter") << u"창세기 5절"_s;
        QTest::newRow("two numbers in a row") << u"창 12 1"_s;
        QTest::newRow("a comma at the end") << u"창 12:1,3,"_s;
        QTest::newRow("an empty list item") << u"창 12:1,,3"_s;
        QTest::newRow("a range without its end") << u"창 12:1-"_s;
        QTest::newRow("a chapter with a colon to a bare chapter") << u"창 5:-7"_s;
        // The two ends of a range must be of one kind; this row and the next mix a chapter with a
        // verse.
        QTest::newRow("a chapter to a verse") << u"창 12장-13장 3절"_s;
        QTest::newRow("a verse to a chapter") << u"창 12:5-13장"_s;
        QTest::newRow("a list after chapters") << u"창 5-7,9"_s;
        QTest::newRow("a letter among the numbers") << u"창 12:1a"_s;
        QTest::newRow("a semicolon inside") << u"창 12;1"_s;
        // Three digits are read, as in "시 119편 105절" above; the fourth gets this one refused.
        QTest::newRow("a number of four digits") << u"창 1:1-1000:1"_s;
    }
    void notWrittenForms()
    {
        QFETCH(QString, typed);
        QVERIFY(!ReadWrittenReference(typed).IsRead());
    }

    // A mode that reads "창 12:1" and "창세기 12:1" as typed, as the lookup does.
    void entryParts_data()
    {
        QTest::addColumn<QString>("entry");
        // True when the mode takes the entire entry; references then holds the entry itself. A
        // part in no form has an empty list there.
        QTest::addColumn<bool>("asTyped");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<QStringList>>("references");
        QTest::addColumn<QString>("shown");
        // The blanks are trimmed from the part's typed text but kept in the reference and in what
        // is shown.
        QTest::newRow("read as typed, blanks and all")
            << u" 창세기 12:1 "_s << true << QStringList{u"창세기 12:1"_s}
            << QList<QStringList>{{u" 창세기 12:1 "_s}} << u" 창세기 12:1 "_s;
        QTest::newRow("a written form")
            << u"창세기 12장 1절"_s << false << QStringList{u"창세기 12장 1절"_s}
            << QList<QStringList>{{u"창 12:1"_s}} << u"창 12:1"_s;
        // Each part would pass on its own, but the joined text does not, so asTyped is false.
        QTest::newRow("three references")
            << u"롬 8:28; 빌 4:13; 요 3:16"_s << false
            << QStringList{u"롬 8:28"_s, u"빌 4:13"_s, u"요 3:16"_s}
            << QList<QStringList>{{u"롬 8:28"_s}, {u"빌 4:13"_s}, {u"요 3:16"_s}}
            << u"롬 8:28; 빌 4:13; 요 3:16"_s;
        // The first part keeps its full book name because the mode takes it; the second is turned
        // into "요 3:16". Shown joins the parts with a semicolon and one blank.
        QTest::newRow("a part read as typed keeps its typing")
            << u"창세기 12:1;요3:16"_s << false << QStringList{u"창세기 12:1"_s, u"요3:16"_s}
            << QList<QStringList>{{u"창세기 12:1"_s}, {u"요 3:16"_s}} << u"창세기 12:1; 요 3:16"_s;
        QTest::newRow("blank parts are left out")
            << u"; 요 3:16 ;; "_s << false << QStringList{u"요 3:16"_s}
            << QList<QStringList>{{u"요 3:16"_s}} << u"요 3:16"_s;
        // The unread part stays in its place with no references and is shown as typed.
        QTest::newRow("a part in no form")
            << u"요 3:16; 빌립 4:13"_s << false << QStringList{u"요 3:16"_s, u"빌립 4:13"_s}
            << QList<QStringList>{{u"요 3:16"_s}, {}} << u"요 3:16; 빌립 4:13"_s;
        // With no part left, the trimmed entry itself becomes the one part, so the list is not
        // empty.
        QTest::newRow("nothing but semicolons")
            << u" ; "_s << false << QStringList{u";"_s} << QList<QStringList>{{}} << u";"_s;
    }
    void entryParts()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, typed);
        QFETCH(QList<QStringList>, references);
        // Trims for itself, so the blanks around the first row's entry don't matter. It leaves out
        // "요3:16", which therefore has to go through the written forms.
        const auto readsAsTyped = [](const QString& text) {
            const QString trimmed = text.trimmed();
            return trimmed == u"창 12:1" || trimmed == u"창세기 12:1" || trimmed == u"롬 8:28" ||
                   trimmed == u"빌 4:13" || trimmed == u"요 3:16";
        };
        const TReferenceEntry read = ReadReferenceEntry(entry, readsAsTyped);
        QTEST(read.asTyped, "asTyped");
        // A wrong count ends the test here, before the loop indexes read.parts.
        QCOMPARE(read.parts.size(), typed.size());
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QCOMPARE(read.parts[i].typed, typed[i]);
            QCOMPARE(read.parts[i].references, references[i]);
        }
        QTEST(read.Shown(entry), "shown");
    }

    void partMessageNamesThePart()
    {
        QCOMPARE(PartMessage(u"빌립 4:13"_s, u"성경 책명을 잘못 입력하셨습니다."_s),
                 u"\"빌립 4:13\" : 성경 책명을 잘못 입력하셨습니다."_s);
    }

    // The catalogue's names and abbreviations keep their books; no other name takes one of them.
    void catalogueNamesKeepTheirBooks()
    {
        for (int book = 0; book < BookCount; ++book) {
            QCOMPARE(FindWrittenBookIndex(BookAbbreviation(book)), book);
            QCOMPARE(FindWrittenBookIndex(BookFullName(book)), book);
            for (const QString& other : OtherBookNames(book)) {
                // A name known to the catalogue as well would have two sources for its book, so
                // the two sets must not overlap.
                QVERIFY2(!FindBookIndex(other), qPrintable(other));
                QCOMPARE(FindWrittenBookIndex(other), book);
            }
        }
        QCOMPARE(FindWrittenBookIndex(u"스"_s), 14);
        QCOMPARE(FindWrittenBookIndex(u"에"_s), 16);
        QCOMPARE(FindWrittenBookIndex(u"요한 계시록"_s), 65);
        // An unknown name gives std::nullopt and not a number, since 0 is the first book's index.
        QCOMPARE(FindWrittenBookIndex(u"Gen"_s), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(tst_referencereader)
#include "tst_referencereader.moc"
