#pragma once
// Scales a background so that it also covers screens wider than the target
// aspect: on its first frame the scale is 1, or camera aspect / target
// aspect + 0.05 when the camera is wider.
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

class BackgroundFitAll : public engine::Component {
    ENGINE_COMPONENT(BackgroundFitAll)
public:
    float targetAspect = 0.5625f;
    engine::Ref<engine::Camera> cameraBG;  // the main camera when not set

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
