/*
 * Fills one prize view and keeps it hidden until its popup calls ShowView. InitSpinItem has to
 * come first: it copies the line and deactivates the view, so running it after ShowView would hide
 * the prize again.
 */
#include "tilegame/meta/RewardItem.h"

#include <string>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PopupSupport.h"

ENGINE_REGISTER_COMPONENT(RewardItem);

void RewardItem::InitSpinItem(const ConfigItemShopData& line) {
    configItemShopData = line;
    if (engine::Text* t = txtCountItem.get()) t->text = "+" + std::to_string(line.countItem);
    popup::SetActive(view.get(), false);
}

void RewardItem::ShowView() { popup::ShowView(view.get()); }

void RewardItem::VisitFields(engine::FieldVisitor& v) {
    v("txtCountItem", txtCountItem);
    v("configItemShopData", configItemShopData);
    v("view", view);
}
