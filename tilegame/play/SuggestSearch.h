#pragma once
// The suggest help's search, as a pure function of what the board holds: the
// kinds of the bar slots in bar order (tiles still flying included) and the
// tiles on the board in collection order (floors in list order, children in
// order), each with its kind and whether it can be tapped. It answers the
// board tiles to send to the bar, as indices into `boardTiles`, in send order.
//
// The tiles are grouped by kind walking the board list from its last entry to
// its first (higher floors first): one group of the tappable tiles, one of all
// tiles, each kind in the order it was first met.
//   1. Bar not empty: for each bar kind (each kind once), counted c times in
//      the bar: c == 2 with at most 6 in the bar and a tappable one gives it;
//      c == 1 with at most 5 in the bar and two tappable ones gives them.
//   2. At most 4 in the bar: the first tappable group of three or more gives
//      its first three, else the first group of all tiles of three or more
//      (covered tiles included); the search ends here.
//   3. Exactly 5: for each bar slot, the group of all tiles of its kind; the
//      first holding two or more gives its last tile and the one before it.
//   4. 6 or more: for each bar kind held exactly twice in the bar, the last
//      tile of its group of all tiles.
// The answer never holds more tiles than the bar has room for: a search
// whose tiles would not fit answers nothing.
#include <vector>

struct SuggestTile {
    int kind = 0;
    bool touchable = false;
};

std::vector<int> AI_Suggest(const std::vector<int>& barKinds, const std::vector<SuggestTile>& boardTiles,
                            int barCapacity = 7);
