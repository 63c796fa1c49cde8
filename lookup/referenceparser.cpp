/*
 * Turns a typed Bible reference such as "창 12:5-9" into a TReference and the position from which
 * stepping goes on. CheckReferenceEntry comes first, because ParseReference takes the text before
 * the first space as the book. ParseReference then sorts the text into one of five kinds by its
 * dashes, commas and colons, and hands it to the parser for that kind. Offsets here are mostly
 * 1-based, with 0 for a character that is absent. CitedReference later shortens a verse list to
 * what was parsed, and ReplaceSemicolonsForColons repairs typed separators in place.
 */
#include "lookup/referenceparser.h"

#include "base/text.h"
#include "base/textparts.h"
#include "store/catalogue.h"

using namespace Qt::StringLiterals;

namespace
{

// The end chapter of "창 12:5-13:3" must have its colon within this many characters of the dash.
constexpr int EndChapterWindow = 7;
// A plain chapter ("창 12", "창 5-7") is read from at most this many characters.
constexpr int PlainChapterWindow = 10;
// Verses after the fifth are not read into FRefVerses, and CitedReference cuts them from the
// citation by the same limit, so the two stay in step.
constexpr int MaxListedVerses = 5;

// The characters strictly between the 1-based positions from and to.
QString Between(const QString& s, qsizetype from, qsizetype to)
{
    return CopyText(s, from + 1, to - from - 1);
}

// Trimming each part lets "창 12:5 - 9" read as 5 and 9. Text that is no number throws
// ConvertError, which passes through ParseReference to its caller.
int Number(const QString& part)
{
    return StrToInt(TrimBlanks(part));
}

// By example: "창 12:5" is 1, "창 12:5-9" is 2, "창 12:5-13:3" is 3, "창 12", "창 5-7", "창 12:" and "창
// 5:-7:" are 4, and "창 12:1,3" is 5.
int RecogniseKind(const QString& s)
{
    const bool hasDash = s.contains(u'-');
    const bool hasComma = s.contains(u',');
    const bool hasColon = s.contains(u':');
    const bool endsWithColon = s.endsWith(u':');
    const bool tailHasColon = hasDash && s.indexOf(u':', s.indexOf(u'-')) >= 0;
    if (!hasDash && !hasComma && hasColon && !endsWithColon)
        return 1;
    if (hasDash && hasColon && !tailHasColon && !endsWithColon)
        return 2;
    // "창 5:-7:" also has a colon after its dash; the test for a closing colon leaves it to kind 4.
    if (hasDash && tailHasColon && !endsWithColon)
        return 3;
    if (endsWithColon || (!hasComma && !hasColon))
        return 4;
    return 5;
}

// Where the colon after the end chapter of "창 12:5-13:3" or "창 5:-7:" lies, counted from the
// dash; 0 when it is not close enough to the dash (the end chapter is then empty).
qsizetype EndColonOffset(const QString& s, qsizetype dash)
{
    return PosOf(u':', CopyText(s, dash + 1, EndChapterWindow));
}

void ParseOneVerse(const QString& s, qsizetype space, qsizetype colon, TReference& ref)
{
    ref.FRefChapter = Number(Between(s, space, colon));
    ref.FRefVerse = Number(CopyFrom(s, colon + 1));
    ref.FRefEndBook = ref.FRefBook;
    ref.FRefEndChapter = ref.FRefChapter;
    ref.FRefEndVerse = ref.FRefVerse;
}

void ParseVersesOfChapter(const QString& s, qsizetype space, qsizetype colon, qsizetype dash,
                          TReference& ref)
{
    ref.FRefChapter = Number(Between(s, space, colon));
    ref.FRefVerse = Number(Between(s, colon, dash));
    ref.FRefEndBook = ref.FRefBook;
    // The lookup compares chapters up to FRefEndChapter, so repeating the chapter here keeps the
    // range inside it.
    ref.FRefEndChapter = ref.FRefChapter;
    ref.FRefEndVerse = Number(CopyFrom(s, dash + 1));
}

void ParseAcrossChapters(const QString& s, qsizetype space, qsizetype colon, qsizetype dash,
                         TReference& ref)
{
    ref.FRefChapter = Number(Between(s, space, colon));
    ref.FRefVerse = Number(Between(s, colon, dash));
    const qsizetype k = EndColonOffset(s, dash);
    ref.FRefEndBook = ref.FRefBook;
    // In "창 12:5-13:3" the dash is at 7 and k is 3, so the two characters from 8 give chapter 13
    // and the text from 11 gives verse 3.
    ref.FRefEndChapter = Number(CopyText(s, dash + 1, k - 1));
    ref.FRefEndVerse = Number(CopyFrom(s, dash + k + 1));
}

void ParseChaptersColonForm(const QString& s, qsizetype space, qsizetype colon, qsizetype dash,
                            TReference& ref)
{
    ref.FRefChapter = Number(Between(s, space, colon));
    ref.FRefEndBook = ref.FRefBook;
    ref.FRefEndChapter = ref.FRefChapter;
    if (dash > 0)
        ref.FRefEndChapter = Number(CopyText(s, dash + 1, EndColonOffset(s, dash) - 1));
    // Whole chapters are matched without looking at verses; this 1 just puts the position on the
    // first verse of the end chapter.
    ref.FRefEndVerse = 1;
}

void ParseChaptersPlainForm(const QString& s, qsizetype space, qsizetype dash, TReference& ref)
{
    if (dash > 0)
        ref.FRefChapter = Number(Between(s, space, dash));
    else
        ref.FRefChapter = Number(CopyText(s, space + 1, PlainChapterWindow));
    ref.FRefEndBook = ref.FRefBook;
    ref.FRefEndChapter = ref.FRefChapter;
    if (dash > 0)
        ref.FRefEndChapter = Number(CopyText(s, dash + 1, PlainChapterWindow));
    ref.FRefEndVerse = 1;
}

void ParseVerseList(QString s, qsizetype space, qsizetype colon, TReference& ref)
{
    // The appended comma ends the last item, so a comma typed at the end makes an empty item.
    s += u',';
    ref.FRefChapter = Number(Between(s, space, colon));
    QString rest = CopyFrom(s, colon + 1);
    for (int place = 0; place < MaxListedVerses; ++place) {
        const qsizetype comma = PosOf(u',', rest);
        if (comma == 0) {
            // Unused places are zeroed because the caller may pass a ref still holding an earlier
            // list. "창 12:1,3" gives 1, 3, 0, 0, 0.
            ref.FRefVerses[place] = 0;
            continue;
        }
        ref.FRefVerses[place] = Number(CopyText(rest, 1, comma - 1));
        rest = CopyFrom(rest, comma + 1);
    }
}

// A list leaves the reference's end alone; the position goes to the verse typed last, so
// stepping goes on from where the user looked.
TClaSPosition ListPosition(const TReference& ref)
{
    int lastVerse = 0;
    for (int verse : ref.FRefVerses) {
        if (verse != 0)
            lastVerse = verse;
    }
    return {ref.FRefBook, ref.FRefChapter, lastVerse};
}

} // namespace

QString EntryFormMessage()
{
    return u"성경절의 입력 형식이 틀렸습니다."_s;
}

bool CheckReferenceEntry(const QString& entryText, const MessageSink& showMessage)
{
    // Trimmed first, so a blank before or after the text does not pass for the space between book
    // and chapter.
    const QString s = TrimBlanks(entryText);
    if (s.isEmpty()) {
        showMessage(u"찾을 성경절을 먼저 입력하세요."_s);
        return false;
    }
    if (!s.contains(u' ')) {
        showMessage(EntryFormMessage());
        return false;
    }
    return true;
}

bool ParseReference(const QString& entryText, TReference& ref, TClaSPosition& position,
                    const MessageSink& showMessage)
{
    const QString s = TrimBlanks(entryText);
    const qsizetype space = PosOf(u' ', s);
    const qsizetype colon = PosOf(u':', s);
    const qsizetype dash = PosOf(u'-', s);

    ref.FRefKind = RecogniseKind(s);
    // An unknown book returns before FRefBook and the position change, though FRefKind is already
    // set.
    const int book = BookIndexOf(CopyText(s, 1, space - 1), showMessage);
    if (book == UnknownBook)
        return false;
    ref.FRefBook = book;

    switch (ref.FRefKind) {
    case 1:
        ParseOneVerse(s, space, colon, ref);
        break;
    case 2:
        ParseVersesOfChapter(s, space, colon, dash, ref);
        break;
    case 3:
        ParseAcrossChapters(s, space, colon, dash, ref);
        break;
    case 4:
        if (s.endsWith(u':'))
            ParseChaptersColonForm(s, space, colon, dash, ref);
        else
            ParseChaptersPlainForm(s, space, dash, ref);
        break;
    default:
        ParseVerseList(s, space, colon, ref);
        position = ListPosition(ref);
        return true;
    }
    // Assigned after the numbers are read, so a ConvertError leaves the position where it was.
    position = {ref.FRefEndBook, ref.FRefEndChapter, ref.FRefEndVerse};
    return true;
}

QString CitedReference(const QString& entryText, const TReference& ref)
{
    const QString s = TrimBlanks(entryText);
    if (ref.FRefKind != 5)
        return s;
    // Starts at the colon and moves one comma per verse, ending on the comma after the fifth: "창
    // 12:1,2,3,4,5,6" is cited as "창 12:1,2,3,4,5".
    qsizetype comma = s.indexOf(u':');
    for (int place = 0; place < MaxListedVerses && comma >= 0; ++place)
        comma = s.indexOf(u',', comma + 1);
    // A comma typed after the last verse taken, with nothing after it, is left as typed.
    const bool moreFollow = comma >= 0 && comma + 1 < s.size();
    return moreFollow ? s.left(comma) : s;
}

bool ReplaceSemicolonsForColons(QString& text, bool entryComplete)
{
    bool replaced = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u';')
            continue;
        qsizetype next = i + 1;
        while (next < text.size() && text.at(next) == u' ')
            ++next;
        // A letter after the semicolon starts another book name, so "창 12;5" becomes "창 12:5" but
        // "창 12:5; 출 3:1" keeps its separator.
        const bool partsReferences = next < text.size() && text.at(next).isLetter();
        // While typing goes on, a final semicolon could still become either; once the entry is
        // complete, "창 12;" turns into "창 12:", the whole chapter.
        const bool pending = next == text.size() && !entryComplete;
        if (partsReferences || pending)
            continue;
        text[i] = u':';
        replaced = true;
    }
    return replaced;
}
