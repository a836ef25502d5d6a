#include "tilegame/meta/ShopMarkers.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ShopItemGroup);
ENGINE_REGISTER_COMPONENT(ShopNewPopup);

// Defined here so their type information, and the registrations above, live
// in this file.
ShopItemGroup::~ShopItemGroup() = default;
ShopNewPopup::~ShopNewPopup() = default;
