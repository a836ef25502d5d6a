#pragma once
// The level template "NewLevel/Level<N>" made from a level file: the board
// object at the level's origin with its board component, one tile-map layer
// and one floor container per floor (both at the floor's offset), and the bar
// (the nested template "Prefab/Tile/BoardSlot"); the board's slot template
// is "Prefab/Tile/ItemTileSlot". The text is deterministic:
// the same level gives the same bytes.
#include <string>

#include "tools/levelgen/Level.h"

namespace levelgen {

inline constexpr const char* kTileTemplatePath = "Prefab/Tile/ItemTile";
inline constexpr const char* kBarTemplatePath = "Prefab/Tile/BoardSlot";
inline constexpr const char* kSlotTemplatePath = "Prefab/Tile/ItemTileSlot";
inline constexpr const char* kKindAssetFolder = "Data/Items/Item";  // + itemType

std::string LevelToTemplateJson(const Level& level);
std::string LevelTemplateFileName(int number);  // "Level<N>.prefab"

}  // namespace levelgen
