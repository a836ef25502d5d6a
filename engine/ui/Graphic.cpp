/*
 * Holds what the drawn elements share: finding their rectangle and canvas, testing pointer hits
 * and visiting the common fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
    for (GameObject* o = gameObject(); o; o = o->parent())
        for (auto* c : o->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

// The point is taken back into local space, so a rotated element is tested exactly. A transform
// without an inverse is never hit.
bool Graphic::Raycast(Vec2 screen, const Affine2& toScreen) const {
    Affine2 inv;
    if (!toScreen.Invert(inv)) return false;
    Vec2 l = inv.Apply(screen);
    Rect r = rectTransform()->rect();
    return l.x >= r.x && l.x <= r.x + r.width && l.y >= r.y && l.y <= r.y + r.height;
}

void Graphic::VisitFields(FieldVisitor& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
}

}  // namespace engine
