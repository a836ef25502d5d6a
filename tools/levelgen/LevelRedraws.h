#pragma once
// Levels whose first board came out too hard for the solver are drawn again
// from another random stream. The redraw each such level uses is recorded
// here (written by `tm_levelgen_cli generate`), so reading a level back and
// rebuilding it from the seed needs no solving.
#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

struct LevelRedraw {
    int level = 0;
    int redraw = 0;  // 1 and up; levels not listed use their first board (redraw 0)
};

// The seed the recorded redraws belong to, and the table, sorted by level.
uint64_t RecordedRedrawSeed();
const std::vector<LevelRedraw>& RecordedRedraws();

// The redraw level `number` uses with `seed`: the recorded one for the
// recorded seed, 0 for any other seed.
int RedrawFor(int number, uint64_t seed);

// The C++ source of the table (LevelRedrawTable.cpp) for `seed` and `redraws`
// (levels with redraw 0 are left out).
std::string RedrawTableSource(uint64_t seed, const std::vector<LevelRedraw>& redraws);

}  // namespace levelgen
