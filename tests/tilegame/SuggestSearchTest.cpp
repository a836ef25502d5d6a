// The suggest help's search as a pure function of the bar's kinds and the
// board's tiles (collection order; grouped walking it backwards).
#include <gtest/gtest.h>

#include "tilegame/play/SuggestSearch.h"

namespace {

constexpr int A = 1, B = 2, C = 3, D = 4;
SuggestTile T(int kind) { return {kind, true}; }   // tappable
SuggestTile U(int kind) { return {kind, false}; }  // covered

// `expected` holds indices into `board`, and their order counts.
struct Case {
    const char* what;
    std::vector<int> bar;
    std::vector<SuggestTile> board;
    std::vector<int> expected;
};

}  // namespace

TEST(SuggestSearch, AnswersTheTilesThatLeadToAMatch) {
    // The walk goes from the highest index down, so with an empty bar the C tiles come as 7, 4, 3.
    // In the fallbacks for bars of 5 and 6, "last" means last met on that walk: A tiles at 0, 1
    // and 2 are met as 2, 1, 0 and the answer is 0, 1; B tiles at 1 and 2 give 1. Free slots limit
    // the answer: six tiles in the bar leave one slot, so a single A, which needs two more, gets
    // nothing.
    const Case cases[] = {
        {"bar A A and a tappable A: that A", {A, A}, {U(A), T(B), T(A)}, {2}},
        {"bar A A B, no tappable A, two tappable B: the two B (the search goes on through the bar)",
         {A, A, B},
         {U(A), T(B), T(C), T(B), T(B)},
         {4, 3}},
        {"empty bar, no tappable kind three times: the first kind with three board tiles, covered too",
         {},
         {U(A), T(B), U(A), T(C), U(C), T(A), T(B), U(C)},
         {7, 4, 3}},
        {"bar of 5, no kind left twice on the board: nothing", {A, B, C, D, D}, {T(A), T(B), T(C)}, {}},
        {"bar A (one): two tappable A, first met walking backwards", {A}, {T(A), T(A), T(A)}, {2, 1}},
        {"bar A at 6: one A is too few, c == 1 needs five or fewer", {A, B, B, C, C, D}, {T(A), T(A)}, {}},
        {"empty bar: a tappable triple comes before a covered one", {}, {U(A), U(A), U(A), T(B), T(B), T(B)}, {5, 4, 3}},
        {"bar of 5, A once: its last two board tiles, covered or not", {A, B, C, D, D}, {U(A), T(A), U(A)}, {0, 1}},
        {"bar of 5, the first bar kind with two board tiles wins", {B, A, C, D, D}, {U(A), U(A), T(B)}, {0, 1}},
        {"bar of 6 with a pair: the pair kind's last board tile", {A, B, B, C, D, D}, {U(D), U(B), U(B)}, {1}},
        {"bar of 6 with a tappable partner of a pair: step 1 gives it", {A, B, B, C, D, D}, {T(D), U(B)}, {0}},
        {"bar of 6, kinds held twice but gone from the board: nothing", {A, B, B, C, D, D}, {T(A), T(C)}, {}},
        {"bar of 7 with a pair: a tile would not fit: nothing", {A, B, B, C, D, D, C}, {T(B)}, {}},
        {"empty board: nothing", {A}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AI_Suggest(c.bar, c.board), c.expected);
    }
}

TEST(SuggestSearch, NeverAnswersMoreThanTheBarHasRoomFor) {
    // Every bar of 0 to 7 slots over three kinds, against a board holding
    // plenty of every kind, tappable and covered.
    std::vector<SuggestTile> board;
    // Each kind gets two tappable and two covered tiles; D is on the board but never in these
    // bars.
    for (int k = A; k <= D; ++k)
        for (int i = 0; i < 4; ++i) board.push_back({k, i % 2 == 0});
    for (int size = 0; size <= 7; ++size)
        for (int code = 0; code < 81; ++code) {
            std::vector<int> bar;
            // Reads the base-3 digits of `code`, lowest first: code 5 gives 2, 1, 0, so a bar of
            // three is C, B, A.
            for (int i = 0, c = code; i < size; ++i, c /= 3) bar.push_back(A + c % 3);
            const std::vector<int> found = AI_Suggest(bar, board);
            // The bar has seven slots, so five held tiles allow two answers at most and a full bar
            // none.
            EXPECT_LE(bar.size() + found.size(), 7u);
            for (int i : found) ASSERT_TRUE(i >= 0 && i < static_cast<int>(board.size()));
        }
}
