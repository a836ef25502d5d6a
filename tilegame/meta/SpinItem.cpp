/*
 * Keeps a prize line and writes its count on the label, so a count of 5 reads "+5"; without a
 * label the line is still stored.
 */
#include "tilegame/meta/SpinItem.h"

#include <string>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(SpinItem);

void SpinItem::InitSpinItem(const ConfigItemShopData& line) {
    configItemShopData = line;
    if (engine::Text* t = txtCountItem.get()) t->text = "+" + std::to_string(line.countItem);
}

void SpinItem::VisitFields(engine::FieldVisitor& v) {
    v("txtCountItem", txtCountItem);
    v("configItemShopData", configItemShopData);
}
