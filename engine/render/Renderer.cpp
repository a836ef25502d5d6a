/*
 * Turns the live object tree into pixels in two stages: a walk gathers cameras, sprites and
 * canvases into a sorted plan, and the plan is then replayed as draw calls on a target texture.
 * The plan holds raw pointers into the scene, so each draw builds a fresh one and it must not
 * outlive changes to the tree. Draw calls fall between the making of a DrawList and its Finish,
 * which therefore comes last. RenderFrame adds a kept frame and a history on top of this.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/BatchSource.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Raster.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

Renderer& Renderer::Get() {
    static Renderer r;
    return r;
}

namespace {

struct Collect {
    std::vector<Camera*> cameras;
    std::vector<DrawBatch> sprites;
    std::vector<DrawBatch> canvases;
    std::vector<int> canvasLayers;  // object layer of each entry of `canvases`
    // Next hierarchy number. Components of one object share its number, so they tie in the sort.
    int counter = 0;
};

// Walks depth first and takes the number before visiting children, so on equal layer and order a
// parent draws beneath its children. A root with two leaf children gets 0, then 1 and 2. An
// inactive object returns early, which also leaves out its whole subtree and uses up no number.
void Walk(GameObject* go, Collect& c) {
    if (!go->activeInHierarchy()) return;
    int h = c.counter++;
    for (Component* comp : go->components()) {
        if (!comp->enabled()) continue;
        if (auto* cam = dynamic_cast<Camera*>(comp)) {
            c.cameras.push_back(cam);
        } else if (auto* sr = dynamic_cast<SpriteRenderer*>(comp)) {
            // Sprites without a picture are dropped here; DrawBatchItem relies on that when it
            // dereferences the sprite and its texture unchecked.
            if (sr->sprite && sr->sprite->texture())
                c.sprites.push_back({sr->sortingLayerIndex(), sr->sortingOrder, h, sr, nullptr});
        } else if (auto* b = dynamic_cast<BatchSource*>(comp)) {
            if (b->drawsAsBatch()) {
                c.canvases.push_back({b->batchSortingLayer(), b->batchSortingOrder(), h, nullptr, b});
                // Must be pushed together with the canvas above, because BuildPlan pairs the two
                // vectors by index.
                c.canvasLayers.push_back(go->layer());
            }
        }
    }
    for (int i = 0; i < go->childCount(); ++i) Walk(go->child(i), c);
}

// Sorts lowest first, so later entries cover earlier ones. Stability matters for batches of one
// object, whose three keys can all be equal: they keep the order in which they were added.
void SortBatches(std::vector<DrawBatch>& v) {
    std::stable_sort(v.begin(), v.end(), [](const DrawBatch& a, const DrawBatch& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.hierarchy < b.hierarchy;
    });
}

// Camera sizes follow the target while it draws.
struct TargetSizeScope {
    Camera* cam;
    TargetSizeScope(Camera* c, const Texture& t) : cam(c) {
        if (t.width() != Screen::width() || t.height() != Screen::height()) cam->SetTargetSize(t.width(), t.height());
    }
    // Runs for each pass, even when the constructor left the size alone, so no target size carries
    // over to the next use of the camera.
    ~TargetSizeScope() { cam->SetTargetSize(0, 0); }
};

}  // namespace

FramePlan Renderer::BuildPlan() const {
    Collect c;
    for (GameObject* root : Engine::Get().AllRoots()) Walk(root, c);
    // Lower depth draws first and ends up underneath; cameras of equal depth stay in hierarchy
    // order.
    std::stable_sort(c.cameras.begin(), c.cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    FramePlan plan;
    for (Camera* cam : c.cameras) {
        FramePlan::CameraPass pass;
        pass.camera = cam;
        // A sprite joins the pass of each camera that sees its layer, so it may be drawn several
        // times in a frame. A canvas below joins just the pass of its own render camera.
        for (auto& s : c.sprites)
            if (cam->SeesLayer(s.sprite->gameObject()->layer())) pass.items.push_back(s);
        for (size_t i = 0; i < c.canvases.size(); ++i) {
            const DrawBatch& cv = c.canvases[i];
            if (cv.batch->drawsAsOverlay()) continue;
            if (cv.batch->renderCamera() != cam) continue;
            if (!cam->SeesLayer(c.canvasLayers[i])) continue;
            pass.items.push_back(cv);
        }
        SortBatches(pass.items);
        plan.passes.push_back(std::move(pass));
    }
    // Overlays belong to no camera, so no layer mask is applied to them.
    for (auto& cv : c.canvases)
        if (cv.batch->drawsAsOverlay()) plan.overlays.push_back(cv);
    SortBatches(plan.overlays);
    return plan;
}

void Renderer::DrawBatchItem(const DrawBatch& b, Camera* cam, Texture& target) const {
    if (b.sprite) {
        SpriteRenderer* sr = b.sprite;
        const Sprite& sp = *sr->sprite;
        const Texture& tex = *sp.texture();
        // The product applies right to left: local space to world, then world to screen.
        Affine2 toScreen = cam->worldToScreen() * Affine2::FromMat4(sr->gameObject()->localToWorld());
        float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
        Rect sprRect = sp.rect();
        QuadPaint paint;
        paint.texture = &tex;
        // Texture coordinates are fractions of the texture. A rect {64, 0, 32, 32} in a 128 x 64
        // texture gives {0.5, 0, 0.25, 0.5}.
        paint.uv = {sprRect.x / tw, sprRect.y / th, sprRect.width / tw, sprRect.height / th};
        // Flipping starts at the far edge and samples backwards: x 0.5 with width 0.25 becomes
        // 0.75 with -0.25. The quad itself does not move.
        if (sr->flipX) {
            paint.uv.x += paint.uv.width;
            paint.uv.width = -paint.uv.width;
        }
        if (sr->flipY) {
            paint.uv.y += paint.uv.height;
            paint.uv.height = -paint.uv.height;
        }
        paint.tint = sr->color;
        DrawQuad(target, toScreen, sr->localRect(), paint);
        return;
    }
    b.batch->DrawBatch(target);
}

void Renderer::Render(Texture& target, DrawHistory* history) const {
    FramePlan plan = BuildPlan();
    // Everything below only records; the pixels are drawn in bands at the end.
    DrawList list(target, history);
    // Gives the frame a defined start when there is no camera or the first one does not clear to a
    // colour.
    ClearTarget(target, Color::Black());
    for (auto& pass : plan.passes) {
        TargetSizeScope scope(pass.camera, target);
        if (pass.camera->clearFlags == Camera::ClearFlags::SolidColor) {
            Color bg = pass.camera->backgroundColor;
            // A full frame gets an opaque background; RenderCamera instead keeps the alpha of the
            // background colour.
            bg.a = 1;
            ClearTarget(target, bg);
        }
        for (auto& b : pass.items) DrawBatchItem(b, pass.camera, target);
    }
    // The null camera is fine here because overlays come from the canvas list, and the canvas
    // branch of DrawBatchItem does not use it.
    for (auto& b : plan.overlays) DrawBatchItem(b, nullptr, target);
    if (topPainter_) topPainter_(target);
    list.Finish();
}

// Builds the whole plan and replays the one matching pass, without overlays or the top painter. A
// disabled or inactive camera has no pass, so nothing is drawn for it. Without a solid colour
// clear, the pass draws over what the target already holds.
void Renderer::RenderCamera(Camera* camera, Texture& target) const {
    if (!camera) return;
    FramePlan plan = BuildPlan();
    DrawList list(target);
    for (auto& pass : plan.passes) {
        if (pass.camera != camera) continue;
        TargetSizeScope scope(camera, target);
        if (camera->clearFlags == Camera::ClearFlags::SolidColor) ClearTarget(target, camera->backgroundColor);
        for (auto& b : pass.items) DrawBatchItem(b, camera, target);
    }
    list.Finish();
}

const Texture& Renderer::RenderFrame() {
    if (frame_.width() != Screen::width() || frame_.height() != Screen::height())
        frame_.Resize(Screen::width(), Screen::height());
    Render(frame_, &history_);
    return frame_;
}

// Goes through RenderFrame, so saving also replaces the kept frame and advances its history.
bool Renderer::SaveFrame(const std::string& file) { return RenderFrame().Save(file); }

}  // namespace engine
