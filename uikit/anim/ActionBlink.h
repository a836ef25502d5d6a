#pragma once
// Blinks `target`: shown on one frame in `count`, hidden on the others, and
// shown again when the action ends.
#include "uikit/anim/ActionBase.h"

class ActionBlink : public ActionBase {
    ENGINE_COMPONENT(ActionBlink)
public:
    int count = 20;
    int count_step = 0;

    void InitAction() override;
    void UpdateAction() override;
    void OnActionComplete() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
