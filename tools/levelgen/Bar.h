#pragma once
// The seven-slot bar: a tapped tile goes right after the last bar tile of its
// kind (or at the end), three of a kind clear at once, and seven tiles without
// a triple lose the game.
#include <vector>

namespace levelgen {

class Bar {
public:
    static constexpr int kSlots = 7;

    enum class Result {
        Placed,   // the tile sits in the bar
        Matched,  // it completed a triple, which cleared
        Lost,     // the bar is full without a triple
        Refused,  // the bar was already full; nothing changed
    };

    // Where a tile of `kind` would be inserted.
    int InsertIndex(int kind) const;
    Result Add(int kind);

    int Size() const { return static_cast<int>(slots_.size()); }
    int Count(int kind) const;
    bool IsFull() const { return Size() >= kSlots; }
    // Seven or more tiles and no kind three times.
    bool IsGameOver() const;
    const std::vector<int>& Slots() const { return slots_; }

private:
    std::vector<int> slots_;  // kinds in bar order
};

}  // namespace levelgen
