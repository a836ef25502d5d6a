// The level templates "NewLevel/Level<N>": up to date with the level files,
// each loads as a board with its fields, reads its floors and deals; the tile
// template and the sorting layers the board draws on.
#include <fstream>
#include <set>
#include <sstream>

#include "BoardTestSupport.h"
#include "engine/render/Tilemap.h"
#include "tools/levelgen/LevelIO.h"

using namespace boardtest;

namespace {

// Binary mode keeps line endings as stored, so the comparison below is byte for byte. A path that
// cannot be opened gives an empty string and no error, so a missing template shows up as a text
// mismatch.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The result ends in a slash because callers append folder names straight to it.
std::string ResourcesDir() { return std::string(TM_SOURCE_DIR) + "/resources/Resources/"; }

}  // namespace

// Levels count from 1 to kLevelCount inclusive. The ASSERT checks leave the test at the first bad
// level, so the message names the lowest level that is out of step and says nothing about later
// ones.
TEST(LevelTemplates, MatchTheLevelFiles) {
    for (int n = 1; n <= levelgen::kLevelCount; ++n) {
        levelgen::Level lv;
        std::string err;
        ASSERT_TRUE(levelgen::LoadLevelFile(ResourcesDir() + "LevelData/" + levelgen::LevelFileName(n), lv, err)) << err;
        // Whole texts are compared, so a change in the JSON's spacing or key order counts as stale
        // even when the data is the same.
        ASSERT_EQ(ReadText(ResourcesDir() + "NewLevel/" + levelgen::LevelTemplateFileName(n)),
                  levelgen::LevelToTemplateJson(lv))
            << "level " << n << ": regenerate the templates (build/default/tm_levelgen_cli templates)";
    }
}

// For every level the parsed level file gives the expected values and the instantiated template
// gives the actual ones. The structure is checked first, and only then is the board asked to read
// its floors and deal.
TEST_F(BoardTest, EveryLevelTemplateLoadsAsABoardAndDeals) {
    MakeScene(0);  // a play screen of no level: no tutorial tiles
    for (int n = 1; n <= levelgen::kLevelCount; ++n) {
        SCOPED_TRACE(testing::Message() << "level " << n);
        levelgen::Level lv;
        std::string err;
        ASSERT_TRUE(levelgen::LoadLevelFile(ResourcesDir() + "LevelData/" + levelgen::LevelFileName(n), lv, err));
        auto t = engine::Template::Load("NewLevel/Level" + std::to_string(n));
        ASSERT_TRUE(t);
        engine::GameObject* go = t->Instantiate();
        auto* board = go->GetComponent<GameLevelManager>();
        ASSERT_TRUE(board);
        ASSERT_EQ(board->floorCount(), static_cast<int>(lv.floors.size()));
        ASSERT_EQ(board->listFloors.size(), lv.floors.size());
        // One index walks the file's floors, the board's tile maps and its floor objects together,
        // so the three must keep the same order. The sizes are asserted before the loop because it
        // indexes the lists directly.
        for (size_t f = 0; f < lv.floors.size(); ++f) {
            ASSERT_TRUE(board->listTileMaps[f]);
            ASSERT_TRUE(board->listFloors[f]);
            EXPECT_EQ(board->listTileMaps[f]->tileCount(), static_cast<int>(lv.floors[f].cells.size()));
            const engine::Vec3 off = board->listFloors[f]->localPosition();
            // A floor's offset in the file is scaled by 0.6 into local units: an offset of 2 must
            // give a local position of 1.2.
            EXPECT_NEAR(off.x, 0.6f * lv.floors[f].offsetX, 1e-5);
            EXPECT_NEAR(off.y, 0.6f * lv.floors[f].offsetY, 1e-5);
        }
        // The origin is stored in whole tenths, so 15 in the file means 1.5 here.
        EXPECT_NEAR(go->position().x, lv.originXTenths / 10.0f, 1e-5);
        EXPECT_NEAR(go->position().y, lv.originYTenths / 10.0f, 1e-5);
        EXPECT_TRUE(board->itemTilePrefab);
        EXPECT_TRUE(board->tileMapGroup && board->slotBG && board->slotParentTranform);
        EXPECT_EQ(board->configLevelGame.listRewards_CoinValue, (std::vector<int>{2, 1, 2, 3}));
        // The set drops repeats, so its size is the number of distinct kinds. A template that
        // listed one kind twice in place of another would come out one short of the file's list.
        std::set<ITEM_TYPE> kinds;
        for (auto& k : board->listItemDataOnMaps) {
            ASSERT_TRUE(k);
            kinds.insert(k->itemType);
        }
        EXPECT_EQ(kinds.size(), lv.kinds.size());
        // The order matters: ReadDataTileMap fills listItemTileDatas with one record per map cell,
        // and GenerateItemData then gives each of those records its kind. The count is checked
        // between the two, so a bad read is not mistaken for a bad deal.
        board->ReadDataTileMap();
        ASSERT_EQ(static_cast<int>(board->listItemTileDatas.size()), lv.MapCellCount());
        ASSERT_TRUE(board->GenerateItemData());
        for (auto& r : board->listItemTileDatas) ASSERT_TRUE(r.itemData);
        engine::Engine::Get().Destroy(go);
        if (n % 50 == 0) Frames(1);  // frees the destroyed boards; their first frames see them gone
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BoardTest, TheTileTemplateWiresItsPartsAndSensor) {
    auto t = engine::Template::Load(levelgen::kTileTemplatePath);
    ASSERT_TRUE(t);
    ItemTile* tile = t->InstantiateAs<ItemTile>();
    ASSERT_TRUE(tile && tile->bg && tile->icon && tile->shadow && tile->objGroup && tile->itemTileCheckCollision);
    EXPECT_EQ(tile->itemTileState, ITEMTILE_STATE::START);
    EXPECT_TRUE(tile->GetTouch_Avaiable());
    // The tile's own collider is solid while the sensor's, checked below, is a trigger.
    EXPECT_FALSE(tile->touchCollider2D->isTrigger);
    EXPECT_FALSE(tile->shadow->gameObject()->activeSelf());
    engine::GameObject* sensor = tile->sensorObject();
    EXPECT_EQ(sensor->tag(), ItemTileCheckCollision::kTag);
    EXPECT_FALSE(sensor->activeSelf());
    EXPECT_EQ(sensor->localPosition(), (engine::Vec3{0, 0, 0.5f}));
    EXPECT_TRUE(sensor->GetComponent<engine::BoxCollider2D>()->isTrigger);
    // The back reference must lead to this very instance, which shows that references inside the
    // template are tied to the copy just made.
    EXPECT_EQ(tile->itemTileCheckCollision->itemTile.get(), tile);
    // The sensor is the tile's face: neighbours in a row or a column never overlap.
    EXPECT_LT(sensor->GetComponent<engine::BoxCollider2D>()->size.x, ItemTile::TILE_SIZE);
    // Two equal boxes overlap when their centres are closer than their width. A width between half
    // a tile and a whole one keeps side-by-side tiles apart, yet tiles shifted by half a tile
    // still overlap.
    EXPECT_GT(sensor->GetComponent<engine::BoxCollider2D>()->size.x, ItemTile::TILE_SIZE / 2);
    // Background, icon and shadow draw in that order.
    EXPECT_LT(tile->bg->gameObject()->GetSiblingIndex(), tile->icon->gameObject()->GetSiblingIndex());
    EXPECT_LT(tile->icon->gameObject()->GetSiblingIndex(), tile->shadow->gameObject()->GetSiblingIndex());
    EXPECT_TRUE(tile->bg->sprite && tile->shadow->sprite);
}

// One number ties the parts of a kind together: for 7, the asset name ends in 7, itemType is 7 and
// the icon path is "Sprite/fruits/7".
TEST_F(BoardTest, TheKindAssetsAndIconsCoverEveryKind) {
    for (int k = 1; k <= 20; ++k) {
        auto kind = engine::Resources::Load<ItemData>(std::string(levelgen::kKindAssetFolder) + std::to_string(k));
        ASSERT_TRUE(kind) << k;
        EXPECT_EQ(static_cast<int>(kind->itemType), k);
        EXPECT_EQ(ItemTile::IconPath(*kind), "Sprite/fruits/" + std::to_string(k));
        // The check above compares only the path's text; loading the sprite shows that a picture
        // is really there.
        EXPECT_TRUE(engine::Resources::Load<engine::Sprite>(ItemTile::IconPath(*kind))) << k;
    }
}

TEST_F(BoardTest, SortingLayersRunFromTheFloorsUpToTheTutorial) {
    // The whole list is compared, so an extra, missing or swapped layer fails, not just an absent
    // name.
    const auto& names = engine::SortingLayers::names();
    std::vector<std::string> want{"Default"};
    for (int i = 1; i <= levelgen::kMaxFloors; ++i) want.push_back("Floor" + std::to_string(i));
    for (const char* n : {"Move", "Hover", "TutPanel", "Tut", "TutUI", "TutMove", "TutHover", "Popup"}) want.push_back(n);
    EXPECT_EQ(names, want);
    // Every floor a level may have needs a layer of its own, so the level limit must fit within
    // the number of floor layers.
    EXPECT_LE(levelgen::kMaxFloors, kTileFloorLayers);
    // Setting the layers when they are already in place must leave the same list, with nothing
    // added twice or reordered.
    SetTileSortingLayers();
    EXPECT_EQ(engine::SortingLayers::names(), want);
}
