#pragma once

// The window's panes RE1..RE8 as the view's session drives them; loading a chapter and
// focusing a pane are the view mode's, which knows the translation list, the display options
// and the tool bar.

#include "view/viewsession.h"
#include "view/widgets/viewpane.h"

#include <functional>
#include <vector>

class TViewPaneScreen final : public TViewScreen
{
public:
    using TLoader = std::function<TPaneChapter(TViewPane& pane, const TViewPlace& place)>;
    using TFocuser = std::function<void(int k)>;

    TViewPaneScreen(std::vector<TViewPane>& panes, TLoader load, TFocuser focus)
        : FPanes(panes), FLoad(std::move(load)), FFocus(std::move(focus))
    {
    }

    int ShownPaneCount() const override;
    TPaneChapter LoadChapter(int k, const TViewPlace& place) override
    {
        return FLoad(FPanes[k], place);
    }
    void FocusPane(int k) override { FFocus(k); }
    int ScrollValue(int k) const override { return FPanes[k].ScrollValue(); }
    std::optional<TVerseAnchor> TopVerse(int k) const override { return FPanes[k].TopVerse(); }
    int LineTop(int k, int line) const override { return FPanes[k].LineTop(line); }
    bool AlignTo(int k, const TVerseAnchor& anchor, int offset) override
    {
        return FPanes[k].AlignTo(anchor, offset);
    }

private:
    std::vector<TViewPane>& FPanes;
    TLoader FLoad;
    TFocuser FFocus;
};
