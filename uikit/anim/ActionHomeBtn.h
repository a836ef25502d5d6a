#pragma once
// A home button that slides in from below the screen to its resting place,
// then bobs up and down for ever.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ActionHomeBtn : public engine::Component {
    ENGINE_COMPONENT(ActionHomeBtn)
public:
    engine::Vec2 ptNormal{0, 0};
    float timeAction = 0.3f;
    bool isActionFinish = false;

    void RunAction();
    void RunActionUpDown();

    void Awake() override;
    void Start() override { isActionFinish = false; }
    void VisitFields(engine::FieldVisitor& v) override;
};
