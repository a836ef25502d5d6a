#pragma once
// Internal: a punch. The property is shaken along the punch vector and back:
// it swings out to start + punch, back past the start by up to `elasticity`
// of the swing, out again a little less, and so on, the swings shrinking to
// nothing, and ends exactly on the start value. The number of swings is
// vibrato × duration (at least two); the ease shapes the time over the whole
// punch.
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class PunchTween final : public TweenCore {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    // `elasticity` is clamped to [0, 1]: 0 never crosses the start, 1 swings
    // back as far as it swung out.
    PunchTween(Getter getter, Setter setter, TweenValue punch, float duration, int vibrato, float elasticity);

    // The offset, as a fraction of the punch vector, at progress u in [0, 1].
    static float Shape(float u, int swings, float elasticity);
    int swings() const { return swings_; }

    double LoopDuration() const override { return duration_; }
    void Rewind() override;

protected:
    void Startup() override;
    void Render(double pos, bool fire) override;

private:
    Getter getter_;
    Setter setter_;
    TweenValue start_, punch_;
    double duration_;
    int swings_;
    float elasticity_;
};

}  // namespace engine::detail
