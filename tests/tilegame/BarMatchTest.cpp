// The bar under the board: insert order, slot places and slides, the match of
// three with its timings, the voices, the win and the loss.
#include "BarTestSupport.h"

using namespace bartest;

namespace {

// Plays whole taps on small boards and checks the bar frame by frame: where a tile is inserted,
// when it lands, when a triple clears and when the game is won or lost. A tap puts the tile's slot
// into the bar at once, while the tile itself flies for about 0.3 s; matches and the loss are
// decided on landing, so many checks sit just before and just after a deadline. The tests share
// the fixture's board helpers, its play manager and its recorded sound clips, which are cleared
// before the stretch under test.
class BarMatch : public BarTest {
protected:
    // One floor of 4 x 3 cells: twelve tappable tiles.
    GameLevelManager* Board12(const std::vector<int>& kinds, int playLevel = 10) {
        // The cell ranges include both ends: x from -2 to 1 gives 4 and y from 0 to 2 gives 3. A
        // failed board comes back as null, so callers assert on it first.
        GameLevelManager* b = MakeBoard({Rect(-2, 1, 0, 2)}, 4, playLevel);
        if (b) SetKinds(b, kinds);
        return b;
    }
    // Slot i rests at 1.2 * i - 3.6, so index 0 is at -3.6, index 3 at 0 and index 6 at 3.6.
    static float SlotX(ItemTileSlot* s) { return s->gameObject()->localPosition().x; }
};

}  // namespace

TEST_F(BarMatch, ATileJoinsItsKindAndTheOthersSlideRight) {
    GameLevelManager* b = Board12({1, 2, 2, 3, 1, 4, 4, 3, 1, 2, 3, 4});
    ASSERT_TRUE(b);
    TapKind(b, 1);
    TapKind(b, 2);
    TapKind(b, 2);
    ASSERT_EQ(Bar(b), (std::vector<int>{1, 2, 2}));
    ItemTileSlot* lastB = b->listItemSlots[2].get();
    // The 0 leaves no time to pass after the tap, so the next checks see the bar before the slide
    // begins.
    TapKind(b, 1, 0);
    EXPECT_EQ(Bar(b), (std::vector<int>{1, 1, 2, 2}));
    // The new slot stands at its index at once; the others slide 0.01 s later, in 0.2 s.
    EXPECT_NEAR(SlotX(b->listItemSlots[1].get()), -2.4f, 1e-4);
    // This slot has moved from index 2 to index 3 in the list but still stands at the place of
    // index 2; it will slide to 0.
    EXPECT_NEAR(SlotX(lastB), -1.2f, 1e-4);
    // Long enough for the 0.01 s delay and the 0.2 s slide together.
    Run(0.25);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ItemTileSlot* s = b->listItemSlots[static_cast<size_t>(i)].get();
        EXPECT_NEAR(SlotX(s), 1.2f * i - 3.6f, 1e-4);
        EXPECT_EQ(s->itemTile->sortingOrder(), 10 * i);
    }
    // A kind not in the bar goes to the end.
    TapKind(b, 3);
    EXPECT_EQ(Bar(b), (std::vector<int>{1, 1, 2, 2, 3}));
    // The lookup leaves the bar unchanged. Kind 4 is not in the bar, so it gets the end, 5; kind 2
    // gets 4, right behind the last 2.
    EXPECT_EQ(b->FindIndexAddItemTileSlot(Touchable(b, 4)), 5);
    EXPECT_EQ(b->FindIndexAddItemTileSlot(Touchable(b, 2)), 4);
    // Each slot object is named by the order it was made in, whatever its place.
    std::vector<std::string> names;
    for (auto& s : b->listItemSlots) names.push_back(s->gameObject()->name());
    // The second 1 was the fourth slot made, hence Slot3, yet it stands at index 1 and pushes
    // Slot1 and Slot2 back.
    EXPECT_EQ(names, (std::vector<std::string>{"Slot0", "Slot3", "Slot1", "Slot2", "Slot4"}));
}

TEST_F(BarMatch, AThirdTileClearsTheTripleAndTheSurvivorsSlideAfterThreeTenths) {
    GameLevelManager* b = Board12({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4});
    ASSERT_TRUE(b);
    ConfigTile::SetPiggyBank(100);
    stars->score = 60;
    TapKind(b, 1);
    TapKind(b, 1);
    TapKind(b, 2);
    ASSERT_EQ(Bar(b), (std::vector<int>{1, 1, 2}));
    ItemTileSlot* survivor = b->listItemSlots[2].get();
    ClearClips();
    ItemTile* third = Touchable(b, 1);
    Tap(third);  // release one frame ago
    // Held as Ref, not as plain pointers, because the slots are destroyed during the test and are
    // then tested for being gone. They are taken after the tap, when the third 1 already stands at
    // index 2 and the survivor has moved to index 3.
    engine::Ref<ItemTileSlot> cleared[3] = {b->listItemSlots[0].get(), b->listItemSlots[1].get(),
                                            b->listItemSlots[2].get()};
    int frames = 0;
    for (; frames < 60 && Bar(b).size() == 4u; ++frames) Frames(1);
    // The loop counts from one frame after the release and in whole frames, so the 0.3 s can only
    // be met within a few frames.
    EXPECT_NEAR(frames * kDt, 0.3, 2.5 * kDt);  // the flight
    EXPECT_EQ(Bar(b), (std::vector<int>{2}));
    // The undo list keeps just the tile still in the bar; the three matched ones can no longer be
    // taken back.
    EXPECT_TRUE(b->listCheckUndo_ItemTileSlots.size() == 1 && b->listCheckUndo_ItemTileSlots[0].get() == survivor);
    EXPECT_EQ(b->countMatchedTiles, 3);
    EXPECT_EQ(ConfigTile::GetPiggyBank(), 105);
    EXPECT_NEAR(stars->score, 63, 1e-3);
    // The first match of the board speaks, then the clear.
    const auto clips = Clips();
    ASSERT_EQ(clips.size(), 5u);
    EXPECT_EQ(clips[0], "block_click");
    EXPECT_EQ(clips[1], "sfx_wind");
    EXPECT_EQ(clips[2], "blockMoveFinish");
    EXPECT_TRUE(clips[3] == "voice_1" || clips[3] == "voice_2") << clips[3];
    EXPECT_EQ(clips[4], "free_block");
    // The cleared slots go with their tiles 0.3 s later; the survivor waits, then slides.
    Run(0.3 - 2 * kDt);
    EXPECT_TRUE(cleared[0] && cleared[1]);
    EXPECT_NEAR(SlotX(survivor), 0.0f, 1e-4);  // index 3 of A A A B
    Run(3 * kDt);
    EXPECT_FALSE(cleared[0] || cleared[1] || cleared[2]);
    Run(0.2);
    EXPECT_NEAR(SlotX(survivor), -3.6f, 1e-4);
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
}

TEST_F(BarMatch, VoicesOnTheFirstFourthAndSeventhMatchAndAtFourAndSixTiles) {
    GameLevelManager* b = MakeBoard({Rect(-3, 3, 0, 2)}, 7);  // 21 tiles
    ASSERT_TRUE(b);
    std::vector<int> kinds;
    for (int k = 1; k <= 7; ++k) kinds.insert(kinds.end(), {k, k, k});
    SetKinds(b, kinds);
    std::vector<int> voicedMatches;
    for (int k = 1; k <= 7; ++k) {
        // Clearing per kind ties a voice to its match. The match number is added once per voice
        // clip, so a match that spoke twice would show up twice in the list.
        ClearClips();
        for (int i = 0; i < 3; ++i) TapKind(b, k);
        for (auto& c : Clips())
            if (c.rfind("voice_", 0) == 0) {
                EXPECT_TRUE(c == "voice_1" || c == "voice_2") << c;
                voicedMatches.push_back(k);
            }
    }
    EXPECT_EQ(voicedMatches, (std::vector<int>{1, 4, 7}));
}

TEST_F(BarMatch, FourAndSixTilesWithoutAMatchSpeak) {
    GameLevelManager* b = MakeBoard({Rect(-3, 3, 0, 2)}, 7);
    ASSERT_TRUE(b);
    std::vector<int> kinds;
    for (int k = 1; k <= 7; ++k) kinds.insert(kinds.end(), {k, k, k});
    SetKinds(b, kinds);
    std::vector<int> spokeAt;
    // Six different kinds are tapped once each, so nothing clears and n is also the number of
    // tiles in the bar.
    for (int n = 1; n <= 6; ++n) {
        ClearClips();
        TapKind(b, n);
        for (auto& c : Clips())
            if (c.rfind("voice_", 0) == 0) {
                EXPECT_TRUE(c == "voice_3" || c == "voice_4" || c == "voice_5") << c;
                spokeAt.push_back(n);
            }
    }
    EXPECT_EQ(spokeAt, (std::vector<int>{4, 6}));
}

TEST_F(BarMatch, ASeventhTileWithoutATripleLosesOneSecondAfterItLands) {
    GameLevelManager* b = MakeBoard({Rect(-3, 3, 0, 2)}, 7);
    ASSERT_TRUE(b);
    std::vector<int> kinds;
    for (int k = 1; k <= 7; ++k) kinds.insert(kinds.end(), {k, k, k});
    SetKinds(b, kinds);
    for (int k = 1; k <= 6; ++k) TapKind(b, k);
    // Longer than the one second a loss takes, so six tiles without a triple are shown not to lose
    // at all.
    Run(1.1);
    EXPECT_TRUE(play->losePopups.empty());
    ClearClips();
    ItemTile* seventh = Touchable(b, 7);
    Tap(seventh);
    // A tile tapped now finds the bar full and stays.
    ItemTile* eighth = Touchable(b, 1);
    // The seventh tile has not landed yet, but its slot already counts towards the limit of seven.
    Tap(eighth);
    EXPECT_EQ(eighth->itemTileState, ITEMTILE_STATE::FLOOR);
    for (int i = 0; i < 60 && seventh->itemTileState != ITEMTILE_STATE::SLOT; ++i) {
        // The empty test must come first, as back() on an empty list is undefined. The warning
        // clip must not sound before the seventh tile lands.
        EXPECT_TRUE(Clips().empty() || Clips().back() != "no_more_move");
        Frames(1);
    }
    ASSERT_EQ(seventh->itemTileState, ITEMTILE_STATE::SLOT);
    EXPECT_EQ(Clips().back(), "no_more_move");
    EXPECT_TRUE(b->CheckGameOver());
    // One frame short of the second, then two frames more: the popup has to open inside that
    // window.
    Run(1.0 - kDt);
    EXPECT_TRUE(play->losePopups.empty());
    Run(2 * kDt);
    ASSERT_EQ(play->losePopups.size(), 1u);
    EXPECT_EQ(play->losePopups[0].level, 10);
    EXPECT_FALSE(play->losePopups[0].isRevive);
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::LOSE);
    EXPECT_FALSE(play->isButtonsReact);
    EXPECT_TRUE(ErrorContains("GAME OVER"));
}

TEST_F(BarMatch, NoLossWhileATripleIsStillFlying) {
    GameLevelManager* b = MakeBoard({Rect(-3, 3, 0, 2)}, 7);
    ASSERT_TRUE(b);
    std::vector<int> kinds;
    for (int k = 1; k <= 7; ++k) kinds.insert(kinds.end(), {k, k, k});
    SetKinds(b, kinds);
    for (int k : {1, 1, 2, 2, 3}) TapKind(b, k);
    Tap(Touchable(b, 3));
    // Keeps the two flights apart, so that the second 3 lands while the third 1 is still in the
    // air.
    Frames(2);
    ItemTile* lastA = Touchable(b, 1);
    Tap(lastA);
    EXPECT_EQ(Bar(b), (std::vector<int>{1, 1, 1, 2, 2, 3, 3}));
    ClearClips();
    Run(0.3 - 4 * kDt);  // the second 3 lands; the third 1 is still flying
    EXPECT_EQ(Clips().back(), "no_more_move");
    EXPECT_EQ(lastA->itemTileState, ITEMTILE_STATE::MOVE_TO_SLOT);
    // All seven slots are taken, but three of them hold kind 1, so the game is not over although
    // one of those tiles is still flying.
    EXPECT_FALSE(b->CheckGameOver());
    Run(1.5);
    EXPECT_TRUE(play->losePopups.empty());
    // Seven tiles less the three 1s leaves four, and the full second a loss would need has passed.
    EXPECT_EQ(Bar(b), (std::vector<int>{2, 2, 3, 3}));
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
}

TEST_F(BarMatch, TheLastTripleWinsHalfASecondLaterAndStoresTheNextLevelOnce) {
    GameLevelManager* b = MakeBoard({Rect(-1, 1, 0, 0)}, 1, 15);
    ASSERT_TRUE(b);
    ConfigTile::GetCurrLevel();
    ItemTile* tiles[3];
    for (int i = 0; i < 3; ++i) {
        // Relies on a tapped tile leaving the board's list, so that index 0 gives another tile on
        // the next round.
        tiles[i] = b->CollectBoardTiles()[0];
        Tap(tiles[i]);
    }
    // The first lands while the other two still fly: all three clear, the board is empty.
    ClearClips();
    for (int i = 0; i < 60 && !Bar(b).empty(); ++i) {
        // Checked before each frame, so the bar is known to empty while these two are still in
        // flight.
        EXPECT_EQ(tiles[1]->itemTileState, ITEMTILE_STATE::MOVE_TO_SLOT);
        EXPECT_EQ(tiles[2]->itemTileState, ITEMTILE_STATE::MOVE_TO_SLOT);
        Frames(1);
    }
    EXPECT_TRUE(Bar(b).empty());
    EXPECT_EQ(tiles[0]->itemTileState, ITEMTILE_STATE::SLOT);
    EXPECT_EQ(tiles[2]->itemTileState, ITEMTILE_STATE::MOVE_TO_SLOT);
    // The board counts as finished at once, though the win itself follows half a second later.
    EXPECT_TRUE(b->CheckGameFinished());
    auto clips = Clips();
    ASSERT_GE(clips.size(), 3u);
    EXPECT_EQ(clips[clips.size() - 2], "blockClear");
    EXPECT_EQ(clips.back(), "free_block");
    Run(0.5 - kDt);
    EXPECT_TRUE(play->winPopups.empty());
    Frames(2);
    ASSERT_EQ(play->winPopups.size(), 1u);
    EXPECT_EQ(play->winPopups[0].level, 15);
    EXPECT_EQ(play->winPopups[0].stars, 3);
    EXPECT_EQ(play->winPopups[0].coins, 3);
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::WIN);
    EXPECT_EQ(engine::Preferences::GetInt(ConfigTile::CURR_LEVEL, 0), 16);
    EXPECT_EQ(ConfigTile::currSelectLevel, 16);
    EXPECT_TRUE(ErrorContains("GAME WIN"));
    // The tiles cleared in flight never arrived: one landing sound only, and nothing runs on them later.
    Run(1.0);
    int landings = 0;
    for (auto& c : Clips()) landings += c == "blockMoveFinish";
    EXPECT_EQ(landings, 1);
    // The rate popup follows 0.5 s after the win on level 15; a second win does nothing.
    EXPECT_EQ(play->ratePopups, 1);
    // The state is already WIN here, so the call returns without a second popup.
    play->SetGameWin();
    EXPECT_EQ(play->winPopups.size(), 1u);
    ConfigTile::gameState = GAME_STATE::PLAYING;
    play->SetGameWin();
    // Even with the state forced back to PLAYING, winning level 15 again leaves 16 stored, not 17.
    EXPECT_EQ(engine::Preferences::GetInt(ConfigTile::CURR_LEVEL, 0), 16);
}

TEST_F(BarMatch, TheRatePopupFollowsOnlyEveryFifthLevelFromFifteenUntilRated) {
    struct Case {
        int level;
        bool rated, opens;
    };
    // Level 10 is a multiple of five but below 15, and 16 is past 15 but not a multiple. The rated
    // case stands last because nothing in the loop takes SetRate back.
    const Case cases[] = {{10, false, false}, {15, false, true}, {16, false, false}, {20, false, true},
                          {25, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        play = engine::GameObject::Create("Play")->AddComponent<GamePlayManager>();
        play->level = c.level;
        if (c.rated) ConfigTile::SetRate();
        // The previous case left the state at WIN, in which SetGameWin does nothing.
        ConfigTile::gameState = GAME_STATE::PLAYING;
        play->SetGameWin();
        Run(0.5 - kDt);
        EXPECT_EQ(play->ratePopups, 0);
        Run(2 * kDt);
        EXPECT_EQ(play->ratePopups, c.opens ? 1 : 0);
        engine::Engine::Get().Destroy(play->gameObject());
    }
}
