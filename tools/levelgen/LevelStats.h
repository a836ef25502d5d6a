#pragma once
// Summary numbers of one level for the report and the curve.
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

}  // namespace levelgen
