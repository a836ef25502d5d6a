/*
 * Registers the level grid's base view and adds its place index to the visited fields.
 */
#include "screens/level/UIGuankaBase.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(UIGuankaBase);

void UIGuankaBase::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("indexPlace", indexPlace);
}
