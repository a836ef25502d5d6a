#pragma once
// The game clock's "now". Until the game's timer lands it is the engine's
// local clock (engine::Clock, virtual in tests and scenarios).
#include <cstdint>

namespace Vantor::Game {

class Timer {
public:
    // Local time in milliseconds.
    static int64_t curTime();
    // Local time in whole seconds.
    static int64_t curTimeSecond() { return curTime() / 1000; }
};

}  // namespace Vantor::Game
