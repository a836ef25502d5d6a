#pragma once
// The click animation of a kit button (KTUIButton): a punch or a state
// animation of the configured description, or nothing for the Animator kind.
//
//   "OnPointerClick_KTUIButtonBehavior": {"ButtonAnimationType": 0,
//                                         "uiAnimationData": "Prefab/KitDemo/ButtonPunch"}
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/uianim/UIAnimation.h"
#include "engine/uianim/UIAnimationData.h"

namespace engine {
class FieldVisitor;
}

class KTUIButton;

enum class KTUIButtonAnimationType { Punch = 0, State = 1, Animator = 2 };

struct KTUIButtonBehavior {
    using Callback = std::function<void()>;

    KTUIButtonAnimationType ButtonAnimationType = KTUIButtonAnimationType::Punch;
    // After a state animation played with callbacks, put the button back to its start values.
    bool isType_State_Reset = false;
    std::shared_ptr<engine::uianim::UIAnimationData> uiAnimationData;
    engine::uianim::UIAnimation PunchAnimation;
    engine::uianim::UIAnimation StateAnimation;
    // The button being animated (set by PlayAnimation).
    engine::Ref<KTUIButton> button;

    // Plays the click animation on `target`.
    void PlayAnimation(KTUIButton* target);
    // The same, then reports through the two callbacks: the start after the
    // animation's start delay, the end 0.1 s after its total duration. Nothing
    // is reported for a disabled animation or once the button is gone.
    void PlayAnimation(KTUIButton* target, Callback onStartCallback, Callback onCompleteCallback);
    // Seconds the click animation lasts (0 for the Animator kind).
    float GetTotalDuration();

    void VisitFields(engine::FieldVisitor& v);

private:
    // The data's animation, or an empty one (and an error line) without data.
    engine::uianim::UIAnimation DataAnimation() const;
    static engine::Routine InvokeCallbacks(engine::Ref<KTUIButton> target, engine::uianim::UIAnimation anim,
                                           bool resetState, Callback onStart, Callback onComplete);
};
