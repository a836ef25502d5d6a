#pragma once
#include "engine/core/Math.h"

class MathUtil {
public:
    // Degrees in [0, 360) of the direction from the origin to (x, y); x = 0
    // gives 90 above the origin and 270 otherwise (the origin too).
    static float GetAngleOfPoint(float x, float y);
    static float GetAngleOfTwoPoint(engine::Vec2 start, engine::Vec2 end) {
        return GetAngleOfPoint(end.x - start.x, end.y - start.y);
    }
};
