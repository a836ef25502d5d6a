#pragma once
// A UI picture: a sprite stretched over the element's rectangle (or a plain
// colour without one), nine-sliced by the sprite's border, or filled part of
// the way horizontally, vertically or radially by fillAmount.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float v) { fillAmount_ = Clamp01(v); }
    bool hasBorder() const { return sprite && !sprite->border().IsZero(); }

    // Sizes the rectangle to the sprite's pixels (one pixel per canvas unit at
    // 100 pixels per unit).
    void SetNativeSize();

    void Draw(Texture& target, const Affine2& toScreen, PixelRect clip, float alpha) override;
    void VisitFields(FieldVisitor& v) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
