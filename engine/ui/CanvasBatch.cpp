/*
 * Flattens the active subtree of one canvas into a list of draw items, each parent before its
 * children, so that later items cover earlier ones. CollectCanvasBatch first gathers what lies
 * above the canvas (world matrix, group state, masks) and then Visit carries that state down the
 * tree. ScreenMapOf answers the same mapping question for a single object without a walk of the
 * subtree.
 */
#include "engine/ui/CanvasBatch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Takes the bounds of the four mapped corners, so a rotated mask clips to the upright box around
// it, not to its tilted shape.
PixelRect ScreenBoxOf(GameObject* go, const Affine2& toScreen) {
    Rect r = RectTransform::Of(go)->rect();
    Vec2 pts[4] = {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x + r.width, r.y}),
                   toScreen.Apply({r.x, r.y + r.height}), toScreen.Apply({r.x + r.width, r.y + r.height})};
    return PixelRect::Bounding(pts, 4);
}

// `group` and `clip` are passed by value: what one object changes reaches its descendants but not
// its siblings.
void Visit(GameObject* go, const Mat4& parentWorld, const Affine2& worldToScreen, GroupState group, PixelRect clip,
           bool isBatchRoot, std::vector<UIDrawItem>& out) {
    if (!go->activeInHierarchy()) return;
    // The canvas that starts the walk skips this test; otherwise a nested canvas with its own
    // sorting would return here and its batch would be empty.
    if (!isBatchRoot) {
        for (auto* c : go->GetComponents<Canvas>())
            if (c->enabled() && c->overrideSorting) return;  // drawn as its own batch
    }
    Mat4 world = parentWorld * go->localMatrix();
    Affine2 toScreen = worldToScreen * Affine2::FromMat4(world);

    for (auto* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // Drops the inherited state before this group is applied: under a parent alpha of 0.5, a
        // group of 0.8 gives 0.8 here instead of 0.4.
        if (g->ignoreParentGroups) group = {};
        group.alpha *= Clamp01(g->alpha);
        group.interactable = group.interactable && g->interactable;
        group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
    }
    bool hideOwnGraphic = false;
    PixelRect childClip = clip;
    bool masked = false;
    for (auto* m : go->GetComponents<RectMask2D>())
        if (m->enabled()) masked = true;
    for (auto* m : go->GetComponents<Mask>())
        if (m->enabled()) {
            masked = true;
            if (!m->showMaskGraphic) hideOwnGraphic = true;
        }
    // Intersecting can only narrow the clip, so a mask never shows what an outer mask hides:
    // 0..100 with 50..150 leaves 50..100.
    if (masked) childClip = clip.Intersect(ScreenBoxOf(go, toScreen));

    for (auto* gr : go->GetComponents<Graphic>()) {
        if (!gr->enabled()) continue;
        UIDrawItem item;
        item.graphic = gr;
        item.toScreen = toScreen;
        item.clip = masked ? childClip : clip;
        item.alpha = group.alpha;
        item.blocksRaycasts = group.blocksRaycasts;
        item.interactable = group.interactable;
        // A hidden mask graphic is still listed, because hit-testing uses the same items and does
        // not look at `visible`.
        item.visible = !hideOwnGraphic;
        out.push_back(item);
    }
    for (int i = 0; i < go->childCount(); ++i)
        Visit(go->child(i), world, worldToScreen, group, childClip, false, out);
}

}  // namespace

void CollectCanvasBatch(Canvas* canvas, std::vector<UIDrawItem>& out) {
    GameObject* go = canvas ? canvas->gameObject() : nullptr;
    if (!go || !go->activeInHierarchy()) return;
    // Refresh sizes and places the root, so it has to run before any matrix or rectangle below is
    // read.
    Canvas* root = canvas->rootCanvas();
    if (root != canvas) root->Refresh();
    else canvas->Refresh();
    GameObject* parent = go->parent();
    Mat4 parentWorld = parent ? parent->localToWorld() : Mat4::Identity();
    // Starts at the parent because Visit applies the groups on the canvas object itself; starting
    // at `go` would count an alpha of 0.5 twice, as 0.25.
    GroupState group = parent ? GroupStateOf(parent) : GroupState{};
    // Masks above a nested batch still clip it.
    PixelRect clip = PixelRect::Everything();
    Affine2 w2s = canvas->worldToScreen();
    for (GameObject* p = parent; p; p = p->parent()) {
        bool masked = false;
        for (auto* m : p->GetComponents<RectMask2D>()) masked = masked || m->enabled();
        for (auto* m : p->GetComponents<Mask>()) masked = masked || m->enabled();
        if (masked) clip = clip.Intersect(ScreenBoxOf(p, w2s * Affine2::FromMat4(p->localToWorld())));
    }
    Visit(go, parentWorld, w2s, group, clip, true, out);
}

// Uses the nearest enabled canvas, from the object itself upwards. With none found, the result is
// just the local-to-world map.
Affine2 ScreenMapOf(const GameObject* go) {
    if (!go) return {};
    Affine2 w2s;
    for (const GameObject* o = go; o; o = o->parent()) {
        bool found = false;
        for (auto* c : o->GetComponents<Canvas>())
            if (c->enabled()) {
                w2s = c->worldToScreen();
                found = true;
                break;
            }
        if (found) break;
    }
    return w2s * Affine2::FromMat4(go->localToWorld());
}

}  // namespace engine
