#pragma once
// Clips the drawing and the pointer hits of everything below the object to the
// object's rectangle (its screen bounding box). Mask does the same; with
// showMaskGraphic false the graphic on the mask's own object is not drawn.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
    ENGINE_COMPONENT(RectMask2D)
};

class Mask : public Component {
    ENGINE_COMPONENT(Mask)
public:
    bool showMaskGraphic = true;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
