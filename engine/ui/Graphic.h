#pragma once
// Base of the drawn UI elements (Image, RawImage, Text): a colour, the
// raycast-target flag that makes the element catch pointers, and the drawing
// of the element's rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The element's rectangle (made when missing).
    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the element.
    Canvas* canvas() const;
    float alpha() const { return color.a; }
    void set_alpha(float a) { color.a = a; }

    // Draws into `target`; `toScreen` maps the object's local space to pixels,
    // `alpha` is the group alpha above.
    virtual void Draw(Texture& target, const Affine2& toScreen, PixelRect clip, float alpha) = 0;
    // Whether a screen point hits the element (inside its rectangle).
    virtual bool Raycast(Vec2 screen, const Affine2& toScreen) const;

    void VisitFields(FieldVisitor& v) override;

protected:
    Color Tint(float groupAlpha) const { return {color.r, color.g, color.b, Clamp01(color.a) * groupAlpha}; }
};

}  // namespace engine
