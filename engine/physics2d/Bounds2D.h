#pragma once
// An axis-aligned rectangle in world units (x and y only).
#include "engine/core/Math.h"

namespace engine {

struct Bounds2D {
    Vec2 min, max;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    // Edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // True when the rectangles share an area wider and taller than `margin`:
    // rectangles that only touch along an edge (neighbouring cells) do not
    // overlap, whatever rounding the positions carry.
    bool Overlaps(const Bounds2D& o, float margin = kTouchMargin) const {
        return min.x < o.max.x - margin && o.min.x < max.x - margin && min.y < o.max.y - margin &&
               o.min.y < max.y - margin;
    }

    static constexpr float kTouchMargin = 1e-4f;
};

}  // namespace engine
