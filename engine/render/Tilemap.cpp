/*
 * Keeps the occupied cells of a tile layer in a plain list without duplicates and answers queries
 * by scanning it. SetTile and the reading half of VisitFields both turn away repeats and
 * coordinates beyond kMaxCoordinate, and the bounds and the tile count rely on that. Removing a
 * cell keeps the order of the others, and SortedCells sorts a copy.
 */
#include "engine/render/Tilemap.h"

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Tilemap);

namespace {
bool Beyond(int coordinate) { return coordinate < -Tilemap::kMaxCoordinate || coordinate > Tilemap::kMaxCoordinate; }
}  // namespace

BoundsInt Tilemap::cellBounds() const {
    if (cells_.empty()) return {};
    // The inverted start values let the first cell set all four sides. Cells (2, 3) and (4, 3)
    // give x from 2 to 5 and y from 3 to 4, a size of 3 by 1 by 1.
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

std::vector<Vec2i> Tilemap::SortedCells() const {
    std::vector<Vec2i> sorted = cells_;
    std::sort(sorted.begin(), sorted.end(), [](const Vec2i& a, const Vec2i& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return sorted;
}

void Tilemap::SetTile(Vec3Int cell, bool occupied) {
    if (cell.z != 0) return;
    if (Beyond(cell.x) || Beyond(cell.y)) {
        Log::Error(Log::Cat("Tilemap: cell (", cell.x, ", ", cell.y, ") is beyond ", kMaxCoordinate, "; refused"));
        return;
    }
    Vec2i c{cell.x, cell.y};
    auto it = std::find(cells_.begin(), cells_.end(), c);
    if (occupied && it == cells_.end()) cells_.push_back(c);
    if (!occupied && it != cells_.end()) cells_.erase(it);
}

void Tilemap::ClearAllTiles() { cells_.clear(); }

void Tilemap::VisitFields(FieldVisitor& v) {
    if (!v.reading()) {
        v("cells", cells_);
        return;
    }
    const Json& node = v.node();
    auto it = node.is_object() ? node.find("cells") : node.end();
    // A missing key leaves the present cells alone, whereas a key that holds something other than
    // a list clears them.
    if (!node.is_object() || it == node.end()) return;
    const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
    if (!it->is_array()) {
        Log::Error("Tilemap " + Log::Quote(owner) + ": \"cells\" is not a list; no cells");
        cells_.clear();
        return;
    }
    // Duplicates in the data would count a cell twice; the first keeps its place.
    std::vector<Vec2i> read;
    read.reserve(it->size());
    // The set keeps the duplicate test quick for large maps; searching the list for each entry
    // would take quadratic time.
    std::set<std::pair<int, int>> seen;
    int refused = 0;
    std::string firstRefused;
    for (const Json& e : *it) {
        Vec2i c;
        if (!Serializer<Vec2i>::Read(e, c, v.context()) || Beyond(c.x) || Beyond(c.y)) {
            // Only the first refused entry is quoted, so bad data gives one log line, not one per
            // cell.
            if (refused++ == 0) firstRefused = e.dump();
            continue;
        }
        if (seen.insert({c.x, c.y}).second) read.push_back(c);
    }
    if (refused > 0)
        Log::Error(Log::Cat("Tilemap ", Log::Quote(owner), ": ", refused, " cell(s) that are not whole numbers within ",
                            kMaxCoordinate, " left out (first: ", Log::Quote(firstRefused, 80), ")"));
    cells_ = std::move(read);
}

}  // namespace engine
