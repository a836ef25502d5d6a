#pragma once
// The kit's one global setting: whether its waits and tweens ignore the time
// scale (real time, the default: popups still animate while the game is
// paused with time scale 0) or follow it (scaled time). Read when a wait or
// an animation starts.
//
//   uianim::UIAnimSettings::ignoreTimeScale = false;
//   co_await uianim::WaitAnim(duration);   // inside a Routine
#include "engine/core/Routine.h"

namespace engine::uianim {

struct UIAnimSettings {
    static bool ignoreTimeScale;
};

// A routine wait of `seconds` in the time the setting picks.
struct WaitAnim : engine::detail::WaitBase {
    double s;
    explicit WaitAnim(double seconds) : s(seconds) {}
    void await_suspend(Routine::Handle h) const {
        if (UIAnimSettings::ignoreTimeScale) {
            double target = engine::detail::RealNow() + s;
            Set(h, [target] { return engine::detail::RealNow() + 1e-7 >= target; });
        } else {
            double target = engine::detail::ScaledNow() + s;
            Set(h, [target] { return engine::detail::ScaledNow() + 1e-7 >= target; });
        }
    }
};

}  // namespace engine::uianim
