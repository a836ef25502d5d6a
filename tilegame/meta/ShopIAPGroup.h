#pragma once
// A group of store pack buttons: InitShopIAP hides both remove-ad packs once
// the ads are removed and runs every pack's price step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ItemShopIAP;

class ShopIAPGroup : public engine::Component {
    ENGINE_COMPONENT(ShopIAPGroup)
public:
    std::vector<engine::Ref<ItemShopIAP>> listItemShopIAPs;
    engine::Ref<ItemShopIAP> itemShopRemoveAd, itemShopRemoveAd_And_Combo10;

    void InitShopIAP();

    void VisitFields(engine::FieldVisitor& v) override;
};
