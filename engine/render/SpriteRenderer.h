#pragma once
// Draws a sprite in the 2D world at its object's transform: the sprite's
// pixels over pixelsPerUnit give its world size, placed around the sprite's
// pivot (the centre by default). Draw order among renderers and canvases:
// sorting layer, then order in layer, then hierarchy order.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Bounds {
    Vec3 center, size;
    Vec3 min() const { return center - size / 2; }
    Vec3 max() const { return center + size / 2; }
};

class SpriteRenderer : public Component {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int sortingLayerIndex() const;
    // The sprite's rectangle in the object's local space (world units before
    // the transform); empty without a sprite.
    Rect localRect() const;
    // World-space box around the transformed sprite.
    Bounds bounds() const;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
