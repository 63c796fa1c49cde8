#pragma once

// Moving the view through the Bible: the four step buttons, the typed reference of edClause,
// the chapter picker's rows and buttons, and the verse a pane shows at its top. The view
// mode sets the position these give and runs GoToViewPosition.

#include "base/errors.h"
#include "view/chapterlines.h"

#include <QList>
#include <QString>

#include <optional>

// A book 0..65 and a chapter of the view (FViewBook, FViewChapter).
struct TViewPlace {
    int FViewBook = 0;
    int FViewChapter = 1;
    bool operator==(const TViewPlace&) const = default;
};

// btnPreBook, btnPreChapter, btnNextChapter, btnNextBook (F7, F8, F9, F10).
enum class TViewBStep { BookPrior, ChapPrior, ChapNext, BookNext };

// The places GoToViewPosition runs with, in order, wrapping around at both ends of the
// Bible. The next chapter after a book's last one runs the next book's move and then goes to
// the same place again, so the history records the first chapter's start as well.
QList<TViewPlace> ViewStepPlaces(const TViewPlace& from, TViewBStep step);

// "성경 절수의 범위를 벗어났습니다.": a pane lacks the verse to show.
QString VerseMissingMessage();

enum class TViewEntry {
    Accepted,
    Empty,             // "먼저 찾을 성경절을 입력해 주세요."
    BadForm,           // a range or a list: "성경절의 입력 형식이 틀렸습니다."
    UnknownBook,       // BookIndexOf's message
    ChapterOutOfRange, // "성경 장수의 범위를 벗어났습니다."
};

struct TViewReference {
    TViewEntry FOutcome = TViewEntry::Accepted;
    TViewPlace FPlace;
    int FViewVerse = 1;
};

// The view's own reference forms, a book name and a chapter: "창 3:16", "창 3:" and "창 3"
// (verse 1). Every outcome but Accepted has shown its message. Throws ConvertError when the
// chapter or verse is not a number.
TViewReference ParseViewReference(const QString& entryText, const MessageSink& showMessage);

// The view's entry: as ParseViewReference reads it when it takes it as typed, else its first
// reference in the written forms of mode/referencereader.h ("요한복음 3장 16절" is 요 3:16,
// "롬 8:28; 빌 4:13" 롬 8:28), read in the program's own form as if typed alone. The message
// for the first of several references names it. Throws ConvertError as ParseViewReference for
// a single reference.
TViewReference ReadViewEntry(const QString& entryText, const MessageSink& showMessage);

// The chapter picker shows five, ten or fifteen rows of ten buttons, as many as the book's
// chapters need: its height in pixels is 157, 310 or 463.
int ChapterPickerHeight(int book);
// Chapter button index 0..149 is enabled when the book has that chapter.
bool IsChapterButtonEnabled(int book, int index);
// Buttn1 (창), Buttn40 (마), and Button1, Button51, Button101 are drawn bold blue.
bool IsMarkedBookButton(int index);
bool IsMarkedChapterButton(int index);

// The verse a pane shows at its top: the first verse line among the 15 lines from topLine.
struct TVerseAnchor {
    int FChapter = 0;
    int FVerse = 0;
    int FLine = 0; // its index among the pane's lines
};
std::optional<TVerseAnchor> TopVerse(const QList<TPaneLine>& lines, int topLine);
// Index of the line showing chapter:verse; −1 when the pane lacks it.
int LineOfVerse(const QList<TPaneLine>& lines, int chapter, int verse);
