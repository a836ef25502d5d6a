// The level generator's command line.
//
//   tm_levelgen_cli generate [--out DIR] [--report FILE] [--plot FILE] [--seed S]
//                            [--deals N] [--budget N] [--jobs N] [--floor P]
//                            [--redraws FILE]
//       builds the 1000 levels, checks their rules, solves --deals random deals
//       of each, draws again every level the solver wins in less than P % of
//       its deals (default 60) until a redraw reaches P %, and writes the level
//       files, the report, the curve and the table of redraws (C++ source,
//       default tools/levelgen/LevelRedrawTable.cpp; rebuild before `check`).
//   tm_levelgen_cli check [--dir DIR] [--seed S]
//       reads the level files back, checks their rules and that they match
//       what the generator makes from the seed.
//   tm_levelgen_cli templates [--dir DIR] [--to DIR]
//       writes the level templates Level<N>.prefab (default folder
//       resources/Resources/NewLevel) from the level files in --dir.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/LevelIO.h"
#include "tools/levelgen/LevelRedraws.h"
#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/LevelStats.h"
#include "tools/levelgen/LevelTemplate.h"
#include "tools/levelgen/Plot.h"
#include "tools/levelgen/Solver.h"

namespace fs = std::filesystem;
using namespace levelgen;
using engine::Log;

namespace {

// Options for all three commands, each of which reads just the fields it needs. --out and --dir
// set the same field, so out is the folder generate writes to and the one check and templates read
// from.
struct Args {
    std::string command;
    std::string out = "resources/Resources/LevelData";
    std::string report = "docs/levels_report.csv";
    std::string plot = "docs/levels_curve.png";
    std::string templates = "resources/Resources/NewLevel";
    std::string redraws = "tools/levelgen/LevelRedrawTable.cpp";
    uint64_t seed = kDefaultSeed;
    int deals = 100;
    long budget = 20000;
    // 0 leaves the number of threads to Jobs.
    int jobs = 0;
    int floorPercent = 60;
};

// Redraws tried for one level before the generator gives up on it, and how
// many redraws that reach the floor it chooses from.
constexpr int kMaxRedraws = 400;
constexpr int kRedrawChoices = 4;

// Takes the whole string or nothing: stoll stops at the first character that is not a digit, so
// "12x" gives used = 2 of 3 and is refused. Text without a number and values too large for long
// long throw, which also ends in false. out changes only on success.
bool ParseNumber(const std::string& s, long long lo, long long hi, long long& out) {
    try {
        size_t used = 0;
        const long long v = std::stoll(s, &used);
        if (used != s.size() || v < lo || v > hi) return false;
        out = v;
        return true;
    } catch (...) {
        return false;
    }
}

// Options come strictly as pairs of name and value, and a later one overrides an earlier one. They
// are not matched to the command, so an option the command does not use is accepted and has no
// effect.
bool ParseArgs(int argc, char** argv, Args& a) {
    if (argc < 2) return false;
    a.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string k = argv[i];
        if (i + 1 >= argc) {
            Log::Error("option " + k + " needs a value");
            return false;
        }
        const std::string v = argv[++i];
        long long n = 0;
        // A number that fails its range makes its condition false and falls through to the last
        // else, so --floor 101 is reported as a bad option just like an unknown name.
        if (k == "--out" || k == "--dir")
            a.out = v;
        else if (k == "--report")
            a.report = v;
        else if (k == "--plot")
            a.plot = v;
        else if (k == "--to")
            a.templates = v;
        else if (k == "--seed" && ParseNumber(v, 0, INT64_MAX, n))
            a.seed = static_cast<uint64_t>(n);
        else if (k == "--deals" && ParseNumber(v, 1, 100000, n))
            a.deals = static_cast<int>(n);
        else if (k == "--budget" && ParseNumber(v, 1, 1000000000, n))
            a.budget = static_cast<long>(n);
        else if (k == "--jobs" && ParseNumber(v, 1, 256, n))
            a.jobs = static_cast<int>(n);
        else if (k == "--floor" && ParseNumber(v, 0, 100, n))
            a.floorPercent = static_cast<int>(n);
        else if (k == "--redraws")
            a.redraws = v;
        else {
            Log::Error("bad option " + k + " " + v);
            return false;
        }
    }
    return a.command == "generate" || a.command == "check" || a.command == "templates";
}

// Binary mode keeps line ends the same on every platform. Closing before the test flushes the
// buffer, so a full disk shows up in the result as well as a failed open.
bool WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream o(p, std::ios::binary);
    o << text;
    o.close();
    return static_cast<bool>(o);
}

// hardware_concurrency may return 0 when the number is not known; four threads are used then.
int Jobs(const Args& a) {
    if (a.jobs > 0) return a.jobs;
    const unsigned hc = std::thread::hardware_concurrency();
    return hc == 0 ? 4 : static_cast<int>(hc);
}

// Works in stages: draw all levels, check the rules, solve, redraw the weak ones, and only then
// write. Every test of the levels comes before the first write, so a run that fails one leaves the
// files of the last run as they were. Returns the exit code of the process.
int Generate(const Args& a) {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    std::vector<Level> levels(kLevelCount);
    // The redraw number in use for each level; 0 means the first draw was kept.
    std::vector<int> redraw(kLevelCount, 0);
    int broken = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        levels[static_cast<size_t>(n - 1)] = GenerateLevelDraw(n, a.seed, 0);
        for (const std::string& e : CheckLevelRules(levels[static_cast<size_t>(n - 1)], n)) {
            Log::Error(e);
            ++broken;
        }
    }
    if (broken) {
        Log::Error(std::to_string(broken) + " broken rules; nothing written");
        return 1;
    }
    const auto tGen = Clock::now();

    std::vector<LevelSolveStats> stats(kLevelCount);
    std::vector<double> seconds(kLevelCount);
    SolverOptions opt;
    opt.nodeBudget = a.budget;
    // Runs work(i) for i in [0, count) on the worker threads.
    auto parallel = [&](int count, const auto& work) {
        // The shared counter hands out each index once, so a slow level holds up one thread while
        // the others go on. Work must write only to the elements of its own index, as the result
        // vectors have no lock.
        std::atomic<int> next{0};
        std::vector<std::thread> pool;
        for (int j = 0; j < Jobs(a); ++j)
            pool.emplace_back([&] {
                for (int i = next++; i < count; i = next++) work(i);
            });
        for (auto& t : pool) t.join();
    };
    parallel(kLevelCount, [&](int i) {
        const auto s = Clock::now();
        // The deal seed comes from the level number and the main seed, not from the thread, so the
        // win counts do not depend on --jobs.
        stats[static_cast<size_t>(i)] = SolveLevel(levels[static_cast<size_t>(i)], a.deals, DealSeed(i + 1, a.seed), opt);
        seconds[static_cast<size_t>(i)] = std::chrono::duration<double>(Clock::now() - s).count();
    });

    // Levels below the floor are drawn again, each from its own streams. Of
    // the first few redraws that keep the rules and reach the floor, the one
    // whose win share is closest to the level's neighbourhood is kept (the
    // mean of the levels within 12 that needed no redraw), so that the curve
    // stays smooth.
    auto belowFloor = [&](const LevelSolveStats& st) { return st.wins * 100 < a.floorPercent * st.deals; };
    // The floor test stays in whole numbers: with a floor of 60 and 100 deals, 59 wins give 5900 <
    // 6000 and the level is listed, while 60 wins pass.
    std::vector<int> outliers;
    for (int i = 1; i < kLevelCount; ++i)  // the tutorial level is never drawn again
        if (belowFloor(stats[static_cast<size_t>(i)])) outliers.push_back(i);
    // A copy, because the redraws below overwrite stats and the summary still needs the figure
    // from before.
    const LevelSolveStats firstMinimum = *std::min_element(
        stats.begin(), stats.end(), [](const LevelSolveStats& x, const LevelSolveStats& y) { return x.wins < y.wins; });
    // The old wins and the targets are worked out for all outliers before any redraw starts.
    // Otherwise the targets would shift with the order in which the threads finish.
    std::vector<int> firstWins(outliers.size());
    std::vector<double> target(outliers.size());
    for (size_t k = 0; k < outliers.size(); ++k) {
        const int i = outliers[k];
        firstWins[k] = stats[static_cast<size_t>(i)].wins;
        double sum = 0;
        int count = 0;
        // The window is cut off at both ends of the level list. The level itself lies in it but is
        // below the floor, so it does not count.
        for (int j = std::max(0, i - kMeanWindow / 2); j <= std::min(kLevelCount - 1, i + kMeanWindow / 2); ++j)
            if (!belowFloor(stats[static_cast<size_t>(j)])) {
                sum += stats[static_cast<size_t>(j)].wins;
                ++count;
            }
        // Measured in wins, not percent. The levels averaged are all at or above the floor, so the
        // floor decides only when the window holds none of them: 60 % of 100 deals then gives a
        // target of 60.
        target[k] = std::max(count ? sum / count : 0.0, a.floorPercent * a.deals / 100.0);
    }
    parallel(static_cast<int>(outliers.size()), [&](int k) {
        const int i = outliers[static_cast<size_t>(k)];
        const auto s = Clock::now();
        int passing = 0;
        double bestGap = 0;
        // Ends after kRedrawChoices passing redraws or kMaxRedraws tries. With a target of 75 and
        // passing redraws of 62, 80, 73 and 90 wins, the gaps are 13, 5, 2 and 15, so the third is
        // kept.
        for (int r = 1; r <= kMaxRedraws && passing < kRedrawChoices; ++r) {
            Level lv = GenerateLevelDraw(i + 1, a.seed, r);
            if (!CheckLevelRules(lv, i + 1).empty()) continue;
            // Uses the same deal seed as the first draw, so both are judged from the same starting
            // point.
            const LevelSolveStats st = SolveLevel(lv, a.deals, DealSeed(i + 1, a.seed), opt);
            if (belowFloor(st)) continue;
            const double gap = std::abs(st.wins - target[static_cast<size_t>(k)]);
            // The first passing redraw is taken whatever its gap, since bestGap holds no real
            // value yet. On equal gaps the earlier redraw stays.
            if (passing++ == 0 || gap < bestGap) {
                bestGap = gap;
                levels[static_cast<size_t>(i)] = std::move(lv);
                stats[static_cast<size_t>(i)] = st;
                redraw[static_cast<size_t>(i)] = r;
            }
        }
        // Added to the time of the first solve, so the list of slowest levels includes the
        // redraws.
        seconds[static_cast<size_t>(i)] += std::chrono::duration<double>(Clock::now() - s).count();
    });
    // Redraws count from 1, so an outlier still at 0 found none that keeps the rules and reaches
    // the floor.
    int unredrawn = 0;
    for (int i : outliers)
        if (redraw[static_cast<size_t>(i)] == 0) {
            Log::Error("level " + std::to_string(i + 1) + ": no redraw of " + std::to_string(kMaxRedraws) +
                       " reaches " + std::to_string(a.floorPercent) + " % solver wins");
            ++unredrawn;
        }
    if (unredrawn) {
        Log::Error(std::to_string(unredrawn) + " levels below the floor; nothing written");
        return 1;
    }
    const auto tSolve = Clock::now();

    // With a floor above 0 only the tutorial level can fail here, as any other level without a win
    // was an outlier. With --floor 0 there are no outliers, and this is the only test of the win
    // counts.
    int unwinnable = 0;
    for (int i = 0; i < kLevelCount; ++i)
        if (stats[static_cast<size_t>(i)].wins == 0) {
            Log::Error("level " + std::to_string(i + 1) + ": the solver won none of its " +
                       std::to_string(a.deals) + " deals");
            ++unwinnable;
        }
    if (unwinnable) {
        Log::Error(std::to_string(unwinnable) + " unwinnable levels; nothing written");
        return 1;
    }

    std::error_code ec;
    // The error code is not looked at; if the folder cannot be made, the first write below fails
    // and is reported.
    fs::create_directories(a.out, ec);
    for (const Level& lv : levels)
        if (!WriteFile(fs::path(a.out) / LevelFileName(lv.number), LevelToJson(lv))) {
            Log::Error("cannot write " + (fs::path(a.out) / LevelFileName(lv.number)).string());
            return 1;
        }

    // Lists every level, also those with redraw 0.
    std::vector<LevelRedraw> table;
    for (int i = 0; i < kLevelCount; ++i) table.push_back({i + 1, redraw[static_cast<size_t>(i)]});
    bool tableChanged = false;
    if (!a.redraws.empty()) {
        const std::string source = RedrawTableSource(a.seed, table);
        // The old table is read first and replaced only if its text differs, so an unchanged table
        // keeps its file time and causes no rebuild. A file that cannot be opened reads as empty
        // text.
        std::ifstream in(a.redraws, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        tableChanged = old != source;
        if (tableChanged && !WriteFile(a.redraws, source)) {
            Log::Error("cannot write " + a.redraws);
            return 1;
        }
    }

    std::vector<double> shares;
    // deals is at least 1, because --deals accepts nothing lower, so the division is sound.
    for (const LevelSolveStats& st : stats) shares.push_back(100.0 * st.wins / st.deals);
    const std::vector<double> mean = RunningMean(shares, kMeanWindow);
    std::ostringstream csv;
    csv << "level,floors,tiles,kinds,columns,rows,difficulty,deals,wins,win_share,gave_up,solver_nodes,redraw,"
           "win_share_mean25\n";
    std::vector<CurvePoint> curve;
    for (int i = 0; i < kLevelCount; ++i) {
        const Level& lv = levels[static_cast<size_t>(i)];
        const LevelShape sh = ShapeOf(lv);
        const LevelSolveStats& st = stats[static_cast<size_t>(i)];
        const double share = 100.0 * st.wins / st.deals;
        // Reused for the share and then the mean, so each value must go into csv before the next
        // is formatted.
        char sbuf[16];
        std::snprintf(sbuf, sizeof sbuf, "%.1f", share);
        csv << lv.number << ',' << sh.floors << ',' << sh.tiles << ',' << sh.kinds << ',' << sh.columns << ','
            << sh.rows << ',' << PlanForLevel(lv.number).difficulty << ',' << st.deals << ',' << st.wins << ','
            << sbuf << ',' << st.exhausted << ',' << st.nodes << ',' << redraw[static_cast<size_t>(i)] << ',';
        std::snprintf(sbuf, sizeof sbuf, "%.1f", mean[static_cast<size_t>(i)]);
        csv << sbuf << '\n';
        curve.push_back({lv.number, sh.tiles, sh.floors, sh.kinds, share});
    }
    // An empty path skips the report; the plot and the redraw table follow the same rule.
    if (!a.report.empty() && !WriteFile(a.report, csv.str())) {
        Log::Error("cannot write " + a.report);
        return 1;
    }
    std::string err;
    if (!a.plot.empty() && !WriteCurvePng(a.plot, curve, err)) {
        Log::Error(err);
        return 1;
    }

    // Summary on stdout: totals, the slowest and the hardest levels.
    std::vector<int> order(kLevelCount);
    // Holds level indices, sorted first by time and then by wins. The two lists below read its
    // first eight entries directly, so there must be at least eight levels.
    for (int i = 0; i < kLevelCount; ++i) order[static_cast<size_t>(i)] = i;
    std::printf("generated %d levels in %.2f s, solved %d deals each in %.1f s (%d threads)\n", kLevelCount,
                std::chrono::duration<double>(tGen - t0).count(), a.deals,
                std::chrono::duration<double>(tSolve - tGen).count(), Jobs(a));
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return seconds[static_cast<size_t>(x)] > seconds[static_cast<size_t>(y)]; });
    std::printf("slowest to solve:");
    for (int k = 0; k < 8; ++k)
        std::printf(" %d (%.2f s)", order[static_cast<size_t>(k)] + 1, seconds[static_cast<size_t>(order[static_cast<size_t>(k)])]);
    // Ties go to the lower level, which keeps the list the same between runs. The line with the
    // fewest wins relies on this order too: order[0] is now the hardest level after redraws.
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        const auto &sx = stats[static_cast<size_t>(x)], &sy = stats[static_cast<size_t>(y)];
        return sx.wins != sy.wins ? sx.wins < sy.wins : x < y;
    });
    std::printf("\nhardest (fewest deals won):");
    for (int k = 0; k < 8; ++k)
        std::printf(" %d (%d/%d)", order[static_cast<size_t>(k)] + 1, stats[static_cast<size_t>(order[static_cast<size_t>(k)])].wins,
                    a.deals);
    std::printf("\nfewest wins %d/%d before redraws, %d/%d after; lowest mean of %d levels %.1f %%\n",
                firstMinimum.wins, a.deals, stats[static_cast<size_t>(order[0])].wins, a.deals, kMeanWindow,
                *std::min_element(mean.begin(), mean.end()));
    // Pairs each outlier with its saved first result, so 41 wins before and 74 after redraw 3
    // prints as "41 -> 3, 74".
    std::printf("drawn again (level: wins before -> redraw, wins after):");
    for (size_t k = 0; k < outliers.size(); ++k) {
        const int i = outliers[k];
        std::printf(" %d: %d -> %d, %d;", i + 1, firstWins[k], redraw[static_cast<size_t>(i)],
                    stats[static_cast<size_t>(i)].wins);
    }
    // The generator has the table compiled in, so until a rebuild check would compare the new
    // files with levels made from the old table.
    if (tableChanged) std::printf("\n%s changed: rebuild tm_levelgen_cli before `check`", a.redraws.c_str());
    std::printf("\ntotal %.1f s\n", std::chrono::duration<double>(Clock::now() - t0).count());
    return 0;
}

// Goes on after a problem so that one run reports them all. A file that cannot be loaded counts
// once and skips the other tests, which need its level.
int Check(const Args& a) {
    int bad = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        const fs::path p = fs::path(a.out) / LevelFileName(n);
        Level lv;
        std::string err;
        if (!LoadLevelFile(p.string(), lv, err)) {
            Log::Error(err);
            ++bad;
            continue;
        }
        for (const std::string& e : CheckLevelRules(lv, n)) {
            Log::Error(p.string() + ": " + e);
            ++bad;
        }
        // Both sides go through LevelToJson, so the level's content is compared and not the
        // spacing of the file. No redraw number is passed here, unlike in Generate, which keeps
        // the choice of draw with the generator.
        if (LevelToJson(GenerateLevel(n, a.seed)) != LevelToJson(lv)) {
            Log::Error(p.string() + ": differs from what the generator makes from seed " + std::to_string(a.seed));
            ++bad;
        }
    }
    if (bad) {
        Log::Error(std::to_string(bad) + " problems in " + a.out);
        return 1;
    }
    std::printf("%d level files in %s are sound and up to date\n", kLevelCount, a.out.c_str());
    return 0;
}

// The level templates from the level files, all read before anything is written.
int Templates(const Args& a) {
    // Template texts by level, number n at n - 1. Holding them all until the last file has loaded
    // means a bad level file stops the command before any template is replaced.
    std::vector<std::string> texts;
    for (int n = 1; n <= kLevelCount; ++n) {
        Level lv;
        std::string err;
        if (!LoadLevelFile((fs::path(a.out) / LevelFileName(n)).string(), lv, err)) {
            Log::Error(err + "; no template written");
            return 1;
        }
        // Templates are named by n, so a file holding another level would end up under the wrong
        // name.
        if (lv.number != n) {
            Log::Error(LevelFileName(n) + " holds level " + std::to_string(lv.number) + "; no template written");
            return 1;
        }
        texts.push_back(LevelToTemplateJson(lv));
    }
    std::error_code ec;
    fs::create_directories(a.templates, ec);
    for (int n = 1; n <= kLevelCount; ++n) {
        const fs::path p = fs::path(a.templates) / LevelTemplateFileName(n);
        // A failure here ends the command at once; templates written before it stay.
        if (!WriteFile(p, texts[static_cast<size_t>(n - 1)])) {
            Log::Error("cannot write " + p.string());
            return 1;
        }
    }
    std::printf("%d level templates written to %s\n", kLevelCount, a.templates.c_str());
    return 0;
}

}  // namespace

// Exit codes: 0 for success, 1 when a command fails, 2 for bad arguments.
int main(int argc, char** argv) {
    Args a;
    if (!ParseArgs(argc, argv, a)) {
        std::fprintf(stderr,
                     "usage: %s generate [--out DIR] [--report FILE] [--plot FILE] [--seed S] [--deals N] "
                     "[--budget N] [--jobs N] [--floor P] [--redraws FILE]\n"
                     "       %s check [--dir DIR] [--seed S]\n"
                     "       %s templates [--dir DIR] [--to DIR]\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    if (a.command == "templates") return Templates(a);
    // ParseArgs lets only three commands through, so what is left here is check.
    return a.command == "generate" ? Generate(a) : Check(a);
}
