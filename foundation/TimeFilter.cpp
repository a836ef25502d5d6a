/*
 * Measures the gap between calls in whole milliseconds.
 */
#include "foundation/TimeFilter.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

bool TimeFilter::IsFilter() {
    int64_t now = static_cast<int64_t>(std::llround(engine::Engine::Get().realtimeTotal() * 1000.0));
    tickPre = tickCur;
    tickCur = now;
    // The first ask has only the initial 0 behind it, so it passes; otherwise a touch soon after
    // start would be filtered.
    if (!asked_) {
        asked_ = true;
        return false;
    }
    int64_t step = tickCur - tickPre;
    if (timeMin > 0 && step < static_cast<int64_t>(timeMin * 1000)) {
        engine::Log::Debug(engine::Log::Cat("TimeFilter Filter this step=", step, " timeMin=", timeMin));
        return true;
    }
    return false;
}
