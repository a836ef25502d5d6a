/*
 * Moves a property between two values through a getter and a setter. Startup settles the start,
 * end and change of each component; Render then turns a position into a loop and an eased
 * fraction, and Apply writes the value. From and SetRelative must come before the start, and From
 * settles both ends early.
 */
#include "engine/tween/PropertyTween.h"

#include <cmath>

namespace engine::detail {
namespace {

// The change of one angle under the Fast rotate mode: the start is read as
// an angle in [0, 360), an end above 360 is taken modulo 360, and a change of
// more than half a turn goes the other way round.
float FastChange(float start, float end) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330.
    float s = std::fmod(start, 360.0f);
    if (s < 0) s += 360.0f;
    if (end > 360.0f) end = std::fmod(end, 360.0f);
    float d = end - s;
    // From 350 to 10 the difference is -340, which becomes +20.
    if (d > 180.0f) d -= 360.0f;
    else if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

// A zero, negative or non-finite duration is stored as 0, which Render treats as a loop already at
// its end.
PropertyTween::PropertyTween(Getter getter, Setter setter, TweenValue end, float duration)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      duration_(std::isfinite(duration) && duration > 0 ? duration : 0) {
    start_.n = change_.n = end.n;
}

void PropertyTween::SetFixedStart(TweenValue start) {
    fixedStart_ = true;
    start_ = start;
}

void PropertyTween::SetRotation(RotateMode mode) {
    rotation_ = true;
    rotateMode_ = mode;
}

void PropertyTween::SetRelative(bool on) {
    if (started_ || fromApplied_) return;
    relative_ = on;
}

// With a current value of 2 and a given value of 5, the tween runs from 5 to 2, or from 7 to 2
// when relative. A second call is ignored, since it would swap the ends back.
void PropertyTween::From(bool relative) {
    if (started_ || fromApplied_ || !active_ || !Bound()) return;
    TweenValue cur = fixedStart_ ? start_ : getter_();
    TweenValue from = end_;
    if (relative)
        for (int i = 0; i < end_.n; ++i) from.v[i] = cur.v[i] + end_.v[i];
    start_ = from;
    end_ = cur;
    end_.n = start_.n = from.n;
    fromApplied_ = true;
    setter_(start_);
}

void PropertyTween::Startup() {
    int n = end_.n;
    TweenValue given = end_;
    // After From both ends are settled, so the start is not read again and no offset is added.
    if (!fromApplied_) {
        if (!fixedStart_) start_ = getter_();
        start_.n = n;
        if (relative_ || (rotation_ && rotateMode_ == RotateMode::LocalAxisAdd))
            for (int i = 0; i < n; ++i) end_.v[i] = start_.v[i] + given.v[i];
    }
    change_.n = n;
    for (int i = 0; i < n; ++i) {
        change_.v[i] = end_.v[i] - start_.v[i];
        // The end is moved along with the change so that both agree: 350 to 10 becomes a change of
        // 20 and an end of 370. Relative turns keep their full size.
        if (rotation_ && rotateMode_ == RotateMode::Fast && !relative_) {
            change_.v[i] = FastChange(start_.v[i], end_.v[i]);
            end_.v[i] = start_.v[i] + change_.v[i];
        }
    }
}

void PropertyTween::Render(double pos, bool) {
    if (!Bound()) return;
    long long loop;
    double phase;
    LoopAt(pos, loop, phase);
    float frac = duration_ > 0 ? static_cast<float>(phase / duration_) : 1.0f;
    // Flipping the fraction before easing makes the way back retrace the same curve.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) frac = 1 - frac;
    Apply(loop, EaseValue(ease_, frac));
}

void PropertyTween::Apply(long long loop, float eased) {
    TweenValue out;
    out.n = end_.n;
    bool incremental = loopType_ == LoopType::Incremental;
    for (int i = 0; i < out.n; ++i) {
        if (!incremental) {
            // The ends are exact: a finished tween sits on its end value.
            out.v[i] = eased == 1 ? end_.v[i] : eased == 0 ? start_.v[i] : start_.v[i] + change_.v[i] * eased;
        } else {
            // Each loop begins where the last one ended: start 10, change 5, loop 2 and eased 0.5
            // give 20 + 2.5 = 22.5.
            float base = start_.v[i] + change_.v[i] * static_cast<float>(loop);
            out.v[i] = base + change_.v[i] * eased;
        }
    }
    setter_(out);
}

// Before the start there is no captured value to return to, so nothing is written.
void PropertyTween::Rewind() {
    if (!started_) return;
    position_ = 0;
    endFired_ = false;
    Render(0, false);
}

}  // namespace engine::detail
