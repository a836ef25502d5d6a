/*
 * Shared geometry for widgets, in two groups: resizing a rectangle while keeping the margins of
 * stretched ones, and converting between canvas and screen units. For a resize, take KeptOffsets
 * first, change the size, then restore. Null rectangles are accepted throughout and give a neutral
 * result or no action.
 */
#include "uikit/widget/WidgetRect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"

namespace WidgetRect {

namespace {
bool Near(engine::Vec2 a, engine::Vec2 b) {
    engine::Vec2 d = a - b;
    // Compares the squared distance, so points match when they are less than 0.00001 apart.
    return d.x * d.x + d.y * d.y < 1e-10f;
}
}  // namespace

bool IsCentreAnchored(const engine::RectTransform* rt) {
    if (!rt) return false;
    return Near(rt->anchorMin(), {0.5f, 0.5f}) && Near(rt->anchorMax(), {0.5f, 0.5f});
}

KeptOffsets KeptOffsets::Of(const engine::RectTransform* rt) {
    if (!rt) return {};
    return {rt->offsetMin(), rt->offsetMax()};
}

void KeptOffsets::RestoreIfStretched(engine::RectTransform* rt) const {
    // Whatever is not centre-anchored counts as stretched, including a rectangle pinned to a
    // corner: it gets both offsets back, and so its former size too.
    if (!rt || IsCentreAnchored(rt)) return;
    rt->set_offsetMin(min);
    rt->set_offsetMax(max);
}

void SetSize(engine::RectTransform* rt, engine::Vec2 size) {
    if (!rt) return;
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

engine::Vec2 CanvasSize(engine::GameObject* go) {
    // The root's size is used only when both sides are positive, so a size not filled in yet falls
    // through to the canvas search.
    if (AppSceneBase* root = AppSceneBase::main(); root && root->sizeCanvas.x > 0 && root->sizeCanvas.y > 0)
        return root->sizeCanvas;
    engine::Canvas* top = nullptr;
    // The walk goes up to the root without stopping at the first match, so the last canvas found
    // is the outermost one.
    for (engine::GameObject* o = go; o; o = o->parent())
        if (auto* c = o->GetComponent<engine::Canvas>()) top = c;
    if (top)
        if (auto* rt = top->gameObject()->GetComponent<engine::RectTransform>()) return rt->size();
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

ScreenSpan ScreenSpanOf(engine::GameObject* go) {
    auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return {};
    engine::Affine2 map = engine::ScreenMapOf(go);
    engine::Rect r = rt->rect();
    // The centre is mapped as a point, with scale and shift, but the width only takes the x scale:
    // 200 units at scale 1.5 are 300 pixels.
    return {map.Apply(r.Center()).x, r.width * map.a};
}

}  // namespace WidgetRect

namespace WidgetRect {
engine::Vec2 ScreenToParentSpace(engine::GameObject* go, engine::Vec2 screen) {
    engine::GameObject* p = go ? go->parent() : nullptr;
    if (!p) return screen;
    engine::Affine2 m = engine::ScreenMapOf(p);
    // A zero scale cannot be inverted, so the screen point is returned unchanged, as it is for an
    // object without a parent.
    if (m.a == 0 || m.d == 0) return screen;
    // Undoes scale and shift per axis: with a = 2 and tx = 100, screen x 500 becomes 200.
    return {(screen.x - m.tx) / m.a, (screen.y - m.ty) / m.d};
}
}  // namespace WidgetRect
