// The bar rules the solver plays by, on hand-made bars and boards.
#include <gtest/gtest.h>

#include <vector>

#include "tools/levelgen/Bar.h"
#include "tools/levelgen/Board.h"
#include "tools/levelgen/Solver.h"

namespace levelgen {
namespace {

constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8;

Bar BarOf(const std::vector<int>& kinds) {
    Bar bar;
    for (int k : kinds) bar.Add(k);
    return bar;
}

struct BarCase {
    const char* name;
    std::vector<int> before;
    int added;
    Bar::Result result;
    std::vector<int> after;
};

TEST(LevelGenBar, AddInsertsAfterLastOfKindClearsTriplesAndLosesWhenFull) {
    const BarCase cases[] = {
        {"joins its kind", {A, B, B}, A, Bar::Result::Placed, {A, A, B, B}},
        {"new kind goes to the end", {A, B}, C, Bar::Result::Placed, {A, B, C}},
        {"after the last of its kind", {A, A, B, C}, B, Bar::Result::Placed, {A, A, B, B, C}},
        {"third of a kind clears", {A, A, B}, A, Bar::Result::Matched, {B}},
        {"triple in the middle clears", {A, B, B, C}, B, Bar::Result::Matched, {A, C}},
        {"seventh without triple loses", {A, B, C, D, E, F}, G, Bar::Result::Lost, {A, B, C, D, E, F, G}},
        {"seventh making a pair still loses", {A, A, B, B, C, D}, C, Bar::Result::Lost, {A, A, B, B, C, C, D}},
        {"seventh completing a triple clears", {A, A, B, B, C, C}, A, Bar::Result::Matched, {B, B, C, C}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bar bar = BarOf(c.before);
        ASSERT_EQ(bar.Slots(), c.before);
        EXPECT_EQ(bar.Add(c.added), c.result);
        EXPECT_EQ(bar.Slots(), c.after);
    }
}

TEST(LevelGenBar, InsertIndexIsAfterLastOfKindOrTheEnd) {
    const Bar bar = BarOf({A, A, B, C, C});
    EXPECT_EQ(bar.InsertIndex(A), 2);
    EXPECT_EQ(bar.InsertIndex(B), 3);
    EXPECT_EQ(bar.InsertIndex(C), 5);
    EXPECT_EQ(bar.InsertIndex(D), 5);
}

TEST(LevelGenBar, FullBarRefusesAndIsGameOver) {
    Bar bar = BarOf({A, B, C, D, E, F, G});
    EXPECT_TRUE(bar.IsGameOver());
    EXPECT_EQ(bar.Add(A), Bar::Result::Refused);
    EXPECT_EQ(bar.Size(), 7);
    EXPECT_FALSE(BarOf({A, A, B, B, C, C}).IsGameOver());
}

// Boards in half cells: a tile of a higher floor within less than a cell in
// x and y covers the lower one.
TEST(LevelGenPlay, CoverRules) {
    // Floor-0 tile under two floor-1 tiles; a same-floor neighbour half a
    // cell away; a floor-1 tile on a half-cell offset over four floor-0 tiles.
    const Board board({
        {0, 0, 0, A},   // 0: under tiles 1 and 2
        {1, -1, 0, B},  // 1
        {1, 1, 0, C},   // 2
        {0, 10, 0, D},  // 3..6: four tiles under tile 7
        {0, 12, 0, D},
        {0, 10, 2, D},
        {0, 12, 2, E},
        {1, 11, 1, E},  // 7
        {0, 20, 0, F},  // 8 and 9 overlap on the same floor
        {0, 21, 0, F},
        {0, 30, 0, G},  // 10: two cells away from 11 above, not covered
        {1, 32, 0, G},
    });
    Play play(board);
    EXPECT_FALSE(play.IsTappable(0));
    EXPECT_FALSE(play.Tap(0));
    EXPECT_TRUE(play.IsTappable(8));
    EXPECT_TRUE(play.IsTappable(9));
    EXPECT_TRUE(play.IsTappable(10));
    for (int i = 3; i <= 6; ++i) EXPECT_FALSE(play.IsTappable(i)) << i;
    EXPECT_EQ(board.Below(7).size(), 4u);

    ASSERT_TRUE(play.Tap(1));
    EXPECT_FALSE(play.IsTappable(0)) << "still under tile 2";
    ASSERT_TRUE(play.Tap(2));
    EXPECT_TRUE(play.IsTappable(0));
    ASSERT_TRUE(play.Tap(7));
    for (int i = 3; i <= 6; ++i) EXPECT_TRUE(play.IsTappable(i)) << i;
    play.Untap();
    EXPECT_FALSE(play.IsTappable(3)) << "covered again after the undo";
}

TEST(LevelGenPlay, GameEndsWonOrLost) {
    const Board three({{0, 0, 0, A}, {0, 2, 0, A}, {0, 4, 0, A}});
    Play won(three);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(won.Tap(i));
    EXPECT_EQ(won.GetStatus(), Play::Status::Won);
    EXPECT_FALSE(won.Tap(0));

    std::vector<BoardTile> seven;
    for (int k = 0; k < 7; ++k) seven.push_back({0, 2 * k, 0, A + k});
    const Board distinct(seven);
    Play lost(distinct);
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(lost.Tap(i));
    EXPECT_EQ(lost.GetStatus(), Play::Status::Lost);
    EXPECT_FALSE(lost.Tap(0));
}

TEST(LevelGenSolver, WinsWhereOrderMattersAndProvesLosses) {
    // Eight kinds; six distinct tiles lie free, and each pair of the matching
    // tiles waits under a tile of kind H. Taking the six free tiles first
    // fills the bar; the winner digs under the H tiles instead.
    std::vector<BoardTile> tiles;
    const int kinds[] = {A, B, C, D, E, F};
    for (int i = 0; i < 6; ++i) {
        const int x = 4 * i;
        tiles.push_back({0, x, 10, kinds[i]});  // free single
        tiles.push_back({0, x, 0, kinds[i]});   // two under an H tile
        tiles.push_back({0, x + 2, 0, kinds[i]});
        tiles.push_back({1, x + 1, 0, i < 3 ? H : G});
    }
    const Board board(tiles);
    const SolveResult r = Solve(board);
    ASSERT_TRUE(r.won);
    Play replay(board);
    for (int t : r.taps) ASSERT_TRUE(replay.Tap(t));
    EXPECT_EQ(replay.GetStatus(), Play::Status::Won);
    EXPECT_EQ(static_cast<int>(r.taps.size()), board.Size());

    // Seven kinds, one tile each: every order fills the bar. The search
    // finishes without running out of budget.
    std::vector<BoardTile> seven;
    for (int k = 0; k < 7; ++k) seven.push_back({0, 2 * k, 0, A + k});
    const SolveResult lost = Solve(Board(seven));
    EXPECT_FALSE(lost.won);
    EXPECT_FALSE(lost.budgetExhausted);
}

TEST(LevelGenSolver, GivesUpAtTheBudget) {
    std::vector<BoardTile> seven;
    for (int k = 0; k < 7; ++k) seven.push_back({0, 2 * k, 0, A + k});
    SolverOptions opt;
    opt.nodeBudget = 3;
    const SolveResult r = Solve(Board(seven), opt);
    EXPECT_FALSE(r.won);
    EXPECT_TRUE(r.budgetExhausted);
    EXPECT_LE(r.nodes, 3);
}

// A game taken up midway: the solver starts from tiles already in the bar.
TEST(LevelGenSolver, StartsFromABarThatAlreadyHoldsTiles) {
    auto pairsOf = [](std::vector<int> kinds) {
        std::vector<BoardTile> tiles;
        for (int k : kinds)
            for (int j = 0; j < 2; ++j) tiles.push_back({0, 2 * static_cast<int>(tiles.size()), 0, k});
        return tiles;
    };
    struct Case {
        const char* name;
        std::vector<int> bar;
        std::vector<BoardTile> tiles;
        bool won;
        int firstTap;  // -1: any
    } cases[] = {
        {"the bar's pair is completed first", {A, A}, {{0, 0, 0, B}, {0, 2, 0, B}, {0, 4, 0, B}, {0, 6, 0, A}}, true, 3},
        // The third C lies under a D; the D triple is taken around it.
        {"the pair's partner is dug out", {C, C}, {{0, 0, 0, C}, {1, 0, 0, D}, {0, 4, 0, D}, {0, 6, 0, D}}, true, -1},
        {"bar and board make no whole triples", {A}, {{0, 0, 0, A}, {0, 2, 0, A}, {0, 4, 0, A}}, false, -1},
        {"six kinds in the bar: every pair fills it", {A, B, C, D, E, F}, pairsOf({A, B, C, D, E, F}), false, -1},
        {"a full bar without a triple", {A, B, C, D, E, F, G}, pairsOf({A, B, C, D, E, F, G}), false, -1},
        {"tiles left in the bar with an empty board", {A, A}, {}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board(c.tiles);
        SolverOptions opt;
        opt.startBar = c.bar;
        const SolveResult r = Solve(board, opt);
        EXPECT_EQ(r.won, c.won);
        EXPECT_FALSE(r.budgetExhausted) << "proved, not given up";
        if (!r.won) continue;
        ASSERT_FALSE(r.taps.empty());
        if (c.firstTap >= 0) {
            EXPECT_EQ(r.taps.front(), c.firstTap);
        }
        Play replay(board, c.bar);
        for (int t : r.taps) ASSERT_TRUE(replay.Tap(t));
        EXPECT_EQ(replay.GetStatus(), Play::Status::Won);
    }
    // The same board that a stray bar tile spoils is won from an empty bar.
    EXPECT_TRUE(Solve(Board({{0, 0, 0, A}, {0, 2, 0, A}, {0, 4, 0, A}})).won);
}

}  // namespace
}  // namespace levelgen
