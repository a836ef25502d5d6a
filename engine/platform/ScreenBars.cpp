/*
 * Turns the screen's safe area, measured from the bottom left, into two bar heights.
 */
#include "engine/platform/ScreenBars.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace engine {

ScreenBarHeights::ScreenBarHeights() {
    Rect sa = Screen::safeArea();
    int w = Screen::width(), h = Screen::height();
    // With h 2400, y 60 and height 2240, 100 pixels lie above and 60 below.
    int above = static_cast<int>(std::lround(h - (sa.y + sa.height)));
    int below = static_cast<int>(std::lround(sa.y));
    int left = static_cast<int>(std::lround(sa.x));
    int right = static_cast<int>(std::lround(w - (sa.x + sa.width)));
    top = std::max(0, w > h ? std::max(left, right) : above);
    bottom = std::max(0, below);
}

}  // namespace engine
