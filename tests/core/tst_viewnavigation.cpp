/*
 * Checks the ways of getting to a place in the view: stepping by book or chapter, typing a
 * reference, choosing from the chapter picker, and finding the verse at the top of a pane again in
 * another translation. Books count from 0 and chapters from 1 throughout. The two readings of a
 * typed reference share one signature, a result plus a sink for messages, so CompareReading can
 * run the rows of either. Only the test that compares two translations loads data files; the
 * others work on plain values.
 */
#include "app/startup.h"
#include "view/biblefilecache.h"
#include "view/viewnavigation.h"

#include "support/datafolder.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

TViewPlace Place(int book, int chapter)
{
    return {book, chapter};
}

// The name serves both as the translation to load and as the pane's own version. Only the empty
// lines can be chosen, since they alone shift the line numbers that the tests look at.
QList<TPaneLine> ChapterOf(const QString& name, int book, int chapter, bool emptyLines)
{
    TViewOptions options;
    options.FEmptyLine = emptyLines;
    TBibleFileCache files;
    return PaneChapterLines(name, name, book, chapter, options, files).FLines;
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside the anonymous namespace, which
// is closed above and opened again below. It also has to come before CompareReading, whose QFETCH
// already needs the type TViewEntry.
Q_DECLARE_METATYPE(TViewBStep)
Q_DECLARE_METATYPE(TViewEntry)
Q_DECLARE_METATYPE(TViewPlace)
Q_DECLARE_METATYPE(QList<TViewPlace>)

namespace
{

// The row's entry read by a reading of the view, against the row's outcome, place and message.
void CompareReading(TViewReference (*read)(const QString&, const MessageSink&))
{
    // QFETCH finds the values of the running row by column name and type, so both data functions
    // that feed this helper must declare the same six columns.
    QFETCH(QString, entry);
    QFETCH(TViewEntry, outcome);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, message);
    QStringList messages;
    const TViewReference ref = read(entry, [&](const QString& text) { messages << text; });
    QCOMPARE(ref.FOutcome, outcome);
    // Comparing the whole list also catches a message reported twice, or one reported for an
    // accepted entry.
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    // For the other outcomes place and verse are not compared, so the 0, 1, 1 in those rows are
    // only fillers. A failed check returns from this helper alone, which is why the tests that
    // call it do nothing afterwards.
    if (outcome == TViewEntry::Accepted || outcome == TViewEntry::ChapterOutOfRange) {
        QCOMPARE(ref.FPlace, Place(book, chapter));
        QCOMPARE(ref.FViewVerse, verse);
    }
}

} // namespace

class tst_viewnavigation : public QObject
{
    Q_OBJECT
private slots:
    void steps_data()
    {
        QTest::addColumn<TViewPlace>("from");
        QTest::addColumn<TViewBStep>("step");
        QTest::addColumn<QList<TViewPlace>>("places");
        using S = TViewBStep;
        // Going back a book lands on the last chapter of that book, going forward on chapter 1.
        // The chapter one starts from plays no part: 창 5 goes to 계 22.
        QTest::newRow("previous book from 창 wraps to 계 22")
            << Place(0, 5) << S::BookPrior << QList{Place(65, 22)};
        QTest::newRow("previous book lands on its last chapter")
            << Place(1, 3) << S::BookPrior << QList{Place(0, 50)};
        QTest::newRow("next book from 계 wraps to 창 1")
            << Place(65, 3) << S::BookNext << QList{Place(0, 1)};
        QTest::newRow("next book") << Place(0, 9) << S::BookNext << QList{Place(1, 1)};
        QTest::newRow("previous chapter from 출 1 goes to 창 50")
            << Place(1, 1) << S::ChapPrior << QList{Place(0, 50)};
        QTest::newRow("previous chapter from 창 1 wraps to 계 22")
            << Place(0, 1) << S::ChapPrior << QList{Place(65, 22)};
        QTest::newRow("previous chapter")
            << Place(18, 119) << S::ChapPrior << QList{Place(18, 118)};
        QTest::newRow("next chapter") << Place(18, 119) << S::ChapNext << QList{Place(18, 120)};
        // The result is a list because one step can name more than one place. At the end of a book
        // it must hold the same place twice, and a list with a single entry would fail here.
        QTest::newRow("next chapter at a book's end goes twice to the next book")
            << Place(0, 50) << S::ChapNext << QList{Place(1, 1), Place(1, 1)};
        QTest::newRow("next chapter from 계 22 wraps twice to 창 1")
            << Place(65, 22) << S::ChapNext << QList{Place(0, 1), Place(0, 1)};
        // With a single chapter the first is also the last, so the step leaves the book at once.
        QTest::newRow("next chapter of 오바댜's only chapter")
            << Place(30, 1) << S::ChapNext << QList{Place(31, 1), Place(31, 1)};
    }
    void steps()
    {
        QFETCH(TViewPlace, from);
        QFETCH(TViewBStep, step);
        QFETCH(QList<TViewPlace>, places);
        QCOMPARE(ViewStepPlaces(from, step), places);
    }

    void typedReference_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<TViewEntry>("outcome");
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("message");
        using E = TViewEntry;
        QTest::newRow("form A 창 3:16") << u"창 3:16"_s << E::Accepted << 0 << 3 << 16 << QString();
        QTest::newRow("form A with blanks 요 3 : 16")
            << u" 요 3 : 16 "_s << E::Accepted << 42 << 3 << 16 << QString();
        // With nothing after the colon the verse becomes 1.
        QTest::newRow("form B 창 3:") << u"창 3:"_s << E::Accepted << 0 << 3 << 1 << QString();
        // The trailing colon decides: the entry is taken as a chapter, here the 3 before the first
        // colon, and the comma does no harm. Without that colon the same list is refused further
        // down.
        QTest::newRow("form B after a list 창 3:1,3:")
            << u"창 3:1,3:"_s << E::Accepted << 0 << 3 << 1 << QString();
        QTest::newRow("form C 창 3") << u"창 3"_s << E::Accepted << 0 << 3 << 1 << QString();
        QTest::newRow("form C by full name 시편 119")
            << u"시편 119"_s << E::Accepted << 18 << 119 << 1 << QString();
        // Only the chapter is checked against the book. Verse 99 comes back as typed, so whoever
        // uses the result has to cope with a verse that has no line.
        QTest::newRow("a verse the chapter lacks is still accepted")
            << u"창 3:99"_s << E::Accepted << 0 << 3 << 99 << QString();
        QTest::newRow("empty") << u"  "_s << E::Empty << 0 << 1 << 1
                               << u"먼저 찾을 성경절을 입력해 주세요."_s;
        QTest::newRow("a range") << u"창 3:1-5"_s << E::BadForm << 0 << 1 << 1
                                 << u"성경절의 입력 형식이 틀렸습니다."_s;
        QTest::newRow("a list") << u"창 3:1,3"_s << E::BadForm << 0 << 1 << 1
                                << u"성경절의 입력 형식이 틀렸습니다."_s;
        // Both the form and the book are wrong here, and a single message is expected, so the form
        // has to be checked before the book name is looked up.
        QTest::newRow("a range of an unknown book is a bad form first")
            << u"없는책 1-2"_s << E::BadForm << 0 << 1 << 1
            << u"성경절의 입력 형식이 틀렸습니다."_s;
        // This reading needs the blank to tell the book from the numbers. ReadViewEntry is more
        // lenient and accepts 요3:16.
        QTest::newRow("no blank after the book")
            << u"창3:1"_s << E::UnknownBook << 0 << 1 << 1 << u"성경 책명을 잘못 입력하셨습니다."_s;
        // The place is filled in although it is refused: chapter 51 of a book with 50 comes back
        // as 51, and the comparison checks it.
        QTest::newRow("a chapter past the book") << u"창 51"_s << E::ChapterOutOfRange << 0 << 51
                                                 << 1 << u"성경 장수의 범위를 벗어났습니다."_s;
        QTest::newRow("chapter 0") << u"창 0:1"_s << E::ChapterOutOfRange << 0 << 0 << 1
                                   << u"성경 장수의 범위를 벗어났습니다."_s;
        // A verse typed as 0 stays 0 and does not become 1 as a missing one does.
        QTest::newRow("a history entry without a verse label")
            << u"창 0:0"_s << E::ChapterOutOfRange << 0 << 0 << 0
            << u"성경 장수의 범위를 벗어났습니다."_s;
    }
    void typedReference() { CompareReading(ParseViewReference); }

    // The view's entry: its own forms as before, the written forms, and the first of several
    // references, each as if typed alone in the program's own form.
    void enteredReference_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<TViewEntry>("outcome");
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("message");
        using E = TViewEntry;
        const QString badForm = u"성경절의 입력 형식이 틀렸습니다."_s;
        // Read as before.
        QTest::newRow("창 3:16") << u"창 3:16"_s << E::Accepted << 0 << 3 << 16 << QString();
        QTest::newRow("요 3 : 16 with blanks")
            << u" 요 3 : 16 "_s << E::Accepted << 42 << 3 << 16 << QString();
        QTest::newRow("창 3:") << u"창 3:"_s << E::Accepted << 0 << 3 << 1 << QString();
        QTest::newRow("창 3:1,3:") << u"창 3:1,3:"_s << E::Accepted << 0 << 3 << 1 << QString();
        QTest::newRow("시편 119") << u"시편 119"_s << E::Accepted << 18 << 119 << 1 << QString();
        QTest::newRow("a range is refused")
            << u"창 3:1-5"_s << E::BadForm << 0 << 1 << 1 << badForm;
        QTest::newRow("a chapter past the book") << u"창 51"_s << E::ChapterOutOfRange << 0 << 51
                                                 << 1 << u"성경 장수의 범위를 벗어났습니다."_s;
        // A reference that stands alone is reported without being quoted; the quotes appear only
        // in the rows with several references.
        QTest::newRow("an unknown book") << u"Gen 3:1"_s << E::UnknownBook << 0 << 1 << 1
                                         << u"성경 책명을 잘못 입력하셨습니다."_s;
        // The written forms.
        QTest::newRow("창세기 12장 1절")
            << u"창세기 12장 1절"_s << E::Accepted << 0 << 12 << 1 << QString();
        QTest::newRow("창세기 12장")
            << u"창세기 12장"_s << E::Accepted << 0 << 12 << 1 << QString();
        QTest::newRow("요한복음 3장 16절")
            << u"요한복음 3장 16절"_s << E::Accepted << 42 << 3 << 16 << QString();
        QTest::newRow("시편 23편") << u"시편 23편"_s << E::Accepted << 18 << 23 << 1 << QString();
        QTest::newRow("시 119편 105절")
            << u"시 119편 105절"_s << E::Accepted << 18 << 119 << 105 << QString();
        QTest::newRow("요3:16") << u"요3:16"_s << E::Accepted << 42 << 3 << 16 << QString();
        QTest::newRow("full-width colon")
            << u"요 3：16"_s << E::Accepted << 42 << 3 << 16 << QString();
        QTest::newRow("창세기12장1절")
            << u"창세기12장1절"_s << E::Accepted << 0 << 12 << 1 << QString();
        QTest::newRow("시23") << u"시23"_s << E::Accepted << 18 << 23 << 1 << QString();
        // The 1 before 서 belongs to the name of the book and must not be taken for the chapter.
        QTest::newRow("요한 1서 1:9")
            << u"요한 1서 1:9"_s << E::Accepted << 61 << 1 << 9 << QString();
        // Another name for the book that the program's own form calls 출.
        QTest::newRow("탈출기 3:14")
            << u"탈출기 3:14"_s << E::Accepted << 1 << 3 << 14 << QString();
        QTest::newRow("a chapter past the book, written out")
            << u"시편 151편"_s << E::ChapterOutOfRange << 18 << 151 << 1
            << u"성경 장수의 범위를 벗어났습니다."_s;
        QTest::newRow("a range written out is a range")
            << u"창세기 12장 1-5절"_s << E::BadForm << 0 << 1 << 1 << badForm;
        // The tilde counts as a range sign like the hyphen, so the entry is refused and not cut
        // down to verse 1.
        QTest::newRow("a range with ~ is a range")
            << u"창 12:1~5"_s << E::BadForm << 0 << 1 << 1 << badForm;
        // Several references: the first.
        QTest::newRow("the first of three")
            << u"롬 8:28; 빌 4:13; 요 3:16"_s << E::Accepted << 44 << 8 << 28 << QString();
        QTest::newRow("the first written out")
            << u"시편 23편; 요 3:16"_s << E::Accepted << 18 << 23 << 1 << QString();
        // With several references the message names the one it is about. The valid 요 3:16 after it
        // does not rescue the entry.
        QTest::newRow("the first unknown")
            << u"빌립 4:13; 요 3:16"_s << E::UnknownBook << 0 << 1 << 1
            << u"\"빌립 4:13\" : 성경 책명을 잘못 입력하셨습니다."_s;
        QTest::newRow("the first a list") << u"창 12:1,3; 출 3:14"_s << E::BadForm << 0 << 1 << 1
                                          << u"\"창 12:1,3\" : 성경절의 입력 형식이 틀렸습니다."_s;
        // Among several references a number that cannot be read gives BadForm and a message. The
        // same 창 가 typed alone throws ConvertError, as the next test checks.
        QTest::newRow("the first with a number that is none")
            << u"창 가; 출 3:14"_s << E::BadForm << 0 << 1 << 1
            << u"\"창 가\" : '가'은(는) 올바른 정수 값이 아닙니다."_s;
    }
    void enteredReference() { CompareReading(ReadViewEntry); }

    // A single reference the view cannot number still ends in the window's standard error box.
    void enteredNumbersThatAreNoneThrow()
    {
        QVERIFY_THROWS_EXCEPTION(ConvertError, ReadViewEntry(u"창 가"_s, [](const QString&) {}));
        // The written form with 장 must throw just like the short one.
        QVERIFY_THROWS_EXCEPTION(ConvertError,
                                 ReadViewEntry(u"창 3장 가"_s, [](const QString&) {}));
    }

    void numbersThatAreNoneThrow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("a letter for the chapter") << u"창 가"_s;
        QTest::newRow("a letter for the verse") << u"창 3:가"_s;
        // The colon makes this a chapter entry, but nothing stands where the chapter should be,
        // and an empty text is no number.
        QTest::newRow("a book alone") << u"창 :"_s;
        // The trailing colon again comes before the look for ranges, so 3-5 is read as one number
        // and throws, where 창 3:1-5 is politely refused.
        QTest::newRow("a range of chapters with a trailing colon") << u"창 3-5:"_s;
    }
    void numbersThatAreNoneThrow()
    {
        QFETCH(QString, entry);
        QVERIFY_THROWS_EXCEPTION(ConvertError, ParseViewReference(entry, [](const QString&) {}));
    }

    void chapterPicker_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("enabled");
        // The rows hold ten buttons each and the height grows by five rows at a time: 157, 310 and
        // 463 are 153 apart. 66 chapters would fill seven rows but get ten.
        QTest::newRow("시편: fifteen rows, all 150") << 18 << 463 << 150;
        QTest::newRow("오바댜: five rows, only 1") << 30 << 157 << 1;
        QTest::newRow("창세기: five rows, 50") << 0 << 157 << 50;
        QTest::newRow("이사야: ten rows, 66") << 22 << 310 << 66;
    }
    void chapterPicker()
    {
        QFETCH(int, book);
        QFETCH(int, height);
        QFETCH(int, enabled);
        QCOMPARE(ChapterPickerHeight(book), height);
        int count = 0;
        for (int index = 0; index < 150; ++index) {
            if (IsChapterButtonEnabled(book, index)) {
                // An enabled button must have exactly as many enabled ones before it as its index
                // says. This rules out gaps: the buttons run from 0 up to the last chapter, and
                // the rest are off.
                QCOMPARE(index, count);
                ++count;
            }
        }
        QCOMPARE(count, enabled);
    }

    void markedPickerButtons()
    {
        QList<int> books, chapters;
        for (int index = 0; index < 150; ++index) {
            // There are 66 books but 150 chapter buttons, so the book question is only asked for
            // indexes that stand for a book.
            if (index < 66 && IsMarkedBookButton(index))
                books << index;
            if (IsMarkedChapterButton(index))
                chapters << index;
        }
        // Index 0 is 창세기 and 39 is 마태복음, where the two Testaments begin. The marked chapters are
        // 1, 51 and 101, the first of every fifty.
        QCOMPARE(books, (QList<int>{0, 39}));
        QCOMPARE(chapters, (QList<int>{0, 50, 100}));
    }

    // The KJV's colons inside verse texts do not matter: the lines carry their verses.
    void verseAtTheTopAndItsLineInAnotherTranslation()
    {
        TDataFolder bundled;
        QVERIFY(bundled.AddAllBundled());
        SetExeDirForTests(bundled.Path());
        const QList<TPaneLine> kjv = ChapterOf(u"영문KJV"_s, 0, 1, false);
        const QList<TPaneLine> korean = ChapterOf(u"개역한글판"_s, 0, 1, true);
        // Makes sure the text really has a colon after the label, since otherwise the checks below
        // would prove nothing about it.
        QVERIFY(kjv.at(2).FText.contains(u"light: and"_s));
        const auto top = TopVerse(kjv, 2);
        QVERIFY(top);
        QCOMPARE(top->FChapter, 1);
        QCOMPARE(top->FVerse, 3);
        QCOMPARE(top->FLine, 2);
        QCOMPARE(LineOfVerse(korean, 1, 3), 4);
        // The empty line after 1:3 shows no verse: the next line's verse counts, one below.
        const auto belowEmpty = TopVerse(korean, 5);
        QVERIFY(belowEmpty);
        QCOMPARE(belowEmpty->FVerse, 4);
        QCOMPARE(belowEmpty->FLine, 6);
        // 창세기 1 ends at verse 31, and the lines hold no chapter 2. Both the verse and the chapter
        // have to match, or the answer is -1.
        QCOMPARE(LineOfVerse(korean, 1, 32), -1);
        QCOMPARE(LineOfVerse(korean, 2, 1), -1);
    }

    void noVerseWithinFifteenLines()
    {
        QList<TPaneLine> lines(20);
        lines[15] = {u"(1:1) 태초에"_s, 1, 1};
        QVERIFY(!TopVerse(lines, 0));
        QCOMPARE(TopVerse(lines, 1)->FLine, 15);
        // A pane that shows only a message has a line but no verse, and an empty pane has no line
        // at all. Neither has a top verse.
        QVERIFY(!TopVerse({TPaneLine{u"없음."_s}}, 0));
        QVERIFY(!TopVerse({}, 0));
    }
};

QTEST_APPLESS_MAIN(tst_viewnavigation)
#include "tst_viewnavigation.moc"
