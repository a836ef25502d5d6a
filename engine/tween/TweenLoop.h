#pragma once
// A looping motion set in a template: while the object is active it moves by
// `moveBy` (local units) and scales by `scaleBy` (a factor of its own scale)
// and back, again and again, each way taking `halfPeriod` seconds on a smooth
// in-out curve. Hand pointers use it to tap at what they point to. Turning the
// object off stops the motion and puts it back where it started.
//   {"type": "TweenLoop", "fields": {"moveBy": [-0.15, 0.15, 0], "scaleBy": 0.9, "halfPeriod": 0.4}}
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenLoop : public Component {
    ENGINE_COMPONENT(TweenLoop)
public:
    Vec3 moveBy{};
    float scaleBy = 1;
    float halfPeriod = 0.5f;
    bool ignoreTimeScale = true;  // keeps moving while the game is paused

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    Vec3 restPosition_{};
    Vec3 restScale_{1, 1, 1};
    bool running_ = false;
    Tween move_, scale_;
};

}  // namespace engine
