#pragma once
// Frame and wall-clock times of the running game. `curTime` is the local
// time in milliseconds since 0001-01-01 00:00 (clock ticks of 100 ns divided
// by 10000), read from the engine's clock, which tests and scenarios may set.
#include <cstdint>

namespace Vantor::Game {

class Timer {
public:
    // Milliseconds from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kEpochOffsetMs = 62135596800000LL;

    static Timer& main();

    int64_t tickNow = 0;
    int64_t tickTestMs = 0;

    // The current frame's time in milliseconds.
    float delta() const;
    // The current frame's time in seconds.
    float deltaSecond() const;
    int64_t curTime() const;
    int64_t curTimeSecond() const { return curTime() / 1000; }
};

}  // namespace Vantor::Game
