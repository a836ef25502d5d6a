#pragma once
// Internal: a tween of a property read and written through a getter and a
// setter, from its value when the tween starts (or a fixed start value) to an
// end value, with relative, from and rotation variants.
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class PropertyTween final : public TweenCore {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    PropertyTween(Getter getter, Setter setter, TweenValue end, float duration);

    // A start value of its own instead of reading the property (plain value tweens).
    void SetFixedStart(TweenValue start);
    // Degrees: the end is reached by `mode`.
    void SetRotation(RotateMode mode);
    // The end value is an offset from the start value.
    void SetRelative(bool on);
    // The given end becomes the start: the property jumps there now and
    // tweens back to its current value (plus the given value when relative).
    void From(bool relative);

    double LoopDuration() const override { return duration_; }
    void Rewind() override;

protected:
    void Startup() override;
    void Render(double pos, bool fire) override;

private:
    void Apply(long long loop, float eased);

    Getter getter_;
    Setter setter_;
    TweenValue start_, end_, change_;
    double duration_;
    RotateMode rotateMode_ = RotateMode::Fast;
    bool rotation_ = false;
    bool relative_ = false;
    bool fixedStart_ = false;
    bool fromApplied_ = false;
};

}  // namespace engine::detail
