/*
 * Fits a root canvas to the screen and answers which camera, scale and transform its subtree is
 * drawn with. Those answers come from the outermost enabled canvas, found through rootCanvas, so
 * nested canvases share them. Refresh computes the root rectangle; the setters, Awake, OnEnable,
 * field reading and screen changes all lead to it. DrawBatch collects the canvas's items and draws
 * the visible ones in the order collected.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

namespace {
// The local static registers the listener once, however many canvases wake up. It captures no
// canvas, so it does not depend on the lifetime of any of them.
void EnsureScreenListener() {
    static const int id = Screen::AddChangeListener([] { Canvas::RefreshAll(); });
    (void)id;
}
bool NearlySame(Vec3 a, Vec3 b) {
    return Approximately(a.x, b.x, 1e-5f) && Approximately(a.y, b.y, 1e-5f) && Approximately(a.z, b.z, 1e-5f);
}
}  // namespace

// Switching to world space leaves the rectangle as it was last written, since Refresh returns
// early in that mode.
void Canvas::set_renderMode(RenderMode m) {
    renderMode_ = m;
    Refresh();
}
void Canvas::set_worldCamera(Camera* c) {
    worldCamera_ = c;
    Refresh();
}
void Canvas::set_planeDistance(float d) {
    planeDistance_ = d;
    Refresh();
}

int Canvas::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

// Disabled ancestor canvases do not count, so a canvas whose ancestors hold none but disabled ones
// acts as a root.
bool Canvas::isRootCanvas() const {
    if (!gameObject()) return true;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        for (auto* c : p->GetComponents<Canvas>())
            if (c->enabled()) return false;
    return true;
}

// The walk continues to the top and keeps the last hit, which makes the outermost enabled ancestor
// win. Without one the canvas is its own root.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    if (!gameObject()) return root;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        for (auto* c : p->GetComponents<Canvas>())
            if (c->enabled()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode_ == RenderMode::WorldSpace || !root->gameObject()) return 1;
    auto* scaler = root->gameObject()->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    float s = scaler->ComputeScale(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // The lower bound matters to Refresh, which divides the screen size by this factor.
    return s > 1e-6f ? s : 1e-6f;
}

Camera* Canvas::renderCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera_.get();
    case RenderMode::WorldSpace: return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

bool Canvas::drawsAsOverlay() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return true;
    // A camera-space canvas without a camera counts as an overlay. Refresh relies on this to avoid
    // using a null camera.
    return root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_;
}

Affine2 Canvas::worldToScreen() const {
    if (drawsAsOverlay()) return {};
    if (Camera* cam = renderCamera()) return cam->worldToScreen();
    return {};
}

void Canvas::Refresh() {
    GameObject* go = gameObject();
    // Nested and world-space canvases keep the rectangle they were given.
    if (!go || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = RectTransform::Of(go);
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float s = scaleFactor();
    // An overlay root is centred in pixels. On a 1920 by 1080 screen with a factor of 1.5 it sits
    // at (960, 540) and measures 1280 by 720 units, which at scale 1.5 cover the screen.
    Vec3 worldPos{sw / 2, sh / 2, 0};
    float worldScale = s;
    if (!drawsAsOverlay()) {
        Camera* cam = worldCamera_.get();
        Vec3 cp = cam->gameObject()->position();
        worldPos = {cp.x, cp.y, cp.z + planeDistance_};
        // With a factor of 1.5 and 100 pixels per world unit the scale is 0.015, so a width of
        // 1280 units spans 19.2 world units, or 1920 pixels.
        worldScale = s / cam->pixelsPerWorldUnit();
    }
    Vec3 localPos = worldPos, localScale{worldScale, worldScale, worldScale};
    // Position and scale so far are world values, while SetRootRect takes local ones, so the
    // parent's transform is undone. Under a parent of scale 2 a world scale of 1 becomes 0.5
    // locally. An axis scaled to almost 0 cannot be undone, and its value passes through
    // undivided.
    if (GameObject* p = go->parent()) {
        localPos = p->InverseTransformPoint(worldPos);
        Vec3 ps = p->lossyScale();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale = {div(worldScale, ps.x), div(worldScale, ps.y), div(worldScale, ps.z)};
    }
    Vec2 size{sw / s, sh / s};
    Vec2 cur = rt->sizeDelta();
    // Nothing is written when the rectangle already matches within these tolerances, so repeated
    // refreshes leave the transform alone.
    if (rt->anchorMin() == Vec2{0, 0} && rt->anchorMax() == Vec2{0, 0} && Approximately(cur.x, size.x, 1e-4f) &&
        Approximately(cur.y, size.y, 1e-4f) && NearlySame(go->localPosition(), localPos) &&
        NearlySame(go->localScale(), localScale))
        return;
    rt->SetRootRect(size, localPos, localScale);
}

void Canvas::RefreshAll() {
    for (auto* c : Engine::Get().FindObjectsOfType<Canvas>())
        if (c->enabled()) c->Refresh();
}

void Canvas::DrawBatch(Texture& target) {
    std::vector<UIDrawItem> items;
    CollectCanvasBatch(this, items);
    for (auto& it : items)
        if (it.visible && it.alpha > 0) it.graphic->Draw(target, it.toScreen, it.clip, it.alpha);
}

void Canvas::Awake() {
    EnsureScreenListener();
    EventSystem::Get().Install();
    Refresh();
}

// RefreshAll passes over disabled canvases, so a screen change missed in the meantime is caught up
// here.
void Canvas::OnEnable() { Refresh(); }

void Canvas::VisitFields(FieldVisitor& v) {
    v("renderMode", renderMode_);
    v("worldCamera", worldCamera_);
    v("planeDistance", planeDistance_);
    v("sortingLayerName", sortingLayerName);
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
    // Reading fills the private fields without going through their setters, so the layout is
    // recomputed once, after the last field is in place.
    if (v.reading()) Refresh();
}

}  // namespace engine
