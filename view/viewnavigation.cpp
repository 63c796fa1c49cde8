#include "view/viewnavigation.h"

#include "base/text.h"
#include "base/textparts.h"
#include "mode/referencereader.h"
#include "store/bookindex.h"
#include "store/catalogue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

constexpr int LastBook = BookCount - 1;
// A chapter alone ("창 3") is read from at most this many characters.
constexpr int PlainChapterWindow = 50;
// Five rows of ten chapter buttons.
constexpr int ChaptersPerPickerBlock = 50;
// SyncLinkedPanes looks for a verse among this many lines from the top.
constexpr int TopVerseWindow = 15;

TViewPlace LastChapterOf(int book)
{
    return {book, BookChapterCounts(book)};
}

TViewPlace PriorBookPlace(int book)
{
    return LastChapterOf(book == 0 ? LastBook : book - 1);
}

TViewPlace NextBookPlace(int book)
{
    return {book == LastBook ? 0 : book + 1, 1};
}

int Number(const QString& part)
{
    return StrToInt(TrimBlanks(part));
}

// The characters strictly between the 1-based positions from and to.
QString Between(const QString& s, qsizetype from, qsizetype to)
{
    return CopyText(s, from + 1, to - from - 1);
}

TViewReference Refused(TViewEntry outcome)
{
    TViewReference ref;
    ref.FOutcome = outcome;
    return ref;
}

bool ViewReadsAsTyped(const QString& reference)
{
    try {
        const TViewReference ref = ParseViewReference(reference, [](const QString&) {});
        return ref.FOutcome == TViewEntry::Accepted;
    } catch (const ConvertError&) {
        return false;
    }
}

// A reference as if it had been entered alone: in the program's own form when the written
// forms read it and it has numbers the view can read, else as typed, with its own message.
TViewReference ReadReferenceAlone(const TEntryPart& part, const MessageSink& showMessage)
{
    if (part.IsRead()) {
        try {
            return ParseViewReference(part.references.front(), showMessage);
        } catch (const ConvertError&) {
        }
    }
    return ParseViewReference(part.typed, showMessage);
}

} // namespace

QList<TViewPlace> ViewStepPlaces(const TViewPlace& from, TViewBStep step)
{
    const int book = from.FViewBook;
    switch (step) {
    case TViewBStep::BookPrior:
        return {PriorBookPlace(book)};
    case TViewBStep::BookNext:
        return {NextBookPlace(book)};
    case TViewBStep::ChapPrior:
        if (from.FViewChapter - 1 == 0)
            return {PriorBookPlace(book)};
        return {{book, from.FViewChapter - 1}};
    case TViewBStep::ChapNext:
        break;
    }
    if (from.FViewChapter + 1 > BookChapterCounts(book))
        return {NextBookPlace(book), NextBookPlace(book)};
    return {{book, from.FViewChapter + 1}};
}

QString VerseMissingMessage()
{
    return u"성경 절수의 범위를 벗어났습니다."_s;
}

TViewReference ParseViewReference(const QString& entryText, const MessageSink& showMessage)
{
    const QString s = TrimBlanks(entryText);
    if (s.isEmpty()) {
        showMessage(u"먼저 찾을 성경절을 입력해 주세요."_s);
        return Refused(TViewEntry::Empty);
    }
    // The forms, in the order they are tried: chapter and verse (no range or list), a chapter
    // with a trailing colon (whatever stands after its first colon: "창 3:1,3:" is chapter 3),
    // a chapter alone. A range or list in any other form is refused before the book is read.
    const bool rangeOrList = s.contains(u'-') || s.contains(u',');
    const bool colon = s.contains(u':');
    const bool chapterAndVerse = !rangeOrList && colon && !s.endsWith(u':');
    const bool chapterWithColon = !chapterAndVerse && s.endsWith(u':');
    if (rangeOrList && !chapterWithColon) {
        showMessage(u"성경절의 입력 형식이 틀렸습니다."_s);
        return Refused(TViewEntry::BadForm);
    }
    const qsizetype spaceAt = PosOf(u' ', s);
    const qsizetype colonAt = PosOf(u':', s);
    const int book = BookIndexOf(CopyText(s, 1, spaceAt - 1), showMessage);
    if (book == UnknownBook)
        return Refused(TViewEntry::UnknownBook);

    TViewReference ref{TViewEntry::Accepted, {book, 1}, 1};
    if (!colon) {
        ref.FPlace.FViewChapter = Number(CopyText(s, spaceAt + 1, PlainChapterWindow));
    } else {
        ref.FPlace.FViewChapter = Number(Between(s, spaceAt, colonAt));
        if (chapterAndVerse)
            ref.FViewVerse = Number(CopyFrom(s, colonAt + 1));
    }
    if (ref.FPlace.FViewChapter <= 0 || ref.FPlace.FViewChapter > BookChapterCounts(book)) {
        showMessage(u"성경 장수의 범위를 벗어났습니다."_s);
        ref.FOutcome = TViewEntry::ChapterOutOfRange;
    }
    return ref;
}

TViewReference ReadViewEntry(const QString& entryText, const MessageSink& showMessage)
{
    const TReferenceEntry entry = ReadReferenceEntry(entryText, ViewReadsAsTyped);
    if (entry.asTyped)
        return ParseViewReference(entryText, showMessage);
    const TEntryPart& first = entry.parts.front();
    if (entry.parts.size() == 1)
        return ReadReferenceAlone(first, showMessage);
    const MessageSink named = [&](const QString& message) {
        showMessage(PartMessage(first.typed, message));
    };
    try {
        return ReadReferenceAlone(first, named);
    } catch (const ConvertError& error) {
        named(error.message());
        return Refused(TViewEntry::BadForm);
    }
}

int ChapterPickerHeight(int book)
{
    const int chapters = BookChapterCounts(book);
    if (chapters <= ChaptersPerPickerBlock)
        return 157;
    return chapters <= 2 * ChaptersPerPickerBlock ? 310 : 463;
}

bool IsChapterButtonEnabled(int book, int index)
{
    return index < BookChapterCounts(book);
}

bool IsMarkedBookButton(int index)
{
    return index == 0 || index == OldTestamentBooks;
}

bool IsMarkedChapterButton(int index)
{
    return index % ChaptersPerPickerBlock == 0;
}

std::optional<TVerseAnchor> TopVerse(const QList<TPaneLine>& lines, int topLine)
{
    const int end = std::min(int(lines.size()), topLine + TopVerseWindow);
    for (int line = std::max(topLine, 0); line < end; ++line) {
        if (lines.at(line).ShowsVerse())
            return TVerseAnchor{lines.at(line).FChapter, lines.at(line).FVerse, line};
    }
    return std::nullopt;
}

int LineOfVerse(const QList<TPaneLine>& lines, int chapter, int verse)
{
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const TPaneLine& line) {
        return line.FVerse == verse && line.FChapter == chapter && line.ShowsVerse();
    });
    return found == lines.end() ? -1 : int(found - lines.begin());
}
