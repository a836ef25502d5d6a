#pragma once
// The small records the board and the shop pass around.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/play/TileEnums.h"

// One tile kind: a packaged data asset ("Data/Items/Item7"); tiles of one kind
// share the same object.
struct ItemData : engine::Asset {
    ITEM_TYPE itemType = ITEM_TYPE::ITEM_1;
};

template <>
struct engine::ResourceLoader<ItemData> {
    static std::vector<std::string> Extensions() { return {".json", ".asset"}; }
    static std::shared_ptr<ItemData> Load(const std::string& file, const std::string& path);
};

// One board cell of a level.
struct ItemTileData {
    int floorIndex = 0;
    engine::Vec2i posTile{};
    std::shared_ptr<ItemData> itemData;  // empty until the kinds are dealt
    int indexOnMap = 0;
    ItemTileData() = default;
    ItemTileData(int floor, int index, engine::Vec2i cell) : floorIndex(floor), posTile(cell), indexOnMap(index) {}
};

// One shop line.
struct ConfigItemShopData {
    SHOPITEM shopItemType = SHOPITEM::COIN;
    int countItem = 0;
    int price = 0;
    void VisitFields(engine::FieldVisitor& v) {
        v("shopItemType", shopItemType);
        v("countItem", countItem);
        v("price", price);
    }
};

// One purchasable pack.
struct ConfigPackData {
    IAP_ID idPack = IAP_ID::glimbrook_starter_pack;
    std::vector<ConfigItemShopData> configItemShopDatas;
    void VisitFields(engine::FieldVisitor& v) {
        v("idPack", idPack);
        v("configItemShopDatas", configItemShopDatas);
    }
};

// One cell of the level list.
struct InfoLevel {
    int level = 0;
    int star = 0;
    InfoLevel() = default;
    InfoLevel(int l, int s) : level(l), star(s) {}
};
