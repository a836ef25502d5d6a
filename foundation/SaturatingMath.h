#pragma once
// Sums, differences and products of stored counts (coins, stars, times) that
// stop at the ends of their type instead of wrapping around.
#include <cstdint>
#include <limits>
#include <type_traits>

template <typename T>
T SaturatingAdd(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

template <typename T>
T SaturatingSub(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T r;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

template <typename T>
T SaturatingMul(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T r;
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}
