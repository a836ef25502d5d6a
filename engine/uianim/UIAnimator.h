#pragma once
// Plays UI animation descriptions on rectangles with the tween library, and
// stops the running animations of one kind on a rectangle without touching
// the other kinds.
//
//   // The parts one by one (what a view's show step does):
//   UIAnimator::StopAnimations(rect, AnimationType::Show);
//   UIAnimator::Move(rect, anim.move, AnimationType::Show, base->startValues().position);
//   // ... Rotate, Scale, Fade
//   // Or a whole animation with its start and completed events:
//   UIAnimator::Play(base, anim, AnimationType::Hide, [] { Started(); }, [] { Hidden(); });
//   // A click animation:
//   UIAnimator::Play(button, anim, AnimationType::Punch);
//
// Every tween is linked to the rectangle: it dies silently with it (or with
// its object) and never writes to a destroyed one. Tweens follow
// UIAnimSettings::ignoreTimeScale as it is when they are made. Stopping
// leaves the properties where they are and fires no events.
#include <functional>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/uianim/UIAnimBase.h"
#include "engine/uianim/UIAnimation.h"

namespace engine::uianim {

enum class AnimationType { Show = 0, Hide = 1, Punch = 2, State = 3 };

class UIAnimator {
public:
    using Callback = std::function<void()>;

    // One part played as `type` from the given start value (see UIAnimation.h
    // for what each kind does). A disabled part, a null or destroyed
    // rectangle, or a fade in Punch give an inactive tween and change nothing.
    // Show and Hide put the property at the part's `from` value at once.
    static Tween Move(RectTransform* rect, const MovePart& part, AnimationType type, Vec3 startPosition);
    static Tween Rotate(RectTransform* rect, const RotatePart& part, AnimationType type, Vec3 startRotation);
    static Tween Scale(RectTransform* rect, const ScalePart& part, AnimationType type, Vec3 startScale);
    static Tween Fade(RectTransform* rect, const FadePart& part, AnimationType type, float startAlpha);

    // A whole animation on `target`'s rectangle from its recorded start
    // values. First the running animations of `type` on it stop. Show and
    // Hide put each disabled part back to its start value and play the
    // enabled ones; Punch resets and punches the enabled move, rotate and
    // scale; State plays the enabled parts to their states. `onStart` fires
    // once the animation's start delay has passed, `onComplete` once its
    // total duration has; both are dropped when the animation of this kind is
    // stopped or the target dies first. A description with no part enabled
    // plays nothing and fires nothing. Returns the handle of the events'
    // timeline (inactive when nothing plays).
    static Sequence Play(UIAnimBase* target, const UIAnimation& anim, AnimationType type, Callback onStart = {},
                         Callback onComplete = {});

    // Kills the running animations (and pending events) of `type` on `rect`;
    // returns how many tweens were stopped.
    static int StopAnimations(RectTransform* rect, AnimationType type);
    // Running tweens and timelines of `type` on `rect`.
    static int RunningCount(RectTransform* rect, AnimationType type);

    // The anchored position a move point names for `rect`, whose start
    // position is `startPosition`. Screen edges are those of the root
    // canvas (of the parent's rectangle without a canvas); the element's
    // unscaled size decides how far out "just outside" is.
    static Vec3 ResolvePosition(RectTransform* rect, const MovePoint& point, Vec3 startPosition);
};

}  // namespace engine::uianim
