/*
 * Turns the screen width into a scale factor; square screens divide by 1536.
 */
#include "foundation/AppCommon.h"

#include "engine/render/Screen.h"

float AppCommon::scaleBase() {
    float w = static_cast<float>(engine::Screen::width());
    return w / (engine::Screen::width() > engine::Screen::height() ? 2048.0f : 1536.0f);
}
