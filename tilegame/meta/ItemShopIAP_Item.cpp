/*
 * Adds count labels to a store pack button. Its Start replaces the base one, so it calls WireBuy
 * itself to keep the click working, then fills the labels from configPackData.
 */
#include "tilegame/meta/ItemShopIAP_Item.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/play/ConfigTile.h"

ENGINE_REGISTER_COMPONENT(ItemShopIAP_Item);

void ItemShopIAP_Item::Start() {
    WireBuy();
    InitPackIAP();
}

void ItemShopIAP_Item::InitPackIAP() {
    // Each row joins a flag, its label and the kind to look up; a further kind needs a row here as
    // well as its fields.
    const std::pair<bool, std::pair<engine::Text*, SHOPITEM>> kinds[] = {
        {HasItemCoin, {txtCount_ItemCoin.get(), SHOPITEM::COIN}},
        {HasItemUndo, {txtCount_ItemUndo.get(), SHOPITEM::UNDO}},
        {HasItemSuggest, {txtCount_ItemSuggest.get(), SHOPITEM::SUGGEST}},
        {HasItemShuffle, {txtCount_ItemShuffle.get(), SHOPITEM::SHUFFLE}}};
    // A label whose flag is off keeps its scene text. With the flag set, a count of 500 reads
    // "x500".
    for (auto& [has, what] : kinds)
        if (has && what.first)
            what.first->text = "x" + std::to_string(ConfigTile::GetCountItem_Pack_ItemType(what.second, configPackData));
}

void ItemShopIAP_Item::VisitFields(engine::FieldVisitor& v) {
    ItemShopIAP::VisitFields(v);
    v("HasItemCoin", HasItemCoin);
    v("txtCount_ItemCoin", txtCount_ItemCoin);
    v("HasItemUndo", HasItemUndo);
    v("txtCount_ItemUndo", txtCount_ItemUndo);
    v("HasItemSuggest", HasItemSuggest);
    v("txtCount_ItemSuggest", txtCount_ItemSuggest);
    v("HasItemShuffle", HasItemShuffle);
    v("txtCount_ItemShuffle", txtCount_ItemShuffle);
}
