#include "tools/levelgen/Generator.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "tools/levelgen/LevelRedraws.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {
namespace {

// A position in half cells inside the board window [0, w] x [0, h].
struct Pos {
    int hx, hy;
    friend auto operator<=>(const Pos&, const Pos&) = default;
};

using PosSet = std::set<Pos>;

struct Draft {
    int w = 0, h = 0;  // window size in half cells (even)
    std::vector<int> ox, oy;
    std::vector<PosSet> floors;
    int Count() const {
        int n = 0;
        for (const auto& f : floors) n += static_cast<int>(f.size());
        return n;
    }
};

enum class BaseShape { Rect, Diamond, Ellipse, Cross, Frame, Bowtie, Columns, Blob, kCount };
enum class UpperShape { All, Thin, Inner, Ring, Stripes, kCount };

// The mirror of a position about the window's vertical axis.
Pos Mirror(const Pos& p, int w) { return {w - p.hx, p.hy}; }

// Floor 0: a shape symmetric about the vertical axis on a cols x rows grid.
PosSet BaseFloor(int cols, int rows, BaseShape shape, Rng& rng) {
    const int c = cols - 1, r = rows - 1;  // half extents in half cells
    PosSet out;
    const int keepPercent = 65 + rng.Range(0, 25);
    std::vector<char> columnKept(static_cast<size_t>(cols), 1);
    for (int x = 0; x <= (cols - 1) / 2; ++x) {
        const char keep = rng.Percent(70) ? 1 : 0;
        columnKept[static_cast<size_t>(x)] = columnKept[static_cast<size_t>(cols - 1 - x)] = keep;
    }
    // Pair decisions for the blob, drawn in a fixed order.
    std::vector<char> blob(static_cast<size_t>(cols * rows), 1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x <= (cols - 1) / 2; ++x) {
            const char keep = rng.Percent(keepPercent) ? 1 : 0;
            blob[static_cast<size_t>(y * cols + x)] = blob[static_cast<size_t>(y * cols + cols - 1 - x)] = keep;
        }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const int u = std::abs(2 * x - c), v = std::abs(2 * y - r);
            bool in = true;
            switch (shape) {
                case BaseShape::Rect: break;
                case BaseShape::Diamond: in = 5 * (u * r + v * c) <= 6 * c * r; break;
                case BaseShape::Ellipse: in = 10 * (u * u * r * r + v * v * c * c) <= 13 * c * c * r * r; break;
                case BaseShape::Cross: in = 3 * u <= c + 1 || 3 * v <= r + 1; break;
                case BaseShape::Frame: in = !(5 * u < 2 * c && 5 * v < 2 * r); break;
                case BaseShape::Bowtie: in = 3 * v * c <= 3 * u * r + c * r + 3; break;
                case BaseShape::Columns: in = columnKept[static_cast<size_t>(x)] != 0; break;
                case BaseShape::Blob: in = blob[static_cast<size_t>(y * cols + x)] != 0; break;
                case BaseShape::kCount: break;
            }
            if (in) out.insert({2 * x, 2 * y});
        }
    return out;
}

// Positions of the next floor (offset ox, oy) that rest on the floor below:
// with `full`, every lower position the tile would overlap must be there;
// otherwise at least half of them.
PosSet Supported(const PosSet& below, int w, int h, int ox, int oy, int lowerOx, int lowerOy, bool full) {
    PosSet out;
    const int sx = ox != lowerOx ? 2 : 1, sy = oy != lowerOy ? 2 : 1;
    const int needed = full ? sx * sy : (sx * sy + 1) / 2;
    for (int hy = oy; hy <= h; hy += 2)
        for (int hx = ox; hx <= w; hx += 2) {
            int have = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (below.count({hx + dx, hy + dy})) ++have;
            if (have >= needed) out.insert({hx, hy});
        }
    return out;
}

PosSet ShapeUpper(const PosSet& cand, int w, UpperShape shape, Rng& rng) {
    PosSet out;
    const int keepPercent = 55 + rng.Range(0, 40);
    const int stripePhase = rng.Range(0, 2);
    auto border = [&](const Pos& p) {
        return !cand.count({p.hx - 2, p.hy}) || !cand.count({p.hx + 2, p.hy}) || !cand.count({p.hx, p.hy - 2}) ||
               !cand.count({p.hx, p.hy + 2});
    };
    for (const Pos& p : cand) {
        const Pos m = Mirror(p, w);
        if (m < p) continue;  // decided with its mirror
        bool keep = true;
        switch (shape) {
            case UpperShape::All: break;
            case UpperShape::Thin: keep = rng.Percent(keepPercent); break;
            case UpperShape::Inner: keep = !border(p) || !border(m); break;
            case UpperShape::Ring: keep = border(p) || border(m); break;
            case UpperShape::Stripes: keep = (p.hy / 2 + stripePhase) % 2 == 0; break;
            case UpperShape::kCount: break;
        }
        if (keep) {
            out.insert(p);
            if (cand.count(m)) out.insert(m);
        }
    }
    return out;
}

// Removes tiles from the top floor until the count is a multiple of 3,
// keeping the left-right symmetry where it can; nothing rests on the top
// floor, so no support is lost.
void TrimToTriples(Draft& d) {
    while (!d.floors.empty() && d.Count() % 3 != 0) {
        PosSet& top = d.floors.back();
        if (top.empty()) {
            d.floors.pop_back();
            d.ox.pop_back();
            d.oy.pop_back();
            continue;
        }
        const int r = d.Count() % 3;
        std::vector<Pos> axis, pairs;
        for (const Pos& p : top) {
            if (p.hx * 2 == d.w)
                axis.push_back(p);
            else if (p.hx * 2 < d.w && top.count(Mirror(p, d.w)))
                pairs.push_back(p);
        }
        // Take from the highest rows first.
        auto high = [](const Pos& a, const Pos& b) { return a.hy != b.hy ? a.hy > b.hy : a.hx < b.hx; };
        std::sort(axis.begin(), axis.end(), high);
        std::sort(pairs.begin(), pairs.end(), high);
        if (r == 1 && !axis.empty()) {
            top.erase(axis.front());
        } else if (r == 2 && !pairs.empty()) {
            top.erase(Mirror(pairs.front(), d.w));
            top.erase(pairs.front());
        } else if (!pairs.empty()) {  // r == 1 without an axis tile: two pairs make 4 = 1 mod 3
            top.erase(Mirror(pairs.front(), d.w));
            top.erase(pairs.front());
        } else {
            std::vector<Pos> all(top.begin(), top.end());
            std::sort(all.begin(), all.end(), high);
            top.erase(all.front());
        }
        if (top.empty()) {
            d.floors.pop_back();
            d.ox.pop_back();
            d.oy.pop_back();
        }
    }
}

Draft BuildDraft(int floors, Rng& rng) {
    Draft d;
    const int cols = rng.Range(3, kMaxFootprint + 1);
    const int rows = rng.Range(3, kMaxFootprint + 1);
    d.w = 2 * (cols - 1);
    d.h = 2 * (rows - 1);
    const int pattern = rng.Range(0, 4);
    const bool full = rng.Percent(50);
    static const int kCycle[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int f = 0; f < floors; ++f) {
        int ox = 0, oy = 0;
        switch (pattern) {
            case 0: ox = oy = f % 2; break;        // diagonal steps
            case 1: ox = f % 2; break;             // steps in x
            case 2: oy = f % 2; break;             // steps in y
            default: ox = kCycle[f % 4][0]; oy = kCycle[f % 4][1]; break;
        }
        // A floor that is not shifted from the one below would hide it, so
        // step whichever way the window allows.
        if (f > 0 && ox == d.ox.back() && oy == d.oy.back()) ox ^= 1;
        PosSet layer;
        if (f == 0) {
            layer = BaseFloor(cols, rows, static_cast<BaseShape>(rng.Range(0, static_cast<int>(BaseShape::kCount))), rng);
        } else {
            const PosSet cand = Supported(d.floors.back(), d.w, d.h, ox, oy, d.ox.back(), d.oy.back(), full);
            const int pick = rng.Range(0, 10);  // mostly whole or thinned floors
            const UpperShape shape = pick < 3   ? UpperShape::All
                                     : pick < 6 ? UpperShape::Thin
                                     : pick < 8 ? UpperShape::Inner
                                     : pick < 9 ? UpperShape::Ring
                                                : UpperShape::Stripes;
            layer = ShapeUpper(cand, d.w, shape, rng);
        }
        if (layer.empty()) break;
        d.floors.push_back(std::move(layer));
        d.ox.push_back(ox);
        d.oy.push_back(oy);
    }
    TrimToTriples(d);
    return d;
}

Level FromDraft(int number, const Draft& d) {
    Level lv;
    lv.number = number;
    // Move the window so cell (0, 0) sits near its middle; an even shift keeps
    // each floor's offset.
    const int shiftX = 2 * (d.w / 4), shiftY = 2 * (d.h / 4);
    for (size_t f = 0; f < d.floors.size(); ++f) {
        Floor fl;
        fl.offsetX = d.ox[f];
        fl.offsetY = d.oy[f];
        for (const Pos& p : d.floors[f])
            fl.cells.push_back({(p.hx - shiftX - fl.offsetX) / 2, (p.hy - shiftY - fl.offsetY) / 2});
        lv.floors.push_back(std::move(fl));
    }
    return lv;
}

// Level 1: eight cells on floor 0 and one on floor 1, which the three
// tutorial tiles of floor 1 join at cells (0, 0), (-1, 0), (-2, 0). Floor 1 is
// shifted half a cell right, so each tutorial tile rests on two tiles below.
Level TutorialLevel() {
    Level lv;
    lv.number = kTutorialLevel;
    Floor f0, f1;
    for (int y = 0; y <= 1; ++y)
        for (int x = -2; x <= 1; ++x) f0.cells.push_back({x, y});
    f1.offsetX = 1;
    f1.cells.push_back({-1, 1});
    lv.floors = {f0, f1};
    lv.kinds = {1, 2, 3};
    return lv;
}

std::vector<int> PickKinds(int count, Rng& rng) {
    std::vector<int> all;
    for (int k = kKindMin; k <= kKindMax; ++k) all.push_back(k);
    std::vector<int> out;
    for (int i = 0; i < count && !all.empty(); ++i) {
        const int j = rng.Range(0, static_cast<int>(all.size()));
        out.push_back(all[static_cast<size_t>(j)]);
        all.erase(all.begin() + j);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

LevelPlan PlanForLevel(int n) {
    LevelPlan p;
    if (n <= kTutorialLevel) return p;
    // A saturating ramp (0 at level 1, 1000 at level 1000), with a saw tooth
    // over blocks of ten: each block rises, its tenth level is the hardest and
    // the next block starts easier again.
    const long long m = n - 1;
    const long long ramp = m * 1000 * 1349 / ((m + 350) * 999);
    const int j = (n - 1) % 10;
    const bool peak = j == 9;
    long long d = ramp * (800 + 200 * j / 9) / 1000 + (peak ? 80 * ramp / 1000 : 0);
    d = std::min<long long>(d, 1000);
    p.difficulty = static_cast<int>(d);
    p.floors = 2 + static_cast<int>((d * 6 + 500) / 1000);
    p.tiles = 18 + static_cast<int>(d * 177 / 1000);
    p.kinds = 3 + static_cast<int>((d * 15 + 500) / 1000) + (peak && n > 20 ? 1 : 0);
    return p;
}

uint64_t DealSeed(int number, uint64_t seed) { return Rng::Mix(seed ^ 0xdea1dea1ULL, static_cast<uint64_t>(number)); }

Level GenerateLevel(int number, uint64_t seed) { return GenerateLevelDraw(number, seed, RedrawFor(number, seed)); }

Level GenerateLevelDraw(int number, uint64_t seed, int redraw) {
    const uint64_t stream = Rng::Mix(seed, static_cast<uint64_t>(number));
    Rng rng(redraw == 0 ? stream : Rng::Mix(stream, static_cast<uint64_t>(redraw)));
    Level lv;
    if (number == kTutorialLevel) {
        lv = TutorialLevel();
    } else {
        const LevelPlan plan = PlanForLevel(number);
        // Some spread around the curve's tile count.
        const int target = plan.tiles + rng.Range(-plan.tiles / 12, plan.tiles / 12 + 1);
        Draft best;
        long bestScore = -1;
        for (int attempt = 0; attempt < 120; ++attempt) {
            Draft d = BuildDraft(plan.floors, rng);
            if (d.floors.empty()) continue;
            const long score = std::labs(d.Count() - target) +
                               1000L * std::labs(static_cast<long>(d.floors.size()) - plan.floors) +
                               rng.Range(0, 3);
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                best = std::move(d);
            }
        }
        lv = FromDraft(number, best);
        const int triples = lv.MapCellCount() / 3;
        lv.kinds = PickKinds(std::clamp(plan.kinds, 1, std::min(triples, kKindMax)), rng);
    }
    SortCells(lv);
    CentreOrigin(lv);
    return lv;
}

}  // namespace levelgen
