// Board start: entry directions, reading the floors, dealing kinds in threes,
// the level-1 tutorial tiles, the error path and the start of play.
#include <algorithm>
#include <map>
#include <set>

#include "BoardTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"

using namespace boardtest;
using engine::Ref;

namespace {

// Sets nothing but the type, and every call makes a new object, so tests compare these kinds by
// itemType and not by pointer.
std::shared_ptr<ItemData> Kind(int t) {
    auto k = std::make_shared<ItemData>();
    k->itemType = static_cast<ITEM_TYPE>(t);
    return k;
}

// A bare board component (its first frame never runs) with n records and k kinds.
GameLevelManager* BareBoard(int n, int k) {
    auto* board = engine::GameObject::Create("Board")->AddComponent<GameLevelManager>();
    // Records lie in one row on floor 0 and are numbered from 1. The dealing needs just the two
    // lists filled here, so no level template or tilemap is involved.
    for (int i = 0; i < n; ++i) board->listItemTileDatas.emplace_back(0, i + 1, engine::Vec2i{i, 0});
    for (int t = 1; t <= k; ++t) board->listItemDataOnMaps.push_back(Kind(t));
    return board;
}

// Records without a kind are left out, so the counts add up to the number of records only when the
// deal reached every one of them.
std::map<int, int> CountKinds(const GameLevelManager* board) {
    std::map<int, int> c;
    for (auto& r : board->listItemTileDatas)
        if (r.itemData) ++c[static_cast<int>(r.itemData->itemType)];
    return c;
}

}  // namespace

TEST_F(BoardTest, DealingGivesEveryKindTriplesInTheShuffledOrder) {
    struct Case {
        int cells, kinds;
        std::vector<int> counts;  // tiles per dealt kind, largest first
    };
    // Triples are spread as evenly as they go. 30 cells are 10 triples, which over 4 kinds split
    // 3, 3, 2, 2, hence 9, 9, 6, 6 tiles; 12 cells are 4 triples, which over 3 kinds split 2, 1,
    // 1, hence 6, 3, 3.
    const Case cases[] = {
        {30, 4, {9, 9, 6, 6}},                          // ten triples over four kinds
        {30, 12, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},       // only the first ten shuffled kinds
        {12, 3, {6, 3, 3}},
        {9, 3, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        for (uint64_t seed : {1u, 2u, 3u, 99u}) {
            SCOPED_TRACE(testing::Message() << c.cells << " cells, " << c.kinds << " kinds, seed " << seed);
            engine::Random::InitState(seed);
            GameLevelManager* board = BareBoard(c.cells, c.kinds);
            ASSERT_TRUE(board->GenerateItemData());
            std::vector<int> counts;
            for (auto [kind, n] : CountKinds(board)) counts.push_back(n);
            // Which kind gets the extra triple depends on the shuffle, so the counts are compared
            // without their kinds. Sorting through reverse iterators puts the largest first, as in
            // the table.
            std::sort(counts.rbegin(), counts.rend());
            EXPECT_EQ(counts, c.counts);
            EXPECT_EQ(board->listItemTileDatas.size(), static_cast<size_t>(c.cells));  // level 1 not played
            engine::Engine::Get().Destroy(board->gameObject());
        }
    }
}

TEST_F(BoardTest, DealingTheSameSeedGivesTheSameBoard) {
    engine::Random::InitState(5);
    GameLevelManager* a = BareBoard(60, 7);
    ASSERT_TRUE(a->GenerateItemData());
    // The seed is set again right before the second board is built, so both deals draw the same
    // random sequence. Any extra draw between the two steps would shift the second deal.
    engine::Random::InitState(5);
    GameLevelManager* b = BareBoard(60, 7);
    ASSERT_TRUE(b->GenerateItemData());
    for (size_t i = 0; i < a->listItemTileDatas.size(); ++i)
        EXPECT_EQ(a->listItemTileDatas[i].itemData->itemType, b->listItemTileDatas[i].itemData->itemType);
}

// 31 is ten triples and one tile over. The deal is refused as a whole: not even the first 30
// records get a kind.
TEST_F(BoardTest, ACountThatIsNotAMultipleOfThreeDealsNothing) {
    GameLevelManager* board = BareBoard(31, 4);
    EXPECT_FALSE(board->GenerateItemData());
    EXPECT_TRUE(ErrorContains("Số phần tử phải là x3: 31"));
    for (auto& r : board->listItemTileDatas) EXPECT_FALSE(r.itemData);
}

TEST_F(BoardTest, ALevelWithoutKindsDealsNothing) {
    // Six cells pass the multiple-of-three rule, which leaves the empty kind list as the reason
    // for the refusal.
    GameLevelManager* board = BareBoard(6, 0);
    EXPECT_FALSE(board->GenerateItemData());
    EXPECT_TRUE(ErrorContains("no tile kinds"));
}

TEST_F(BoardTest, EntryDirectionsAreAPermutationRepeatedEveryFourFloors) {
    GameLevelManager* board = BareBoard(0, 1);
    // Six empty entries will do, since the list of directions is checked for one entry per floor.
    // Six floors take one full round of four and then the first two directions again.
    board->listTileMaps.resize(6);
    std::set<std::vector<START_MOVE_TYPE>> seen;
    // Four directions have 4! = 24 orders. If they are equally likely, 400 draws miss one of them
    // about once in a million, and the fixed seeds make the outcome the same on every run.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random::InitState(seed);
        board->InitListMoveType();
        const auto& d = ConfigTile::listStartMoveType;
        ASSERT_EQ(d.size(), 6u);
        std::vector<START_MOVE_TYPE> first(d.begin(), d.begin() + 4);
        EXPECT_EQ(std::set<START_MOVE_TYPE>(first.begin(), first.end()).size(), 4u);
        EXPECT_EQ(d[4], d[0]);
        EXPECT_EQ(d[5], d[1]);
        seen.insert(first);
    }
    EXPECT_EQ(seen.size(), 24u);  // every order can be drawn
}

TEST_F(BoardTest, ReadingTheFloorsNumbersCellsRowByRowFloorByFloor) {
    // Floor 0: cells given out of order; floor 1 above it, half a cell to the right.
    levelgen::Floor f0;
    f0.cells = {{1, 1}, {0, 0}, {-1, 1}, {1, 0}, {-1, 0}, {0, 1}};
    levelgen::Floor f1 = Rect(0, 0, 0, 2, 1, 0);
    levelgen::Level lv = MakeLevel(7, {f0, f1}, {1, 2, 3});
    GameLevelManager* board = LoadMade(lv, 7);
    ASSERT_TRUE(board);
    // Called by hand before any frame has run, so the records checked below come from this one
    // read.
    board->ReadDataTileMap();
    std::vector<std::tuple<int, int, int, int>> got;
    for (auto& r : board->listItemTileDatas) got.emplace_back(r.floorIndex, r.indexOnMap, r.posTile.x, r.posTile.y);
    // Within a floor the lowest row comes first, and x rises along a row. The number does not
    // restart on the next floor: floor 0 ends at 6 and floor 1 goes on with 7. The half-cell
    // offset does not show in posTile.
    const std::vector<std::tuple<int, int, int, int>> want{{0, 1, -1, 0}, {0, 2, 0, 0}, {0, 3, 1, 0},
                                                          {0, 4, -1, 1}, {0, 5, 0, 1}, {0, 6, 1, 1},
                                                          {1, 7, 0, 0},  {1, 8, 0, 1}, {1, 9, 0, 2}};
    EXPECT_EQ(got, want);
    EXPECT_FALSE(board->tileMapGroup->activeSelf());
}

TEST_F(BoardTest, ThirtyOneCellsShowNoTilesAndPlayNeverStarts) {
    levelgen::Floor f0 = Rect(-3, 2, -2, 2);  // 30 cells
    f0.cells.push_back({3, 0});               // 31
    GameLevelManager* board = LoadMade(MakeLevel(9, {f0}, {1, 2, 3, 4}), 9);
    ASSERT_TRUE(board);
    // One floor would start play after 0.04 + 1.05 = 1.09 s, so after 3 s a state of START means
    // play was refused and is not merely late.
    Run(3);
    EXPECT_TRUE(ErrorContains("Số phần tử phải là x3: 31"));
    EXPECT_TRUE(board->CollectBoardTiles().empty());
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::START);
    EXPECT_EQ(play->startPlayingCalls, 0);
}

TEST_F(BoardTest, LevelOneAddsThreeTutorialTilesOfOneKindOnFloorOne) {
    GameLevelManager* board = LoadLevel(1);
    ASSERT_TRUE(board);
    // One frame is enough: the board reads its floors, deals and creates its tiles in its first
    // frame.
    Frames(1);
    auto tiles = board->CollectBoardTiles();
    ASSERT_EQ(tiles.size(), 12u);
    ASSERT_EQ(board->listItemTileDatas.size(), 12u);
    const engine::Vec2i cells[3] = {{0, 0}, {-1, 0}, {-2, 0}};
    // Records of one kind share a single ItemData object, so a set of pointers with one member
    // means one kind.
    std::set<ItemData*> kinds;
    for (int i = 0; i < 3; ++i) {
        // The tutorial tiles are appended after the nine cells of the level, so they are records 9
        // to 11, while their indexOnMap is 100 to 102. The object name checked below follows the
        // record's position and not indexOnMap.
        const ItemTileData& r = board->listItemTileDatas[static_cast<size_t>(9 + i)];
        EXPECT_EQ(r.floorIndex, 1);
        EXPECT_EQ(r.indexOnMap, 100 + i);
        EXPECT_EQ(r.posTile, cells[i]);
        kinds.insert(r.itemData.get());
        ItemTile* t = TileAt(board, 1, cells[i].x, cells[i].y);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isTileTutorial);
        EXPECT_EQ(t->sortingLayerName(), "Tut");
        EXPECT_EQ(t->gameObject()->name(), std::to_string(9 + i));
    }
    EXPECT_EQ(kinds.size(), 1u);
    EXPECT_EQ(board->listItemTile_Tutorials.size(), 3u);
    // The bar background draws over the tutorial panel while tutorial 1 runs.
    EXPECT_EQ(board->slotBG->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "TutUI");
    // Every kind is dealt in threes over the 12 tiles.
    std::map<ItemData*, int> perKind;
    // The three added tiles are counted too; they form a triple of their own, so the rule of
    // threes still holds with them.
    for (auto& r : board->listItemTileDatas) ++perKind[r.itemData.get()];
    for (auto [k, n] : perKind) EXPECT_EQ(n % 3, 0);
}

TEST_F(BoardTest, LevelOneReplayedAfterTheTutorialKeepsItsExtraTilesAsOrdinaryOnes) {
    // The flag has to be set before the first frame, because that is when the tiles are created
    // and marked as tutorial tiles or not.
    ConfigTile::SetTut_1_Finished();
    GameLevelManager* board = LoadLevel(1);
    Frames(1);
    ASSERT_EQ(board->CollectBoardTiles().size(), 12u);
    ItemTile* t = TileAt(board, 1, -2, 0);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->isTileTutorial);
    // Layer names count floors from 1, so floor index 1 draws on "Floor2".
    EXPECT_EQ(t->sortingLayerName(), "Floor2");
    EXPECT_TRUE(board->listItemTile_Tutorials.empty());
}

TEST_F(BoardTest, AnotherLevelAddsNoTutorialTiles) {
    GameLevelManager* board = LoadLevel(2);
    Frames(1);
    EXPECT_EQ(board->CollectBoardTiles().size(), board->listItemTileDatas.size());
    // Added tiles are numbered from 100 and ordinary ones from 1, so the limit tells them apart as
    // long as this level has fewer than 100 tiles.
    for (auto& r : board->listItemTileDatas) EXPECT_LT(r.indexOnMap, 100);
}

TEST_F(BoardTest, PlayStartsWhenTheLastFloorHasLandedAndTheBoardSoundsOncePerFloor) {
    // Three floors: play starts 3 x 0.04 + 1.05 = 1.17 s after the board's first frame.
    levelgen::Level lv = MakeLevel(12, {Rect(-2, 2, -1, 1), Rect(-2, 1, -1, 0, 1, 1), Rect(-1, 0, -1, 0)}, {1, 2, 3, 4});
    // 15 + 8 + 4 = 27 cells. With a count that is not a multiple of three the board would not
    // start, and the loop below would run to its limit of 3 s.
    ASSERT_EQ(lv.MapCellCount() % 3, 0);
    GameLevelManager* board = LoadMade(lv, 12);
    ASSERT_TRUE(board);
    EXPECT_FLOAT_EQ(board->StartPlayDelay(), 1.17f);
    Frames(1);  // the board's first frame
    // The start delay counts from the board's first frame, so the zero point is taken after that
    // frame and not at loading.
    const double t0 = engine::Engine::Get().time();
    auto at = [&] { return engine::Engine::Get().time() - t0; };
    std::vector<double> sounds;
    int lastSounds = 0;
    while (play->startPlayingCalls == 0 && at() < 3) {
        Frames(1);
        // A change of the count is noted once per frame, so two sounds in the same frame would
        // give one entry and fail the check for three.
        if (sound->Count("PlaySound_ShowBoard") != lastSounds) {
            lastSounds = sound->Count("PlaySound_ShowBoard");
            sounds.push_back(at());
        }
    }
    // An event fires on the first frame at or after its time, so it may come up to one frame late.
    EXPECT_NEAR(at(), 1.17, kDt + 1e-6);
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    ASSERT_EQ(sounds.size(), 3u);
    // The floors sound 0.2 s apart: at 0.18, 0.38 and 0.58 s.
    for (int f = 0; f < 3; ++f) EXPECT_NEAR(sounds[static_cast<size_t>(f)], f * 0.2 + 0.18, kDt + 1e-6);
    // Every tile has landed by then, at its resting place.
    for (ItemTile* t : board->CollectBoardTiles()) {
        EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::FLOOR);
        const engine::Vec3 p = t->gameObject()->localPosition(), r = t->FloorPosition();
        EXPECT_NEAR(p.x, r.x, 1e-4);
        EXPECT_NEAR(p.y, r.y, 1e-4);
        // Every tile has a depth of its own: number 1 rests at 799 and number 27 at 773.
        EXPECT_FLOAT_EQ(p.z, 800.0f - t->indexOnMap);
        EXPECT_TRUE(t->sensorObject()->activeSelf());
    }
    // A further second shows that neither the start of play nor the floor sounds repeat.
    Run(1);
    EXPECT_EQ(play->startPlayingCalls, 1);
    EXPECT_EQ(sound->Count("PlaySound_ShowBoard"), 3);
}

TEST_F(BoardTest, EachFloorFliesInFromItsSideAfterItsDelay) {
    levelgen::Level lv = MakeLevel(12, {Rect(-1, 1, 0, 0), Rect(-1, 1, 0, 0, 0, 1)}, {1, 2});
    GameLevelManager* board = LoadMade(lv, 12);
    // After a single frame the tiles have hardly left their starting points, so the distance to
    // the resting place is still about the full 20 units vertically or 12 horizontally; the
    // tolerance of 0.5 covers the movement so far.
    Frames(1);
    for (ItemTile* t : board->CollectBoardTiles()) {
        EXPECT_EQ(t->itemTileState, ITEMTILE_STATE::START_TO_FLOOR);
        const engine::Vec3 p = t->gameObject()->localPosition(), r = t->FloorPosition();
        switch (ConfigTile::listStartMoveType[static_cast<size_t>(t->floorIndex)]) {
            case START_MOVE_TYPE::TOP: EXPECT_NEAR(p.y - r.y, 20, 0.5); break;
            case START_MOVE_TYPE::BOTTOM: EXPECT_NEAR(p.y - r.y, -20, 0.5); break;
            case START_MOVE_TYPE::LEFT: EXPECT_NEAR(p.x - r.x, -12, 0.5); break;
            case START_MOVE_TYPE::RIGHT: EXPECT_NEAR(p.x - r.x, 12, 0.5); break;
        }
        EXPECT_EQ(t->sortingLayerName(), "Floor" + std::to_string(t->floorIndex + 1));
        // A step right adds 1 and a row up takes off 20: cell (1, 0) gets 401 and cell (1, 1) gets
        // 381, so lower rows get the higher orders.
        EXPECT_EQ(t->sortingOrder(), 400 + t->posTile.x - 20 * t->posTile.y);
        // The sensor stays off during the flight and is on once the tile has landed.
        EXPECT_FALSE(t->sensorObject()->activeSelf());
        EXPECT_EQ(t->icon->sprite, engine::Resources::Load<engine::Sprite>(ItemTile::IconPath(*t->itemData)));
    }
    EXPECT_NE(ConfigTile::listStartMoveType[0], ConfigTile::listStartMoveType[1]);
}

TEST_F(BoardTest, ATallBoardInThePlayTestMovesDown) {
    struct Case {
        int height;
        bool moves;
    };
    for (Case c : {Case{8, false}, Case{9, true}}) {
        SCOPED_TRACE(c.height);
        // The previous case's board and its height line must be gone, or the check for the debug
        // line could be met by the wrong case.
        engine::Engine::Get().Reset();
        debug.clear();
        // One column of c.height cells on floor 0 plus two cells beside it, a multiple of 3.
        levelgen::Floor f0 = Rect(0, 0, 0, c.height - 1);
        // Tops the column up to a multiple of three, without which the deal would be refused.
        // Height 8 gets one extra cell, making 9; height 9 needs none.
        for (int i = 0; f0.cells.size() % 3; ++i) f0.cells.push_back({1, i});
        GameLevelManager* board = LoadMade(MakeLevel(30, {f0}, {1, 2}), 30);
        // Set after loading but before the first frame, in which the board measures its height and
        // moves.
        play->isPlayTest = true;
        const engine::Vec3 before = board->gameObject()->localPosition();
        Frames(1);
        EXPECT_TRUE(DebugContains("heightheightheightheight" + std::to_string(c.height)));
        const engine::Vec3 after = board->gameObject()->localPosition();
        if (c.moves) {
            EXPECT_EQ(after, (engine::Vec3{0, -0.5f, 0}));
            // The stored bar position still equals the anchor given at loading, although the board
            // itself has moved.
            EXPECT_EQ(board->posSlotBG, (engine::Vec3{kBoardTestBarAnchor.x, kBoardTestBarAnchor.y, 0}));
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(BoardTest, LevelOneWithoutASecondFloorLeavesTheTutorialTilesOut) {
    // A 3 x 3 floor 0 with no floor 1, where the tutorial tiles belong. The missing floor is
    // reported, yet play still starts with the nine ordinary tiles.
    GameLevelManager* board = LoadMade(MakeLevel(1, {Rect(-1, 1, 0, 2)}, {1, 2, 3}), 1);
    RunUntilPlaying(board);
    EXPECT_EQ(board->CollectBoardTiles().size(), 9u);
    EXPECT_TRUE(ErrorContains("no container for floor 1"));
}

TEST_F(BoardTest, ABoardDestroyedDuringItsEntryLeavesNothingRunning) {
    for (double at : {0.02, 0.5, 1.03, 1.2}) {
        SCOPED_TRACE(at);
        GameLevelManager* board = LoadLevel(50);
        Run(at);
        auto tiles = board->CollectBoardTiles();
        ASSERT_FALSE(tiles.empty());
        if (at > 1.1) tiles.front()->SetTouchItemTile();  // one tile in flight to the bar
        engine::Engine::Get().Destroy(board->gameObject());
        // Long enough for delayed calls and tweens of the entry to come due after the board is
        // gone, so one left behind would show.
        Run(1.5);
        EXPECT_FALSE(GameLevelManager::instance);
        EXPECT_EQ(engine::tween::Count(), 0);
        engine::Engine::Get().Reset();
    }
}

// Reading the floors follows the tiles, not the area they span: cells far
// apart and at the edge of the grid are read at once, in row order; a level
// with more tiles than a level may have is refused whole with a line.
TEST_F(BoardTest, ReadingFollowsTheTilesNotTheAreaTheySpan) {
    auto* board = engine::GameObject::Create("Board")->AddComponent<GameLevelManager>();
    // The two lists run in parallel: the map at an index is read for the floor container at the
    // same index, so both grow together.
    auto addFloor = [&](const char* name) {
        auto* map = engine::GameObject::Create(name, board->gameObject())->AddComponent<engine::Tilemap>();
        board->listTileMaps.emplace_back(map);
        board->listFloors.emplace_back(engine::GameObject::Create(std::string(name) + "Tiles", board->gameObject()));
        return map;
    };
    engine::Tilemap* floor0 = addFloor("Map0");
    const int far = engine::Tilemap::kMaxCoordinate;
    // The cells at 20000 alone span 40001 x 40001 places, about 1.6 billion, so a read that
    // scanned the area would not finish in reasonable time.
    for (engine::Vec3Int c : {engine::Vec3Int{far, far}, {-far, -far}, {0, 0}, {20000, -20000}, {-20000, 20000},
                              {far, -far}})
        floor0->SetTile(c, true);
    floor0->SetTile({far + 1, 0}, true);  // beyond the grid: refused
    ASSERT_TRUE(board->ReadDataTileMap());
    std::vector<engine::Vec2i> got;
    for (auto& r : board->listItemTileDatas) got.push_back(r.posTile);
    const std::vector<engine::Vec2i> want{{-far, -far}, {far, -far}, {20000, -20000}, {0, 0}, {-20000, 20000}, {far, far}};
    EXPECT_EQ(got, want);
    EXPECT_TRUE(ErrorContains("is beyond"));

    engine::Tilemap* floor1 = addFloor("Map1");
    // With the 6 cells of floor 0, i runs from 0 to 1494 and adds 1495 cells, 1501 in total: one
    // more than allowed. Rows of 100 keep the cells distinct.
    for (int i = 0; static_cast<int>(want.size()) + i <= GameLevelManager::kMaxTilesPerLevel; ++i)
        floor1->SetTile({i % 100, i / 100, 0}, true);
    errors.clear();
    EXPECT_FALSE(board->ReadDataTileMap());
    // The six records of the first read are gone as well; a refused read leaves no partial list.
    EXPECT_TRUE(board->listItemTileDatas.empty());
    EXPECT_TRUE(ErrorContains("more than the 1500 a level may have"));
}
