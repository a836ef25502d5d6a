#pragma once
// Repeat filter for touches: IsFilter() is true when it is asked again within
// `timeMin` seconds of the previous ask (every ask counts as the previous
// one for the next, filtered or not). With timeMin <= 0 it never filters.
// Time is the engine's real time since start.
#include <cstdint>

class TimeFilter {
public:
    float timeMin = -1;
    int64_t tickPre = 0;
    int64_t tickCur = 0;

    bool IsFilter();

private:
    bool asked_ = false;
};
