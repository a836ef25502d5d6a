#pragma once
// A row of the coin shop: a list item with nothing of its own yet.
#include "foundation/ItemInfo.h"

struct ShopItemInfo : ItemInfo {};
