/*
 * Builds the ordered layer names and installs them when the engine's current list differs from
 * them in content or order.
 */
#include "tilegame/play/TileSortingLayers.h"

#include "engine/render/SortingLayers.h"

std::vector<std::string> TileSortingLayerNames() {
    std::vector<std::string> v{"Default"};
    for (int i = 1; i <= kTileFloorLayers; ++i) v.push_back("Floor" + std::to_string(i));
    for (const char* n : {"Move", "Hover", "TutPanel", "Tut", "TutUI", "TutMove", "TutHover", "Popup"}) v.push_back(n);
    return v;
}

void SetTileSortingLayers() {
    // Built on the first call and kept, so later calls only compare.
    static const std::vector<std::string> names = TileSortingLayerNames();
    if (engine::SortingLayers::names() != names) engine::SortingLayers::Set(names);
}
