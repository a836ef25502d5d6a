// Tiles on the board: covers and clickability, the tap, hover, and the
// flights the bar and the helps call.
#include "BoardTestSupport.h"
#include "engine/render/Sprite.h"
#include "tilegame/play/ItemTileSlot.h"

using namespace boardtest;

namespace {

// Level 1 after its tutorial: floor 0 is x -2..1, y 0..1; floor 1 (half a cell
// to the right) holds (-1, 1) and the three extra tiles (0, 0), (-1, 0), (-2, 0).
// Floor-0 tile (0, 0) lies under floor-1 tiles (-1, 0) and (0, 0); floor-0 tile
// (1, 0) under floor-1 tile (0, 0) alone; floor-0 tile (-2, 1) under nothing.
class LevelOneBoard : public BoardTest {
protected:
    // Tutorial 1 has to be marked finished before the level loads, because while it is due only
    // its own tiles react. Taps are also ignored until the board is in play, so SetUp waits for
    // that.
    void SetUp() override {
        BoardTest::SetUp();
        ConfigTile::SetTut_1_Finished();
        board = LoadLevel(1);
        ASSERT_TRUE(board);
        RunUntilPlaying(board);
    }
    ItemTile* At(int floor, int x, int y) { return TileAt(board, floor, x, y); }
    GameLevelManager* board = nullptr;
};

bool Tappable(ItemTile* t) { return t->GetTouch_Avaiable(); }

}  // namespace

TEST_F(LevelOneBoard, CoveredTilesShowTheirShadowAndTakeNoTouch) {
    struct Case {
        int floor, x, y, cover;
    };
    // Floor 1 sits half a cell to the right, so its tile at x covers floor 0 at x and x + 1 in the
    // same row. Floor-0 (-1, 0) is under (-2, 0) and (-1, 0), which gives 2, while (-2, 0) is
    // under (-2, 0) alone, which gives 1.
    const Case cases[] = {{0, 0, 0, 2}, {0, 1, 0, 1}, {0, -1, 0, 2}, {0, -2, 0, 1}, {0, -2, 1, 0},
                          {0, 1, 1, 0}, {1, 0, 0, 0}, {1, -1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " (" << c.x << ", " << c.y << ")");
        ItemTile* t = At(c.floor, c.x, c.y);
        ASSERT_TRUE(t);
        EXPECT_EQ(Cover(t), c.cover);
        EXPECT_EQ(ShadowOn(t), c.cover > 0);
        EXPECT_EQ(Tappable(t), c.cover == 0);
    }
}

TEST_F(LevelOneBoard, ATileUnderTwoBecomesTappableOneTenthAfterTheSecondLeaves) {
    ItemTile* under = At(0, 0, 0);
    Tap(At(1, -1, 0));
    EXPECT_EQ(Cover(under), 1);
    // Three times the 0.1 s release delay. While one cover remains no delay may free the tile,
    // however long the wait.
    Run(0.3);
    EXPECT_FALSE(Tappable(under));
    EXPECT_TRUE(ShadowOn(under));

    ItemTile* second = At(1, 0, 0);
    Tap(second);  // the second cover leaves during the press frame's release
    EXPECT_EQ(Cover(under), 0);
    EXPECT_FALSE(Tappable(under));
    EXPECT_TRUE(ShadowOn(under));
    // Stops just short of 0.1 s after the release, counting the frame already spent on it. The two
    // frames after this check cross the limit.
    Run(0.1 - 2 * kDt);  // the release was one frame ago
    EXPECT_FALSE(Tappable(under));
    Frames(2);
    EXPECT_TRUE(Tappable(under));
    EXPECT_FALSE(ShadowOn(under));
    // The tiles it left heard their sensors part too; in the bar it stays untappable.
    Run(0.3);
    EXPECT_EQ(second->itemTileState, ITEMTILE_STATE::SLOT);
    // Nothing covers a tile in the bar, so a cover count of 0 alone must not make it tappable. Its
    // state has to count as well.
    EXPECT_FALSE(Tappable(second));
}

TEST_F(LevelOneBoard, ATapSendsTheTileToTheBar) {
    ItemTile* t = At(0, -2, 1);
    engine::GameObject* floor0 = board->listFloors[0].get();
    Tap(t);
    EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::MOVE_TO_SLOT);
    EXPECT_NE(t->gameObject()->parent(), floor0);
    // The tile hangs under a slot object of its own, and that slot sits under the bar's parent.
    // This is why its landing place is checked below as local (0, 0).
    EXPECT_EQ(t->gameObject()->parent()->parent(), board->slotParentTranform.get());
    EXPECT_EQ(t->sortingLayerName(), "Move");
    EXPECT_EQ(t->sortingOrder(), 0);
    // The sensor goes off at once, at the start of the flight, so the moving tile does not cover
    // the tiles it passes over.
    EXPECT_FALSE(t->sensorObject()->activeSelf());
    EXPECT_FALSE(ShadowOn(t));
    EXPECT_EQ(sound->Count("PlaySound_BlockClick"), 1);
    EXPECT_EQ(play->hideHandCalls, 1);
    // Long enough for the flight to end. The state changes to SLOT only then, and the scale and
    // rotation used on the way are back to normal.
    Run(0.35);
    EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::SLOT);
    EXPECT_EQ(sound->Count("PlaySound_Wind"), 1);
    EXPECT_EQ(sound->Count("PlaySound_BlockMoveFinish"), 1);
    const engine::Vec3 p = t->gameObject()->localPosition();
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(t->objGroup->localScale().x, 1, 1e-4);
    EXPECT_NEAR(t->objGroup->localEulerAngles().z, 0, 1e-3);
    // Its own sensor heard the tiles below it leave: it must stay untappable in the bar.
    EXPECT_FALSE(Tappable(t));
    ASSERT_EQ(board->listItemSlots.size(), 1u);
    // The second tap of the same release (press and release on one collider) does nothing more.
    EXPECT_EQ(sound->Count("PlaySound_BlockClick"), 1);
}

TEST_F(LevelOneBoard, ATapWithSevenInTheBarChangesNothing) {
    auto* holder = engine::GameObject::Create("FullBar");
    // Seven bare slots are enough to make the bar count as full, since the tap is refused by the
    // size of this list.
    for (int i = 0; i < 7; ++i) board->listItemSlots.emplace_back(holder->AddComponent<ItemTileSlot>());
    ItemTile* t = At(0, -2, 1);
    engine::GameObject* parent = t->gameObject()->parent();
    const engine::Vec3 pos = t->gameObject()->localPosition();
    Tap(t);
    Run(0.5);
    EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::FLOOR);
    EXPECT_EQ(t->gameObject()->parent(), parent);
    // Compared exactly: a refused tap must not even begin a flight that is then undone.
    EXPECT_EQ(t->gameObject()->localPosition(), pos);
    EXPECT_TRUE(Tappable(t));
    EXPECT_TRUE(t->sensorObject()->activeSelf());
    EXPECT_EQ(t->sortingLayerName(), "Floor1");
    EXPECT_NEAR(t->objGroup->localScale().x, 1, 1e-4);
    EXPECT_EQ(sound->Count("PlaySound_BlockClick"), 0);
    EXPECT_EQ(board->listItemSlots.size(), 7u);
    EXPECT_TRUE(DebugContains("Chua the chuyen xuong slot"));
}

TEST_F(LevelOneBoard, NothingReactsOutsidePlay) {
    for (GAME_STATE s : {GAME_STATE::START, GAME_STATE::PAUSE, GAME_STATE::SHOP, GAME_STATE::WIN, GAME_STATE::LOSE}) {
        ConfigTile::gameState = s;
        ItemTile* t = At(0, -2, 1);
        // Outside play the press gives no hover and the release no move. The tile stays on its
        // floor in each of the five states, so the same one can be used again.
        Tap(t);
        EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::FLOOR);
        EXPECT_EQ(t->sortingLayerName(), "Floor1");
    }
    EXPECT_EQ(sound->Count("PlaySound_BlockClick"), 0);
}

TEST_F(LevelOneBoard, ATileCoveredAgainBeforeItsDelayEndsStaysUntappable) {
    ItemTile* under = At(0, 1, 0);
    ItemTile* top = At(1, 0, 0);
    ASSERT_EQ(Cover(under), 1);
    Tap(top);
    EXPECT_EQ(Cover(under), 0);
    // Back on the board at once, within the 0.1 s: the tile below is covered again.
    top->gameObject()->SetParent(board->listFloors[1].get(), true);
    top->SetItemTile_Undo_Now();
    Frames(1);
    EXPECT_EQ(Cover(under), 1);
    // Longer than the 0.1 s that was already running when the cover came back. If that pending
    // release were not dropped, the covered tile would become tappable here.
    Run(0.3);
    EXPECT_FALSE(Tappable(under));
    EXPECT_TRUE(ShadowOn(under));
    EXPECT_TRUE(Tappable(top));
    EXPECT_EQ(top->itemTileState, ITEMTILE_STATE::FLOOR);
    EXPECT_EQ(top->sortingLayerName(), "Floor2");
}

TEST_F(LevelOneBoard, AnUndoneTileLandsAndCoversTheTilesBelowAgain) {
    ItemTile* under = At(0, 0, 0);
    ItemTile* covered = At(0, -1, 0);  // under floor-1 (-2, 0) and (-1, 0)
    ItemTile* top = At(1, -1, 0);
    // Floor-1 (-1, 0) lies over both floor-0 (-1, 0) and (0, 0), so its leaving takes each of them
    // from two covers to one.
    Tap(top);
    Run(0.4);
    ASSERT_EQ(top->itemTileState, ITEMTILE_STATE::SLOT);
    EXPECT_EQ(Cover(under), 1);
    EXPECT_EQ(Cover(covered), 1);
    top->gameObject()->SetParent(board->listFloors[1].get(), true);
    top->SetItemTile_Undo();
    EXPECT_EQ(top->sortingLayerName(), "Move");
    Run(0.25);
    EXPECT_EQ(top->itemTileState, ITEMTILE_STATE::FLOOR);
    const engine::Vec3 p = top->gameObject()->localPosition(), r = top->FloorPosition();
    EXPECT_NEAR(p.x, r.x, 1e-4);
    EXPECT_NEAR(p.y, r.y, 1e-4);
    EXPECT_EQ(top->sortingLayerName(), "Floor2");
    EXPECT_EQ(top->sortingOrder(), 400 - 1);
    EXPECT_TRUE(Tappable(top));
    // Landing switches the sensor back on, so both tiles below return to two covers and show their
    // shadow again.
    EXPECT_EQ(Cover(under), 2);
    EXPECT_EQ(Cover(covered), 2);
    EXPECT_FALSE(Tappable(under));
    EXPECT_TRUE(ShadowOn(covered));
}

TEST_F(LevelOneBoard, ASuggestedTileGoesEvenWhenCovered) {
    ItemTile* t = At(0, 0, 0);
    ASSERT_EQ(Cover(t), 2);
    // Neither the pause nor the two covers may hold the tile back. A normal tap would be refused
    // for either reason.
    ConfigTile::gameState = GAME_STATE::PAUSE;  // the suggest help ignores the play state
    t->SetItemTileSuggest();
    EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::MOVE_TO_SLOT);
    EXPECT_FALSE(ShadowOn(t));
    Run(0.4);
    EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::SLOT);
    EXPECT_FALSE(Tappable(t));
    // The click sound belongs to the player's tap, so a tile sent by the suggest help leaves
    // without it.
    EXPECT_EQ(sound->Count("PlaySound_BlockClick"), 0);
    // The covers above it are free of it, and it of them.
    EXPECT_TRUE(Tappable(At(1, 0, 0)));
}

TEST_F(BoardTest, TilesOfOneFloorNeverBlockEachOther) {
    GameLevelManager* board = LoadMade(MakeLevel(12, {Rect(0, 2, 0, 0)}, {1}), 12);
    RunUntilPlaying(board);
    ItemTile* a = TileAt(board, 0, 0, 0);
    ItemTile* b = TileAt(board, 0, 1, 0);
    // Pushed half over its neighbour, then straight on top of it.
    for (float dx : {0.6f, 1.2f}) {
        // Cells are 1.2 apart, so the neighbour ends up 1.2 - 0.6 = 0.6 away, half over the first
        // tile, and then at 0, right on top of it.
        b->gameObject()->set_localPosition(a->FloorPosition() + engine::Vec3{1.2f - dx, 0, 0});
        Frames(2);
        // Proves the two sensors really overlap. Without it, a cover count of 0 could simply mean
        // that the tiles never met.
        ASSERT_TRUE(engine::Physics2D::IsTouching(*a->sensorObject()->GetComponent<engine::BoxCollider2D>(),
                                                  *b->sensorObject()->GetComponent<engine::BoxCollider2D>()));
        EXPECT_EQ(Cover(a), 0);
        EXPECT_EQ(Cover(b), 0);
        EXPECT_TRUE(Tappable(a));
        EXPECT_TRUE(Tappable(b));
        EXPECT_FALSE(ShadowOn(a));
    }
}

TEST_F(BoardTest, WhileTutorialOneIsDueOnlyItsTilesReact) {
    GameLevelManager* board = LoadLevel(1);
    RunUntilPlaying(board);
    ItemTile* plain = TileAt(board, 0, -2, 1);
    // The tile does count as tappable, so the refusal that follows comes from the tutorial and not
    // from a cover.
    ASSERT_TRUE(Tappable(plain));
    Press(plain);
    EXPECT_EQ(plain->sortingLayerName(), "Floor1");  // no hover either
    Release(plain);
    EXPECT_EQ(plain->itemTileState, ITEMTILE_STATE::FLOOR);

    // The three tutorial tiles on floor 1, tapped from right to left.
    const int order[3][2] = {{0, 0}, {-1, 0}, {-2, 0}};
    for (int i = 0; i < 3; ++i) {
        ItemTile* t = TileAt(board, 1, order[i][0], order[i][1]);
        ASSERT_TRUE(t && t->isTileTutorial);
        Press(t);
        EXPECT_EQ(t->sortingLayerName(), "TutHover");
        Release(t);
        EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::MOVE_TO_SLOT);
        EXPECT_EQ(t->sortingLayerName(), "TutMove");
        // Each tap takes its tile off the tutorial list, leaving 2, 1 and then 0. Only when the
        // list runs empty is the tutorial hidden and stored as finished, after which ordinary
        // tiles react again.
        EXPECT_EQ(board->listItemTile_Tutorials.size(), static_cast<size_t>(2 - i));
        EXPECT_EQ(play->hideTut1Calls, i == 2 ? 1 : 0);
    }
    EXPECT_TRUE(ConfigTile::GetTut_1_Finished());
    EXPECT_EQ(board->slotBG->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    Tap(plain);
    EXPECT_EQ(plain->itemTileState, ITEMTILE_STATE::MOVE_TO_SLOT);
}

TEST_F(LevelOneBoard, HoverLiftsTheTileUntilThePointerLeavesOrLifts) {
    ItemTile* t = At(0, -2, 1);
    ItemTile* other = At(0, 1, 1);
    Press(t);
    EXPECT_EQ(t->sortingLayerName(), "Hover");
    Run(0.15);
    EXPECT_NEAR(t->objGroup->localScale().x, 1.1, 1e-4);
    // Sliding onto another tile: the first goes back, the second lifts.
    engine::Input::PointerMove(ScreenOf(other));
    Frames(1);
    EXPECT_EQ(t->sortingLayerName(), "Floor1");
    EXPECT_EQ(other->sortingLayerName(), "Hover");
    Run(0.15);
    EXPECT_NEAR(t->objGroup->localScale().x, 1.0, 1e-4);
    // Released elsewhere: no tap for either, the hover ends.
    engine::Input::PointerUp(ScreenOf(other));
    Frames(1);
    EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::FLOOR);
    EXPECT_EQ(other->itemTileState, ITEMTILE_STATE::FLOOR);
    EXPECT_EQ(other->sortingLayerName(), "Floor1");
}

TEST_F(LevelOneBoard, AHoverThatLostItsLeaveEndsWhenNoFingerIsLeft) {
    ItemTile* t = At(0, -2, 1);
    // The hover is set by hand with no pointer down, as if its leave event had not arrived. The
    // next frame sees that no finger is left and puts the tile back on its floor layer.
    t->isCheckTouchCount = true;  // a finger was down in an earlier frame
    t->SetLayer_Hover();
    Frames(1);
    EXPECT_EQ(t->sortingLayerName(), "Floor1");
    EXPECT_FALSE(t->isCheckTouchCount);
}

TEST_F(LevelOneBoard, StoppingAShuffleNeverLeavesTheOldPicture) {
    ItemTile* t = At(0, -2, 1);
    auto other = engine::Resources::Load<ItemData>("Data/Items/Item9");
    ASSERT_TRUE(other);
    // If the tile already had this item, the picture checks below would pass without showing
    // anything.
    ASSERT_NE(t->itemData, other);
    t->SetItemTile_Shuffle(other);
    Frames(2);  // stopped before the picture changes at 0.1 s
    // The tap cuts the shuffle short before its picture change. Stopping must apply that change at
    // once, or the tile would reach the bar with new data and the old fruit.
    Tap(t);
    EXPECT_EQ(t->itemData, other);
    EXPECT_EQ(t->icon->sprite, engine::Resources::Load<engine::Sprite>("Sprite/fruits/9"));
    Run(0.4);
    EXPECT_EQ(t->icon->sprite, engine::Resources::Load<engine::Sprite>("Sprite/fruits/9"));
    EXPECT_NEAR(t->objGroup->localScale().x, 1, 1e-4);
}

TEST_F(LevelOneBoard, AShuffleChangesThePictureHalfWayAndKeepsPlaceAndCover) {
    // A tile under two covers is used on purpose: a shuffle reaches covered tiles and must not
    // free them.
    ItemTile* t = At(0, 0, 0);
    auto other = engine::Resources::Load<ItemData>("Data/Items/Item20");
    const auto oldSprite = t->icon->sprite;
    const engine::Vec3 pos = t->gameObject()->localPosition();
    t->SetItemTile_Shuffle(other);
    // Halfway to the picture change at 0.1 s, so the old sprite is still showing.
    Run(0.05);
    EXPECT_EQ(t->icon->sprite, oldSprite);
    Run(0.3);
    EXPECT_EQ(t->icon->sprite, engine::Resources::Load<engine::Sprite>("Sprite/fruits/20"));
    EXPECT_EQ(t->gameObject()->localPosition(), pos);
    EXPECT_EQ(Cover(t), 2);
    EXPECT_FALSE(Tappable(t));
    EXPECT_EQ(t->sortingLayerName(), "Floor1");
}

TEST_F(LevelOneBoard, AClearShrinksTheTileToNothingThenCallsBack) {
    ItemTile* t = At(0, -2, 1);
    Tap(t);
    Run(0.4);
    int called = 0;
    t->SetItemTile_Match3([&] { ++called; });
    // The clear is still running at 0.2 s, so the callback must wait. By 0.35 s it has run, and
    // exactly once.
    Run(0.2);
    EXPECT_EQ(called, 0);
    Run(0.15);
    EXPECT_EQ(called, 1);
    // The inner group shrinks to 0, and the callback comes only after the tile is gone from sight.
    EXPECT_NEAR(t->objGroup->localScale().x, 0, 1e-4);
}

TEST_F(LevelOneBoard, UndoNowStopsAFlightToTheBar) {
    ItemTile* t = At(0, -2, 1);
    Tap(t);
    // Stops the tile a few frames into its flight to the bar.
    Frames(3);
    t->gameObject()->SetParent(board->listFloors[0].get(), true);
    t->SetItemTile_Undo_Now();
    Run(0.5);
    EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::FLOOR);
    // The landing sound is part of the end of the flight, so its absence shows that the flight was
    // stopped and not merely overridden.
    EXPECT_EQ(sound->Count("PlaySound_BlockMoveFinish"), 0);
    const engine::Vec3 p = t->gameObject()->localPosition(), r = t->FloorPosition();
    EXPECT_NEAR(p.x, r.x, 1e-4);
    EXPECT_NEAR(p.y, r.y, 1e-4);
    // The flight had already begun to change the scale, so the undo has to set it back to exactly
    // 1 and not leave it where it stopped.
    EXPECT_EQ(t->objGroup->localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(Tappable(t));
}
