/*
 * Supplies what the renderer needs to place and sort a sprite, a world box around it, and the list
 * of its stored fields. Geometry starts from localRect, which both drawing and bounds transform by
 * the object's matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

// Looked up on each call, so a new layer list or name takes effect in the next plan.
int SpriteRenderer::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    Vec2 size = sprite->worldSize();
    Vec2 pivot = sprite->pivot();
    // Puts the pivot at the local origin: 200 x 100 pixels at 100 per unit with a centred pivot
    // give {-1, -0.5, 2, 1}.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Bounds SpriteRenderer::bounds() const {
    Vec3 pos = gameObject() ? gameObject()->position() : Vec3{};
    Rect r = localRect();
    // Without a sprite the box has no size and sits at the object's position.
    if (!gameObject() || r.width <= 0) return {pos, {}};
    Mat4 m = gameObject()->localToWorld();
    // All four corners are needed because rotation can make any of them the extreme one.
    Vec3 c[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0}),
                 m.MultiplyPoint({r.x, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y + r.height, 0})};
    Vec3 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {(lo + hi) / 2, hi - lo};
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    v("sprite", sprite);
    v("color", color);
    v("flipX", flipX);
    v("flipY", flipY);
    v("sortingLayerName", sortingLayerName);
    v("sortingOrder", sortingOrder);
}

}  // namespace engine
