/*
 * Picks board tiles that let a kind reach three together with the bar. Search groups the board
 * indices by kind, once for tappable tiles and once for all, then tries its cases by how full the
 * bar is and returns the first hit. AI_Suggest drops an answer that would overfill the bar. Both
 * functions work on their arguments alone and keep no state between calls.
 */
#include "tilegame/play/SuggestSearch.h"

#include <algorithm>
#include <utility>

namespace {

// Kind -> tile indices, kinds kept in the order they were first met.
struct Groups {
    // The order decides which kind wins when several qualify, so a container sorted by kind would
    // change the answers.
    std::vector<std::pair<int, std::vector<int>>> list;
    // Adds an empty group for a new kind. The reference points into the vector, so use it before
    // another kind is added.
    std::vector<int>& Of(int kind) {
        for (auto& g : list)
            if (g.first == kind) return g.second;
        list.emplace_back(kind, std::vector<int>{});
        return list.back().second;
    }
    const std::vector<int>* Find(int kind) const {
        for (auto& g : list)
            if (g.first == kind) return &g.second;
        return nullptr;
    }
    size_t Size(int kind) const {
        const std::vector<int>* g = Find(kind);
        return g ? g->size() : 0;
    }
};

std::vector<int> Search(const std::vector<int>& bar, const std::vector<SuggestTile>& tiles) {
    Groups touchable, all;
    // Walking backwards puts the highest index first: three tiles of one kind at 0, 1 and 2 form
    // the group {2, 1, 0}.
    for (int i = static_cast<int>(tiles.size()) - 1; i >= 0; --i) {
        const SuggestTile& t = tiles[static_cast<size_t>(i)];
        if (t.touchable) touchable.Of(t.kind).push_back(i);
        all.Of(t.kind).push_back(i);
    }
    const int b = static_cast<int>(bar.size());
    auto countInBar = [&bar](int kind) { return static_cast<int>(std::count(bar.begin(), bar.end(), kind)); };

    if (b >= 1) {
        std::vector<int> examined;
        for (int kind : bar) {
            if (std::find(examined.begin(), examined.end(), kind) != examined.end()) continue;
            examined.push_back(kind);
            const int c = countInBar(kind);
            const std::vector<int>* g = touchable.Find(kind);
            const size_t n = g ? g->size() : 0;
            // The bar limits leave room for the tiles still needed at the default capacity of 7:
            // one at 6 in the bar, two at 5.
            if (c == 2 && b <= 6 && n >= 1) return {(*g)[0]};
            if (c == 1 && b <= 5 && n >= 2) return {(*g)[0], (*g)[1]};
        }
    }
    if (b <= 4) {
        for (auto& [kind, g] : touchable.list)
            if (g.size() >= 3) return {g[0], g[1], g[2]};
        // Reached only when no kind has three tappable tiles; covered ones are now accepted.
        for (auto& [kind, g] : all.list)
            if (g.size() >= 3) return {g[0], g[1], g[2]};
        return {};
    }
    if (b == 5) {
        for (int kind : bar) {
            const std::vector<int>* g = all.Find(kind);
            // Takes from the back, where the lowest indices are: the group {9, 6, 2} gives {2, 6}.
            if (g && g->size() >= 2) return {(*g)[g->size() - 1], (*g)[g->size() - 2]};
        }
        return {};
    }
    std::vector<int> examined;
    for (int kind : bar) {
        if (std::find(examined.begin(), examined.end(), kind) != examined.end()) continue;
        examined.push_back(kind);
        // With six in the bar, the default capacity leaves one place, so only a kind already held
        // twice can be completed.
        if (countInBar(kind) != 2) continue;
        const std::vector<int>* g = all.Find(kind);
        if (g && !g->empty()) return {g->back()};
    }
    return {};
}

}  // namespace

std::vector<int> AI_Suggest(const std::vector<int>& barKinds, const std::vector<SuggestTile>& boardTiles,
                            int barCapacity) {
    std::vector<int> found = Search(barKinds, boardTiles);
    // At capacity 7, six in the bar plus one found passes, while seven plus one is 8 and answers
    // nothing.
    if (static_cast<int>(barKinds.size() + found.size()) > barCapacity) return {};
    return found;
}
