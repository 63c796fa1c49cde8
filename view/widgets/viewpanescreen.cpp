/*
 * Counts panes up to the first hidden one: with only RE3 hidden, the answer is 2.
 */
#include "view/widgets/viewpanescreen.h"

#include <algorithm>

int TViewPaneScreen::ShownPaneCount() const
{
    const auto hidden = std::find_if(FPanes.begin(), FPanes.end(),
                                     [](const TViewPane& pane) { return !pane.IsShown(); });
    return int(hidden - FPanes.begin());
}
