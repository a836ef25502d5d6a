#pragma once
// A UI element showing a whole texture (or the part of it given by uvRect)
// stretched over its rectangle.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    // Sizes the rectangle to the texture's pixels times the uv rectangle.
    void SetNativeSize();

    void Draw(Texture& target, const Affine2& toScreen, PixelRect clip, float alpha) override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
