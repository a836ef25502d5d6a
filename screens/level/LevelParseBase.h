#pragma once
// Readers of the place list and of a place's level item file, and the level
// list an app's parser fills.
//
// Place list: GameRes/place/place_list.json (else the cloud folder's), the
// cloud "place_list_oppo.json" on channel oppo and "place_list_miniProgram.json"
// in mini programs; a JSON object whose array "places" (or "items" when there
// is no "places") lists the places. Level item file:
// rootPathGameRes + "/guanka/item_" + place id + ".json", an object with
// "type" (image folder) and "items" (objects with "id").
#include <memory>
#include <string>
#include <vector>

#include "foundation/FileUtil.h"
#include "foundation/ItemInfo.h"
#include "screens/level/GuankaJsonItemInfo.h"

using ItemList = std::vector<std::shared_ptr<ItemInfo>>;

class LevelParseBase {
public:
    static constexpr int GUANKA_ITEM_NUM_ONE_GROUP = 5;
    static constexpr const char* PLACE_ITEM_TYPE_NONE = "none";
    static constexpr const char* PLACE_ITEM_TYPE_VIDEO = "video";
    static constexpr const char* PLACE_ITEM_TYPE_LOCK = "lock";

    virtual ~LevelParseBase() = default;

    ItemList listGuanka;
    ItemList listGuankaItemId;

    // The place list, parsed first.
    ItemList& listPlace();

    virtual int GetGuankaTotal() { return 0; }
    virtual void CleanGuankaList() { listGuanka.clear(); }
    virtual int ParseGuanka() { return 0; }
    // The level record at that index, null when out of range.
    virtual std::shared_ptr<ItemInfo> GetGuankaItemInfo(int index);
    virtual void ParseItem(ItemInfo& info) {}

    // Reads the place list file unless the list already holds places.
    void StartParsePlaceList();
    // Puts in a place list made elsewhere (a tool's, a test's); with places
    // in it no file is read.
    void SetPlaceList(ItemList places) { listPlace_ = std::move(places); }
    void ParsePlaceList(const FileUtil::Bytes& data);
    // The place record at that list position, null when out of range.
    std::shared_ptr<ItemInfo> GetPlaceItemInfo(int index);
    // The level items of the current place (LevelManager::placeLevel),
    // padded to a multiple of `groupSize` (0 or less: no padding).
    void ParseGuankaItemId(int groupSize);

    // The level items of the place at `placeIndex`, unpadded; empty when the
    // place, its id or its file is missing or malformed.
    ItemList ReadGuankaItemId(int placeIndex);
    // Appends copies (id and pic) of the list's first entries until its
    // size is a multiple of groupSize.
    static void PadToGroup(ItemList& list, int groupSize);
    // Whether a place id may name a file: [A-Za-z0-9_-]+.
    static bool IsSafePlaceId(const std::string& id);

private:
    ItemList listPlace_;
};
