/*
 * Drives up to two endless yoyo tweens on the component's own object, one for position and one for
 * scale. OnEnable records the rest pose first, because the tween end values and the restore in
 * OnDisable are both computed from it. Repeated enabling and disabling therefore does not let the
 * object drift.
 */
#include "engine/tween/TweenLoop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenLoop);

void TweenLoop::VisitFields(FieldVisitor& v) {
    v("moveBy", moveBy);
    v("scaleBy", scaleBy);
    v("halfPeriod", halfPeriod);
    v("ignoreTimeScale", ignoreTimeScale);
}

void TweenLoop::OnEnable() {
    GameObject* go = gameObject();
    restPosition_ = go->localPosition();
    restScale_ = go->localScale();
    running_ = true;
    // The negated test refuses NaN as well as zero and negative values. running_ is already set,
    // so OnDisable still does its normal work afterwards.
    if (!(halfPeriod > 0)) {
        Log::Error(Log::Cat("TweenLoop on ", go->name(), ": halfPeriod must be above 0, the object stays still"));
        return;
    }
    if (moveBy.x != 0 || moveBy.y != 0 || moveBy.z != 0)
        move_ = tween::LocalMove(go, restPosition_ + moveBy, halfPeriod)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUpdate(ignoreTimeScale);
    // With a rest scale of 2 and scaleBy 0.9 the scale swings between 2 and 1.8.
    if (scaleBy != 1)
        scale_ = tween::Scale(go, restScale_ * scaleBy, halfPeriod)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUpdate(ignoreTimeScale);
}

void TweenLoop::OnDisable() {
    if (!running_) return;
    running_ = false;
    GameObject* go = gameObject();
    move_.Kill();
    scale_.Kill();
    go->set_localPosition(restPosition_);
    go->set_localScale(restScale_);
}

}  // namespace engine
