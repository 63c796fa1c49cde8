#pragma once

// The history lists of the lookup (LB) and the view (LB2) open as high as their items need.

// 14 pixels an item and 5 more, from 34 to 285 pixels (at most 20 items visible).
int HistoryListHeight(int itemCount);
