// The committed level files: every one keeps the rules and matches the
// generator; a sample spread over the range is won in some of its deals.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/levelgen/Deal.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/LevelIO.h"
#include "tools/levelgen/LevelRedraws.h"
#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/LevelStats.h"
#include "tools/levelgen/Solver.h"

namespace levelgen {
namespace {

// Holds the committed level files against the rule checker, the generator, the redraw table and
// the solver report, then tries the same tools on generated and hand-built levels. Files are found
// through the source directory fixed at build time, so the tests read the tree and not a copy.
// Levels are compared as the text LevelToJson gives for both sides, which makes the layout of a
// file irrelevant and its content decisive. The later tests cover dealing, the rule checker's
// messages and the JSON reader, and need no level file.
std::string LevelPath(int n) {
    return std::string(TM_SOURCE_DIR) + "/resources/Resources/LevelData/" + LevelFileName(n);
}

// A file that does not load ends the test, since there is no level left to check. Broken rules are
// added as plain failures, so one run lists them for all levels.
TEST(LevelData, AllFilesLoadAndKeepTheRules) {
    for (int n = 1; n <= kLevelCount; ++n) {
        Level lv;
        std::string err;
        ASSERT_TRUE(LoadLevelFile(LevelPath(n), lv, err)) << err;
        for (const std::string& e : CheckLevelRules(lv, n)) ADD_FAILURE() << e;
    }
}

// Spread over the range; 500, 780 and 928 are drawn again (LevelRedraws.h).
const int kSample[] = {1, 2, 50, 150, 300, 450, 500, 600, 750, 780, 900, 928, 1000};

// The parameter is a level number. Each sample runs as its own test, so a failed load stops that
// level and not the others.
class LevelSample : public ::testing::TestWithParam<int> {};

TEST_P(LevelSample, MatchesTheGeneratorAndIsWonInSomeDeals) {
    const int n = GetParam();
    Level lv;
    std::string err;
    ASSERT_TRUE(LoadLevelFile(LevelPath(n), lv, err)) << err;
    EXPECT_EQ(LevelToJson(GenerateLevel(n)), LevelToJson(lv)) << "regenerate the levels (tools/levelgen/regenerate.sh)";
    SolverOptions opt;
    // The budget bounds the search. A search that runs out of it counts as not won, so the check
    // below asks for one win in 20 deals and no particular share.
    opt.nodeBudget = 5000;
    const LevelSolveStats st = SolveLevel(lv, 20, DealSeed(n), opt);
    EXPECT_EQ(st.deals, 20);
    EXPECT_GT(st.wins, 0) << "level " << n;
}

INSTANTIATE_TEST_SUITE_P(Spread, LevelSample, ::testing::ValuesIn(kSample));

// Binary mode keeps line ends as they are, which the byte-for-byte comparison with the generated
// table source relies on. A file that cannot be opened gives an empty string, so the failure shows
// up in the caller's comparison.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

TEST(LevelData, RedrawnLevelsMatchTheTable) {
    const auto& table = RecordedRedraws();
    // Fatal because the checks below look up and generate with kDefaultSeed, which says nothing
    // about a table recorded under another seed.
    ASSERT_EQ(RecordedRedrawSeed(), kDefaultSeed);
    // The table is what the generator writes, sorted, one entry per level.
    EXPECT_EQ(RedrawTableSource(RecordedRedrawSeed(), table),
              ReadText(std::string(TM_SOURCE_DIR) + "/tools/levelgen/LevelRedrawTable.cpp"));
    for (size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE(table[k].level);
        EXPECT_GT(table[k].level, kTutorialLevel);
        EXPECT_LE(table[k].level, kLevelCount);
        // RedrawFor answers 0 where no redraw applies, so an entry of 0 would be no entry at all.
        EXPECT_GT(table[k].redraw, 0);
        if (k > 0) {
            // Strictly less, so a level listed twice fails as well as one out of order.
            EXPECT_LT(table[k - 1].level, table[k].level);
        }
        EXPECT_EQ(RedrawFor(table[k].level, kDefaultSeed), table[k].redraw);
        EXPECT_EQ(RedrawFor(table[k].level, kDefaultSeed + 1), 0) << "the table belongs to one seed";
        Level lv;
        std::string err;
        ASSERT_TRUE(LoadLevelFile(LevelPath(table[k].level), lv, err)) << err;
        EXPECT_EQ(LevelToJson(GenerateLevel(table[k].level)), LevelToJson(lv));
        // Draw 0 is the level without its redraw. It must differ from the file, or the entry would
        // change nothing.
        EXPECT_NE(LevelToJson(GenerateLevelDraw(table[k].level, kDefaultSeed, 0)), LevelToJson(lv));
    }
}

// The solver report describes the committed levels; every level is won in at
// least 60 % of its deals, and the mean over 25 levels stays at 70 % or more
// and moves smoothly from level to level.
TEST(LevelData, ReportKeepsTheFloor) {
    std::istringstream in(ReadText(std::string(TM_SOURCE_DIR) + "/docs/levels_report.csv"));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "level,floors,tiles,kinds,columns,rows,difficulty,deals,wins,win_share,gave_up,solver_nodes,redraw,"
                    "win_share_mean25");
    std::vector<double> shares;
    // A negative value marks that there is no row before the first one to compare with.
    double previousMean = -1;
    while (std::getline(in, line)) {
        std::vector<double> v;
        std::istringstream cells(line);
        // An empty cell inside the row makes stod throw. An empty last cell yields no string at
        // all, and the count of 14 catches that.
        for (std::string c; std::getline(cells, c, ',');) v.push_back(std::stod(c));
        ASSERT_EQ(v.size(), 14u) << line;
        const int n = static_cast<int>(v[0]);
        // shares grows by one for each accepted row, so it gives the expected level: after two
        // rows the next must be level 3. Gaps, repeats and swapped rows all stop here.
        ASSERT_EQ(n, static_cast<int>(shares.size()) + 1);
        SCOPED_TRACE(n);
        Level lv;
        std::string err;
        ASSERT_TRUE(LoadLevelFile(LevelPath(n), lv, err)) << err;
        const LevelShape sh = ShapeOf(lv);
        EXPECT_EQ(v[1], sh.floors);
        EXPECT_EQ(v[2], sh.tiles);
        EXPECT_EQ(v[3], sh.kinds);
        EXPECT_EQ(v[12], RedrawFor(n, kDefaultSeed));
        // Multiplying out avoids the rounding in the win_share column: with 20 deals, 12 wins pass
        // as 1200 against 1200, and 11 fail.
        EXPECT_GE(v[8] * 100, 60 * v[7]) << "regenerate the levels (tools/levelgen/regenerate.sh)";
        EXPECT_GE(v[13], 70.0);
        if (previousMean >= 0) {
            EXPECT_LE(std::abs(v[13] - previousMean), 2.0);
        }
        previousMean = v[13];
        shares.push_back(v[9]);
    }
    // The loop ends quietly wherever the text ends, so this is what notices a report cut short.
    EXPECT_EQ(shares.size(), static_cast<size_t>(kLevelCount));
}

// The window is cut at the ends and not padded. Padding with zero would turn the first mean below
// into (0 + 0 + 3) / 3 = 1 where 1.5 is expected.
TEST(LevelData, RunningMeanCentresItsWindow) {
    EXPECT_EQ(RunningMean({}, 25), std::vector<double>{});
    // Window 3: the ends average the two values there are.
    EXPECT_EQ(RunningMean({0, 3, 6, 9}, 3), (std::vector<double>{1.5, 3, 6, 7.5}));
    EXPECT_EQ(RunningMean({4}, 25), std::vector<double>{4});
}

TEST(LevelData, GeneratorIsDeterministic) {
    for (int n : {1, 7, 333, 1000}) EXPECT_EQ(LevelToJson(GenerateLevel(n, 42)), LevelToJson(GenerateLevel(n, 42)));
    // Without this a generator that ignored its seed would pass the line above.
    EXPECT_NE(LevelToJson(GenerateLevel(500, 1)), LevelToJson(GenerateLevel(500, 2)));
}

// Only the two ends are compared, so a plan may dip somewhere in between.
TEST(LevelData, DifficultyGrowsOverTheLevels) {
    const LevelPlan first = PlanForLevel(2), last = PlanForLevel(1000);
    EXPECT_LT(first.floors, last.floors);
    EXPECT_LT(first.tiles, last.tiles);
    EXPECT_LT(first.kinds, last.kinds);
    EXPECT_LE(last.floors, kMaxFloors);
    EXPECT_LE(last.kinds, kKindMax);
}

// A level of `cells` map cells in one row of floor 0 with `kinds` kinds.
Level RowLevel(int number, int cells, int kinds) {
    Level lv;
    lv.number = number;
    lv.floors.resize(2);
    // Cells wrap after eight columns: index 9 lands in column 1 of row 1.
    for (int i = 0; i < cells; ++i) lv.floors[0].cells.push_back({i % 8, i / 8});
    lv.floors[1].offsetX = 1;
    lv.floors[1].cells.push_back({0, 3});
    // Keeps the total at `cells`: 30 become 29 below and one above. `cells` must be at least 1, as
    // there has to be one to remove.
    lv.floors[0].cells.pop_back();  // floor 1 holds one of the cells
    for (int k = 1; k <= kinds; ++k) lv.kinds.push_back(k);
    return lv;
}

// A kind that was never dealt has no entry, so the size of the map is the number of kinds in play.
std::map<int, int> CountKinds(const std::vector<int>& dealt) {
    std::map<int, int> m;
    for (int k : dealt) ++m[k];
    return m;
}

TEST(LevelDeal, DealsKindsInThreesLikeTheBoard) {
    Rng rng(7);
    // 30 cells and 4 kinds: 10 triples, the first two shuffled kinds get 9.
    std::vector<int> counts;
    for (const auto& [k, c] : CountKinds(DealKinds(RowLevel(5, 30, 4), rng))) counts.push_back(c);
    // The shuffle decides which kinds get the extra triples, so the counts are compared without
    // regard to kind.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{6, 6, 9, 9}));
    // 12 kinds: ten kinds of 3, two never dealt.
    const auto twelve = CountKinds(DealKinds(RowLevel(5, 30, 12), rng));
    EXPECT_EQ(twelve.size(), 10u);
    for (const auto& [k, c] : twelve) EXPECT_EQ(c, 3);
    // 31 cells deal nothing.
    EXPECT_TRUE(DealKinds(RowLevel(5, 31, 4), rng).empty());
    // Level 1 adds three tutorial tiles of one kind at the end.
    const Level one = RowLevel(1, 9, 3);
    // Nine map cells and three tutorial tiles make 12, which puts the tutorial tiles at indices 9
    // to 11.
    const std::vector<int> dealt = DealKinds(one, rng);
    ASSERT_EQ(dealt.size(), 12u);
    EXPECT_EQ(dealt[9], dealt[10]);
    EXPECT_EQ(dealt[10], dealt[11]);
    const auto tiles = one.Tiles();
    EXPECT_TRUE(tiles[9].tutorial && tiles[11].tutorial);
    // Cell -2 counted in half cells is -4, and the offset of 1 that RowLevel gives its upper floor
    // makes it -3.
    EXPECT_EQ(tiles[11].hx, 2 * -2 + 1);
}

TEST(LevelRules, BrokenLevelsAreReported) {
    const Level good = GenerateLevel(40);
    // Both base levels must start without errors, so that an error found later comes from the
    // edit.
    ASSERT_TRUE(CheckLevelRules(good, 40).empty());
    const Level tut = GenerateLevel(1);
    ASSERT_TRUE(CheckLevelRules(tut, 1).empty());

    struct Case {
        const char* name;
        Level level;
        const char* expected;
    };
    std::vector<Case> cases;
    // Each edit works on its own copy, so the cases do not affect each other and the base levels
    // stay intact.
    auto with = [&](const char* name, const Level& base, auto edit, const char* expected) {
        Level l = base;
        edit(l);
        cases.push_back({name, l, expected});
    };
    with("count", good, [](Level& l) { l.floors.back().cells.pop_back(); }, "not a multiple of 3");
    with("kind twice", good, [](Level& l) { l.kinds[1] = l.kinds[0]; }, "listed twice");
    with("kind 21", good, [](Level& l) { l.kinds[0] = 21; }, "outside 1..20");
    with("no kind", good, [](Level& l) { l.kinds.clear(); }, "no kind");
    with("off screen", good, [](Level& l) { l.originXTenths += 30; }, "screen band");
    with("wrong number", good, [](Level& l) { l.number = 41; }, "holds level 41");
    with("percents", good, [](Level& l) { l.config.xRewardPercents[0] = 10; }, "not 100");
    // Three cells keep the tile count a multiple of 3. They lie far to the side, where they may
    // break other rules too, which the search below allows for.
    with("floating", good, [](Level& l) {
        l.floors.push_back({0, 0, {{40, 40}, {41, 40}, {42, 40}}});
    }, "rests on nothing");
    // The loop stops at kMaxFloors + 1 floors, the smallest number that is too many.
    with("too many floors", good, [](Level& l) {
        while (l.floors.size() <= kMaxFloors) l.floors.push_back(l.floors[0]);
    }, "floor layers");
    with("duplicate cell", good, [](Level& l) {
        l.floors[0].cells.push_back(l.floors[0].cells[0]);
        l.floors[0].cells.push_back(l.floors[0].cells[0]);
        l.floors[0].cells.push_back(l.floors[0].cells[0]);
    }, "twice");
    // Three tiles in one column reach from row 0 to row 9, a height of ten cells despite the gap.
    with("tall column", good, [](Level& l) {
        l.floors[0].cells = {{0, 0}, {0, 8}, {0, 9}};
    }, "cells high");
    with("tutorial one floor", tut, [](Level& l) { l.floors.resize(1); }, "at least two floors");
    // Floor 1 gets a tile at {-1, 0}, where a tutorial tile belongs. Three cells here and six
    // below keep the count a multiple of 3.
    with("tutorial cell taken", tut, [](Level& l) {
        l.floors[1].cells = {{-1, 0}, {-1, 1}, {-2, 1}};
        l.floors[0].cells.resize(6);
    }, "tutorial cell");
    with("tutorial covered", tut, [](Level& l) {
        l.floors.push_back({0, 0, {{-1, 0}, {0, 0}, {-2, 0}}});
    }, "covers a tutorial tile");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases built on level 1 are checked as 40 - 39 = 1, the rest as 40. The case renumbered
        // to 41 is therefore still checked as 40, which is the mismatch it wants reported.
        const auto errs = CheckLevelRules(c.level, 40 + (c.level.number == 1 ? -39 : 0));
        bool found = false;
        // One edit can break several rules, so the expected text may stand in any of the errors.
        for (const auto& e : errs) found = found || e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << (errs.empty() ? "no error" : errs[0]);
    }
}

TEST(LevelFile, RoundTripsAndRejectsMalformedFiles) {
    const Level lv = GenerateLevel(123);
    Level back;
    std::string err;
    ASSERT_TRUE(LevelFromJson(LevelToJson(lv), back, err)) << err;
    EXPECT_EQ(LevelToJson(back), LevelToJson(lv));

    // A complete config for the cases below, so that each of them fails on the member it is named
    // after.
    const std::string cfg =
        R"("configLevelGame": {"timeA": 5.0, "listScrore_Stars": [0, 25, 50, 75], "listRewards_CoinValue": [2, 1, 2, 3], "listXReward_Value": [2, 3, 4, 5], "listXReward_Percent": [50, 20, 20, 10]})";
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } bad[] = {
        {"not json", "{\"level\": ", "malformed JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"no floors", "{\"level\": 3, \"origin\": [0, 1.8], \"kinds\": [1], " + cfg + "}", "missing \"floors\""},
        {"offset", "{\"level\": 3, \"origin\": [0, 1.8], \"floors\": [{\"offset\": [0.3, 0], \"cells\": []}], \"kinds\": [1], " + cfg + "}",
         "0 or 0.6"},
        {"cell", "{\"level\": 3, \"origin\": [0, 1.8], \"floors\": [{\"offset\": [0, 0], \"cells\": [[1]]}], \"kinds\": [1], " + cfg + "}",
         "pair of integers"},
        {"kind type", "{\"level\": 3, \"origin\": [0, 1.8], \"floors\": [], \"kinds\": [\"a\"], " + cfg + "}", "not an integer"},
        {"origin", "{\"level\": 3, \"origin\": [0.05, 1.8], \"floors\": [], \"kinds\": [1], " + cfg + "}", "multiple of 0.1"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        // Text left from the case before could otherwise satisfy the search.
        err.clear();
        EXPECT_FALSE(LevelFromJson(b.text, back, err));
        EXPECT_NE(err.find(b.expected), std::string::npos) << err;
    }
    EXPECT_FALSE(LoadLevelFile("/nonexistent/Level1.json", back, err));
    EXPECT_NE(err.find("cannot be opened"), std::string::npos);
}

}  // namespace
}  // namespace levelgen
