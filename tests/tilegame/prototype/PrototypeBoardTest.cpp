// The prototype's board: dealing, the floors' slide, clickability, the bar,
// matching and undo.
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Time.h"
#include "tests/tilegame/prototype/PrototypeTestSupport.h"
#include "tilegame/play/prototype/ScaleTransision.h"

namespace prototest {
namespace {

using proto::LevelController;

// A row of tiles of the given types on one floor, 150 apart.
std::vector<Place> Row(const std::vector<int>& types) {
    std::vector<Place> out;
    for (size_t i = 0; i < types.size(); ++i) out.push_back({-450.0f + 150.0f * static_cast<float>(i), 0, types[i]});
    return out;
}

TEST_F(PrototypeTest, EveryLevelTemplateDealsItsTypesOverItsMarkers) {
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        auto tmpl = engine::Template::Load("Level/Level" + std::to_string(n));
        ASSERT_TRUE(tmpl);
        engine::GameObject* board = tmpl->Instantiate(canvas);
        auto* level = board->GetComponent<LevelController>();
        ASSERT_TRUE(level);
        EXPECT_EQ(board->name(), "Level" + std::to_string(n));
        ASSERT_EQ(level->TypeOfLevel.size(), level->TileAmount.size());
        std::map<int, int> want, got;
        int total = 0;
        for (size_t i = 0; i < level->TileAmount.size(); ++i) {
            EXPECT_EQ(level->TileAmount[i] % 3, 0);
            want[static_cast<int>(i) + 1] = level->TileAmount[i];
            total += level->TileAmount[i];
        }
        EXPECT_EQ(static_cast<int>(level->TilesOfLevel.size()), total);
        // Every tile rests on the floor below it; no marker is left.
        std::vector<std::vector<engine::Vec3>> floors;
        for (auto& f : level->floors) {
            floors.emplace_back();
            for (auto* child : f->children()) {
                auto* t = child->GetComponent<proto::Tile>();
                ASSERT_TRUE(t);
                EXPECT_GE(t->tileType, 1);
                ++got[t->tileType];
                floors.back().push_back(child->localPosition());
            }
        }
        EXPECT_EQ(got, want);
        for (size_t f = 1; f < floors.size(); ++f)
            for (auto& p : floors[f]) {
                bool rests = false;
                for (auto& q : floors[f - 1]) rests |= std::fabs(p.x - q.x) <= 75 && std::fabs(p.y - q.y) <= 75;
                EXPECT_TRUE(rests) << "floor " << f + 1 << " at " << p.x << ", " << p.y;
            }
        engine::Destroy(board);
        Frames(1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PrototypeTest, DealIsAShuffleOfTheTypesInTheirCounts) {
    // Three types over nine places: every seed deals three of each, and the
    // seeds do not all deal the same board.
    std::set<std::string> boards;
    for (int seed = 1; seed <= 6; ++seed) {
        engine::Random::InitState(seed);
        auto tmpl = engine::Template::Load("Level/Level1");
        engine::GameObject* board = tmpl->Instantiate(canvas);
        std::string deal;
        std::map<int, int> counts;
        for (auto* t : board->GetComponentsInChildren<proto::Tile>(true)) {
            deal += std::to_string(t->tileType);
            ++counts[t->tileType];
        }
        EXPECT_EQ(counts, (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}}));
        boards.insert(deal);
        engine::Destroy(board);
        Frames(1);
    }
    EXPECT_GT(boards.size(), 1u);
}

TEST_F(PrototypeTest, BadCountsAreLoggedAndLeaveNoPlaceholder) {
    // Two places, one tile: the extra place is emptied, never left as a
    // tile without a type.
    auto* level = MakeBoard({{{0, 0, 1}, {150, 0, 1}}}, nullptr, 1);
    EXPECT_EQ(level->floors[0]->childCount(), 1);
    EXPECT_EQ(CountLines(errors, "2 tile places for 1 tiles"), 1);
    engine::Destroy(level->gameObject());
    MakeBoard({{{0, 0, 1}}}, nullptr, 0);
    EXPECT_EQ(CountLines(errors, "no tiles to deal"), 1);
}

TEST_F(PrototypeTest, FloorsSlideInFromAlternateSidesAndClickabilityWaitsHalfASecond) {
    auto* level = MakeBoard({{{0, 0, 1}}, {{0, 0, 2}}, {{0, 0, 3}}});
    auto x = [&](int f) { return level->floors[f]->localPosition().x; };
    Frames(1);  // progress 0.25
    EXPECT_FLOAT_EQ(x(0), 540);
    EXPECT_FLOAT_EQ(x(1), -540);
    EXPECT_FLOAT_EQ(x(2), 540);
    Frames(2);  // 0.75
    EXPECT_NEAR(x(0), 180, 1e-3);
    EXPECT_NEAR(x(1), -180, 1e-3);
    Frames(1);
    EXPECT_FLOAT_EQ(x(0), 0);
    EXPECT_FLOAT_EQ(x(1), 0);
    EXPECT_FALSE(level->sliding());
    Frames(4);  // 0.4 s: nothing is clickable yet
    for (const char* n : {"P1", "P2", "P3"}) EXPECT_FALSE(Tile(n)->isClickable) << n;
    Frames(3);
    EXPECT_FALSE(Tile("P1")->isClickable);
    EXPECT_FALSE(Tile("P2")->isClickable);
    EXPECT_TRUE(Tile("P3")->isClickable);
}

TEST_F(PrototypeTest, ATileIsCoveredWithin75UnitsOfAnActiveTileOfTheFloorDirectlyAbove) {
    struct Case {
        float dx, dy;
        bool upperActive, covered;
    } cases[] = {
        {0, 0, true, true},     {75, 75, true, true},   {-75, 75, true, true}, {75, 0, true, true},
        {0, -75, true, true},   {75.5f, 0, true, false}, {0, 76, true, false}, {150, 0, true, false},
        {0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy) + (c.upperActive ? "" : ", upper inactive"));
        auto* level = MakeBoard({{{0, 0, 1}}, {{c.dx, c.dy, 2}}});
        Settle();
        Tile("P2")->isActive = c.upperActive;
        level->CheckClicked();
        proto::Tile* lower = Tile("P1");
        EXPECT_EQ(lower->isClickable, !c.covered);
        EXPECT_EQ(lower->shadow ? lower->shadow->activeSelf() : c.covered, c.covered);
        EXPECT_TRUE(Tile("P2")->isClickable);
        engine::Destroy(level->gameObject());
        Frames(1);
    }
}

TEST_F(PrototypeTest, OnlyTheFloorDirectlyAboveCovers) {
    // A tile two floors up does not cover; the floor between decides.
    MakeBoard({{{0, 0, 1}}, {{300, 0, 2}}, {{0, 0, 3}}});
    Settle();
    EXPECT_TRUE(Tile("P1")->isClickable);
    EXPECT_TRUE(Tile("P2")->isClickable);
}

TEST_F(PrototypeTest, ATapPutsTheTileInTheFirstEmptyPlace) {
    auto* level = MakeBoard({Row({1, 2}), {{-450, 0, 3}}});
    Settle();
    // Covered: nothing happens.
    Tile("P1")->OnTap();
    EXPECT_EQ(level->BarCount(), 0);
    proto::Tile* t = Tile("P2");
    const engine::Vec3 from = t->gameObject()->localPosition();
    const engine::Vec3 world = t->gameObject()->position();
    t->OnTap();
    // Half-way in the frame of the tap, on the place from the next one.
    const engine::Vec3 start = level->bar->InverseTransformPoint(world);
    EXPECT_NEAR(t->gameObject()->localPosition().x, (start.x + LevelController::BarPlace(0).x) / 2, 1e-2);
    EXPECT_NEAR(t->gameObject()->localPosition().y, start.y / 2, 1e-2);
    EXPECT_EQ(level->BarTile(0), t);
    EXPECT_EQ(t->gameObject()->parent(), level->bar.get());
    EXPECT_FALSE(t->isActive);
    EXPECT_EQ(level->undoIndex, 0);
    EXPECT_EQ(level->UndoPos.x, from.x);
    EXPECT_EQ(level->TypeInBar, std::vector<int>{2});
    Frames(1);
    EXPECT_EQ(t->gameObject()->localPosition().x, LevelController::BarPlace(0).x);
    // A tap on a tile in the bar does nothing.
    t->OnTap();
    EXPECT_EQ(level->BarCount(), 1);
    Tile("P3")->OnTap();
    EXPECT_EQ(level->BarTile(1), Tile("P3"));
    Frames(1);
    EXPECT_EQ(Tile("P3")->gameObject()->localPosition().x, LevelController::BarPlace(1).x);
    // P1 is free now.
    EXPECT_TRUE(Tile("P1")->isClickable);
}

TEST_F(PrototypeTest, ATapWithSevenTilesInTheBarLeavesTheTileOnTheBoard) {
    auto* level = MakeBoard({Row({1, 2, 3, 4, 5, 6, 7}), {{-450, 75, 8}}});
    Settle();
    for (int i = 1; i <= 8; ++i)
        if (i != 1) Tile("P" + std::to_string(i))->OnTap();
    // The covered P1 is free once P8 left; the bar is full.
    Run(0.6);
    ASSERT_EQ(level->BarCount(), 7);
    proto::Tile* last = Tile("P1");
    ASSERT_TRUE(last->isClickable);
    const engine::Vec3 at = last->gameObject()->localPosition();
    last->OnTap();
    Run(0.6);
    EXPECT_TRUE(last->isActive);
    EXPECT_EQ(last->gameObject()->parent(), level->floors[0].get());
    EXPECT_EQ(last->gameObject()->localPosition().x, at.x);
    EXPECT_EQ(level->BarCount(), 7);
    EXPECT_FALSE(level->won());
}

TEST_F(PrototypeTest, ThreeOfATypeLeaveTheBarAndTheRestPackLeft) {
    struct Case {
        std::vector<int> taps, left;
    } cases[] = {
        {{1, 1, 1}, {}},
        {{1, 2, 1, 1}, {2}},
        {{2, 1, 1, 3, 1}, {2, 3}},
        {{1, 2, 3, 2, 1, 2}, {1, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.taps));
        std::vector<int> types = c.taps;
        types.push_back(9);  // the board never empties
        auto* level = MakeBoard({Row(types)});
        Settle();
        std::vector<proto::Tile*> tapped;
        for (size_t i = 0; i < c.taps.size(); ++i) {
            tapped.push_back(Tile("P" + std::to_string(i + 1)));
            tapped.back()->OnTap();
        }
        // The three leave their places at once and shrink away 0.3 s later.
        EXPECT_EQ(level->BarCount(), static_cast<int>(c.left.size()));
        Run(0.25);
        for (auto* t : tapped) EXPECT_TRUE(t->gameObject()->activeSelf());
        Run(0.6);
        int gone = 0;
        for (auto* t : tapped) gone += !t->gameObject()->activeSelf();
        EXPECT_EQ(gone, 3);
        EXPECT_EQ(BarTypes(level), c.left);
        for (int i = 0; i < static_cast<int>(c.left.size()); ++i)
            EXPECT_EQ(level->BarTile(i)->gameObject()->localPosition().x, LevelController::BarPlace(i).x) << i;
        engine::Destroy(level->gameObject());
        Frames(1);
    }
}

TEST_F(PrototypeTest, UndoReturnsTheLastPlacedTileOnce) {
    auto* level = MakeBoard({Row({1, 2, 3})});
    Settle();
    level->Undo();  // nothing placed yet
    EXPECT_EQ(level->BarCount(), 0);
    Tile("P1")->OnTap();
    proto::Tile* b = Tile("P2");
    const engine::Vec3 home = b->gameObject()->localPosition();
    b->OnTap();
    Run(0.6);
    level->Undo();
    EXPECT_EQ(b->gameObject()->parent(), level->floors[0].get());
    EXPECT_TRUE(b->isActive);
    EXPECT_EQ(level->BarTile(1), nullptr);
    // The way back lasts 1 s, rechecking the board every frame.
    Run(0.5);
    EXPECT_TRUE(b->moving());
    Run(0.6);
    EXPECT_FALSE(b->moving());
    EXPECT_EQ(b->gameObject()->localPosition().x, home.x);
    EXPECT_EQ(b->gameObject()->localPosition().y, home.y);
    EXPECT_TRUE(b->isClickable);
    // A second undo does not take the tile before it.
    level->Undo();
    EXPECT_EQ(BarTypes(level), std::vector<int>{1});
    // The tile can go to the bar again.
    b->OnTap();
    EXPECT_EQ(BarTypes(level), (std::vector<int>{1, 2}));
}

TEST_F(PrototypeTest, UndoNeverTakesAMatchedTileNorOneThatPackedIntoItsPlace) {
    auto* level = MakeBoard({Row({1, 1, 2, 1, 3, 9})});
    Settle();
    for (const char* n : {"P1", "P2", "P3", "P4"}) Tile(n)->OnTap();
    level->Undo();  // the last tile left with its triple
    EXPECT_EQ(BarTypes(level), std::vector<int>{2});
    // Before the bar packs, P5 takes the first place and comes back...
    Tile("P5")->OnTap();
    EXPECT_EQ(level->BarTile(0), Tile("P5"));
    level->Undo();
    EXPECT_TRUE(Tile("P5")->isActive);
    // ...then P3 packs into that place: it is not the last placed tile.
    Run(0.6);
    ASSERT_EQ(level->BarTile(0), Tile("P3"));
    level->Undo();
    EXPECT_EQ(level->BarTile(0), Tile("P3"));
    EXPECT_FALSE(Tile("P3")->isActive);
}

TEST_F(PrototypeTest, TilesNameTheirFloorFromTheirParent) {
    const std::pair<const char*, int> cases[] = {{"Floor1", 1}, {"Floor2", 2}, {"Floor3", 3}, {"Floor4", 3},
                                                 {"Floor5", 3}, {"Floor6", 0}, {"Bar", 0},    {"", 0}};
    for (auto& [name, index] : cases) EXPECT_EQ(proto::Tile::FloorIndexOf(name), index) << name;
    MakeBoard({{{0, 0, 1}}, {{0, 0, 2}}});
    EXPECT_EQ(Tile("P1")->floorIndex, 1);
    EXPECT_EQ(Tile("P2")->floorIndex, 2);
}

TEST_F(PrototypeTest, ScaleTransisionGrowsOnEnableAndHidesAfterShrinking) {
    auto* go = engine::GameObject::Create("Thing", canvas);
    go->SetActive(false);
    go->AddComponent<proto::ScaleTransision>()->scaleOnEnable = true;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(go->localScale().x, 0);
    Run(0.25);
    EXPECT_FLOAT_EQ(go->localScale().x, 1);
    go->GetComponent<proto::ScaleTransision>()->Disable();
    Run(0.15);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_LT(go->localScale().x, 0.9f);
    Run(0.1);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace prototest

namespace prototest {
namespace {

// Plays every level template (seeded deals, a greedy player that takes the
// tile whose type the bar holds most of) and checks at every step that a
// clickable tile is never drawn under a tile of a higher floor.
TEST_F(PrototypeTest, NoClickableTileOfAnyLevelLiesUnderAHigherTile) {
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        engine::Random::InitState(100 + n);
        engine::GameObject* board = engine::Template::Load("Level/Level" + std::to_string(n))->Instantiate(canvas);
        auto* level = board->GetComponent<LevelController>();
        Settle();
        for (int step = 0; step < 200 && level->BarCount() < LevelController::kBarPlaces; ++step) {
            std::vector<std::pair<int, proto::Tile*>> onBoard;  // floor, tile
            for (size_t f = 0; f < level->floors.size(); ++f)
                for (auto* c : level->floors[f]->children())
                    if (auto* t = c->GetComponent<proto::Tile>(); t && t->isActive)
                        onBoard.emplace_back(static_cast<int>(f), t);
            if (onBoard.empty()) break;
            std::map<int, int> inBar;
            for (int i = 0; i < LevelController::kBarPlaces; ++i)
                if (proto::Tile* t = level->BarTile(i)) ++inBar[t->tileType];
            proto::Tile* pick = nullptr;
            for (auto& [f, t] : onBoard) {
                if (!t->isClickable) continue;
                const engine::Vec3 p = t->gameObject()->localPosition();
                for (auto& [g, u] : onBoard) {
                    if (g <= f) continue;
                    const engine::Vec3 q = u->gameObject()->localPosition();
                    EXPECT_FALSE(std::fabs(p.x - q.x) < 136 && std::fabs(p.y - q.y) < 145)
                        << t->gameObject()->name() << " under " << u->gameObject()->name();
                }
                if (!pick || inBar[t->tileType] > inBar[pick->tileType]) pick = t;
            }
            ASSERT_TRUE(pick) << "tiles left but none clickable";
            pick->OnTap();
            Run(0.4);
        }
        engine::Destroy(board);
        Frames(1);
    }
    // Boards emptied here have no game manager to tell; nothing else is wrong.
    for (auto& e : errors) EXPECT_NE(e.find("won without a game manager"), std::string::npos) << e;
}

}  // namespace
}  // namespace prototest
