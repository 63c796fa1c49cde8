#include "view/viewsession.h"

#include <QScopeGuard>

#include <utility>

TViewSession::TViewSession(TViewScreen& screen, MessageSink showMessage)
    : FScreen(screen), FShowMessage(std::move(showMessage))
{
}

void TViewSession::Restore(const TViewPlace& place, bool linked)
{
    FViewPlace = place;
    FViewVerse = 1;
    FViewLineFields.FViewLineVerse = 1;
    FShownBook = place.FViewBook;
    FLinked = linked;
    FPanePlaces.fill({1, 1});
    FActivePane = 0;
    FLastTopLine = 0;
    FViewHistory = TViewHistory();
}

void TViewSession::LoadRestoredPanes(const std::array<TViewPlace, MaxViewPanes>& stored)
{
    for (int k = 0; k < FScreen.ShownPaneCount(); ++k)
        LoadPane(k, FLinked ? FViewPlace : stored[k]);
}

bool TViewSession::EnterPane(int k)
{
    FActivePane = k;
    if (FLinked)
        return false;
    // Unlinked, each pane keeps its own place and the moves go on from the active one's.
    const bool moves = FViewPlace != FPanePlaces[k];
    FViewPlace = FPanePlaces[k];
    FShownBook = FViewPlace.FViewBook;
    if (moves)
        TellPlaceChanged();
    return true;
}

TViewEntry TViewSession::EnterReference(const QString& text)
{
    const TViewReference ref = ReadViewEntry(text, FShowMessage);
    // Refused, and also for a chapter out of range, the view stays where it is, so the step
    // buttons go on from what it shows.
    if (ref.FOutcome == TViewEntry::Accepted)
        NavigateTo(ref.FPlace, ref.FViewVerse);
    return ref.FOutcome;
}

void TViewSession::NavigateTo(const TViewPlace& place, int verse)
{
    FViewPlace = place;
    FViewVerse = verse;
    GoToViewPosition();
    if (FViewLineFields.FViewLineVerse > 0)
        ScrollPanesToVerse();
    TellNavigated(verse);
}

void TViewSession::NavigateTo(const TViewPlace& place, int verse, const MessageSink& showMessage)
{
    const MessageSink own = std::exchange(FShowMessage, showMessage);
    const auto restore = qScopeGuard([&] { FShowMessage = own; });
    NavigateTo(place, verse);
}

void TViewSession::Step(TViewBStep step)
{
    for (const TViewPlace& place : ViewStepPlaces(FViewPlace, step)) {
        FViewPlace = place;
        GoToViewPosition();
    }
    TellNavigated(1);
}

void TViewSession::GoToBook(int book)
{
    FViewPlace = {book, 1};
    GoToViewPosition();
    TellNavigated(1);
}

void TViewSession::GoToChapter(int chapter)
{
    FViewPlace.FViewChapter = chapter;
    GoToViewPosition();
    TellNavigated(1);
}

void TViewSession::ReloadActivePane()
{
    LoadPane(FActivePane, FViewPlace);
}

void TViewSession::ShowPlaceInEveryPane()
{
    for (int k = 0; k < FScreen.ShownPaneCount(); ++k)
        LoadPane(k, FViewPlace);
}

void TViewSession::GoToViewPosition()
{
    RecordViewDeparture();
    if (FLinked)
        ShowPlaceInEveryPane();
    else
        ReloadActivePane();
    FScreen.FocusPane(FActivePane);
    TellPlaceChanged();
}

// Always from RE1, also when another pane is active: at this moment the place already holds
// the target while RE1 and the shown book still tell the place being left.
void TViewSession::RecordViewDeparture()
{
    FLastTopLine = FScreen.ScrollValue(0);
    const std::optional<TVerseAnchor> anchor = FScreen.TopVerse(0);
    FViewHistory.RecordViewDeparture(
        DepartureEntry(FShownBook, anchor ? anchor->FChapter : 0, anchor ? anchor->FVerse : 0));
}

void TViewSession::LoadPane(int k, const TViewPlace& place)
{
    FPanePlaces[k] = place;
    const TPaneChapter chapter = FScreen.LoadChapter(k, place);
    if (chapter.FFields)
        FViewLineFields = *chapter.FFields;
    // A missing file leaves the captions, and with them the book a departure records.
    if (chapter.FOutcome == TPaneLoad::Loaded)
        FShownBook = place.FViewBook;
}

void TViewSession::SyncLinkedPanes()
{
    if (!FLinked)
        return;
    const int top = FScreen.ScrollValue(FActivePane);
    // Mouse moves call this many times a second: nothing has scrolled since the last time.
    if (top == FLastTopLine)
        return;
    FLastTopLine = top;
    const std::optional<TVerseAnchor> anchor = FScreen.TopVerse(FActivePane);
    if (!anchor)
        return;
    const bool moves = FViewPlace.FViewChapter != anchor->FChapter || FViewVerse != anchor->FVerse;
    FViewPlace.FViewChapter = anchor->FChapter;
    FViewVerse = anchor->FVerse;
    const int offset = FScreen.LineTop(FActivePane, anchor->FLine) - top;
    for (int k = 0; k < FScreen.ShownPaneCount(); ++k)
        if (k != FActivePane)
            FScreen.AlignTo(k, *anchor, offset);
    if (moves)
        TellPlaceChanged();
}

void TViewSession::ScrollPanesToVerse()
{
    const TVerseAnchor verse{FViewPlace.FViewChapter, FViewVerse};
    bool told = false;
    for (int k = 0; k < FScreen.ShownPaneCount(); ++k) {
        if (!FLinked && k != FActivePane)
            continue;
        // The verse's first line at the very top: nothing of the line before it shows.
        if (!FScreen.AlignTo(k, verse, 0) && !told) {
            FShowMessage(VerseMissingMessage());
            told = true;
        }
    }
    FLastTopLine = FScreen.ScrollValue(FActivePane);
}

void TViewSession::TellNavigated(int verse) const
{
    if (FNavigationListener)
        FNavigationListener(FViewPlace, verse);
}

void TViewSession::TellPlaceChanged() const
{
    if (FPlaceListener)
        FPlaceListener();
}
