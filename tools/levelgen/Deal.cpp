/*
 * Builds a pool of whole triples from the shuffled kinds and draws it empty, one tile per map
 * cell, so each kind's count among those cells is a multiple of three.
 */
#include "tools/levelgen/Deal.h"

#include <cstddef>

namespace levelgen {

std::vector<int> DealKinds(const Level& level, Rng& rng) {
    const int n = level.MapCellCount();
    const int k = static_cast<int>(level.kinds.size());
    if (k == 0 || n % 3 != 0) return {};

    std::vector<int> copy = level.kinds, shuffled;
    while (!copy.empty()) {
        const int i = rng.Range(0, static_cast<int>(copy.size()));
        shuffled.push_back(copy[static_cast<size_t>(i)]);
        copy.erase(copy.begin() + i);
    }
    std::vector<int> pool;
    // With 12 cells and 3 kinds there are 4 triples, so the first shuffled kind gets six tiles and
    // the others three each.
    for (int t = 0; t < n / 3; ++t)
        for (int r = 0; r < 3; ++r) pool.push_back(shuffled[static_cast<size_t>(t % k)]);

    std::vector<int> out;
    out.reserve(static_cast<size_t>(level.TileCount()));
    for (int c = 0; c < n; ++c) {
        const int i = rng.Range(0, static_cast<int>(pool.size()));
        out.push_back(pool[static_cast<size_t>(i)]);
        pool.erase(pool.begin() + i);
    }
    // Appended last to line up with the end of Level::Tiles().
    if (level.HasTutorial()) {
        const int kind = level.kinds[static_cast<size_t>(rng.Range(0, k))];
        for (int r = 0; r < 3; ++r) out.push_back(kind);
    }
    return out;
}

}  // namespace levelgen
