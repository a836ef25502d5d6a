#pragma once
// The pointer position in screen pixels, canvas units and world units, and
// the touch phase constants.
#include "engine/core/Math.h"

class DataTouch {
public:
    static constexpr int TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 2, Click = 3;
    static constexpr int LongPress = 3;  // the same value as Click

    static DataTouch& main();

    static engine::Vec2 touchPosScreen();
    // Setting the screen position does nothing (it always follows the pointer).
    static void SetTouchPosScreen(engine::Vec2) {}
    // Through the scene root's canvas size; the screen position without a root.
    static engine::Vec2 touchPosCanvas();
    // Through the scene root's main camera at depth 0; (0, 0) without one.
    static engine::Vec2 touchPosWorld();
    static engine::Vec2 touchPosWorldRandom() { return {0, 0}; }
};
