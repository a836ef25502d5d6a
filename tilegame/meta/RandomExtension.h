#pragma once
// Weighted picks of the spin wheel.
//
// RandomPercentage(weights) with one weight p: a draw r in [0, 100] answers 1
// when r > p, else 0. With more weights: r in [0, sum]; the first i whose
// span [c, c + w_i] holds r (c the sum before it) answers i + 1, so a draw on
// a boundary goes to the lower index and a zero weight still matches on its
// boundary; no weights answer 0. RandomPercentageAt takes the draw instead
// of making it, for tests and for callers with their own source.
#include <vector>

namespace RandomExtension {

int RandomPercentageAt(const std::vector<float>& weights, float draw);
// The draw's upper end for these weights: 100 for one weight, else the sum.
float DrawRange(const std::vector<float>& weights);
// The same with a draw from engine::Random, uniform in [0, DrawRange].
int RandomPercentage(const std::vector<float>& weights);

}  // namespace RandomExtension
