#pragma once
// A small seedable random source of our own (xoshiro256**), so the levels and
// the solver's deals come out the same on every machine and library version.
#include <cstdint>

namespace levelgen {

class Rng {
public:
    explicit Rng(uint64_t seed);

    uint64_t Next();
    // Uniform integer in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // True with the given chance in percent.
    bool Percent(int chance) { return Range(0, 100) < chance; }

    // Combines two values into one well-mixed seed.
    static uint64_t Mix(uint64_t a, uint64_t b);

private:
    uint64_t s_[4];
};

}  // namespace levelgen
