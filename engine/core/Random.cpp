#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen(std::random_device{}());
    return gen;
}
}  // namespace

void Random::InitState(uint64_t seed) { Gen().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;  // also NaN bounds
    // Draw on [0, 1] inclusive so the upper bound can come out.
    uint64_t r = Gen()() >> 40;  // 24 bits
    double t = static_cast<double>(r) / static_cast<double>((1u << 24) - 1);
    // In double, so wide ranges do not overflow; clamped, so rounding never
    // steps outside the bounds.
    double v = static_cast<double>(minInclusive) +
               (static_cast<double>(maxInclusive) - static_cast<double>(minInclusive)) * t;
    float f = static_cast<float>(v);
    if (f != f) return minInclusive;  // infinite bounds
    return std::clamp(f, minInclusive, maxInclusive);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
