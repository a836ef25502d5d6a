/*
 * Reads the place list and the level item files from JSON into item records. The place list is
 * read on first use and kept, while level items are read afresh for the place asked for and can be
 * padded to full groups. Ids from the files become parts of paths, so they pass a character check
 * first. Missing files and bad JSON end in empty results and a log line, not in an exception
 * thrown here.
 */
#include "screens/level/LevelParseBase.h"

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/JsonUtil.h"
#include "foundation/Platform2.h"
#include "foundation/ResManager.h"
#include "foundation/CloudRes.h"
#include "screens/game/GameManager.h"
#include "net/AppVersion.h"
#include "screens/level/LevelManager.h"

using engine::Log;

// Reads the list first if it is still empty, so callers need no separate load step.
ItemList& LevelParseBase::listPlace() {
    StartParsePlaceList();
    return listPlace_;
}

std::shared_ptr<ItemInfo> LevelParseBase::GetGuankaItemInfo(int index) {
    if (index < 0 || index >= static_cast<int>(listGuanka.size())) return nullptr;
    return listGuanka[static_cast<size_t>(index)];
}

// Accepts "place_1" but refuses "", "a/b" and "..", so an id cannot add a folder step to a path.
// Bytes outside ASCII are refused too.
bool LevelParseBase::IsSafePlaceId(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

void LevelParseBase::StartParsePlaceList() {
    // Empty counts as not read yet: after a missing or unusable file the next call tries again.
    if (!listPlace_.empty()) return;
    std::string filepath = ResManager::dirGameRes() + "/place/place_list.json";
    // The game folder comes before the cloud folder. The channel and mini program lists below
    // replace either one if they exist, and the mini program list is tested last, so it wins over
    // all.
    if (!FileUtil::FileIsExist(filepath)) filepath = ResManager::dirCloudRes() + "/place/place_list.json";
    if (Config::main().channel() == "oppo") {
        std::string oppo = ResManager::dirCloudRes() + "/place/place_list_oppo.json";
        if (FileUtil::FileIsExist(oppo)) filepath = oppo;
    }
    if (Platform2::isMiniProgram) {
        std::string mini = ResManager::dirCloudRes() + "/place/place_list_miniProgram.json";
        if (FileUtil::FileIsExist(mini)) filepath = mini;
    }
    auto data = FileUtil::ReadDataAuto(filepath);
    if (!data) {
        Log::Debug("LevelParseBase no place list at " + filepath);
        return;
    }
    ParsePlaceList(*data);
}

namespace {

// The place picture: the game folder's .png, then .jpg, then the cloud
// folder's .png, else the cloud .jpg path even when it does not exist.
std::string PlacePicture(const std::string& id) {
    std::string game = ResManager::dirGameRes() + "/place/image/" + id;
    std::string cloud = ResManager::dirCloudRes() + "/place/image/" + id;
    for (const std::string& p : {game + ".png", game + ".jpg", cloud + ".png"})
        if (FileUtil::FileIsExistAsset(p)) return p;
    return cloud + ".jpg";
}

bool PlacesMayNeedAd() {
    // Decided first, so neither rule below can turn ads on for this channel.
    if (Config::main().channel() == "xiaomi") return false;
    if (AppVersion::appCheckHasFinished() && !Common::noad()) return true;
    return Platform2::isiOS && Config::main().isNoIDFASDK();
}

}  // namespace

void LevelParseBase::ParsePlaceList(const FileUtil::Bytes& data) {
    std::string text(data.begin(), data.end());
    auto root = JsonUtil::Parse(text, "place list");
    if (!root || !root->is_object()) {
        Log::Error("LevelParseBase the place list is not a JSON object; no places");
        return;
    }
    // When the file has both arrays, "places" is used and "items" is ignored.
    const JsonData* items = JsonUtil::GetJsonData(*root, JsonUtil::ContainsKey(*root, "places") ? "places" : "items");
    if (!items || !items->is_array()) {
        Log::Error("LevelParseBase the place list has no array of places; no places");
        return;
    }
    // Worked out once, so all places of one parse follow the same answer.
    bool mayNeedAd = PlacesMayNeedAd();
    auto& game = Vantor::Game::GameManager::main();
    for (size_t i = 0; i < items->size(); ++i) {
        const JsonData& item = (*items)[i];
        if (!item.is_object()) {
            Log::Error("LevelParseBase place element " + std::to_string(i) + " is not an object; left out");
            continue;
        }
        if (JsonUtil::GetBool(item, "skip", false)) continue;
        auto info = std::make_shared<ItemInfo>();
        info->id = JsonUtil::GetString(item, "id", "");
        // The presence of "game" decides, not its value: an empty "game" does not fall back to
        // "game_type".
        info->gameType = JsonUtil::ContainsKey(item, "game") ? JsonUtil::GetString(item, "game", "")
                                                             : JsonUtil::GetString(item, "game_type", "");
        // The id is the fallback here and part of the default title below, so it has to be read
        // first. Id "farm" gives the title "STR_PLACE_farm".
        info->gameId = JsonUtil::GetString(item, "gameId", info->id);
        info->type = JsonUtil::GetString(item, "type", PLACE_ITEM_TYPE_NONE);
        info->title = JsonUtil::GetString(item, "title", "STR_PLACE_" + info->id);
        info->language = JsonUtil::GetString(item, "language", "language");
        // Goes to the shared game manager, not to this place, so when several places name a prefab
        // the last one read stands.
        if (JsonUtil::ContainsKey(item, "prefab")) game.pathGamePrefab = JsonUtil::GetString(item, "prefab", "");
        // A place with a refused id stays in the list, only without a picture.
        if (IsSafePlaceId(info->id)) {
            info->pic = PlacePicture(info->id);
        } else {
            Log::Error("LevelParseBase place id \"" + info->id + "\" is not [A-Za-z0-9_-]+; no picture path built from it");
        }
        info->icon = info->pic;
        // This is the position in the file, not in the list. If element 0 is skipped, element 1
        // gets index 1 but sits at list position 0, which is what GetPlaceItemInfo expects.
        info->index = static_cast<int>(i);
        // The type alone does not make an ad place; the conditions worked out before the loop must
        // hold as well.
        info->isAd = mayNeedAd && (info->type == PLACE_ITEM_TYPE_VIDEO || info->type == PLACE_ITEM_TYPE_LOCK);
        listPlace_.push_back(std::move(info));
    }
}

std::shared_ptr<ItemInfo> LevelParseBase::GetPlaceItemInfo(int index) {
    auto& list = listPlace();
    // The index is a list position; one out of range gives null, which callers must test for.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

// Builds a new list and leaves the stored one alone. An unknown place, a refused id or an unusable
// file gives an empty list.
ItemList LevelParseBase::ReadGuankaItemId(int placeIndex) {
    ItemList out;
    auto place = GetPlaceItemInfo(placeIndex);
    if (!place) return out;
    if (!IsSafePlaceId(place->id)) {
        Log::Error("LevelParseBase place id \"" + place->id + "\" is not [A-Za-z0-9_-]+; no level item file read");
        return out;
    }
    std::string root = CloudRes::main().rootPathGameRes();
    std::string filepath = root + "/guanka/item_" + place->id + ".json";
    auto text = FileUtil::ReadStringAsset(filepath);
    if (!text) {
        Log::Debug("LevelParseBase no level item file " + filepath);
        return out;
    }
    auto json = JsonUtil::Parse(*text, filepath);
    if (!json || !json->is_object()) {
        Log::Error("LevelParseBase level item file " + filepath + " is not a JSON object; no items");
        return out;
    }
    std::string type = JsonUtil::GetString(*json, "type", "");
    const JsonData* items = JsonUtil::GetJsonData(*json, "items");
    if (!items || !items->is_array()) {
        Log::Error("LevelParseBase level item file " + filepath + " has no array \"items\"; no items");
        return out;
    }
    // The image folder and the item ids build paths too: a name that is not
    // [A-Za-z0-9_-]+ gets no picture path.
    bool typeOk = type.empty() || IsSafePlaceId(type);
    if (!typeOk) Log::Error("LevelParseBase level item file " + filepath + " image folder \"" + type + "\" refused");
    for (const JsonData& item : *items) {
        if (!item.is_object()) continue;
        GuankaJsonItemInfo row{JsonUtil::GetString(item, "id", "")};
        auto info = std::make_shared<ItemInfo>();
        info->id = row.id;
        // Type "animal" and id "cat" give root + "/image/animal/cat.png". An item with a refused
        // id is still added without a picture, so the items after it keep their positions.
        if (typeOk && IsSafePlaceId(row.id)) info->pic = root + "/image/" + type + "/" + row.id + ".png";
        else if (typeOk) Log::Error("LevelParseBase level item id \"" + row.id + "\" refused as a file name");
        out.push_back(std::move(info));
    }
    return out;
}

// Fills the last group with copies from the start of the list. Five items in groups of 4 leave 1
// over, so 3 copies, of items 0, 1 and 2, bring the list to 8. An empty list or a group size of 0
// or less changes nothing.
void LevelParseBase::PadToGroup(ItemList& list, int groupSize) {
    if (groupSize <= 0 || list.empty()) return;
    size_t g = static_cast<size_t>(groupSize);
    size_t r = list.size() % g;
    if (r == 0) return;
    // The size is taken before the list grows, so copies come only from the original items. The
    // modulo matters when more are needed than exist: 2 items in a group of 5 add items 0, 1 and
    // 0.
    size_t n = list.size(), add = g - r;
    for (size_t i = 0; i < add; ++i) {
        // Refers to the item itself, not to the list's slot, so it stays valid when push_back
        // moves the slots.
        const ItemInfo& src = *list[i % n];
        auto copy = std::make_shared<ItemInfo>();
        // A copy is a separate record with id and picture only; the other fields keep their
        // defaults.
        copy->id = src.id;
        copy->pic = src.pic;
        list.push_back(std::move(copy));
    }
}

void LevelParseBase::ParseGuankaItemId(int groupSize) {
    // Uses the level manager's current place, so placeLevel must be set before this call.
    listGuankaItemId = ReadGuankaItemId(Vantor::Game::LevelManager::main().placeLevel);
    PadToGroup(listGuankaItemId, groupSize);
}
