/*
 * Measures the angle in the first quadrant, then mirrors it: (-1, 1) gives 45, then 180 - 45 =
 * 135.
 */
#include "foundation/MathUtil.h"

#include <cmath>

float MathUtil::GetAngleOfPoint(float x, float y) {
    // Keeps zero out of the division below.
    if (x == 0) return y > 0 ? 90.0f : 270.0f;
    float a = std::atan(std::fabs(y) / std::fabs(x)) * (360.0f / 6.2831855f);
    if (x > 0 && y >= 0) return a;
    if (x < 0 && y > 0) return 180 - a;
    if (x < 0) return 180 + a;
    return 360 - a;
}
