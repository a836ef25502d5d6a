// The helps: undo, undo-all, shuffle, suggest (through the board) and revive;
// their stored counts, count display, level locks and the idle hint.
#include "BarTestSupport.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tilegame/play/ButtonItemLockManager.h"

using namespace bartest;

namespace {

int Count(ITEMHELP_TYPE k) { return ConfigTile::GetCount_ItemHelp(k); }

// Adds two board shapes to the bar fixture. Both builders return null when the board could not be
// made, so a test asserts the pointer before using it.
class Helps : public BarTest {
protected:
    // Floor 0 of 3 x 2 cells and floor 1 of 3 x 1 on top (same offset): the
    // floor-1 tiles cover the floor-0 tiles of row 0... nine tiles.
    GameLevelManager* TwoFloors(const std::vector<int>& kinds, int playLevel = 10) {
        // The bounds of a Rect are inclusive: x -1 to 1 and y 0 to 1 make six cells. The kinds
        // fill floor 0 row by row and then floor 1, so the first three entries are the covered
        // tiles.
        GameLevelManager* b = MakeBoard({Rect(-1, 1, 0, 1), Rect(-1, 1, 0, 0)}, 3, playLevel);
        if (b) SetKinds(b, kinds);
        return b;
    }
    GameLevelManager* Flat12(const std::vector<int>& kinds, int playLevel = 10) {
        // One floor of 4 x 3 cells has nothing on top of it, so a test can tap the twelve tiles in
        // whatever order it needs.
        GameLevelManager* b = MakeBoard({Rect(-2, 1, 0, 2)}, 4, playLevel);
        if (b) SetKinds(b, kinds);
        return b;
    }
};

}  // namespace

TEST_F(Helps, UndoBringsTheLastTappedTileBackAndSpendsOne) {
    GameLevelManager* b = Flat12({1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4});
    ASSERT_TRUE(b);
    // An empty bar: nothing happens, nothing is spent.
    play->TouchUndo();
    // The count is above zero here, so an empty bar simply ends the press. With a count of 0 the
    // same press opens the purchase popup, as a later test shows.
    EXPECT_EQ(Count(ITEMHELP_TYPE::UNDO), 3);
    EXPECT_TRUE(play->buyItemPopups.empty());
    TapKind(b, 1);
    ItemTile* last = Touchable(b, 2);
    const engine::Vec3 rest = last->FloorPosition();
    Tap(last);
    // Long enough for the tile to land in the bar, so the first undo acts on a resting tile. The
    // second half of the test covers one still in flight.
    Run(0.35);
    play->TouchUndo();
    EXPECT_EQ(Count(ITEMHELP_TYPE::UNDO), 2);
    EXPECT_EQ(Bar(b), (std::vector<int>{1}));
    // The tile belongs to its floor again as soon as undo is pressed. Its state changes to FLOOR
    // only when the flight back has ended, hence the wait below.
    EXPECT_EQ(last->gameObject()->parent(), b->listFloors[0].get());
    Run(0.25);
    EXPECT_EQ(last->itemTileState, ITEMTILE_STATE::FLOOR);
    EXPECT_NEAR(last->gameObject()->localPosition().x, rest.x, 1e-4);
    EXPECT_TRUE(last->GetTouch_Avaiable());
    EXPECT_EQ(last->sortingLayerName(), "Floor1");
    // Undo while the tile still flies stops the flight.
    ItemTile* flying = Touchable(b, 3);
    Tap(flying);
    // Three frames are far shorter than the flight to the bar. If undo left that flight running,
    // the tile would still end up in the bar after the half second below.
    Frames(3);
    play->TouchUndo();
    Run(0.5);
    EXPECT_EQ(flying->itemTileState, ITEMTILE_STATE::FLOOR);
    EXPECT_EQ(flying->gameObject()->parent(), b->listFloors[0].get());
    EXPECT_EQ(Bar(b), (std::vector<int>{1}));
}

TEST_F(Helps, UndoAfterAMatchReturnsTheLastTileNotCleared) {
    GameLevelManager* b = Flat12({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4});
    ASSERT_TRUE(b);
    TapKind(b, 2);
    // The three 1s clear as soon as they are together, which leaves the 2 tapped before them as
    // the latest tile that can still come back.
    for (int i = 0; i < 3; ++i) TapKind(b, 1);
    Run(0.4);
    ASSERT_EQ(Bar(b), (std::vector<int>{2}));
    EXPECT_TRUE(b->CheckUndoAvaiable());
    b->SetUndo();
    EXPECT_TRUE(Bar(b).empty());
    EXPECT_FALSE(b->CheckUndoAvaiable());
    // Four of the twelve tiles left the board and one returned: 12 - 4 + 1 = 9. The cleared triple
    // stays gone.
    EXPECT_EQ(b->CollectBoardTiles().size(), 9u);
}

TEST_F(Helps, AHelpWithNoCountLeftOpensThePurchasePopupEvenOnAnEmptyBar) {
    GameLevelManager* b = Flat12({1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4});
    ASSERT_TRUE(b);
    for (auto k : {ITEMHELP_TYPE::UNDO, ITEMHELP_TYPE::SUGGEST, ITEMHELP_TYPE::SHUFFLE}) ConfigTile::SetCount_ItemHelp(k, 0);
    play->TouchUndo();
    // Puts the game back in play between presses, so that each help is judged by its own count and
    // not by a state the previous press may have left.
    ConfigTile::gameState = GAME_STATE::PLAYING;
    play->TouchSuggest();
    ConfigTile::gameState = GAME_STATE::PLAYING;
    play->TouchShuffle();
    EXPECT_EQ(play->buyItemPopups,
              (std::vector<ITEMHELP_TYPE>{ITEMHELP_TYPE::UNDO, ITEMHELP_TYPE::SUGGEST, ITEMHELP_TYPE::SHUFFLE}));
    // This scene has no purchase popup to hand play back: the board stays in play.
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
}

TEST_F(Helps, ShuffleKeepsEveryPlaceAndEveryKindsCount) {
    GameLevelManager* b = TwoFloors({1, 1, 2, 2, 3, 3, 1, 2, 3});
    ASSERT_TRUE(b);
    // One tile waits in the bar during the shuffle, to show that only board tiles change their
    // kind.
    TapKind(b, 1);
    std::map<ItemTile*, std::pair<engine::Vec3, bool>> before;
    // Keyed by tile pointer, which works because a shuffle gives the same tile objects new item
    // data instead of making new tiles.
    for (ItemTile* t : b->CollectBoardTiles()) before[t] = {t->gameObject()->localPosition(), t->GetTouch_Avaiable()};
    const auto kindsBefore = KindsInPlay(b);
    play->TouchShuffle();
    EXPECT_EQ(Count(ITEMHELP_TYPE::SHUFFLE), 2);
    Run(0.4);
    EXPECT_EQ(KindsInPlay(b), kindsBefore);
    EXPECT_EQ(Bar(b), (std::vector<int>{1}));
    for (auto& [t, was] : before) {
        EXPECT_EQ(t->gameObject()->localPosition(), was.first);
        EXPECT_EQ(t->GetTouch_Avaiable(), was.second);
        // The picture must match the new kind. If only one of the two changed, the player would
        // see a fruit that matches as something else.
        EXPECT_EQ(t->icon->sprite, engine::Resources::Load<engine::Sprite>(ItemTile::IconPath(*t->itemData)));
    }
}

TEST_F(Helps, SuggestSendsTheSearchsTilesAndSpendsOneWhenATileGoes) {
    // Floor 0: row 0 (covered) and row 1 (open); floor 1 covers row 0.
    GameLevelManager* b = TwoFloors({1, 1, 1, 2, 3, 2, 3, 2, 3});
    ASSERT_TRUE(b);
    // Empty bar, no tappable kind three times (1 1 1 are all covered): the covered triple goes.
    ASSERT_FALSE(Touchable(b, 1));
    play->TouchSuggest();
    EXPECT_EQ(Count(ITEMHELP_TYPE::SUGGEST), 3);  // nothing sent yet
    // The first tile is sent about 0.02 s after the press, and the help is paid for at that
    // moment. A suggest that ends up sending nothing therefore stays free.
    Run(0.02 + kDt);
    EXPECT_EQ(Count(ITEMHELP_TYPE::SUGGEST), 2);
    Run(0.6);
    EXPECT_TRUE(Bar(b).empty());
    // The covered triple was sent from under floor 1, so a suggest can reach tiles the player
    // could not tap.
    EXPECT_EQ(b->countMatchedTiles, 3);
    // Bar 2 2 and a tappable 2 on the board: that 2.
    TapKind(b, 2);
    TapKind(b, 2);
    play->TouchSuggest();
    Run(0.6);
    EXPECT_TRUE(Bar(b).empty());
    EXPECT_EQ(b->countMatchedTiles, 6);
    // Sending one tile costs the same single help as sending three did: 3 went to 2, and now to 1.
    EXPECT_EQ(Count(ITEMHELP_TYPE::SUGGEST), 1);
}

TEST_F(Helps, SuggestSkipsWhatThePlayerTookMeanwhileAndNeverSendsTwice) {
    GameLevelManager* b = Flat12({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4});
    ASSERT_TRUE(b);
    // The search only picks tiles and leaves the board as it is, so calling it first tells the
    // test which three the button will send.
    std::vector<ItemTile*> found = b->FindSuggestTiles();
    ASSERT_EQ(found.size(), 3u);
    play->TouchSuggest();
    // The player taps the second suggested tile before its send.
    Run(0.05);
    // The player's own tap takes a tile that is still queued. The queue has to skip it, or the
    // tile would be sent to the bar a second time.
    Tap(found[1]);
    Run(0.6);
    EXPECT_TRUE(Bar(b).empty());
    // Exactly one triple is cleared and 12 - 3 = 9 tiles remain, so nothing was sent in place of
    // the skipped tile. The help is still spent, because other tiles were sent.
    EXPECT_EQ(b->countMatchedTiles, 3);
    EXPECT_EQ(b->CollectBoardTiles().size(), 9u);
    EXPECT_EQ(Count(ITEMHELP_TYPE::SUGGEST), 2);
}

TEST_F(Helps, SuggestWithNoRoomOrNothingToFindCostsNothing) {
    GameLevelManager* b = MakeBoard({Rect(-3, 3, 0, 2)}, 7);
    ASSERT_TRUE(b);
    std::vector<int> kinds;
    // Seven kinds three times each fill the 7 x 3 cells exactly.
    for (int k = 1; k <= 7; ++k) kinds.insert(kinds.end(), {k, k, k});
    SetKinds(b, kinds);
    for (int k : {1, 2, 3, 4, 5}) TapKind(b, k);
    // Bar of 5, no kind left twice on the board: take the others' partners away by hand.
    for (ItemTile* t : b->CollectBoardTiles())
        if (KindOf(t) <= 5) t->itemData = Kind(6 + (KindOf(t) % 2));
    // The leftover tiles of kinds 1 to 5 became 6 or 7, so nothing on the board matches the bar. A
    // fresh triple of 6 or 7 would need three places, and the bar of seven has only two left.
    EXPECT_FALSE(b->CheckSuggestAvaiable());
    play->TouchSuggest();
    Run(0.5);
    EXPECT_EQ(Bar(b).size(), 5u);
    EXPECT_EQ(Count(ITEMHELP_TYPE::SUGGEST), 3);
}

TEST_F(Helps, ReviveUndoesTheWholeBarAtOnceThenShuffles) {
    GameLevelManager* b = MakeBoard({Rect(-3, 3, 0, 2)}, 7);
    ASSERT_TRUE(b);
    std::vector<int> kinds;
    for (int k = 1; k <= 7; ++k) kinds.insert(kinds.end(), {k, k, k});
    SetKinds(b, kinds);
    // Seven different kinds fill the bar without making a triple, which is what loses the level.
    for (int k = 1; k <= 7; ++k) TapKind(b, k);
    Run(1.1);
    ASSERT_EQ(ConfigTile::gameState, GAME_STATE::LOSE);
    stars->score = 40;
    const int starsHeld = stars->currStar;
    b->Revive();
    // The bar is emptied 0.1 s after the call. One frame before that it is still full, and the two
    // frames that follow cross the moment.
    Run(0.1 - kDt);
    EXPECT_EQ(Bar(b).size(), 7u);
    Run(2 * kDt);
    EXPECT_TRUE(Bar(b).empty());
    EXPECT_EQ(b->CollectBoardTiles().size(), 21u);
    for (ItemTile* t : b->CollectBoardTiles()) {
        EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::FLOOR);
        // Compared exactly, because revive puts the tiles straight back in place, unlike the
        // flight of a single undo.
        EXPECT_EQ(t->gameObject()->localPosition(), t->FloorPosition());
    }
    // The shuffle 0.1 s later: the picture changes halfway through its 0.3 s.
    ItemTile* any = b->CollectBoardTiles()[0];
    const auto group = any->objGroup.get();
    Run(0.1 + 0.05);
    // The tile's inner group shrinks while the shuffle runs, so a scale below 1 shows that it has
    // begun.
    EXPECT_LT(group->localScale().x, 1.0f);
    // Called while the shuffle is still running: play resumes and the held stars stay, and the
    // shuffle must still finish with three tiles of each kind.
    play->SetRevive_Success();
    EXPECT_TRUE(play->isRevive);
    EXPECT_TRUE(play->isButtonsReact);
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    EXPECT_NEAR(stars->score, 40, 0.2);
    EXPECT_EQ(stars->currStar, starsHeld);
    Run(0.5);
    EXPECT_EQ(KindsInPlay(b), (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}));
    // The next loss tells the popup the board was revived.
    for (int k = 1; k <= 7; ++k) {
        // The shuffle makes the layout unpredictable, so a tile is chosen each time whose kind is
        // in the bar fewer than twice. No triple can form that way, and seven taps lose the level
        // again.
        ItemTile* t = nullptr;
        const std::vector<int> bar = Bar(b);
        for (ItemTile* c : b->CollectBoardTiles())
            if (c->GetTouch_Avaiable() && std::count(bar.begin(), bar.end(), KindOf(c)) < 2) t = c;
        ASSERT_TRUE(t);
        Tap(t);
        Run(0.35);
    }
    Run(1.1);
    ASSERT_EQ(play->losePopups.size(), 2u);
    EXPECT_TRUE(play->losePopups[1].isRevive);
}

TEST_F(Helps, CountsShowTheirNumbersOrAnAddMarkAndTheButtonsLockByLevel) {
    struct Case {
        int level;
        bool undoLocked, suggestLocked, shuffleLocked;
    };
    // Each help has its own opening level: undo at 2, suggest at 3 and shuffle at 4.
    const Case cases[] = {{1, true, true, true}, {2, false, true, true}, {3, false, false, true}, {4, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The previous round's objects must go before a new play screen is built. The counts are
        // set again because that round ended with suggest at 1.
        engine::Engine::Get().Reset();
        ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, 3);
        ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST, 0);
        ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE, 12);
        ConfigTile::countShowFreeItem = 2;
        auto* p = engine::GameObject::Create("Play")->AddComponent<GamePlayManager>();
        p->level = c.level;
        struct Btn {
            engine::GameObject* obj;
            engine::Text* count;
            engine::GameObject* add;
            ButtonItemLockManager* lock;
            engine::GameObject *open, *closed;
        };
        // Builds one help button with the parts its lock needs: a Selectable it can disable, and
        // one child each for the open and the locked look.
        auto make = [](const char* name) {
            Btn b;
            b.obj = engine::GameObject::Create(name);
            b.obj->AddComponent<engine::Selectable>();
            b.count = engine::GameObject::Create("Count", b.obj)->AddComponent<engine::Text>();
            b.add = engine::GameObject::Create("Add", b.obj);
            b.open = engine::GameObject::Create("Open", b.obj);
            b.closed = engine::GameObject::Create("Lock", b.obj);
            b.lock = b.obj->AddComponent<ButtonItemLockManager>();
            b.lock->listObj_Opens = {b.open};
            b.lock->listObj_Locks = {b.closed};
            return b;
        };
        Btn undo = make("Undo"), suggest = make("Suggest"), shuffle = make("Shuffle");
        p->btnUndo = undo.obj;
        p->btnSuggest = suggest.obj;
        p->btnShuffle = shuffle.obj;
        p->txtUndoCount = undo.count;
        p->txtSuggestCount = suggest.count;
        p->txtShuffleCount = shuffle.count;
        p->txtUndoAdd = undo.add;
        p->txtSuggestAdd = suggest.add;
        p->txtShuffleAdd = shuffle.add;
        // The links and the level are set before this frame because the screen fills in counts and
        // locks when it first runs.
        Frames(1);
        EXPECT_EQ(undo.count->text, "3");
        EXPECT_TRUE(undo.count->gameObject()->activeSelf());
        EXPECT_FALSE(undo.add->activeSelf());
        EXPECT_EQ(suggest.count->text, "+");
        // With a count of 0 the number is hidden and the separate add mark is shown, although the
        // hidden text also holds a plus sign.
        EXPECT_FALSE(suggest.count->gameObject()->activeSelf());
        EXPECT_TRUE(suggest.add->activeSelf());
        EXPECT_EQ(shuffle.count->text, "12");
        EXPECT_EQ(undo.closed->activeSelf(), c.undoLocked);
        EXPECT_EQ(undo.open->activeSelf(), !c.undoLocked);
        EXPECT_EQ(shuffle.closed->activeSelf(), c.shuffleLocked);
        EXPECT_EQ(suggest.obj->GetComponent<engine::Selectable>()->interactable, !c.suggestLocked);
        EXPECT_EQ(undo.obj->GetComponent<engine::Selectable>()->interactable, !c.undoLocked);
        EXPECT_EQ(ConfigTile::countShowFreeItem, 2);  // one count is 0
        ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST, 1);
        p->SetUpdate_CountItem();
        EXPECT_EQ(suggest.count->text, "1");
        EXPECT_EQ(suggest.closed->activeSelf(), c.suggestLocked);
        // The counter dropped from 2 to 0 because none of the three counts is zero any more.
        // Before the update suggest was 0, and the counter kept its value.
        EXPECT_EQ(ConfigTile::countShowFreeItem, 0);
        // A locked help does nothing and spends nothing.
        if (c.undoLocked) {
            p->TouchUndo();
            EXPECT_TRUE(p->buyItemPopups.empty());
            EXPECT_EQ(Count(ITEMHELP_TYPE::UNDO), 3);
        }
    }
}

TEST_F(Helps, TheIdleHintPointsAfterTenSecondsFromLevelFiveOnOnceUntilTheNextTap) {
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        engine::Engine::Get().Reset();
        ConfigTile::gameState = GAME_STATE::START;
        GameLevelManager* b = Flat12({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, level);
        ASSERT_TRUE(b);
        auto* suggestBtn = engine::GameObject::Create("Suggest");
        // The two buttons stand at different x positions, 2 and 4, so the position of the hand
        // tells which one it points at.
        suggestBtn->set_position({2, -8, 0});
        auto* shuffleBtn = engine::GameObject::Create("Shuffle");
        shuffleBtn->set_position({4, -8, 0});
        play->btnSuggest = suggestBtn;
        play->btnShuffle = shuffleBtn;
        // The wait is split around the limit: nothing shows at 9.8 s, and the hint is due at 10 s.
        // On level 4 it stays away even then.
        Run(10.0 - 0.2);
        EXPECT_FALSE(play->isShowAutoSuggest_Shuffle);
        Run(0.2);
        if (level < 5) {
            EXPECT_FALSE(play->isShowAutoSuggest_Shuffle);
            EXPECT_TRUE(play->handTarget.empty());
            continue;
        }
        EXPECT_TRUE(play->isShowAutoSuggest_Shuffle);
        EXPECT_EQ(play->handTarget, "suggest");
        ASSERT_TRUE(play->handGuild);
        EXPECT_NEAR(play->handGuild->position().x, 2, 1e-4);
        // The hand taps at the button: its picture moves, the hand stays put.
        engine::GameObject* picture = play->handGuild->Find("Hand");
        ASSERT_NE(picture, nullptr);
        const float restY = picture->localPosition().y;
        Run(0.45f);
        EXPECT_LT(picture->localPosition().y, restY - 0.1f);
        EXPECT_NEAR(play->handGuild->position().x, 2, 1e-4);
        // Longer than another full idle wait, so a hint that started over would have had time to
        // do so.
        Run(15);
        EXPECT_EQ(play->handTarget, "suggest");  // once, until the next tap
        // A tap removes the hand and starts the idle wait again, which is why the shuffle hint
        // below needs ten more seconds.
        TapKind(b, 4);
        EXPECT_TRUE(play->handTarget.empty());
        EXPECT_FALSE(play->handGuild);
        // Without suggests left the hand points at the shuffle.
        ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST, 0);
        Run(10.1);
        EXPECT_EQ(play->handTarget, "shuffle");
        EXPECT_NEAR(play->handGuild->position().x, 4, 1e-4);
    }
}
