#pragma once
// Summary numbers of one level for the report and the curve.
#include <vector>

#include "tools/levelgen/Level.h"

namespace levelgen {

struct LevelShape {
    int tiles = 0;
    int floors = 0;
    int kinds = 0;
    int columns = 0;  // footprint in tile widths
    int rows = 0;
};

LevelShape ShapeOf(const Level& level);

// The window of the running mean in the report and the curve.
inline constexpr int kMeanWindow = 25;

// Mean of each value with its neighbours, `window` values centred on it (an
// odd window); near the ends the window holds only the values there are.
std::vector<double> RunningMean(const std::vector<double>& values, int window);

}  // namespace levelgen
