/*
 * Treats the group as one row with as many columns as counted children, then lets the base class
 * place them.
 */
#include "uikit/layout/LayOutHorizontal.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(LayOutHorizontal);
ENGINE_REGISTER_COMPONENT(LayOutHorizontalH);
ENGINE_REGISTER_COMPONENT(LayOutHorizontalV);

void LayOutHorizontal::Awake() {
    row = 1;
    col = GetChildCount(enableHide);
}

void LayOutHorizontal::LayOut() {
    if (!Enable()) return;
    // Children may have been added, removed or hidden since Awake.
    col = GetChildCount(enableHide);
    HorizontalOrVerticalLayoutBase::LayOut();
}
