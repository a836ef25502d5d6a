#pragma once
// A tile-map layer: a grid of integer cells of which some hold a tile. Only
// occupancy is kept (the level data lists the occupied cells); the pictures of
// the tiles are not drawn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Vec3Int {
    int x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3Int&) const = default;
};

// Integer bounds; the max corner is exclusive.
struct BoundsInt {
    int xMin = 0, yMin = 0, zMin = 0, xMax = 0, yMax = 0, zMax = 0;
    constexpr bool operator==(const BoundsInt&) const = default;
    Vec3Int min() const { return {xMin, yMin, zMin}; }
    Vec3Int max() const { return {xMax, yMax, zMax}; }
    Vec3Int size() const { return {xMax - xMin, yMax - yMin, zMax - zMin}; }
};

class Tilemap : public Component {
    ENGINE_COMPONENT(Tilemap)
public:
    // The smallest box holding every occupied cell (empty at the origin when
    // there is none).
    BoundsInt cellBounds() const;
    bool HasTile(Vec3Int cell) const;
    bool HasTile(int x, int y, int z = 0) const { return HasTile(Vec3Int{x, y, z}); }
    void SetTile(Vec3Int cell, bool occupied);
    void ClearAllTiles();
    int tileCount() const { return static_cast<int>(cells_.size()); }
    // Occupied cells in the order they were given.
    const std::vector<Vec2i>& cells() const { return cells_; }
    // Occupied cells row by row from the bottom up, each row left to right.
    std::vector<Vec2i> SortedCells() const;

    // Cells lie within plus or minus this on both axes; the data's cells
    // beyond it are refused, so sums over coordinates never overflow.
    static constexpr int kMaxCoordinate = 1 << 20;

    // "cells": [[x, y], ...] on layer z = 0, whole numbers within
    // kMaxCoordinate; other entries are left out with an error line, and a
    // cell listed twice counts once.
    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Vec2i> cells_;
};

}  // namespace engine
