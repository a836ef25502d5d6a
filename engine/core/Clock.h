#pragma once
// Wall-clock date and time. The source is the system clock by default; tests
// and scenarios set a virtual moment that then advances with the engine's
// real time, so a run can start on any day.
#include <cstdint>
#include <string>

namespace engine {

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 Sunday
    int dayOfYear = 1;  // 1..366
    int64_t epochMillis = 0;  // the UTC instant
    std::string ToIso() const;  // "YYYY-MM-DDTHH:MM:SS"
};

class Clock {
public:
    static int64_t UtcNowMillis();
    static DateTime UtcNow();
    static DateTime LocalNow();
    // Local time zone offset in minutes east of UTC.
    static int LocalOffsetMinutes();

    // A virtual clock at this UTC instant, with this local offset. It then
    // advances with Engine::realtimeTotal (frame by frame in fixed-step runs).
    static void SetVirtual(int64_t utcMillis, int localOffsetMinutes = 0);
    // Parses "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS" (UTC; a space may stand for
    // the T, a "Z" may follow); false when malformed or not a real date.
    static bool SetVirtualIso(const std::string& iso, int localOffsetMinutes = 0);
    static void UseSystem();
    static bool isVirtual();

    static DateTime FromEpochMillis(int64_t utcMillis, int offsetMinutes);
    static bool ParseIso(const std::string& iso, int64_t& utcMillis);
};

}  // namespace engine
