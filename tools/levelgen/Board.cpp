/*
 * Works out once which tiles cover which, then plays a game on that fixed graph. A tap lowers the
 * cover count of the tiles beneath and feeds the bar, whose result decides the status; an untap
 * reverses this from a history stack. Play holds the board by reference, so the board must outlive
 * it.
 */
#include "tools/levelgen/Board.h"

#include "tools/levelgen/Rng.h"

namespace levelgen {

Board::Board(std::vector<BoardTile> tiles) : tiles_(std::move(tiles)) {
    const size_t n = tiles_.size();
    above_.assign(n, {});
    below_.assign(n, {});
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            const BoardTile &a = tiles_[i], &b = tiles_[j];
            const int dx = a.hx - b.hx, dy = a.hy - b.hy;
            // Centres lie two half cells apart when tiles merely touch, so only differences of -1
            // to 1 overlap: (0, 0) is covered by (1, 1) on a higher floor but not by (2, 0).
            if (b.floor > a.floor && dx > -2 && dx < 2 && dy > -2 && dy < 2) {
                above_[i].push_back(static_cast<int>(j));
                below_[j].push_back(static_cast<int>(i));
            }
        }
}

Board Board::FromDeal(const Level& level, const std::vector<int>& kinds) {
    const std::vector<TileSlot> slots = level.Tiles();
    std::vector<BoardTile> tiles;
    for (size_t i = 0; i < slots.size() && i < kinds.size(); ++i)
        tiles.push_back({slots[i].floor, slots[i].hx, slots[i].hy, kinds[i]});
    return Board(std::move(tiles));
}

Play::Play(const Board& board) : Play(board, {}) {}

Play::Play(const Board& board, const std::vector<int>& startBar) : board_(board) {
    for (int kind : startBar) {
        const Bar::Result r = bar_.Add(kind);
        if (r == Bar::Result::Lost || r == Bar::Result::Refused) status_ = Status::Lost;
    }
    const int n = board.Size();
    taken_.assign(static_cast<size_t>(n), 0);
    cover_.resize(static_cast<size_t>(n));
    keys_.resize(static_cast<size_t>(n));
    // The fixed seed gives tile i the same key in every Play, so hashes from separate games on one
    // board can be compared.
    Rng rng(0x5eed);
    for (int i = 0; i < n; ++i) {
        cover_[static_cast<size_t>(i)] = static_cast<int>(board.Above(i).size());
        keys_[static_cast<size_t>(i)] = rng.Next();
    }
    left_ = n;
    if (n == 0 && status_ == Status::Playing) status_ = bar_.Size() == 0 ? Status::Won : Status::Lost;
}

bool Play::Tap(int i) {
    if (status_ != Status::Playing || i < 0 || i >= board_.Size() || !IsTappable(i)) return false;
    // Saved before anything changes, with the whole bar, because a cleared triple cannot be
    // rebuilt from the bar that remains.
    history_.push_back({i, bar_, status_});
    taken_[static_cast<size_t>(i)] = 1;
    // XOR makes the hash depend on which tiles are taken, not on their order; the bar's order is
    // not part of it.
    hash_ ^= keys_[static_cast<size_t>(i)];
    --left_;
    for (int b : board_.Below(i)) --cover_[static_cast<size_t>(b)];
    const Bar::Result r = bar_.Add(board_.Tile(i).kind);
    if (r == Bar::Result::Lost)
        status_ = Status::Lost;
    else if (left_ == 0 && bar_.Size() == 0)
        status_ = Status::Won;
    else if (left_ == 0)
        status_ = Status::Lost;  // tiles stuck in the bar with nothing left to match
    return true;
}

void Play::Untap() {
    if (history_.empty()) return;
    const Step s = history_.back();
    history_.pop_back();
    taken_[static_cast<size_t>(s.tile)] = 0;
    // The same XOR a second time cancels the one made by the tap.
    hash_ ^= keys_[static_cast<size_t>(s.tile)];
    ++left_;
    for (int b : board_.Below(s.tile)) ++cover_[static_cast<size_t>(b)];
    bar_ = s.bar;
    status_ = s.status;
}

}  // namespace levelgen
