#pragma once
// A dealt board for the solver: tiles with their kinds and who covers whom,
// and the play state of one game on it (which tiles are left, the bar).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/levelgen/Bar.h"
#include "tools/levelgen/Level.h"

namespace levelgen {

struct BoardTile {
    int floor = 0;
    int hx = 0;  // centre in half cells
    int hy = 0;
    int kind = 0;
};

class Board {
public:
    explicit Board(std::vector<BoardTile> tiles);
    // The level's tiles with the dealt kinds (one per `level.Tiles()` entry).
    static Board FromDeal(const Level& level, const std::vector<int>& kinds);

    int Size() const { return static_cast<int>(tiles_.size()); }
    const BoardTile& Tile(int i) const { return tiles_[static_cast<size_t>(i)]; }
    // Tiles of higher floors that overlap tile i; i is tappable once all are gone.
    const std::vector<int>& Above(int i) const { return above_[static_cast<size_t>(i)]; }
    // Tiles of lower floors that tile i overlaps.
    const std::vector<int>& Below(int i) const { return below_[static_cast<size_t>(i)]; }

private:
    std::vector<BoardTile> tiles_;
    std::vector<std::vector<int>> above_, below_;
};

// One game on a board, played by taps without helps.
class Play {
public:
    enum class Status { Playing, Won, Lost };

    explicit Play(const Board& board);
    // A game taken up with tiles already in the bar (kinds in bar order, each
    // added as a tap would add it). A start bar that is full without a triple,
    // or that cannot be emptied because the board is already empty, starts lost.
    Play(const Board& board, const std::vector<int>& startBar);

    bool IsLeft(int i) const { return !taken_[static_cast<size_t>(i)]; }
    // Left on the board and no higher tile overlaps it.
    bool IsTappable(int i) const { return IsLeft(i) && cover_[static_cast<size_t>(i)] == 0; }
    // Taps tile i: it leaves the board and goes into the bar. A tap on a tile
    // that is not tappable, or after the game ended, changes nothing and
    // returns false.
    bool Tap(int i);
    // Takes back the last tap (for the search).
    void Untap();

    Status GetStatus() const { return status_; }
    const Bar& GetBar() const { return bar_; }
    int Left() const { return left_; }
    uint64_t Hash() const { return hash_; }
    const Board& GetBoard() const { return board_; }

private:
    struct Step {
        int tile;
        Bar bar;
        Status status;
    };
    const Board& board_;
    std::vector<char> taken_;
    std::vector<int> cover_;
    Bar bar_;
    Status status_ = Status::Playing;
    int left_ = 0;
    uint64_t hash_ = 0;
    std::vector<uint64_t> keys_;
    std::vector<Step> history_;
};

}  // namespace levelgen
