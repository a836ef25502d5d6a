#pragma once
// A player with full sight of the board: a depth-first search over taps with
// a node budget, trying the most promising tap first and remembering board
// states already known to lose. No helps (undo, shuffle, suggest) are used.
#include <vector>

#include "tools/levelgen/Board.h"

namespace levelgen {

struct SolverOptions {
    long nodeBudget = 20000;  // taps tried before the deal is given up as lost
    // Kinds already in the bar, in bar order, for a game taken up midway.
    // With a start bar a kind whose bar and board tiles do not make whole
    // triples proves the game lost before any search.
    std::vector<int> startBar;
};

struct SolveResult {
    bool won = false;
    bool budgetExhausted = false;  // gave up before the search was complete
    long nodes = 0;
    std::vector<int> taps;  // the winning taps, in order, when won
};

SolveResult Solve(const Board& board, const SolverOptions& options = {});

// Share of `deals` random deals of the level (dealt as the game deals them,
// from `seed`) that the solver wins.
struct LevelSolveStats {
    int deals = 0;
    int wins = 0;
    int exhausted = 0;
    long nodes = 0;
};
LevelSolveStats SolveLevel(const Level& level, int deals, uint64_t seed, const SolverOptions& options = {});

}  // namespace levelgen
