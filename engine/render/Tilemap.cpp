#include "engine/render/Tilemap.h"

#include <algorithm>
#include <climits>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Tilemap);

BoundsInt Tilemap::cellBounds() const {
    if (cells_.empty()) return {};
    BoundsInt b{INT_MAX, INT_MAX, 0, INT_MIN, INT_MIN, 1};
    for (auto& c : cells_) {
        b.xMin = std::min(b.xMin, c.x);
        b.yMin = std::min(b.yMin, c.y);
        b.xMax = std::max(b.xMax, c.x + 1);
        b.yMax = std::max(b.yMax, c.y + 1);
    }
    return b;
}

bool Tilemap::HasTile(Vec3Int cell) const {
    if (cell.z != 0) return false;
    return std::find(cells_.begin(), cells_.end(), Vec2i{cell.x, cell.y}) != cells_.end();
}

void Tilemap::SetTile(Vec3Int cell, bool occupied) {
    if (cell.z != 0) return;
    Vec2i c{cell.x, cell.y};
    auto it = std::find(cells_.begin(), cells_.end(), c);
    if (occupied && it == cells_.end()) cells_.push_back(c);
    if (!occupied && it != cells_.end()) cells_.erase(it);
}

void Tilemap::ClearAllTiles() { cells_.clear(); }

void Tilemap::VisitFields(FieldVisitor& v) {
    v("cells", cells_);
    if (v.reading()) {
        // Duplicates in the data would count a cell twice.
        std::vector<Vec2i> unique;
        for (auto& c : cells_)
            if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
        cells_ = std::move(unique);
    }
}

}  // namespace engine
