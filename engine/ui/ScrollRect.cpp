/*
 * Moves a content rectangle inside a viewport and turns its place into a 0..1 position. Drags and
 * position changes both end in MoveContentTo, which honours the axis switches, pulls the content
 * back to the viewport's ends unless movement is unrestricted, and raises the event. Comparisons
 * between the two rectangles go through Boxes, which measures them in the viewport's space. OnDrag
 * does nothing until OnBeginDrag has stored the start points it offsets from.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/CanvasBatch.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect);

RectTransform* ScrollRect::View() const {
    if (auto* v = viewport.get()) return v;
    return RectTransform::Of(gameObject());
}

bool ScrollRect::Boxes(Rect& cb, Rect& vb) const {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return false;
    vb = v->rect();
    Mat4 toView = v->gameObject()->worldToLocal() * c->gameObject()->localToWorld();
    Rect r = c->rect();
    // All four corners are mapped because under rotation any of them can become the outermost one;
    // the result is the upright box around them.
    Vec3 pts[4] = {toView.MultiplyPoint({r.x, r.y, 0}), toView.MultiplyPoint({r.x + r.width, r.y, 0}),
                   toView.MultiplyPoint({r.x, r.y + r.height, 0}),
                   toView.MultiplyPoint({r.x + r.width, r.y + r.height, 0})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    cb = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    if (!Boxes(cb, vb)) return {};
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        float room = cSize - vSize;
        // Content that does not overflow has nothing to scroll and reads as 0, which also avoids
        // dividing by zero. Content 300 wide at x = -50 in a viewport 100 wide at 0 gives 50 / 200
        // = 0.25.
        if (room <= 1e-4f) return 0.f;
        return Clamp01((vMin - cMin) / room);
    };
    return {axis(cb.x, cb.width, vb.x, vb.width), axis(cb.y, cb.height, vb.y, vb.height)};
}

void ScrollRect::set_normalizedPosition(Vec2 n) {
    Rect cb, vb;
    if (!Boxes(cb, vb)) return;
    Vec2 shift{0, 0};
    // Inverse of normalizedPosition: the wanted content edge minus the present one. An axis
    // without overflow keeps a shift of 0.
    if (cb.width > vb.width) shift.x = (vb.x - Clamp01(n.x) * (cb.width - vb.width)) - cb.x;
    if (cb.height > vb.height) shift.y = (vb.y - Clamp01(n.y) * (cb.height - vb.height)) - cb.y;
    MoveContentTo(content->anchoredPosition() + shift);
}

void ScrollRect::MoveContentTo(Vec2 target) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 before = c->anchoredPosition();
    if (!horizontal) target.x = before.x;
    if (!vertical) target.y = before.y;
    c->set_anchoredPosition(target);
    if (movementType != MovementType::Unrestricted) {
        Rect cb, vb;
        if (Boxes(cb, vb)) {
            Vec2 fix{0, 0};
            // Larger content covers the viewport; smaller content stays at the
            // left and top ends.
            if (cb.width > vb.width) {
                // With a viewport from 0 to 100, content 300 wide at x = 20 is moved by -20, and
                // at x = -250 its right end is at 50, so it is moved by 50.
                if (cb.x > vb.x) fix.x = vb.x - cb.x;
                else if (cb.x + cb.width < vb.x + vb.width) fix.x = vb.x + vb.width - (cb.x + cb.width);
            } else {
                fix.x = vb.x - cb.x;
            }
            if (cb.height > vb.height) {
                if (cb.y > vb.y) fix.y = vb.y - cb.y;
                else if (cb.y + cb.height < vb.y + vb.height) fix.y = vb.y + vb.height - (cb.y + cb.height);
            } else {
                fix.y = vb.y + vb.height - (cb.y + cb.height);
            }
            if (!horizontal) fix.x = 0;
            if (!vertical) fix.y = 0;
            if (fix.x != 0 || fix.y != 0) c->set_anchoredPosition(c->anchoredPosition() + fix);
        }
    }
    // Compared after the correction, so pushing against an end the content already touches raises
    // no event.
    if (c->anchoredPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::PointerInView(Vec2 screen, Vec2& out) const {
    RectTransform* v = View();
    if (!v) return false;
    Affine2 inv;
    if (!ScreenMapOf(v->gameObject()).Invert(inv)) return false;
    out = inv.Apply(screen);
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    // Starts from the press position, so the distance covered before the drag was recognised is
    // applied by the OnDrag call below.
    if (!PointerInView(e.pressPosition, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
    OnDrag(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vec2 p;
    if (!PointerInView(e.position, p)) return;
    // The pointer's move in viewport units, as a move of the content in its
    // parent's units (the viewport is usually that parent).
    Vec2 d = p - pointerStart_;
    GameObject* cp = content->gameObject()->parent();
    // A move has no position, so it is converted as a vector, leaving out the translation between
    // the two spaces.
    if (cp && cp != View()->gameObject()) {
        Mat4 m = cp->worldToLocal() * View()->gameObject()->localToWorld();
        Vec3 dv = m.MultiplyVector({d.x, d.y, 0});
        d = {dv.x, dv.y};
    }
    // Offsets from the start rather than the last event, so corrections at the ends do not add up
    // during a drag.
    MoveContentTo(contentStart_ + d);
}

void ScrollRect::OnEndDrag(PointerEventData& e) { dragging_ = false; }

void ScrollRect::VisitFields(FieldVisitor& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("movementType", movementType);
    v("onValueChanged", onValueChanged);
}

}  // namespace engine
