/*
 * Works out a list's height in pixels: 3 items give 47, 20 or more give 285.
 */
#include "base/historylist.h"

#include <algorithm>

namespace
{

constexpr int ItemHeight = 14;
constexpr int ListFrame = 5;
constexpr int MinListHeight = 34;
constexpr int MaxListHeight = 285;

} // namespace

int HistoryListHeight(int itemCount)
{
    return std::clamp(itemCount * ItemHeight + ListFrame, MinListHeight, MaxListHeight);
}
