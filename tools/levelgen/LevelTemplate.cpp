/*
 * Builds the template text for a level by appending strings in a fixed order. The board component
 * comes first and points at its parts by path; the children that carry those names follow. Names
 * and paths are built separately, so a renamed child needs the same change in its reference.
 * Nothing is escaped, so the path constants must not contain quotes or backslashes.
 */
#include "tools/levelgen/LevelTemplate.h"

#include "tools/levelgen/NumberText.h"

namespace levelgen {
namespace {

std::string Ref(const std::string& path) { return "{\"ref\": \"" + path + "\"}"; }

// The third coordinate is fixed at 0; both lengths are in tenths.
std::string Position(int xTenths, int yTenths) { return "[" + TenthsText(xTenths) + ", " + TenthsText(yTenths) + ", 0]"; }

}  // namespace

std::string LevelTemplateFileName(int number) { return "Level" + std::to_string(number) + ".prefab"; }

std::string LevelToTemplateJson(const Level& lv) {
    const size_t floors = lv.floors.size();
    std::string s;
    s += "{\"name\": \"Level" + std::to_string(lv.number) + "\", \"position\": " +
         Position(lv.originXTenths, lv.originYTenths) + ",\n";
    s += " \"components\": [{\"type\": \"GameLevelManager\", \"fields\": {\n";
    const ScoreConfig& c = lv.config;
    // NumberText drops a needless decimal here, so a timeA of 2 appears as 2, while the level file
    // has 2.0.
    s += "  \"configLevelGame\": {\"timeA\": " + NumberText(c.timeA) + ", \"listScrore_Stars\": " + ListText(c.stars) +
         ", \"listRewards_CoinValue\": " + ListText(c.coinValues) + ", \"listXReward_Value\": " + ListText(c.xRewardValues) +
         ", \"listXReward_Percent\": " + ListText(c.xRewardPercents) + "},\n";
    s += "  \"listItemDataOnMaps\": [";
    // Kind 7 becomes the folder prefix followed by 7, in the order of the level's kinds.
    for (size_t i = 0; i < lv.kinds.size(); ++i)
        s += (i ? ", \"" : "\"") + std::string(kKindAssetFolder) + std::to_string(lv.kinds[i]) + "\"";
    s += "],\n";
    s += "  \"itemTilePrefab\": \"" + std::string(kTileTemplatePath) + "\",\n";
    s += "  \"tileMapGroup\": " + Ref("TileMaps") + ",\n";
    s += "  \"listTileMaps\": [";
    // The index f must run exactly as in the TileMaps children below, so that TileMap0 here finds
    // the child named TileMap0.
    for (size_t f = 0; f < floors; ++f) s += (f ? ", " : "") + Ref("TileMaps/TileMap" + std::to_string(f));
    s += "],\n";
    s += "  \"listFloors\": [";
    for (size_t f = 0; f < floors; ++f) s += (f ? ", " : "") + Ref("Floors/Floor" + std::to_string(f));
    s += "],\n";
    s += "  \"slotBG\": " + Ref("Slot/SlotBG") + ",\n";
    s += "  \"itemTileSlotPrefab\": \"" + std::string(kSlotTemplatePath) + "\",\n";
    s += "  \"slotParentTranform\": " + Ref("Slot/Slots") + "\n";
    s += " }}],\n";
    s += " \"children\": [\n";
    s += "  {\"name\": \"TileMaps\", \"children\": [\n";
    for (size_t f = 0; f < floors; ++f) {
        const Floor& fl = lv.floors[f];
        s += "   {\"name\": \"TileMap" + std::to_string(f) + "\", \"position\": " +
             Position(fl.offsetX * kHalfCellTenths, fl.offsetY * kHalfCellTenths) +
             ", \"components\": [{\"type\": \"Tilemap\", \"fields\": {\"cells\": [";
        for (size_t i = 0; i < fl.cells.size(); ++i)
            s += (i ? ",[" : "[") + std::to_string(fl.cells[i].x) + "," + std::to_string(fl.cells[i].y) + "]";
        s += "]}}]}";
        s += f + 1 < floors ? ",\n" : "\n";
    }
    s += "  ]},\n";
    s += "  {\"name\": \"Floors\", \"children\": [\n";
    for (size_t f = 0; f < floors; ++f) {
        const Floor& fl = lv.floors[f];
        // Takes the same offset as TileMap f, which keeps the container aligned with its layer.
        s += "   {\"name\": \"Floor" + std::to_string(f) + "\", \"position\": " +
             Position(fl.offsetX * kHalfCellTenths, fl.offsetY * kHalfCellTenths) + "}";
        s += f + 1 < floors ? ",\n" : "\n";
    }
    s += "  ]},\n";
    // The name Slot is the first step of the Slot/SlotBG and Slot/Slots references above.
    s += "  {\"template\": \"" + std::string(kBarTemplatePath) + "\", \"name\": \"Slot\"}\n";
    s += " ]\n}\n";
    return s;
}

}  // namespace levelgen
