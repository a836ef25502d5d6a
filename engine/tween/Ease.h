#pragma once
// The standard easing curves. Each maps the normalised time t in [0, 1] to the
// normalised progress: ease(0) = 0 and ease(1) = 1; the Back and Elastic
// curves overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Overshoot of the Back curves; InOutBack uses kBackOvershoot * 1.525.
inline constexpr float kBackOvershoot = 1.70158f;

// The progress of `ease` at t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

// Name of the curve as written in this enum ("OutQuad").
const char* EaseName(Ease ease);

}  // namespace engine
