#pragma once
// Grows an object in and shrinks it away: with `scaleOnEnable` it grows from
// scale 0 to 1 over 0.2 s (out-back) whenever it is enabled; Disable shrinks
// it from 1 to 0 over 0.2 s (in-back) and then hides the object.
#include "tilegame/play/prototype/ProtoComponent.h"

namespace proto {

class ScaleTransision : public engine::Component {
    PROTO_COMPONENT(ScaleTransision)
public:
    static constexpr float kDuration = 0.2f;
    bool scaleOnEnable = false;

    void OnEnable() override;
    void Disable();
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace proto
