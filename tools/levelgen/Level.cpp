/*
 * Turns a level's floors into one flat tile list in half cells, which the dealing and the centring
 * both build on. Kinds are matched to tiles by position in that list, so cells must be sorted
 * before a deal, not after.
 */
#include "tools/levelgen/Level.h"

#include <algorithm>
#include <climits>

namespace levelgen {

int Level::MapCellCount() const {
    int n = 0;
    for (const auto& f : floors) n += static_cast<int>(f.cells.size());
    return n;
}

std::vector<TileSlot> Level::Tiles() const {
    std::vector<TileSlot> out;
    out.reserve(static_cast<size_t>(TileCount()));
    for (size_t f = 0; f < floors.size(); ++f) {
        const Floor& fl = floors[f];
        for (const Cell& c : fl.cells)
            out.push_back({static_cast<int>(f), 2 * c.x + fl.offsetX, 2 * c.y + fl.offsetY, false});
    }
    if (HasTutorial() && static_cast<int>(floors.size()) > kTutorialFloor) {
        const Floor& fl = floors[kTutorialFloor];
        for (const auto& c : kTutorialCells)
            out.push_back({kTutorialFloor, 2 * c[0] + fl.offsetX, 2 * c[1] + fl.offsetY, true});
    }
    return out;
}

void SortCells(Level& level) {
    for (auto& f : level.floors)
        std::sort(f.cells.begin(), f.cells.end(),
                  [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

void CentreOrigin(Level& level) {
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const TileSlot& t : level.Tiles()) {
        minX = std::min(minX, t.hx);
        maxX = std::max(maxX, t.hx);
        minY = std::min(minY, t.hy);
        maxY = std::max(maxY, t.hy);
    }
    // Without tiles the limits keep their start values, whose sum means nothing, so the origin
    // goes to the middle of the band.
    if (minX > maxX) {
        level.originXTenths = 0;
        level.originYTenths = (kBoardMinYTenths + kBoardMaxYTenths) / 2;
        return;
    }
    // Centre in tenths: origin + 6 * (min + max) / 2 = band middle.
    level.originXTenths = (kBoardMinXTenths + kBoardMaxXTenths) / 2 - 3 * (minX + maxX);
    // Tile edges extend equally on both sides and cancel out. For centres from 0 to 4 the origin
    // is 18 - 3 * 4 = 6, which puts the middle, 2 half cells up, at 6 + 12 = 18.
    level.originYTenths = (kBoardMinYTenths + kBoardMaxYTenths) / 2 - 3 * (minY + maxY);
}

}  // namespace levelgen
