// Scenario commands of the place list and the level grid:
//   level_test_parser COUNT          the level parser lists COUNT levels (this
//                                    app's own lists none); the place list
//                                    read so far stays
//   level_test_places COUNT [AD...]  the place list holds COUNT sample places
//                                    (ids place1.., the sample pictures in
//                                    turn); those at the AD positions are
//                                    entered through a reward video
#include <memory>
#include <string>
#include <vector>

#include "engine/scenario/ScenarioRunner.h"
#include "screens/level/GameLevelParse.h"
#include "screens/level/ListedLevelParse.h"

namespace {

constexpr int kSamplePictures = 4;
constexpr int kMaxCount = 1000;

bool ParseCount(const std::string& s, int& out) {
    try {
        size_t used = 0;
        int n = std::stoi(s, &used);
        if (used != s.size() || n < 0 || n > kMaxCount) return false;
        out = n;
        return true;
    } catch (...) {
        return false;
    }
}

const bool registered = [] {
    using engine::ScenarioRunner;
    ScenarioRunner::RegisterCommand("level_test_parser", [](const std::vector<std::string>& a) -> std::string {
        int count = 0;
        if (a.size() != 1 || !ParseCount(a[0], count)) return "level_test_parser needs a level count (0 to 1000)";
        ItemList places = GameLevelParse::main().listPlace();
        auto parser = std::make_unique<ListedLevelParse>(count);
        parser->SetPlaceList(std::move(places));
        GameLevelParse::SetMain(std::move(parser));
        return "";
    });
    ScenarioRunner::RegisterCommand("level_test_places", [](const std::vector<std::string>& a) -> std::string {
        int count = 0;
        if (a.empty() || !ParseCount(a[0], count)) return "level_test_places needs a place count (0 to 1000)";
        ItemList places;
        for (int i = 0; i < count; ++i) {
            auto info = std::make_shared<ItemInfo>();
            info->id = "place" + std::to_string(i + 1);
            info->index = i;
            info->type = LevelParseBase::PLACE_ITEM_TYPE_NONE;
            info->title = "STR_PLACE_" + info->id;
            info->pic = "UI/Place/Place" + std::to_string(i % kSamplePictures + 1);
            info->icon = info->pic;
            places.push_back(std::move(info));
        }
        for (size_t k = 1; k < a.size(); ++k) {
            int at = 0;
            if (!ParseCount(a[k], at) || at >= count) return "level_test_places: no place at " + a[k];
            places[static_cast<size_t>(at)]->isAd = true;
            places[static_cast<size_t>(at)]->type = LevelParseBase::PLACE_ITEM_TYPE_VIDEO;
        }
        GameLevelParse::main().SetPlaceList(std::move(places));
        return "";
    });
    return true;
}();

}  // namespace
