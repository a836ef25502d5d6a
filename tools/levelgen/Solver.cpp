/*
 * Plays a deal with every tile in sight, by depth-first search with undo. Solve makes one Search
 * per board, and Run lets Dfs tap a tile on the shared play_, recurse, and untap it if the branch
 * fails, so play_ and path_ must change together. Scores decide only the order in which taps are
 * tried, not which are allowed. SolveLevel repeats this over seeded deals and adds up the results.
 */
#include "tools/levelgen/Solver.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "tools/levelgen/Deal.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {
namespace {

class Search {
public:
    Search(const Board& board, const SolverOptions& options)
        : board_(board), play_(board, options.startBar), budget_(options.nodeBudget) {
        // One slot for each kind from 0 to kKindMax, and a last one shared by kinds outside that
        // range.
        freeOfKind_.assign(kKindMax + 2, 0);
        if (!options.startBar.empty()) triplesOpen_ = !InWholeTriples(options.startBar);
    }

    SolveResult Run() {
        SolveResult r;
        r.won = !triplesOpen_ && Dfs();
        r.nodes = nodes_;
        r.budgetExhausted = !r.won && exhausted_;
        if (r.won) r.taps.assign(path_.begin(), path_.end());
        return r;
    }

private:
    struct Move {
        int tile;
        int score;
    };

    int KindSlot(int kind) const { return kind >= 0 && kind <= kKindMax ? kind : kKindMax + 1; }

    // Every kind's tiles in the bar and on the board together come in threes.
    bool InWholeTriples(const std::vector<int>& bar) const {
        std::unordered_map<int, int> count;
        for (int k : bar) ++count[k];
        for (int i = 0; i < board_.Size(); ++i) ++count[board_.Tile(i).kind];
        return std::all_of(count.begin(), count.end(), [](const auto& kc) { return kc.second % 3 == 0; });
    }

    // How promising a tap is: completing a triple first, then pairs, then
    // kinds whose partners can be reached; uncovering tiles breaks ties.
    int Score(int t) {
        const Bar& bar = play_.GetBar();
        const int kind = board_.Tile(t).kind;
        const int inBar = bar.Count(kind);
        // The tile itself is free and already counted, hence the minus one. Dfs must fill the
        // counts before it asks for scores.
        const int freeSame = freeOfKind_[static_cast<size_t>(KindSlot(kind))] - 1;
        int s = 0;
        if (inBar == 2)
            s = 100000;
        else if (inBar == 1)
            s = 30000 + (freeSame >= 1 ? 10000 : 0);
        else {
            s = freeSame >= 2 ? 20000 : freeSame == 1 ? 8000 : 0;
            // Opening a new kind in a filling bar is put off: one free partner gives 8000 - 15000
            // = -7000, behind any tap that makes a pair.
            if (bar.Size() >= 4) s -= 15000;
        }
        // Tiles this tap frees, valued more when their kind waits in the bar.
        for (int b : board_.Below(t)) {
            int coverLeft = 0;
            for (int a : board_.Above(b))
                if (play_.IsLeft(a) && a != t) ++coverLeft;
            if (coverLeft == 0 && play_.IsLeft(b)) {
                s += 400;
                if (bar.Count(board_.Tile(b).kind) > 0) s += 3000;
            }
        }
        s += 20 * static_cast<int>(board_.Below(t).size());
        return s;
    }

    bool Dfs() {
        if (play_.GetStatus() == Play::Status::Won) return true;
        if (play_.GetStatus() == Play::Status::Lost) return false;
        if (nodes_ >= budget_) {
            exhausted_ = true;
            return false;
        }
        ++nodes_;
        if (dead_.count(play_.Hash())) return false;

        std::vector<int> freeList;
        // The counts are shared by all depths, so every move is scored before the first recursive
        // call overwrites them.
        std::fill(freeOfKind_.begin(), freeOfKind_.end(), 0);
        for (int i = 0; i < board_.Size(); ++i)
            if (play_.IsTappable(i)) {
                freeList.push_back(i);
                ++freeOfKind_[static_cast<size_t>(KindSlot(board_.Tile(i).kind))];
            }
        const Bar& bar = play_.GetBar();
        std::vector<Move> moves;
        for (int t : freeList) {
            const int kind = board_.Tile(t).kind;
            // A tap that fills the bar without a triple loses at once.
            if (bar.Size() == Bar::kSlots - 1 && bar.Count(kind) < 2) continue;
            moves.push_back({t, Score(t)});
        }
        // Equal scores keep board order, so the same deal gives the same search on each run.
        std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.score > b.score; });
        for (const Move& m : moves) {
            play_.Tap(m.tile);
            path_.push_back(m.tile);
            if (Dfs()) return true;
            path_.pop_back();
            play_.Untap();
            // Leaves before the state is marked dead: with the budget spent, untried moves might
            // still win.
            if (exhausted_) return false;
        }
        // Untap has brought play_ back to the state it had on entry, so this hash names the state
        // whose moves have all failed.
        dead_.insert(play_.Hash());
        return false;
    }

    const Board& board_;
    Play play_;
    long budget_;
    long nodes_ = 0;
    bool exhausted_ = false;
    bool triplesOpen_ = false;
    std::vector<int> path_;
    std::vector<int> freeOfKind_;
    std::unordered_set<uint64_t> dead_;
};

}  // namespace

SolveResult Solve(const Board& board, const SolverOptions& options) { return Search(board, options).Run(); }

LevelSolveStats SolveLevel(const Level& level, int deals, uint64_t seed, const SolverOptions& options) {
    LevelSolveStats st;
    for (int d = 0; d < deals; ++d) {
        // Each deal has its own stream, so deal 5 is the same whether 10 or 100 are asked for.
        Rng rng(Rng::Mix(seed, static_cast<uint64_t>(d)));
        const std::vector<int> kinds = DealKinds(level, rng);
        ++st.deals;
        // An empty deal still counts in deals, and so lowers the win share.
        if (kinds.empty()) continue;
        const SolveResult r = Solve(Board::FromDeal(level, kinds), options);
        st.nodes += r.nodes;
        if (r.won) ++st.wins;
        if (r.budgetExhausted) ++st.exhausted;
    }
    return st;
}

}  // namespace levelgen
