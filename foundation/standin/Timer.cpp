/*
 * Shifts UTC milliseconds by the local offset: +480 minutes adds 28,800,000 ms.
 */
#include "foundation/standin/Timer.h"

#include "engine/core/Clock.h"

namespace Vantor::Game {

int64_t Timer::curTime() {
    return engine::Clock::UtcNowMillis() + int64_t(engine::Clock::LocalOffsetMinutes()) * 60000;
}

}  // namespace Vantor::Game
