#pragma once
// Inspects a tile-map layer on its first frame: logs the number of tiles, the
// cell bounds and every cell within them that holds a tile.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Tilemap.h"

class CheckTileMap : public engine::Component {
    ENGINE_COMPONENT(CheckTileMap)
public:
    engine::Ref<engine::Tilemap> tilemap;

    void Start() override;
    // The lines Start logs; none without a tile map.
    std::vector<std::string> Report() const;
};
