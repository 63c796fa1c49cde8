/*
 * Keeps the list of places left and walks through it, and cuts a selected output line down to a
 * reference. Back, Forward and ListClick choose an entry and mark the navigation that follows as a
 * history step; that navigation then calls RecordViewDeparture, which reads the mark and clears
 * it. The step counter separates the first step after a normal navigation from later ones.
 */
#include "view/viewhistory.h"

#include "base/text.h"
#include "base/textparts.h"
#include "store/catalogue.h"

using namespace Qt::StringLiterals;

namespace
{

// The reference after the opening bracket is read from at most this many characters.
constexpr int PassedReferenceWindow = 50;

QString WithoutBlanks(QString text)
{
    return text.remove(u' ');
}

} // namespace

QString DepartureEntry(int book, int chapter, int verse)
{
    return BookAbbreviation(book) + u' ' + QString::number(chapter) + u':' + QString::number(verse);
}

void TViewHistory::RecordViewDeparture(const QString& entry)
{
    // With A, B, C recorded and D on screen, Back returns C and the departure appends D while the
    // index stays on C. Further steps back give B and A, and steps forward can reach D again.
    if (!FViewHistoryMove) {
        FItems.removeOne(entry);
        FItems.append(entry);
        FViewHistorySteps = 0;
        FViewHistoryIndex = LastIndex();
    } else if (FViewHistorySteps == 1) {
        FItems.append(entry);
    }
    FViewHistoryMove = false;
}

void TViewHistory::StartHistoryStep()
{
    FViewHistoryMove = true;
    ++FViewHistorySteps;
}

std::optional<QString> TViewHistory::Back()
{
    if (FViewHistoryIndex == -1)
        return std::nullopt;
    StartHistoryStep();
    // Needs the counter already raised by StartHistoryStep, so 1 means the first step. Later steps
    // move down and stop at entry 0.
    const bool firstStepFromLast = FViewHistoryIndex == LastIndex() && FViewHistorySteps == 1;
    if (!firstStepFromLast && FViewHistoryIndex > 0)
        --FViewHistoryIndex;
    return FItems.at(FViewHistoryIndex);
}

std::optional<QString> TViewHistory::Forward()
{
    if (FViewHistoryIndex == -1)
        return std::nullopt;
    StartHistoryStep();
    if (FViewHistoryIndex == LastIndex() && FViewHistorySteps == 1) {
        // Nothing lies ahead of the place just left; the next back step shows it again.
        FViewHistoryIndex = LastIndex() + 1;
        return NoHistoryStep();
    }
    if (FViewHistoryIndex < LastIndex())
        ++FViewHistoryIndex;
    if (FViewHistoryIndex > LastIndex())
        return NoHistoryStep();
    return FItems.at(FViewHistoryIndex);
}

// A step that shows nothing moves nowhere, so the next navigation records the place it leaves.
std::optional<QString> TViewHistory::NoHistoryStep()
{
    FViewHistoryMove = false;
    FViewHistorySteps = 0;
    return std::nullopt;
}

std::optional<QString> TViewHistory::ListClick(int selected)
{
    // The arrow key's mark swallows just one click.
    if (FViewListKeyMove) {
        FViewListKeyMove = false;
        return std::nullopt;
    }
    if (selected < 0 || selected > LastIndex())
        return std::nullopt;
    FViewHistoryIndex = selected;
    StartHistoryStep();
    return FItems.at(selected);
}

QString CleanPassedReference(const QString& passed, const QString& citeOpen,
                             const QString& citeClose)
{
    // With brackets "(" and ")", "(창 3:16-18) text" becomes "창 3:16-18) text", then "창 3:16-18",
    // then "창 3:16". Removing the opening bracket first lets identical brackets work too.
    QString text = passed;
    const QString open = WithoutBlanks(citeOpen);
    if (!open.isEmpty() && text.contains(open))
        text = text.mid(text.indexOf(open) + open.size(), PassedReferenceWindow);
    const QString close = WithoutBlanks(citeClose);
    if (!close.isEmpty() && text.contains(close))
        text = text.left(text.indexOf(close));
    for (const QChar cut : {u',', u'-'}) {
        if (text.contains(cut))
            text = text.left(text.indexOf(cut));
    }
    return TrimBlanks(text);
}

QString NoVerseSelectedMessage()
{
    return u"성경절을 선택하지 않았습니다."_s;
}
