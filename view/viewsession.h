#pragma once

// Where the Bible view stands and how it moves: the place and verse, the active pane, the
// linked panes following it, the places each pane keeps while unlinked, and the history of
// the places left. Whatever drives the view (its buttons, the pickers, a typed reference, a
// history step) moves it through this session; the panes themselves are the screen's.

#include "base/errors.h"
#include "view/chapterlines.h"
#include "view/panelayout.h"
#include "view/viewhistory.h"
#include "view/viewnavigation.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

// The panes RE1..RE8 as the session needs them, by index 0..7. The window shows them; a test
// can keep them as plain lists of lines.
class TViewScreen
{
public:
    virtual ~TViewScreen() = default;

    // The panes in use: from RE1 up to the first hidden one.
    virtual int ShownPaneCount() const = 0;
    // Shows the chapter at place in pane k, in the pane's translation.
    virtual TPaneChapter LoadChapter(int k, const TViewPlace& place) = 0;
    // Pane k becomes the active one and takes the focus; it runs EnterPane.
    virtual void FocusPane(int k) = 0;

    virtual int ScrollValue(int k) const = 0;
    virtual std::optional<TVerseAnchor> TopVerse(int k) const = 0;
    // The pixel offset of a line of pane k from the top of its text.
    virtual int LineTop(int k, int line) const = 0;
    // The verse of anchor comes offset pixels below the top; false when pane k lacks it.
    virtual bool AlignTo(int k, const TVerseAnchor& anchor, int offset) = 0;

protected:
    TViewScreen() = default;
    Q_DISABLE_COPY_MOVE(TViewScreen)
};

class TViewSession final
{
    Q_DISABLE_COPY_MOVE(TViewSession)

public:
    // Messages of the typed reference and of a missing verse go to showMessage.
    TViewSession(TViewScreen& screen, MessageSink showMessage);

    // FViewBook, FViewChapter and FViewVerse.
    const TViewPlace& Place() const { return FViewPlace; }
    int Verse() const { return FViewVerse; }
    int ActivePane() const { return FActivePane; }
    // The book and chapter last loaded into pane k; an unlinked pane keeps them as its own.
    const TViewPlace& PanePlace(int k) const { return FPanePlaces[k]; }
    const TViewHistory& History() const { return FViewHistory; }
    TViewHistory& History() { return FViewHistory; }

    // cbConnect: linked panes follow the active one and every move loads them all; unlinked,
    // each pane keeps its own place and the moves act on the active pane alone.
    bool IsLinked() const { return FLinked; }
    void SetLinked(bool linked) { FLinked = linked; }

    // Told after every navigation and whenever following the panes moves the place.
    void SetPlaceListener(std::function<void()> listener) { FPlaceListener = std::move(listener); }
    // Told once after each move of the user's (a typed reference, a step, a picker, a history
    // entry), with the verse it brought to the top; never for scrolling.
    using TNavigationListener = std::function<void(const TViewPlace&, int verse)>;
    void SetNavigationListener(TNavigationListener listener)
    {
        FNavigationListener = std::move(listener);
    }

    // The stored place at the view's first entry, with an empty history and RE1 active.
    void Restore(const TViewPlace& place, bool linked);
    // The shown panes load the view's place, or unlinked the places they had stored.
    void LoadRestoredPanes(const std::array<TViewPlace, MaxViewPanes>& stored);

    // RE1Enter: pane k became the active one. True when the view took over the pane's place,
    // which it does for unlinked panes.
    bool EnterPane(int k);

    // The typed reference of edClause, after its message for any outcome but Accepted.
    // Throws ConvertError when the chapter or verse is not a number.
    TViewEntry EnterReference(const QString& text);
    // The verse of a chapter: the panes load it and bring the verse to their top.
    void NavigateTo(const TViewPlace& place, int verse);
    // The same, its messages going to showMessage, for a move that comes from elsewhere.
    void NavigateTo(const TViewPlace& place, int verse, const MessageSink& showMessage);
    // The step buttons, F7 to F10.
    void Step(TViewBStep step);
    // Buttn1..Buttn66 and Button1..Button150.
    void GoToBook(int book);
    void GoToChapter(int chapter);

    // The active pane reloads the view's place, in its new translation.
    void ReloadActivePane();
    // After a new arrangement every shown pane shows the view's place, linked or not.
    void ShowPlaceInEveryPane();

    // The verse at the top of the active pane comes to the same height in every other pane.
    void SyncLinkedPanes();
    // The view's verse comes to the top of the active pane, or of every pane when linked.
    void ScrollPanesToVerse();

private:
    void GoToViewPosition();
    void RecordViewDeparture();
    void LoadPane(int k, const TViewPlace& place);
    void TellPlaceChanged() const;
    void TellNavigated(int verse) const;

    TViewScreen& FScreen;
    MessageSink FShowMessage;
    std::function<void()> FPlaceListener;
    TNavigationListener FNavigationListener;

    TViewPlace FViewPlace;
    int FViewVerse = 1;
    int FActivePane = 0;
    bool FLinked = true;
    // The active pane's scroll position when the panes were last aligned.
    int FLastTopLine = 0;
    // The book the view last showed, which a departure records with the verse atop RE1.
    int FShownBook = 0;
    // What the last load read; a verse is scrolled to only after a chapter with verses.
    TViewLineFields FViewLineFields;
    std::array<TViewPlace, MaxViewPanes> FPanePlaces;
    TViewHistory FViewHistory;
};
