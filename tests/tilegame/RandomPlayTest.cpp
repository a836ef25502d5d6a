// Thousands of random taps and helps over levels of every size, checking after
// every step that no tile is lost or doubled and that every kind stays a
// multiple of three on the board plus the bar.
#include <set>

#include "BarTestSupport.h"

using namespace bartest;

namespace {

// Plays levels with seeded random input and compares the board with its starting tile count after
// each action. The count is taken once the level is playable and before the first tap, and it is
// the yardstick for all later checks of that level. A step either revives a lost game or rolls for
// a tap or a help, runs a few frames and then checks, so checks also fall while tiles are still
// moving. The check uses fatal assertions, which leave only the helper, so the test itself has to
// ask whether one failed.
class RandomPlay : public BarTest {
protected:
    // Checks the tiles of the board and the bar against the dealt ones.
    void CheckInvariants(GameLevelManager* b, size_t dealt, const std::string& where) {
        SCOPED_TRACE(where);
        // One set serves both board and bar, so a tile present in both is caught by the second
        // insert.
        std::set<ItemTile*> seen;
        for (ItemTile* t : b->CollectBoardTiles()) ASSERT_TRUE(seen.insert(t).second) << "a board tile twice";
        for (auto& s : b->listItemSlots) {
            ASSERT_TRUE(s);
            ItemTile* t = s->itemTile.get();
            ASSERT_TRUE(t) << "a bar slot without its tile";
            ASSERT_EQ(t->gameObject()->parent(), s->gameObject());
            ASSERT_TRUE(seen.insert(t).second) << "a tile both on the board and in the bar, or twice in the bar";
        }
        ASSERT_LE(b->listItemSlots.size(), 7u);
        ASSERT_EQ(b->listCheckUndo_ItemTileSlots.size(), b->listItemSlots.size());
        // Matched tiles have left both places, so their counter fills the gap: of 30 dealt, 25 on
        // the board, 2 in the bar and 3 matched still make 30.
        ASSERT_EQ(seen.size() + static_cast<size_t>(b->countMatchedTiles), dealt);
        for (auto [kind, n] : KindsInPlay(b)) ASSERT_EQ(n % 3, 0) << "kind " << kind;
    }
};

}  // namespace

TEST_F(RandomPlay, TapsAndHelpsNeverLoseOrDoubleATile) {
    const int levels[] = {2, 5, 7, 12, 15, 25, 40, 60, 90, 150, 300, 500, 1000};
    int steps = 0, wins = 0, losses = 0;
    for (int level : levels) {
        SCOPED_TRACE(level);
        // Objects and running tweens of the previous level must be gone before the next one loads.
        engine::Engine::Get().Reset();
        engine::tween::KillAll();
        // The seed depends on the level alone, so a failing level replays the same way without the
        // ones before it.
        engine::Random::InitState(1000 + static_cast<uint64_t>(level));
        // Far more than the 400 steps can use up, so the helps do not run out midway.
        for (auto k : {ITEMHELP_TYPE::UNDO, ITEMHELP_TYPE::SUGGEST, ITEMHELP_TYPE::SHUFFLE})
            ConfigTile::SetCount_ItemHelp(k, 10000);
        GameLevelManager* b = LoadLevel(level);
        ASSERT_TRUE(b);
        RunUntilPlaying(b);
        const size_t dealt = b->CollectBoardTiles().size();
        int revives = 0;
        for (int step = 0; step < 400 && ConfigTile::gameState != GAME_STATE::WIN; ++step, ++steps) {
            if (ConfigTile::gameState == GAME_STATE::LOSE) {
                // Ends the level at its 31st loss, after 30 revives.
                if (revives++ == 30) break;
                b->Revive();
                Run(0.25);
                play->SetRevive_Success();
                CheckInvariants(b, dealt, "after a revive");
                continue;
            }
            // A roll from 0 to 99 gives 80 taps, 7 undos, 4 shuffles, 6 suggests and 3 undo-alls
            // in a hundred.
            const int roll = engine::Random::Range(0, 100);
            if (roll < 80) {
                std::vector<ItemTile*> open;
                for (ItemTile* t : b->CollectBoardTiles())
                    if (t->GetTouch_Avaiable()) open.push_back(t);
                if (!open.empty()) {
                    ItemTile* t = open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
                    if (roll < 20) t->SetTouchItemTile();  // a tap in the middle of other tiles' flights
                    else Tap(t);
                }
            } else if (roll < 87) {
                play->TouchUndo();
            } else if (roll < 91) {
                play->TouchShuffle();
            } else if (roll < 97) {
                play->TouchSuggest();
            } else {
                b->SetUndoAll();
            }
            // Leaves the SHOP state at once so that play goes on; other states, a win or loss
            // above all, must stay as they are.
            ConfigTile::gameState = ConfigTile::gameState == GAME_STATE::SHOP ? GAME_STATE::PLAYING : ConfigTile::gameState;
            Frames(engine::Random::Range(1, 12));
            CheckInvariants(b, dealt, "step " + std::to_string(step));
            // Stops at the first broken step, before its damage sets off further failures.
            if (HasFatalFailure()) return;
        }
        Run(2);
        CheckInvariants(b, dealt, "at the end");
        wins += ConfigTile::gameState == GAME_STATE::WIN;
        losses += static_cast<int>(play->losePopups.size());
    }
    RecordProperty("steps", steps);
    // These floors prove that the run really played and met both endings; levels that stalled
    // early would otherwise pass unnoticed.
    EXPECT_GE(steps, 2000);
    EXPECT_GE(wins, 1);
    EXPECT_GE(losses, 1);
}
