#pragma once

// The places the view has left (LB2), stepped through by back and forward or chosen in the
// list, and the verse handed over from the word search or the lookup. History steps and
// handed-over verses are shown by putting their text into edClause and looking it up.

#include <QString>
#include <QStringList>

#include <optional>

// "창 3:16": the abbreviation, chapter and verse of a place left; chapter and verse are 0
// when the top of RE1 showed no verse.
QString DepartureEntry(int book, int chapter, int verse);

class TViewHistory final
{
public:
    const QStringList& Items() const { return FItems; }
    // FViewHistoryIndex: the current item; −1 until a departure was recorded.
    int Index() const { return FViewHistoryIndex; }
    bool IsHistoryMove() const { return FViewHistoryMove; }

    // Every navigation runs this first with the place it leaves. A normal navigation moves an
    // equal entry to the end; the first history step after it appends the place it leaves, so
    // that forward can come back to it; later history steps record nothing.
    void RecordViewDeparture(const QString& entry);

    // The entry to show. The first back step after a normal navigation returns to the place
    // just left; the first forward step shows nothing.
    std::optional<QString> Back();
    std::optional<QString> Forward();

    // LB2: an arrow key moves the selection without showing anything.
    void ListArrowKey() { FViewListKeyMove = true; }
    bool IsListKeyMove() const { return FViewListKeyMove; }
    // A click or Enter on row selected: the entry to show; nothing after an arrow key or
    // for an empty list.
    std::optional<QString> ListClick(int selected);

private:
    int LastIndex() const { return int(FItems.size()) - 1; }
    void StartHistoryStep();
    std::optional<QString> NoHistoryStep();

    QStringList FItems;
    int FViewHistoryIndex = -1;
    bool FViewHistoryMove = false;
    int FViewHistorySteps = 0;
    bool FViewListKeyMove = false;
};

// The text of a selected output line cut down to its reference: what follows the citation's
// opening bracket (at most 50 characters), up to its closing bracket, and of a range or a list
// its first verse (before a "-" or a comma).
QString CleanPassedReference(const QString& passed, const QString& citeOpen,
                             const QString& citeClose);

// "성경절을 선택하지 않았습니다.": the output pane has no selection to hand over.
QString NoVerseSelectedMessage();
