/*
 * Supplies the current time and converts between epoch milliseconds and calendar dates.
 * UtcNowMillis is the one source of the current instant, so UtcNow and LocalNow follow the virtual
 * clock as soon as it is set. Local time is made by shifting the instant by the offset before
 * splitting it into fields. The date arithmetic works on whole days counted from 1970-01-01.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Engine.h"

namespace engine {
namespace {
bool g_virtual = false;
int64_t g_baseMillis = 0;
double g_baseReal = 0;
int g_offsetMinutes = 0;

// Days since 1970-01-01 for a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last. So
    // 1970-01-01 becomes year 1969, day 306, and the sum 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years; an era is 400 years, or
    // 146097 days.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil: day 0 gives era 4, year of era 369, day 306 and mp 10, hence 1
// January, and the year goes from 1969 to 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}
}  // namespace

std::string DateTime::ToIso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

DateTime Clock::FromEpochMillis(int64_t ms, int offsetMinutes) {
    int64_t local = ms + static_cast<int64_t>(offsetMinutes) * 60000;
    // Rounds down, so that rem is never negative: at -1 ms days is -1 and rem is 86399999, which
    // is 23:59:59.999 on 1969-12-31.
    int64_t days = local >= 0 ? local / 86400000 : -((-local + 86399999) / 86400000);
    int64_t rem = local - days * 86400000;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rem / 3600000);
    t.minute = static_cast<int>(rem / 60000 % 60);
    t.second = static_cast<int>(rem / 1000 % 60);
    t.millisecond = static_cast<int>(rem % 1000);
    // Before 1970 days % 7 can be as low as -6; adding 11 keeps the sum positive and makes day 0
    // come out as 4.
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.dayOfYear = static_cast<int>(days - DaysFromCivil(t.year, 1, 1) + 1);
    t.epochMillis = ms;
    return t;
}

namespace {
bool Digits(const std::string& s, size_t pos, size_t n, int& out) {
    if (pos + n > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m has to be 1 to 12, which ParseIso tests first.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
}  // namespace

bool Clock::ParseIso(const std::string& iso, int64_t& out) {
    // "YYYY-MM-DD", or that with "THH:MM:SS" (or a space for the T) and an
    // optional "Z"; nothing else around it.
    int y, mo, d, h = 0, mi = 0, s = 0;
    if (!Digits(iso, 0, 4, y) || iso.size() < 10 || iso[4] != '-' || !Digits(iso, 5, 2, mo) || iso[7] != '-' ||
        !Digits(iso, 8, 2, d))
        return false;
    if (iso.size() != 10) {
        // A 20-character text ending in Z is measured without it; any length other than 19 is then
        // refused, so the fixed positions read below exist.
        size_t end = iso.size() == 20 && iso[19] == 'Z' ? 19 : iso.size();
        if (end != 19 || (iso[10] != 'T' && iso[10] != ' ') || !Digits(iso, 11, 2, h) || iso[13] != ':' ||
            !Digits(iso, 14, 2, mi) || iso[16] != ':' || !Digits(iso, 17, 2, s))
            return false;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return false;
    out = (DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s) *
          1000;
    return true;
}

int64_t Clock::UtcNowMillis() {
    if (g_virtual) {
        double elapsed = Engine::Get().realtimeTotal() - g_baseReal;
        return g_baseMillis + static_cast<int64_t>(elapsed * 1000.0);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::LocalOffsetMinutes() {
    if (g_virtual) return g_offsetMinutes;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

DateTime Clock::UtcNow() { return FromEpochMillis(UtcNowMillis(), 0); }
DateTime Clock::LocalNow() { return FromEpochMillis(UtcNowMillis(), LocalOffsetMinutes()); }

void Clock::SetVirtual(int64_t utcMillis, int localOffsetMinutes) {
    g_virtual = true;
    g_baseMillis = utcMillis;
    g_baseReal = Engine::Get().realtimeTotal();
    g_offsetMinutes = localOffsetMinutes;
}

// A text that does not parse leaves the clock as it was.
bool Clock::SetVirtualIso(const std::string& iso, int localOffsetMinutes) {
    int64_t ms;
    if (!ParseIso(iso, ms)) return false;
    SetVirtual(ms, localOffsetMinutes);
    return true;
}

void Clock::UseSystem() { g_virtual = false; }
bool Clock::isVirtual() { return g_virtual; }

}  // namespace engine
