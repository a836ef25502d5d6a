/*
 * Derives game times from the engine's frame time and its clock, without storing anything between
 * calls.
 */
#include "screens/game/Timer.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace Vantor::Game {

Timer& Timer::main() {
    static Timer instance;
    return instance;
}

float Timer::delta() const { return engine::Time::deltaTime() * 1000.0f; }

float Timer::deltaSecond() const { return engine::Time::deltaTime(); }

// Local time is UTC plus the zone offset: 120 minutes adds 7200000 ms.
int64_t Timer::curTime() const {
    return kEpochOffsetMs + engine::Clock::UtcNowMillis() + int64_t(engine::Clock::LocalOffsetMinutes()) * 60000;
}

}  // namespace Vantor::Game
