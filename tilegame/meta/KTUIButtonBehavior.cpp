/*
 * Times and plays the click animation for KTUIButton, which asks GetTotalDuration first, holds
 * itself that long and then calls PlayAnimation. Both copy the configured data into PunchAnimation
 * or StateAnimation before using it, so edits made to those fields are overwritten while a newly
 * assigned uiAnimationData takes effect at the next click. The overload with callbacks adds a
 * routine on the target that reports the start and the end.
 */
#include "tilegame/meta/KTUIButtonBehavior.h"

#include "engine/core/Log.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/uianim/UIAnimSettings.h"
#include "engine/uianim/UIAnimator.h"
#include "tilegame/meta/KTUIButton.h"

using namespace engine;
using namespace engine::uianim;

UIAnimation KTUIButtonBehavior::DataAnimation() const {
    if (uiAnimationData) return uiAnimationData->animation;
    return {};
}

void KTUIButtonBehavior::PlayAnimation(KTUIButton* target) {
    button = target;
    if (!target || !target->alive()) return;
    RectTransform* rect = target->rectTransform();
    const StartValues& s = target->startValues();
    switch (ButtonAnimationType) {
        case KTUIButtonAnimationType::Punch:
            PunchAnimation = DataAnimation();
            UIAnimator::StopAnimations(rect, AnimationType::Punch);
            // A punch cut off halfway by the stop above would leave the button displaced, so the
            // parts about to play are put back first. With only move enabled, position is reset
            // while rotation and scale are left as they are.
            if (PunchAnimation.move.enabled) target->ResetPosition();
            if (PunchAnimation.rotate.enabled) target->ResetRotation();
            if (PunchAnimation.scale.enabled) target->ResetScale();
            UIAnimator::Move(rect, PunchAnimation.move, AnimationType::Punch, s.position);
            UIAnimator::Rotate(rect, PunchAnimation.rotate, AnimationType::Punch, s.rotation);
            UIAnimator::Scale(rect, PunchAnimation.scale, AnimationType::Punch, s.scale);
            break;
        // Unlike a punch, this kind can fade and puts nothing back beforehand. isType_State_Reset
        // has an effect only in the overload with callbacks.
        case KTUIButtonAnimationType::State:
            StateAnimation = DataAnimation();
            UIAnimator::StopAnimations(rect, AnimationType::State);
            UIAnimator::Move(rect, StateAnimation.move, AnimationType::State, s.position);
            UIAnimator::Rotate(rect, StateAnimation.rotate, AnimationType::State, s.rotation);
            UIAnimator::Scale(rect, StateAnimation.scale, AnimationType::State, s.scale);
            UIAnimator::Fade(rect, StateAnimation.fade, AnimationType::State, s.alpha);
            break;
        case KTUIButtonAnimationType::Animator: break;
    }
}

void KTUIButtonBehavior::PlayAnimation(KTUIButton* target, Callback onStartCallback, Callback onCompleteCallback) {
    PlayAnimation(target);
    // The routine runs on the target, so its object has to be active.
    if (!target || !target->alive() || !target->gameObject()->activeInHierarchy()) return;
    // A copy goes to the routine, so a later click that refills the fields does not change the
    // waits already running.
    UIAnimation anim = ButtonAnimationType == KTUIButtonAnimationType::State ? StateAnimation : PunchAnimation;
    if (ButtonAnimationType == KTUIButtonAnimationType::Animator) anim = {};
    const bool reset = ButtonAnimationType == KTUIButtonAnimationType::State && isType_State_Reset;
    target->StartRoutine(InvokeCallbacks(target, anim, reset, std::move(onStartCallback), std::move(onCompleteCallback)));
}

// Static, with its parameters taken by value: the coroutine keeps its own copies across the waits
// and does not depend on this struct.
Routine KTUIButtonBehavior::InvokeCallbacks(Ref<KTUIButton> target, UIAnimation anim, bool resetState,
                                            Callback onStart, Callback onComplete) {
    if (!anim.enabled()) co_return;
    co_await WaitAnim(anim.startDelay());
    if (onStart) onStart();
    // With a start delay of 0.2 and a total of 0.7, the first wait is 0.2 and this one 0.7 - 0.2 +
    // 0.1 = 0.6, so the end is reported at 0.8.
    const double rest = anim.totalDuration() - anim.startDelay() + 0.1;
    co_await WaitAnim(rest);
    Log::Debug(Log::Cat("InvokeCallbacks:", rest));
    if (resetState)
        if (KTUIButton* b = target.get()) b->ResetAll();
    if (onComplete) onComplete();
}

float KTUIButtonBehavior::GetTotalDuration() {
    switch (ButtonAnimationType) {
        case KTUIButtonAnimationType::Punch:
            PunchAnimation = DataAnimation();
            return PunchAnimation.totalDuration();
        case KTUIButtonAnimationType::State:
            StateAnimation = DataAnimation();
            return StateAnimation.totalDuration();
        case KTUIButtonAnimationType::Animator: return 0;
    }
    // Reached only when the field holds a value outside the enum.
    return 0;
}

void KTUIButtonBehavior::VisitFields(FieldVisitor& v) {
    v("ButtonAnimationType", ButtonAnimationType);
    v("isType_State_Reset", isType_State_Reset);
    v("uiAnimationData", uiAnimationData);
    v("PunchAnimation", PunchAnimation);
    v("StateAnimation", StateAnimation);
    v("button", button);
}
