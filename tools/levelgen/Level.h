#pragma once
// One level of the tile game as data: floors of occupied cells, the kinds it
// deals and its scoring values, with the board geometry the game uses.
//
// Positions are kept in exact integers. A floor's offset is in half cells (0 or
// 1, i.e. 0 or 0.6 world units), so a tile's centre in half cells is
// (2x + offsetX, 2y + offsetY). The board origin is in tenths of a world unit.
#include <array>
#include <cstddef>
#include <vector>

namespace levelgen {

inline constexpr int kLevelCount = 1000;
inline constexpr int kMaxFloors = 20;       // one "Floor" sorting layer each
inline constexpr int kMaxFootprint = 8;     // columns and rows of tile widths
inline constexpr int kMaxColumnHeight = 8;  // 9 or more triggers the tall-board rule
inline constexpr int kKindMin = 1;
inline constexpr int kKindMax = 20;
inline constexpr int kTutorialLevel = 1;
inline constexpr int kTutorialFloor = 1;
inline constexpr std::array<std::array<int, 2>, 3> kTutorialCells{{{0, 0}, {-1, 0}, {-2, 0}}};

// World geometry in tenths of a unit: a cell is 1.2, half a cell 0.6.
inline constexpr int kCellTenths = 12;
inline constexpr int kHalfCellTenths = 6;
// The band the board must fit in, tile edges included.
inline constexpr int kBoardMinXTenths = -50;
inline constexpr int kBoardMaxXTenths = 50;
inline constexpr int kBoardMinYTenths = -36;
inline constexpr int kBoardMaxYTenths = 72;

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Floor {
    int offsetX = 0;  // half cells, 0 or 1
    int offsetY = 0;
    std::vector<Cell> cells;  // in the game's reading order: rows bottom up, left to right
};

struct ScoreConfig {
    double timeA = 5.0;
    std::vector<double> stars{0, 25, 50, 75};
    std::vector<int> coinValues{2, 1, 2, 3};
    std::vector<int> xRewardValues{2, 3, 4, 5};
    std::vector<int> xRewardPercents{50, 20, 20, 10};
    friend bool operator==(const ScoreConfig&, const ScoreConfig&) = default;
};

// One tile of a level before dealing: where it sits and on which floor.
struct TileSlot {
    int floor = 0;
    int hx = 0;  // centre in half cells
    int hy = 0;
    bool tutorial = false;
};

struct Level {
    int number = 0;
    int originXTenths = 0;  // world position of cell (0, 0) of a floor with offset (0, 0)
    int originYTenths = 0;
    std::vector<Floor> floors;
    std::vector<int> kinds;  // itemType values
    ScoreConfig config;

    bool HasTutorial() const { return number == kTutorialLevel; }
    int MapCellCount() const;
    // Tiles on the board: the map cells plus the three tutorial tiles of level 1.
    int TileCount() const { return MapCellCount() + (HasTutorial() ? 3 : 0); }
    // Every tile in the game's record order (floor by floor, reading order),
    // the level-1 tutorial tiles last.
    std::vector<TileSlot> Tiles() const;
};

// Sorts each floor's cells into the game's reading order.
void SortCells(Level& level);

// Two tiles overlap when their centres are less than a cell apart in x and y.
inline bool Overlaps(const TileSlot& a, const TileSlot& b) {
    const int dx = a.hx - b.hx, dy = a.hy - b.hy;
    return dx > -2 && dx < 2 && dy > -2 && dy < 2;
}

// Centres the board in the screen band: sets the origin so the bounding box
// of all tiles (edges included) is centred on x = 0 and on the band's middle.
void CentreOrigin(Level& level);

}  // namespace levelgen
