#pragma once
// Dealing kinds to a level's tiles exactly the way the board does at play time.
#include <vector>

#include "tools/levelgen/Level.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

// Returns the itemType of each tile of `level.Tiles()`, in that order: the
// kinds are shuffled, triple t takes shuffled kind t mod K, and each map cell in
// record order draws uniformly from what is left of the pool; level 1 then adds
// its three tutorial tiles of one kind drawn from the kind list. An empty result
// means the board would deal nothing (no kind, or a map count that is not a
// multiple of 3).
std::vector<int> DealKinds(const Level& level, Rng& rng);

}  // namespace levelgen
