#pragma once
// Keeps the main camera's visible width that of the target aspect: on waking
// its orthographic size becomes initialSize x targetAspect / camera aspect.
#include "engine/core/Component.h"

class CameraFitWidth : public engine::Component {
    ENGINE_COMPONENT(CameraFitWidth)
public:
    float initialSize = 11.04f;
    float targetAspect = 0.5625f;  // 9:16

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
