/*
 * Reduces a level to its counts and footprint, and smooths a series of values with a centred mean.
 */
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
    // False only when there are no tiles; columns and rows then stay 0.
    if (minX <= maxX) {
        // Centres from 0 to 6 half cells give 4 columns; an odd span such as 0 to 5 rounds down to
        // 3.
        s.columns = (maxX - minX) / 2 + 1;
        s.rows = (maxY - minY) / 2 + 1;
    }
    return s;
}

std::vector<double> RunningMean(const std::vector<double>& values, int window) {
    const size_t half = static_cast<size_t>(window / 2);
    std::vector<double> out;
    for (size_t i = 0; i < values.size(); ++i) {
        // A window of 25 reaches 12 each way, so index 0 averages at most 13 values.
        const size_t a = i >= half ? i - half : 0, b = std::min(values.size() - 1, i + half);
        double sum = 0;
        for (size_t k = a; k <= b; ++k) sum += values[k];
        out.push_back(sum / static_cast<double>(b - a + 1));
    }
    return out;
}

}  // namespace levelgen
