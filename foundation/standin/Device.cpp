/*
 * Compares the screen size with file-wide state shared by all callers, so whichever caller asks
 * first after a change uses it up.
 */
#include "foundation/standin/Device.h"

#include "engine/render/Screen.h"

namespace {
int g_lastW = -1, g_lastH = -1;
}

Device& Device::main() {
    static Device instance;
    return instance;
}

bool Device::isScreenDidChange() {
    int w = engine::Screen::width(), h = engine::Screen::height();
    // -1 means no size seen yet: the first call, also after ResetScreenWatch, only stores a
    // baseline.
    if (g_lastW < 0) {
        g_lastW = w;
        g_lastH = h;
        return false;
    }
    if (w != g_lastW) {
        g_lastW = w;
        return true;
    }
    if (h != g_lastH) {
        g_lastH = h;
        return true;
    }
    return false;
}

void Device::ResetScreenWatch() { g_lastW = g_lastH = -1; }
