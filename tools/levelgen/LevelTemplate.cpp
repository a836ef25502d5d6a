#include "tools/levelgen/LevelTemplate.h"

#include <cmath>
#include <cstdio>

namespace levelgen {
namespace {

std::string Tenths(int t) {
    const int a = t < 0 ? -t : t;
    std::string s = t < 0 ? "-" : "";
    s += std::to_string(a / 10);
    if (a % 10 != 0) s += "." + std::to_string(a % 10);
    return s;
}

std::string Number(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e9) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

template <typename T>
std::string List(const std::vector<T>& values) {
    std::string s = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) s += ", ";
        if constexpr (std::is_floating_point_v<T>) s += Number(values[i]);
        else s += std::to_string(values[i]);
    }
    return s + "]";
}

std::string Ref(const std::string& path) { return "{\"ref\": \"" + path + "\"}"; }

std::string Position(int xTenths, int yTenths) { return "[" + Tenths(xTenths) + ", " + Tenths(yTenths) + ", 0]"; }

}  // namespace

std::string LevelTemplateFileName(int number) { return "Level" + std::to_string(number) + ".prefab"; }

std::string LevelToTemplateJson(const Level& lv) {
    const size_t floors = lv.floors.size();
    std::string s;
    s += "{\"name\": \"Level" + std::to_string(lv.number) + "\", \"position\": " +
         Position(lv.originXTenths, lv.originYTenths) + ",\n";
    s += " \"components\": [{\"type\": \"GameLevelManager\", \"fields\": {\n";
    const ScoreConfig& c = lv.config;
    s += "  \"configLevelGame\": {\"timeA\": " + Number(c.timeA) + ", \"listScrore_Stars\": " + List(c.stars) +
         ", \"listRewards_CoinValue\": " + List(c.coinValues) + ", \"listXReward_Value\": " + List(c.xRewardValues) +
         ", \"listXReward_Percent\": " + List(c.xRewardPercents) + "},\n";
    s += "  \"listItemDataOnMaps\": [";
    for (size_t i = 0; i < lv.kinds.size(); ++i)
        s += (i ? ", \"" : "\"") + std::string(kKindAssetFolder) + std::to_string(lv.kinds[i]) + "\"";
    s += "],\n";
    s += "  \"itemTilePrefab\": \"" + std::string(kTileTemplatePath) + "\",\n";
    s += "  \"tileMapGroup\": " + Ref("TileMaps") + ",\n";
    s += "  \"listTileMaps\": [";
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
        s += "   {\"name\": \"Floor" + std::to_string(f) + "\", \"position\": " +
             Position(fl.offsetX * kHalfCellTenths, fl.offsetY * kHalfCellTenths) + "}";
        s += f + 1 < floors ? ",\n" : "\n";
    }
    s += "  ]},\n";
    s += "  {\"template\": \"" + std::string(kBarTemplatePath) + "\", \"name\": \"Slot\"}\n";
    s += " ]\n}\n";
    return s;
}

}  // namespace levelgen
