#pragma once
// Two components that only mark objects of the shop's scene data: the coin
// tab's entries of the older shop and a newer shop layout.
#include "engine/core/Component.h"

class ShopItemGroup : public engine::Component {
    ENGINE_COMPONENT(ShopItemGroup)
public:
    ~ShopItemGroup() override;
};

class ShopNewPopup : public engine::Component {
    ENGINE_COMPONENT(ShopNewPopup)
public:
    ~ShopNewPopup() override;
};
