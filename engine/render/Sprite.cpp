/*
 * Makes sprites from textures, repairing bad arguments instead of refusing them. Create is where
 * the private fields get their values, so readers can rely on a rectangle inside the texture and a
 * positive pixels per unit, by which worldSize divides.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       Border border) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    if (rect.width <= 0 || rect.height <= 0) rect = {0, 0, tw, th};
    // Keep the rectangle inside the texture.
    rect.x = std::clamp(rect.x, 0.f, tw);
    rect.y = std::clamp(rect.y, 0.f, th);
    // Needs the clamped x: in a 128 wide texture, x 100 with width 64 leaves 28. A rect fully
    // outside ends up with no area, since the whole-texture fallback was tested earlier.
    rect.width = std::clamp(rect.width, 0.f, tw - rect.x);
    rect.height = std::clamp(rect.height, 0.f, th - rect.y);
    if (pixelsPerUnit <= 0) {
        Log::Error("Sprite: pixels per unit must be positive; using 100");
        pixelsPerUnit = kDefaultPixelsPerUnit;
    }
    // Negative borders become 0; there is no upper limit against the rectangle.
    border.left = std::max(0.f, border.left);
    border.right = std::max(0.f, border.right);
    border.bottom = std::max(0.f, border.bottom);
    border.top = std::max(0.f, border.top);
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> ResourceLoader<Sprite>::Load(const std::string& file, const std::string& path) {
    // Asks Resources for the texture by packaged path, so `file` goes unused here.
    auto tex = Resources::Load<Texture>(path);
    if (!tex) return nullptr;
    auto s = Sprite::Create(tex);
    if (s) s->resourcePath = path;
    return s;
}

}  // namespace engine
