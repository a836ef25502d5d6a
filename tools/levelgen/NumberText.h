#pragma once
// Numbers as the level files write them: exact tenths, whole numbers without
// a decimal point, other values with six significant digits, and JSON lists.
#include <string>
#include <type_traits>
#include <vector>

namespace levelgen {

// t tenths as a decimal ("-1.2", "3"); with alwaysDecimal "3.0".
std::string TenthsText(int t, bool alwaysDecimal = false);
std::string NumberText(double v);

template <typename T>
std::string ListText(const std::vector<T>& values) {
    std::string s = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) s += ", ";
        if constexpr (std::is_floating_point_v<T>) s += NumberText(values[i]);
        else s += std::to_string(values[i]);
    }
    return s + "]";
}

}  // namespace levelgen
