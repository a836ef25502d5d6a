/*
 * Shakes a property along a punch vector and returns it to rest. Startup captures the resting
 * value, and Render eases the loop fraction, asks Shape for a signed share of the punch and adds
 * it to that captured value, so offsets never build up between frames.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

PunchTween::PunchTween(Getter getter, Setter setter, TweenValue punch, float duration, int vibrato,
                       float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      duration_(std::isfinite(duration) && duration > 0 ? duration : 0),
      elasticity_(std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f) {
    start_.n = punch.n;
    // Vibrato 10 over 0.5 seconds gives 5 swings. The cap keeps the rounded number within int, and
    // the minimum of 2 keeps Shape from dividing by zero.
    double s = std::max(0, vibrato) * duration_;
    swings_ = std::max(2, static_cast<int>(std::lround(std::min(s, 10000.0))));
}

// Four swings with elasticity 1 pass through 0, 1, -2/3, 1/3 and 0. At u = 0.375, halfway between
// the second and third points, the result is 1/6.
float PunchTween::Shape(float u, int swings, float elasticity) {
    if (!(u > 0) || u >= 1) return 0;
    // Key points 0..swings: 0 at both ends; point k in between is at
    // (swings - k) / (swings - 1) of the punch, outwards for odd k and
    // backwards (times the elasticity) for even k.
    auto key = [&](int k) -> float {
        if (k <= 0 || k >= swings) return 0;
        float amp = static_cast<float>(swings - k) / static_cast<float>(swings - 1);
        return k % 2 == 1 ? amp : -amp * elasticity;
    };
    float x = u * static_cast<float>(swings);
    int k = std::min(static_cast<int>(x), swings - 1);
    float local = x - static_cast<float>(k);
    // The half cosine is level at both ends, so the motion has no kink at a key point.
    float smooth = (1 - std::cos(local * 3.14159265f)) / 2;
    float a = key(k), b = key(k + 1);
    return a + (b - a) * smooth;
}

void PunchTween::Startup() {
    start_ = getter_();
    start_.n = punch_.n;
}

void PunchTween::Render(double pos, bool) {
    if (!Bound()) return;
    long long loop;
    double phase;
    LoopAt(pos, loop, phase);
    // A zero duration gives fraction 1, where Shape is 0, so only the start value is written.
    float frac = duration_ > 0 ? static_cast<float>(phase / duration_) : 1.0f;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) frac = 1 - frac;
    float shape = Shape(EaseValue(ease_, frac), swings_, elasticity_);
    TweenValue out = start_;
    for (int i = 0; i < out.n; ++i) out.v[i] = shape == 0 ? start_.v[i] : start_.v[i] + punch_.v[i] * shape;
    setter_(out);
}

void PunchTween::Rewind() {
    if (!started_) return;
    position_ = 0;
    endFired_ = false;
    Render(0, false);
}

}  // namespace engine::detail
