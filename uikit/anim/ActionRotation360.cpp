/*
 * Sets the z angle directly from percentage, so 0.25 gives 90 degrees, and holds x and y at 0.
 */
#include "uikit/anim/ActionRotation360.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ActionRotation360);

void ActionRotation360::InitAction() { engine::Log::Debug("ActionRotation360:InitAction"); }

void ActionRotation360::UpdateAction() {
    gameObject()->set_localEulerAngles({0, 0, percentage * 360});
    if (percentage > 1) percentage = 0;
}
