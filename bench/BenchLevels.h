#pragma once
// Level choice shared by the benchmarks.
#include <string>

#include "engine/resources/Resources.h"
#include "tools/levelgen/LevelIO.h"

namespace bench {

// The packaged level with the most tiles (read once).
inline int LargestLevel() {
    static const int largest = [] {
        int best = 1, bestTiles = 0;
        for (int n = 1; n <= levelgen::kLevelCount; ++n) {
            levelgen::Level lv;
            std::string err;
            const std::string path =
                engine::Resources::resourcesRoot() + "/LevelData/" + levelgen::LevelFileName(n);
            if (levelgen::LoadLevelFile(path, lv, err) && lv.TileCount() > bestTiles) {
                best = n;
                bestTiles = lv.TileCount();
            }
        }
        return best;
    }();
    return largest;
}

}  // namespace bench
