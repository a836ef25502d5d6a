/*
 * Turns a draw into a 1-based index by walking the running sum of the weights, with a separate
 * yes/no rule for a single weight.
 */
#include "tilegame/meta/RandomExtension.h"

#include <cstddef>

#include "engine/core/Random.h"

namespace RandomExtension {

float DrawRange(const std::vector<float>& weights) {
    if (weights.size() == 1) return 100.0f;
    float total = 0;
    // Adds in the same order as RandomPercentageAt, so the largest draw equals the end of the last
    // span even after float rounding.
    for (float w : weights) total += w;
    return total;
}

int RandomPercentageAt(const std::vector<float>& weights, float draw) {
    if (weights.size() == 1) return draw > weights[0] ? 1 : 0;
    float c = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // With weights 20, 30, 50 a draw of 45 misses [0, 20], then lies in [20, 50] and answers
        // 2; a draw of exactly 20 already answers 1.
        if (c <= draw && draw <= c + weights[i]) return static_cast<int>(i) + 1;
        c += weights[i];
    }
    // Reached with no weights, or with a draw that lies in no span, such as a negative one.
    return 0;
}

int RandomPercentage(const std::vector<float>& weights) {
    return RandomPercentageAt(weights, engine::Random::Range(0.0f, DrawRange(weights)));
}

}  // namespace RandomExtension
