#pragma once
// A row of the coin shop: the coins it grants and whether it is a store
// purchase. The shop reads `id` (row id or product id), `title`, `artist`
// (the buy button's text) and `tag` (row number) of the list item.
#include <cstdint>

#include "foundation/ItemInfo.h"

struct ShopItemInfo : ItemInfo {
    int32_t gold = 0;
    bool isIAP = false;
};
