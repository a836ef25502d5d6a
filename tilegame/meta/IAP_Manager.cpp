/*
 * Registers the component, defines its static instance and passes the two panels and no_ads to the
 * field visitor.
 */
#include "tilegame/meta/IAP_Manager.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(IAP_Manager);

Ref<IAP_Manager> IAP_Manager::instance;

void IAP_Manager::VisitFields(FieldVisitor& v) {
    v("shop_panel", shop_panel);
    v("starter_panel", starter_panel);
    v("no_ads", no_ads);
}
