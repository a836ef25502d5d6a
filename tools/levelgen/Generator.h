#pragma once
// The deterministic level generator: a difficulty curve over the 1000 levels
// and a board builder that stacks symmetric floors within the screen.
#include <cstdint>

#include "tools/levelgen/Level.h"

namespace levelgen {

inline constexpr uint64_t kDefaultSeed = 20250601;

// What the curve asks of level n (the builder gets as close as it can).
struct LevelPlan {
    int floors = 2;
    int tiles = 12;
    int kinds = 3;
    int difficulty = 0;  // per mille, 0 to 1000
};

LevelPlan PlanForLevel(int number);

// Builds level `number` (1 to 1000) from the seed; the same seed always gives
// the same level. Uses the level's recorded redraw (LevelRedraws.h).
Level GenerateLevel(int number, uint64_t seed = kDefaultSeed);

// Builds level `number` with the given redraw: redraw 0 is the level's first
// board; redraw k > 0 draws the same plan's candidates from another random
// stream. Level 1, the tutorial board, is the same in every redraw.
Level GenerateLevelDraw(int number, uint64_t seed, int redraw);

// The seed the solver deals level `number` from.
uint64_t DealSeed(int number, uint64_t seed = kDefaultSeed);

}  // namespace levelgen
