/*
 * Formats tenths and doubles as short decimal text.
 */
#include "tools/levelgen/NumberText.h"

#include <cmath>
#include <cstdio>

namespace levelgen {

std::string TenthsText(int t, bool alwaysDecimal) {
    const int a = t < 0 ? -t : t;
    // The sign is kept apart because -6 / 10 is 0 and would lose it; -6 gives -0.6.
    std::string s = t < 0 ? "-" : "";
    s += std::to_string(a / 10);
    if (alwaysDecimal || a % 10 != 0) s += "." + std::to_string(a % 10);
    return s;
}

std::string NumberText(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e9) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace levelgen
