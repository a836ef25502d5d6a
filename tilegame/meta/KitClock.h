#pragma once
// The clock the kit's waits run on: real time while the animation kit ignores
// the time scale (UIAnimSettings::ignoreTimeScale), else scaled time, which
// stands still while the time scale is 0. The same clock as
// engine::uianim::WaitAnim, so deadlines and waits started together end in
// the same frame.
#include "engine/core/Routine.h"
#include "engine/uianim/UIAnimSettings.h"

struct KitClock {
    // The clock the setting picks now.
    static bool realTime() { return engine::uianim::UIAnimSettings::ignoreTimeScale; }
    static double Now(bool real) { return real ? engine::detail::RealNow() : engine::detail::ScaledNow(); }
    // True once `deadline` on that clock has come (the tolerance of WaitAnim).
    static bool Reached(double deadline, bool real) { return Now(real) + 1e-7 >= deadline; }
};
