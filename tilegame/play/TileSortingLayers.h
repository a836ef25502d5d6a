#pragma once
// The sorting layers of the tile game's scenes, bottom to top: "Default", one
// "Floor" layer per board floor ("Floor1" for floor 0, up to "Floor20"), the
// flight and hover layers, then the tutorial layers above the tutorial panel,
// and on top "Popup": a popup (and the toasts) covers everything of the
// screen beneath it, the tutorial's hand and bar included.
#include <string>
#include <vector>

inline constexpr int kTileFloorLayers = 20;

std::vector<std::string> TileSortingLayerNames();
// Installs that order (engine::SortingLayers::Set); run at the start of every
// scene of the game. Repeating it changes nothing.
void SetTileSortingLayers();
