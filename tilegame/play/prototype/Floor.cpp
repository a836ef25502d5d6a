/*
 * Keeps a list of the child objects that carry a Tile, refreshed by RebuildTiles and read by
 * TileComponents, which skips entries whose object or Tile is gone.
 */
#include "tilegame/play/prototype/Floor.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/play/prototype/Tile.h"

namespace proto {

ENGINE_REGISTER_COMPONENT(Floor);

int Floor::RebuildTiles() {
    tiles.clear();
    for (engine::GameObject* child : gameObject()->children()) {
        auto* tile = child->GetComponent<Tile>();
        if (!tile) continue;
        // Resets the tile before the caller marks the covered ones, so one uncovered since the
        // last pass becomes clickable again.
        tile->SetClickAble(true);
        tiles.emplace_back(child);
    }
    return static_cast<int>(tiles.size());
}

std::vector<Tile*> Floor::TileComponents() const {
    std::vector<Tile*> out;
    for (const auto& ref : tiles)
        if (auto* go = ref.get())
            if (auto* tile = go->GetComponent<Tile>()) out.push_back(tile);
    return out;
}

void Floor::VisitFields(engine::FieldVisitor& v) { v("tiles", tiles); }

}  // namespace proto
