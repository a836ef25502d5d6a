// Written by tm_levelgen_cli generate: the redraw of every level whose first
// board the solver won too rarely (see LevelRedraws.h). Do not edit by hand.
#include "tools/levelgen/LevelRedraws.h"

namespace levelgen {

uint64_t RecordedRedrawSeed() { return 20250601ULL; }

const std::vector<LevelRedraw>& RecordedRedraws() {
    static const std::vector<LevelRedraw> table = {
        {460, 3}, {500, 2}, {608, 1}, {610, 4}, {628, 1}, {640, 2}, {646, 1}, {670, 3},
        {687, 4}, {690, 4}, {700, 1}, {720, 6}, {727, 4}, {730, 7}, {738, 3}, {740, 7},
        {745, 4}, {747, 3}, {759, 2}, {760, 6}, {770, 7}, {780, 14}, {789, 6}, {790, 4},
        {800, 6}, {820, 9}, {859, 3}, {860, 7}, {879, 4}, {884, 4}, {889, 4}, {899, 7},
        {900, 6}, {922, 3}, {928, 5}, {939, 3}, {940, 12}, {949, 3}, {957, 9}, {958, 2},
        {970, 5}, {977, 1}, {983, 3}, {995, 4}, {998, 2}, {999, 2}, {1000, 1},
    };
    return table;
}

}  // namespace levelgen
