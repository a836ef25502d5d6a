/*
 * Keeps tiles of one kind next to each other in a single vector and recounts it after each
 * insertion, so no per-kind counters have to be kept in step.
 */
#include "tools/levelgen/Bar.h"

#include <algorithm>

namespace levelgen {

int Bar::InsertIndex(int kind) const {
    for (int i = Size() - 1; i >= 0; --i)
        if (slots_[static_cast<size_t>(i)] == kind) return i + 1;
    return Size();
}

int Bar::Count(int kind) const { return static_cast<int>(std::count(slots_.begin(), slots_.end(), kind)); }

bool Bar::IsGameOver() const {
    if (Size() < kSlots) return false;
    for (int k : slots_)
        if (Count(k) >= 3) return false;
    return true;
}

Bar::Result Bar::Add(int kind) {
    if (IsFull()) return Result::Refused;
    slots_.insert(slots_.begin() + InsertIndex(kind), kind);
    // The match is tested before the loss, so a seventh tile that completes a triple clears
    // instead of ending the game. Adding 4 to {4, 4, 9} inserts at index 2 and leaves {9}.
    if (Count(kind) >= 3) {
        // The first three of that kind in bar order clear.
        std::vector<int> kept;
        int removed = 0;
        for (int k : slots_) {
            if (k == kind && removed < 3)
                ++removed;
            else
                kept.push_back(k);
        }
        slots_ = std::move(kept);
        return Result::Matched;
    }
    return IsGameOver() ? Result::Lost : Result::Placed;
}

}  // namespace levelgen
