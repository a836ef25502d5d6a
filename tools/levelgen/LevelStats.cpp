#include "tools/levelgen/LevelStats.h"

#include <algorithm>
#include <climits>

namespace levelgen {

LevelShape ShapeOf(const Level& level) {
    LevelShape s;
    s.tiles = level.TileCount();
    s.floors = static_cast<int>(level.floors.size());
    s.kinds = static_cast<int>(level.kinds.size());
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const TileSlot& t : level.Tiles()) {
        minX = std::min(minX, t.hx);
        maxX = std::max(maxX, t.hx);
        minY = std::min(minY, t.hy);
        maxY = std::max(maxY, t.hy);
    }
    if (minX <= maxX) {
        s.columns = (maxX - minX) / 2 + 1;
        s.rows = (maxY - minY) / 2 + 1;
    }
    return s;
}

}  // namespace levelgen
