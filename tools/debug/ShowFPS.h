#pragma once
// The frame-rate label: frames counted over about 2 s, shown as "FPS: " and
// the rate in red at the top centre of the screen through the immediate-mode
// overlay (font size 40 on phones, 20 elsewhere).
#include "engine/core/Component.h"

class ShowFPS : public engine::Component {
    ENGINE_COMPONENT(ShowFPS)
public:
    float fpsMeasuringDelta = 2.0f;
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;

    void Start() override;
    void Update() override;
    // "FPS: " and the rate with one decimal.
    std::string LabelText() const;
    void VisitFields(engine::FieldVisitor& v) override;
};
