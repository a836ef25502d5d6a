/*
 * Tests a level against the limits on its floors, cells, kinds, geometry and scoring, and gathers
 * a message for each breach. Checks on raw cells come first, floor by floor; the geometry checks
 * then work on the flat list from Tiles(), whose hx and hy count half cells. A failed check does
 * not stop the rest, so one call can report several unrelated problems, and later checks must cope
 * with levels that earlier ones have already faulted.
 */
#include "tools/levelgen/LevelRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>

namespace levelgen {

std::vector<std::string> CheckLevelRules(const Level& lv, int expectedNumber) {
    std::vector<std::string> errs;
    // Messages carry the number stored in the level, which may differ from the one the file name
    // promises.
    auto fail = [&](const std::string& s) { errs.push_back("level " + std::to_string(lv.number) + ": " + s); };

    if (lv.number < 1 || lv.number > kLevelCount) fail("level number out of 1.." + std::to_string(kLevelCount));
    if (expectedNumber != 0 && lv.number != expectedNumber)
        fail("file of level " + std::to_string(expectedNumber) + " holds level " + std::to_string(lv.number));

    const int floorCount = static_cast<int>(lv.floors.size());
    if (floorCount < 1) fail("no floor");
    if (floorCount > kMaxFloors)
        fail(std::to_string(floorCount) + " floors, more than the " + std::to_string(kMaxFloors) + " floor layers");
    if (lv.HasTutorial() && floorCount < 2) fail("the tutorial level needs at least two floors");

    for (int f = 0; f < floorCount; ++f) {
        const Floor& fl = lv.floors[f];
        const std::string fn = "floor " + std::to_string(f);
        if (fl.cells.empty()) fail(fn + " is empty");
        if (fl.offsetX < 0 || fl.offsetX > 1 || fl.offsetY < 0 || fl.offsetY > 1)
            fail(fn + " offset must be 0 or half a cell");
        std::set<std::pair<int, int>> seen;
        // Both ends start at the first y met and then widen. Cells at y 2, 5 and 3 give the span 2
        // to 5, which is 4 high; gaps count, so 2 and 5 alone are also 4 high.
        std::map<int, std::pair<int, int>> columns;  // x -> lowest, highest y
        for (const Cell& c : fl.cells) {
            // insert reports false for a cell already present, so each extra copy gives one
            // message.
            if (!seen.insert({c.x, c.y}).second)
                fail(fn + " holds cell (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") twice");
            auto [it, fresh] = columns.try_emplace(c.x, c.y, c.y);
            if (!fresh) {
                it->second.first = std::min(it->second.first, c.y);
                it->second.second = std::max(it->second.second, c.y);
            }
        }
        for (const auto& [x, span] : columns)
            if (span.second - span.first + 1 > kMaxColumnHeight)
                fail(fn + " column " + std::to_string(x) + " is " + std::to_string(span.second - span.first + 1) +
                     " cells high (at most " + std::to_string(kMaxColumnHeight) + ")");
        // Must follow the cell loop, since it looks the tutorial cells up in the finished set.
        if (lv.HasTutorial() && f == kTutorialFloor)
            for (const auto& t : kTutorialCells)
                if (seen.count({t[0], t[1]}))
                    fail("floor 1 already holds tutorial cell (" + std::to_string(t[0]) + ", " +
                         std::to_string(t[1]) + ")");
    }

    const int tiles = lv.TileCount();
    if (tiles % 3 != 0) fail(std::to_string(tiles) + " tiles is not a multiple of 3");

    const int kindCount = static_cast<int>(lv.kinds.size());
    if (kindCount < 1) fail("no kind");
    std::set<int> kinds;
    for (int k : lv.kinds) {
        if (k < kKindMin || k > kKindMax) fail("kind " + std::to_string(k) + " is outside 1..20");
        if (!kinds.insert(k).second) fail("kind " + std::to_string(k) + " is listed twice");
    }
    // Each kind needs at least one triple of its own. With 21 map cells there are 7 triples, so 7
    // kinds pass and 8 fail.
    if (kindCount > lv.MapCellCount() / 3)
        fail(std::to_string(kindCount) + " kinds but only " + std::to_string(lv.MapCellCount() / 3) +
             " triples: some kind would never be dealt");

    // Geometry: screen band, footprint, support.
    const std::vector<TileSlot> all = lv.Tiles();
    // Without tiles the four bounds would keep their INT_MAX and INT_MIN starting values, and the
    // sums below would overflow.
    if (!all.empty()) {
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (const TileSlot& t : all) {
            minX = std::min(minX, t.hx);
            maxX = std::max(maxX, t.hx);
            minY = std::min(minY, t.hy);
            maxY = std::max(maxY, t.hy);
        }
        // hx and hy mark tile centres, so the outer edge lies half a cell beyond the extreme
        // centre. With a half cell of 6 tenths, an origin of -36 and minX 0, the left edge is at
        // -42.
        const int left = lv.originXTenths + kHalfCellTenths * minX - kHalfCellTenths;
        const int right = lv.originXTenths + kHalfCellTenths * maxX + kHalfCellTenths;
        const int bottom = lv.originYTenths + kHalfCellTenths * minY - kHalfCellTenths;
        const int top = lv.originYTenths + kHalfCellTenths * maxY + kHalfCellTenths;
        if (left < kBoardMinXTenths || right > kBoardMaxXTenths || bottom < kBoardMinYTenths ||
            top > kBoardMaxYTenths)
            fail("the board leaves the screen band (x " + std::to_string(left) + ".." + std::to_string(right) +
                 ", y " + std::to_string(bottom) + ".." + std::to_string(top) + " tenths)");
        // Centres of n tiles side by side are 2 * (n - 1) half cells apart: 8 tiles span 14, not
        // 16.
        if (maxX - minX > 2 * (kMaxFootprint - 1) || maxY - minY > 2 * (kMaxFootprint - 1))
            fail("the footprint is wider or higher than " + std::to_string(kMaxFootprint) + " tiles");
    }
    for (const TileSlot& t : all) {
        // The bottom floor needs no support.
        if (t.floor == 0) continue;
        // One overlapping tile on the floor directly below is enough; a tile two floors down does
        // not count. Every tile scans the whole list, so the cost grows with the square of the
        // tile count.
        const bool supported = std::any_of(all.begin(), all.end(), [&](const TileSlot& b) {
            return b.floor == t.floor - 1 && Overlaps(t, b);
        });
        if (!supported)
            fail("a tile of floor " + std::to_string(t.floor) + " at half cells (" + std::to_string(t.hx) + ", " +
                 std::to_string(t.hy) + ") rests on nothing");
        // Unlike support, covering counts from any higher floor, not just the next one. Tutorial
        // tiles are exempt as the covering tile.
        if (lv.HasTutorial() && !t.tutorial)
            for (const TileSlot& tut : all)
                if (tut.tutorial && t.floor > tut.floor && Overlaps(t, tut))
                    fail("a tile of floor " + std::to_string(t.floor) + " covers a tutorial tile");
    }

    const ScoreConfig& c = lv.config;
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    if (!(c.timeA > 0.0 && c.timeA <= 60.0)) fail("timeA must be in (0, 60]");
    if (c.stars.size() != 4 || c.coinValues.size() != 4 || c.xRewardValues.size() != 4 ||
        c.xRewardPercents.size() != 4)
        fail("each scoring list needs 4 values");
    else {
        // Equal neighbours pass: 10, 10, 20, 30 is accepted.
        if (!std::is_sorted(c.stars.begin(), c.stars.end())) fail("star thresholds must not decrease");
        int sum = 0;
        for (int p : c.xRewardPercents) sum += p;
        // The four percents must share out exactly 100, for example 50, 30, 15 and 5.
        if (sum != 100) fail("reward percents add up to " + std::to_string(sum) + ", not 100");
        for (int v : c.coinValues)
            if (v < 0) fail("negative coin value");
    }
    return errs;
}

}  // namespace levelgen
