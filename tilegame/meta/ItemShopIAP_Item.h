#pragma once
// A store pack button that also shows what the pack holds: for each kind
// whose flag is set, "x" and the count of the pack's first line of that kind.
#include "tilegame/meta/ItemShopIAP.h"

class ItemShopIAP_Item : public ItemShopIAP {
    ENGINE_COMPONENT(ItemShopIAP_Item)
public:
    bool HasItemCoin = false;
    engine::Ref<engine::Text> txtCount_ItemCoin;
    bool HasItemUndo = false;
    engine::Ref<engine::Text> txtCount_ItemUndo;
    bool HasItemSuggest = false;
    engine::Ref<engine::Text> txtCount_ItemSuggest;
    bool HasItemShuffle = false;
    engine::Ref<engine::Text> txtCount_ItemShuffle;

    void InitPackIAP();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
