/*
 * Writes a pack line's count, so 3 reads "x3", and shows the row's view. The two steps are
 * separate, so a caller can fill the rows first and reveal them later.
 */
#include "tilegame/meta/ItemPack.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PopupSupport.h"

ENGINE_REGISTER_COMPONENT(ItemPack);

void ItemPack::SetItemPack(const ConfigItemShopData& line) {
    if (engine::Text* t = txtCountItem.get()) t->text = "x" + std::to_string(line.countItem);
}

void ItemPack::ShowItemPack() { popup::ShowView(itemPackView.get()); }

void ItemPack::VisitFields(engine::FieldVisitor& v) {
    v("txtCountItem", txtCountItem);
    v("itemPackView", itemPackView);
}
