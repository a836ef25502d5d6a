/*
 * Turns a tile map's count, bounds and filled cells into text lines, which Start writes to the
 * log. Report builds the lines without logging, so it can be called separately.
 */
#include "tools/debug/CheckTileMap.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CheckTileMap);

std::vector<std::string> CheckTileMap::Report() const {
    std::vector<std::string> out;
    engine::Tilemap* map = tilemap.get();
    if (!map) return out;
    engine::BoundsInt b = map->cellBounds();
    out.push_back(std::to_string(map->tileCount()));
    out.push_back("tilemap.cellBounds.xMin:" + std::to_string(b.xMin));
    out.push_back("tilemap.cellBounds.xMax:" + std::to_string(b.xMax));
    out.push_back("tilemap.cellBounds.yMin:" + std::to_string(b.yMin));
    out.push_back("tilemap.cellBounds.yMax:" + std::to_string(b.yMax));
    // The maximum is exclusive: xMin -2 and xMax 1 visit columns -2, -1 and 0. Cells are listed
    // column by column.
    for (int x = b.xMin; x < b.xMax; ++x)
        for (int y = b.yMin; y < b.yMax; ++y)
            if (map->HasTile(x, y)) out.push_back("HasTile    i:" + std::to_string(x) + "   j:" + std::to_string(y));
    return out;
}

void CheckTileMap::Start() {
    if (!tilemap.get()) {
        engine::Log::Warning("CheckTileMap: no tile map is set");
        return;
    }
    for (const auto& line : Report()) engine::Log::Debug(line);
}
