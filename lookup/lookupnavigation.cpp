#include "lookup/lookupnavigation.h"

#include "base/textparts.h"
#include "store/catalogue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

constexpr int LastBook = BookCount - 1;
constexpr int MaxAbbreviationLength = 14;

int PriorBook(int book)
{
    return book == 0 ? LastBook : book - 1;
}

int NextBook(int book)
{
    return book == LastBook ? 0 : book + 1;
}

TClaSPosition LastVerseOfChapter(int book, int chapter)
{
    return {book, chapter, BookVerseCounts(book, chapter)};
}

TClaSPosition LastVerseOfBook(int book)
{
    return LastVerseOfChapter(book, BookChapterCounts(book));
}

TClaSPosition PriorChapter(int book, int chapter)
{
    if (chapter > 1)
        return LastVerseOfChapter(book, chapter - 1);
    return LastVerseOfBook(PriorBook(book));
}

TClaSPosition NextChapter(int book, int chapter)
{
    if (chapter < BookChapterCounts(book))
        return {book, chapter + 1, 1};
    return {NextBook(book), 1, 1};
}

TClaSPosition PriorVerse(const TClaSPosition& at)
{
    if (at.FClaSVerse > 1)
        return {at.FClaSBook, at.FClaSChapter, at.FClaSVerse - 1};
    return PriorChapter(at.FClaSBook, at.FClaSChapter);
}

TClaSPosition NextVerse(const TClaSPosition& at)
{
    if (at.FClaSVerse < BookVerseCounts(at.FClaSBook, at.FClaSChapter))
        return {at.FClaSBook, at.FClaSChapter, at.FClaSVerse + 1};
    return NextChapter(at.FClaSBook, at.FClaSChapter);
}

// A reference may leave the position on a chapter or verse the book does not have ("창 99:1",
// "창 0:1", "창 1:40"). Steps then start from just past the end of the book or chapter, or
// just before its start, so they land on the neighbouring verse that exists.
TClaSPosition InsideBook(const TClaSPosition& position)
{
    const int book = position.FClaSBook;
    const int chapters = BookChapterCounts(book);
    if (position.FClaSChapter > chapters)
        return {book, chapters, BookVerseCounts(book, chapters) + 1};
    if (position.FClaSChapter < 1)
        return {book, 1, 0};
    const int verses = BookVerseCounts(book, position.FClaSChapter);
    return {book, position.FClaSChapter, std::clamp(position.FClaSVerse, 0, verses + 1)};
}

bool IsBackward(TClaSStep step)
{
    return step == TClaSStep::BookPrior || step == TClaSStep::ChapPrior ||
           step == TClaSStep::VersePrior;
}

} // namespace

bool HasPosition(const TClaSPosition& position)
{
    return position.FClaSBook >= 0 && position.FClaSBook < BookCount;
}

TClaSPosition SteppedPosition(const TClaSPosition& position, TClaSStep step)
{
    if (!HasPosition(position))
        return IsBackward(step) ? LastVerseOfBook(LastBook) : TClaSPosition{0, 1, 1};
    const TClaSPosition at = InsideBook(position);
    switch (step) {
    case TClaSStep::BookPrior:
        return LastVerseOfBook(PriorBook(at.FClaSBook));
    case TClaSStep::ChapPrior:
        // Past the book's last chapter, the chapter before is that last one.
        if (position.FClaSChapter > BookChapterCounts(at.FClaSBook))
            return LastVerseOfBook(at.FClaSBook);
        return PriorChapter(at.FClaSBook, at.FClaSChapter);
    case TClaSStep::VersePrior:
        return PriorVerse(at);
    case TClaSStep::VerseNext:
        return NextVerse(at);
    case TClaSStep::ChapNext:
        // Before the first chapter, the chapter after is the first one.
        if (position.FClaSChapter < 1)
            return {at.FClaSBook, 1, 1};
        return NextChapter(at.FClaSBook, at.FClaSChapter);
    case TClaSStep::BookNext:
        break;
    }
    return {NextBook(at.FClaSBook), 1, 1};
}

QString PositionReference(const TClaSPosition& position)
{
    if (!HasPosition(position))
        return QString();
    return CopyText(BookShortLabels().at(position.FClaSBook), 4, MaxAbbreviationLength) + u' ' +
           QString::number(position.FClaSChapter) + u':' + QString::number(position.FClaSVerse);
}

void TClaSHistory::AddFound(const QString& entryText)
{
    if (FClaSHistoryMove)
        return;
    FItems << entryText;
    FClaSHistoryIndex = int(FItems.size()) - 1;
}

std::optional<QString> TClaSHistory::Back()
{
    if (FClaSHistoryIndex == -1)
        return std::nullopt;
    FClaSHistoryMove = true;
    if (FClaSHistoryIndex > 0)
        --FClaSHistoryIndex;
    return FItems.at(FClaSHistoryIndex);
}

std::optional<QString> TClaSHistory::Forward()
{
    if (FClaSHistoryIndex == -1)
        return std::nullopt;
    FClaSHistoryMove = true;
    if (FClaSHistoryIndex < FItems.size() - 1)
        ++FClaSHistoryIndex;
    return FItems.at(FClaSHistoryIndex);
}

// Going forward from the row above (or back from the row below the first) makes the
// clicked row the current item through the same moves as the buttons.
std::optional<QString> TClaSHistory::ListClick(int selected)
{
    if (FClaSListKeyMove) {
        FClaSListKeyMove = false;
        return std::nullopt;
    }
    if (selected < 0 || selected >= FItems.size())
        return std::nullopt;
    if (selected != 0) {
        FClaSHistoryIndex = selected - 1;
        return Forward();
    }
    FClaSHistoryIndex = 1;
    return Back();
}
