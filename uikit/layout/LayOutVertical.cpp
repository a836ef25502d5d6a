/*
 * Fixes one column and counts a row per child, recounting before each enabled pass so the base
 * class places the current children.
 */
#include "uikit/layout/LayOutVertical.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(LayOutVertical);
ENGINE_REGISTER_COMPONENT(LayOutVerticalH);
ENGINE_REGISTER_COMPONENT(LayOutVerticalV);

void LayOutVertical::Awake() {
    col = 1;
    row = GetChildCount(enableHide);
}

void LayOutVertical::LayOut() {
    if (!Enable()) return;
    row = GetChildCount(enableHide);
    HorizontalOrVerticalLayoutBase::LayOut();
}
