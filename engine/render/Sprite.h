#pragma once
// A picture cut from a texture: a rectangle of it in pixels (origin bottom
// left), a pivot (0..1 within the rectangle, the centre by default), the
// pixels per world unit (100 by default) and a nine-slice border in pixels.
// Loading a sprite by packaged path makes one over the whole texture.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

namespace engine {

// Nine-slice border widths in pixels: left, bottom, right, top.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const Border&) const = default;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.f;

    // A sprite over `rect` of the texture (the whole texture when the rect is
    // empty). Null for a null texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                          Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit, Border border = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Border border() const { return border_; }
    // Size in world units.
    Vec2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    Border border_;
};

template <>
struct ResourceLoader<Sprite> {
    static constexpr bool kReleaseWhenUnused = true;
    static std::vector<std::string> Extensions() { return ResourceLoader<Texture>::Extensions(); }
    static std::shared_ptr<Sprite> Load(const std::string& file, const std::string& path);
};

}  // namespace engine
