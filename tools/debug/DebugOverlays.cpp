/*
 * Builds the debug overlay objects in code, including the pointer picture, which is drawn pixel by
 * pixel from a polygon. Install puts the frame-rate label on a root object and the arrow sprite on
 * its child, then has the root kept across scenes.
 */
#include "tools/debug/DebugOverlays.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/debug/MouseCustom.h"
#include "tools/debug/ShowFPS.h"

using namespace engine;

namespace {

// A pointer arrow, white with a dark outline, its tip at the top left.
std::shared_ptr<Texture> ArrowTexture() {
    const Vec2 shape[] = {{2, 2}, {2, 82}, {21, 64}, {35, 94}, {48, 88}, {34, 59}, {60, 59}};
    const int n = static_cast<int>(std::size(shape));
    const int w = 64, h = 96;
    auto tex = std::make_shared<Texture>(w, h, Color32{0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};  // y down from the top
            bool inside = false;
            float edge = 1e9f;
            // Each edge crossed to the right of the pixel centre flips inside, so an odd count
            // means inside. The test on y also skips horizontal edges, which would divide by zero.
            for (int i = 0, j = n - 1; i < n; j = i++) {
                Vec2 a = shape[i], b = shape[j];
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
                Vec2 ab{b.x - a.x, b.y - a.y};
                // Clamping t to 0..1 measures the distance to the edge itself, not to the endless
                // line through it.
                float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
                edge = std::min(edge, std::hypot(p.x - (a.x + t * ab.x), p.y - (a.y + t * ab.y)));
            }
            if (!inside) continue;
            // At pixel (2, 40) the left edge is 0.5 away, giving the dark outline; at (10, 40) it
            // is 8.5 away, giving white.
            Color32 c = edge < 3.5f ? Color32{20, 20, 30, 255} : Color32{255, 255, 255, 255};
            // Rows are flipped, so y 0 goes to row 95.
            tex->SetPixel(x, h - 1 - y, c);
        }
    return tex;
}

}  // namespace

GameObject* DebugOverlays::Install() {
    // The lookup is by name alone, and an object found is returned unchanged.
    if (GameObject* existing = Engine::Get().FindObject("DebugOverlays")) return existing;
    GameObject* root = GameObject::Create("DebugOverlays");
    root->AddComponent<ShowFPS>();
    GameObject* pointer = GameObject::Create("MouseCustom", root);
    auto* sr = pointer->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(ArrowTexture(), {}, {0.5f, 0.5f}, 64);
    sr->sortingOrder = 32000;  // over the board and its effects
    pointer->AddComponent<MouseCustom>();
    Engine::Get().KeepAcrossScenes(root);
    return root;
}
