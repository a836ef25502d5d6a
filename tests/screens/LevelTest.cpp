// The place list, the level item files, the stored progress per place and
// moving between levels and places.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Config.h"
#include "foundation/FoundationTestSupport.h"
#include "screens/game/GameManager.h"
#include "screens/game/GameViewController.h"
#include "screens/game/UIGameBase.h"
#include "net/AppVersion.h"
#include "screens/level/GameLevelParse.h"
#include "screens/level/LevelManager.h"
#include "tools/guanka/AutoGuankaJson.h"

using namespace foundationtest;
using Vantor::Game::LevelManager;

namespace {

FileUtil::Bytes Bytes(const std::string& s) { return FileUtil::Bytes(s.begin(), s.end()); }

// A game view that only records the levels it is asked to show.
class RecordingGame : public UIGameBase {
public:
    void UpdateLevel(int level) override { levels.push_back(level); }
    std::vector<int> levels;
};

// Puts a recording view in place of the real game, so that moves between levels and places can be
// checked by the levels they ask it to show.
class LevelTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Preferences::Open((root / "prefs.json").string());
        // The prefab path lives in a singleton and is written by parsing a place list, so a value
        // from an earlier test must not remain.
        Vantor::Game::GameManager::main().pathGamePrefab.clear();
        game = engine::GameObject::Create("Game")->AddComponent<RecordingGame>();
        GameViewController::gameBase = game;
    }
    void TearDown() override {
        // The static pointer is cleared before its object is destroyed, so nothing can reach a
        // dead view through it.
        GameViewController::gameBase = nullptr;
        engine::Destroy(game->gameObject());
        engine::Preferences::Close();
        FoundationTest::TearDown();
    }
    void Channel(const std::string& ch) {
        // The file comes first, then the reset: the next use of Config reads the channel again and
        // finds the new one.
        Asset("GameData/common/channel.json", "{\"channel_android\":\"" + ch + "\"}");
        Config::ResetMain();
    }
    // A parser of its own over that place list text.
    static ItemList Places(const std::string& json) {
        // A local parser leaves the shared one, which the level manager reads, untouched.
        GameLevelParse parse;
        parse.ParsePlaceList(Bytes(json));
        // Reading places must not fill the level list. If it did, the result here would be empty
        // and the size checks of the callers would fail.
        return parse.listGuanka.empty() ? parse.listPlace() : ItemList{};
    }
    RecordingGame* game = nullptr;
    void Places3() {
        // Loads three places into the shared parser, so the manager sees them without a place list
        // file.
        GameLevelParse::main().ParsePlaceList(Bytes(R"({"places":[{"id":"a"},{"id":"b"},{"id":"c"}]})"));
    }
};

TEST_F(LevelTest, PlaceListFieldsAndDefaults) {
    auto list = Places(R"({"items":[{"id":"x"}],
        "places":[{"id":"fruit","game":"tiles","game_type":"old","prefab":"P/one"},
                  {"id":"skipped","skip":true,"prefab":"P/never"},
                  {"id":"sea","game_type":"shapes","gameId":"g7","type":"video","title":"T","language":"sea",
                   "prefab":"P/two"}]})");
    ASSERT_EQ(list.size(), 2u);  // "places" wins over "items"; the skipped one is left out
    // This element gives only id, game, game_type and prefab, so the rest shows the defaults:
    // gameId repeats the id, the type is "none", the title is "STR_PLACE_" plus the id, and the
    // icon repeats the picture.
    const ItemInfo& a = *list[0];
    EXPECT_EQ(a.id, "fruit");
    EXPECT_EQ(a.gameType, "tiles");  // "game" before "game_type"
    EXPECT_EQ(a.gameId, "fruit");
    EXPECT_EQ(a.type, "none");
    EXPECT_EQ(a.title, "STR_PLACE_fruit");
    EXPECT_EQ(a.language, "language");
    EXPECT_EQ(a.pic, "GameRes/CloudRes/place/image/fruit.jpg");  // no picture: the cloud .jpg path
    EXPECT_EQ(a.icon, a.pic);
    EXPECT_EQ(a.index, 0);
    const ItemInfo& b = *list[1];
    EXPECT_EQ(b.index, 2);  // the skipped element still counts
    EXPECT_EQ(b.gameType, "shapes");
    EXPECT_EQ(b.gameId, "g7");
    EXPECT_EQ(b.type, "video");
    EXPECT_EQ(b.title, "T");
    EXPECT_EQ(b.language, "sea");
    EXPECT_EQ(Vantor::Game::GameManager::main().pathGamePrefab, "P/two");  // the last element decides
}

TEST_F(LevelTest, PlacePictureIsTheFirstThatExists) {
    Asset("GameRes/place/image/b.jpg", "jpg");
    Asset("GameRes/place/image/c.jpg", "jpg");
    Asset("GameRes/place/image/c.png", "png");
    Asset("GameRes/CloudRes/place/image/d.png", "png");
    // The packaged folder is searched before the cloud one, and .png before .jpg: b has only a
    // packaged .jpg, c has both and takes the .png, d exists only as a cloud .png.
    auto list = Places(R"({"places":[{"id":"b"},{"id":"c"},{"id":"d"}]})");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->pic, "GameRes/place/image/b.jpg");
    EXPECT_EQ(list[1]->pic, "GameRes/place/image/c.png");
    EXPECT_EQ(list[2]->pic, "GameRes/CloudRes/place/image/d.png");
}

TEST_F(LevelTest, MalformedPlaceListsGiveNoPlacesAndALogLine) {
    // In turn: text that is no JSON, a root that is an array, "places" that is not an array, and a
    // root with neither known key.
    for (const char* bad : {"not json", "[1,2]", R"({"places":{"id":"a"}})", R"({"other":[]})"}) {
        // Emptied for each input, so a line logged for the previous one cannot satisfy the check.
        errors.clear();
        EXPECT_TRUE(Places(bad).empty()) << bad;
        EXPECT_TRUE(ErrorContains("place list")) << bad;
    }
    // An element that is not an object is left out; the others keep their index.
    auto list = Places(R"({"places":[3,{"id":"b"}]})");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->index, 1);
}

TEST_F(LevelTest, PlaceListFileIsReadOnce) {
    Asset("GameRes/place/place_list.json", R"({"places":[{"id":"a"},{"id":"b"}]})");
    auto& mgr = LevelManager::main();
    EXPECT_EQ(mgr.placeTotal(), 2);
    // The file now has one place, but the total stays 2 and place 1 is still "b": after the first
    // read the list is served from memory.
    Asset("GameRes/place/place_list.json", R"({"places":[{"id":"a"}]})");
    EXPECT_EQ(mgr.placeTotal(), 2);
    EXPECT_EQ(mgr.GetPlaceItemInfo(1)->id, "b");
    // Indexes run from 0 to 1 here; one past the end and -1 both give null instead of failing.
    EXPECT_EQ(mgr.GetPlaceItemInfo(2), nullptr);
    EXPECT_EQ(mgr.GetPlaceItemInfo(-1), nullptr);
}

TEST_F(LevelTest, MissingPlaceListGivesNoPlaces) {
    EXPECT_EQ(LevelManager::main().placeTotal(), 0);
    EXPECT_EQ(LevelManager::main().GetPlaceItemInfo(0), nullptr);
}

TEST_F(LevelTest, EnteredThroughAVideoOnlyAfterReviewWithAdsAndNeverOnXiaomi) {
    const char* list = R"({"places":[{"id":"a"},{"id":"b","type":"video"},{"id":"c","type":"lock"}]})";
    struct Case {
        const char* channel;
        bool reviewOver, noad;
        bool videoIsAd;
    };
    // The first three cases change one condition at a time: qq has video places once the review is
    // over, loses them while it is pending, and loses them when ads are removed. The others keep
    // the good conditions and change only the channel.
    const Case cases[] = {{"qq", true, false, true},      {"qq", false, false, false}, {"qq", true, true, false},
                          {"xiaomi", true, false, false}, {"vivo", true, false, true},
                          {"oppo", true, false, false}};  // oppo at version 1.0.0 is ad-free
    for (const auto& c : cases) {
        Channel(c.channel);
        // The flags below are only ever set, so without this wipe the finished review of the first
        // case would carry over into the second.
        engine::Preferences::DeleteAll();
        if (c.reviewOver) engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 1);
        if (c.noad) engine::Preferences::SetInt(Common::KEY_APP_NO_AD, 1);
        // Parsed after the channel and the flags are set, because isAd is settled while the list
        // is read.
        auto places = Places(list);
        ASSERT_EQ(places.size(), 3u);
        EXPECT_FALSE(places[0]->isAd) << c.channel;
        EXPECT_EQ(places[1]->isAd, c.videoIsAd) << c.channel;
        // A "lock" place follows the same rule as a "video" place; a place without a type is never
        // an ad.
        EXPECT_EQ(places[2]->isAd, c.videoIsAd) << c.channel;
    }
}

TEST_F(LevelTest, LevelItemsPaddedToAGroupSize) {
    Asset("GameRes/place/place_list.json", R"({"places":[{"id":"fruit"}]})");
    std::string items;
    for (int i = 1; i <= 7; ++i) items += std::string(i > 1 ? "," : "") + "{\"id\":\"i" + std::to_string(i) + "\"}";
    Asset("GameRes/guanka/item_fruit.json", "{\"type\":\"fruits\",\"items\":[" + items + "]}");
    auto& parse = GameLevelParse::main();
    struct Case {
        int group;
        size_t size;
    };
    // Seven items are filled up to the next multiple of the group: 5 gives 10, 3 gives 9, 20 gives
    // 20, and 7 already fits. Zero and negative groups mean no padding.
    for (Case c : {Case{5, 10}, Case{7, 7}, Case{0, 7}, Case{-1, 7}, Case{3, 9}, Case{20, 20}}) {
        // The parser's argument is a group size, while the manager's method of the same name takes
        // a place index.
        parse.ParseGuankaItemId(c.group);
        ASSERT_EQ(parse.listGuankaItemId.size(), c.size) << "group " << c.group;
        // Filling starts again at the first item: position 7 gets i1 and position 9 gets i3, as 9
        // % 7 + 1 = 3. For a size of 7 the loop does not run.
        for (size_t i = 7; i < c.size; ++i)
            EXPECT_EQ(parse.listGuankaItemId[i]->id, "i" + std::to_string(i % 7 + 1)) << "group " << c.group;
    }
    parse.ParseGuankaItemId(5);
    // The picture folder comes from the "type" of the item file, "fruits", and not from the place
    // id, "fruit".
    EXPECT_EQ(parse.listGuankaItemId[0]->pic, "GameRes/image/fruits/i1.png");
    EXPECT_EQ(parse.listGuankaItemId[9]->pic, "GameRes/image/fruits/i3.png");
    // The manager's reading is unpadded.
    LevelManager::main().ParseGuankaItemId(0);
    EXPECT_EQ(LevelManager::main().listGuankaItemId.size(), 7u);
}

TEST_F(LevelTest, ReadsWhatTheLevelItemGeneratorWrites) {
    Asset("GameRes/place/place_list.json", R"({"places":[{"id":"sea"}]})");
    // The file text comes from the generator itself, so a change of format on either side, writer
    // or reader, fails here.
    Asset("GameRes/guanka/item_sea.json", AutoGuankaJson::ItemFileText("sea", {{"fish"}, {"crab"}}));
    LevelManager::main().ParseGuankaItemId(0);
    const auto& items = LevelManager::main().listGuankaItemId;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->id, "fish");
    // The name given to the generator comes back as the picture folder, so it is what the file
    // carries as its type.
    EXPECT_EQ(items[1]->pic, "GameRes/image/sea/crab.png");
}

TEST_F(LevelTest, UnsafePlaceIdsBuildNoPathAndKeepTheirPlace) {
    Asset("GameRes/place/place_list.json",
          R"({"places":[{"id":"../x"},{"id":""},{"id":"a/b"},{"id":"ok_1-2"}]})");
    // A readable file outside the level folder. Its item "leak" would turn up in a list if a place
    // id were followed to it.
    Asset("x.json", R"({"type":"t","items":[{"id":"leak"}]})");
    Asset("GameRes/guanka/item_ok_1-2.json", R"({"type":"t","items":[{"id":"fine"},{"id":"../up"}]})");
    auto& mgr = LevelManager::main();
    EXPECT_EQ(mgr.placeTotal(), 4);  // the places stay, so do the indexes
    // The id is kept as written; only the paths derived from it are withheld, so the picture is
    // empty.
    EXPECT_EQ(mgr.GetPlaceItemInfo(0)->id, "../x");
    EXPECT_EQ(mgr.GetPlaceItemInfo(0)->pic, "");
    EXPECT_EQ(mgr.GetPlaceItemInfo(1)->id, "");
    EXPECT_EQ(mgr.GetPlaceItemInfo(3)->index, 3);
    for (int i : {0, 1, 2}) {
        errors.clear();
        mgr.ParseGuankaItemId(i);
        EXPECT_TRUE(mgr.listGuankaItemId.empty()) << i;
        // The pattern allows no dot or slash and needs at least one character, so "../x", the
        // empty id and "a/b" are all refused, each with its own log line.
        EXPECT_TRUE(ErrorContains("is not [A-Za-z0-9_-]+")) << i;
    }
    mgr.ParseGuankaItemId(3);
    // The item with the bad id still takes its slot, just as a place does, so positions in the
    // list match the file.
    ASSERT_EQ(mgr.listGuankaItemId.size(), 2u);
    EXPECT_EQ(mgr.listGuankaItemId[0]->pic, "GameRes/image/t/fine.png");
    EXPECT_EQ(mgr.listGuankaItemId[1]->pic, "");  // an item id that climbs out builds no path either
}

TEST_F(LevelTest, MalformedLevelItemFilesGiveNoItems) {
    Asset("GameRes/place/place_list.json", R"({"places":[{"id":"a"},{"id":"b"},{"id":"c"}]})");
    Asset("GameRes/guanka/item_a.json", "{ broken");
    Asset("GameRes/guanka/item_b.json", R"({"type":"t","items":7})");
    // Place a has broken JSON, b has a number where the items should be, and c has no file at all.
    for (int i : {0, 1, 2}) {
        LevelManager::main().ParseGuankaItemId(i);
        EXPECT_TRUE(LevelManager::main().listGuankaItemId.empty()) << i;
    }
}

TEST_F(LevelTest, ProgressKeysPerPlace) {
    auto& mgr = LevelManager::main();
    EXPECT_EQ(static_cast<int>(mgr.gameLevel), 0);
    // With nothing stored, the finished level is -1, which keeps "none finished" apart from "level
    // 0 finished".
    EXPECT_EQ(static_cast<int>(mgr.gameLevelFinish), -1);
    mgr.gameLevel = 4;
    mgr.gameLevelFinish = 3;
    mgr.placeLevel = 2;
    // Both values are stored under the number of the current place. After the switch to place 2
    // the level reads 0, although place 0 still holds 4.
    EXPECT_EQ(static_cast<int>(mgr.gameLevel), 0);
    mgr.gameLevel = 9;
    EXPECT_EQ(engine::Preferences::GetInt("KEY_GAME_LEVEL_PLACE0"), 4);
    EXPECT_EQ(engine::Preferences::GetInt("KEY_GAME_LEVEL_PLACE_FINISH0"), 3);
    EXPECT_EQ(engine::Preferences::GetInt("KEY_GAME_LEVEL_PLACE2"), 9);
    // The finished level of place 2 was never assigned, and its key does not exist until it is.
    EXPECT_FALSE(engine::Preferences::HasKey("KEY_GAME_LEVEL_PLACE_FINISH2"));
}

TEST_F(LevelTest, PlacesWrapBothWaysAndEachStartsAtLevelZero) {
    Places3();
    auto& mgr = LevelManager::main();
    auto& shown = game->levels;
    // With three places, one step back from 0 lands on 2, and one step on from 2 lands on 0.
    mgr.GotoPrePlace();  // from place 0 to the last
    EXPECT_EQ(mgr.placeLevel, 2);
    mgr.GotoNextPlace();  // from the last to place 0
    EXPECT_EQ(mgr.placeLevel, 0);
    mgr.gameLevel = 5;
    mgr.GotoNextPlace();
    EXPECT_EQ(mgr.placeLevel, 1);
    EXPECT_EQ(static_cast<int>(mgr.gameLevel), 0);
    // Each of the three moves asked the view once, and each time for level 0; the 5 set in place 0
    // did not travel along.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0}));
}

TEST_F(LevelTest, WithNoLevelsOfItsOwnTheNextLevelIsTheNextPlace) {
    Places3();
    auto& mgr = LevelManager::main();
    EXPECT_EQ(mgr.maxGuankaNum(), 0);
    // With a level count of 0, level 1 is already past the end, so the step goes on to the next
    // place and starts at level 0 there.
    mgr.GotoNextLevel(false);
    EXPECT_EQ(mgr.placeLevel, 1);
    EXPECT_EQ(static_cast<int>(mgr.gameLevel), 0);
    mgr.GotoPreLevel(false);  // level -1: the previous place
    EXPECT_EQ(mgr.placeLevel, 0);
    mgr.GotoNextLevelWithoutPlace();  // stays in the place, back to 0
    EXPECT_EQ(mgr.placeLevel, 0);
    EXPECT_EQ(static_cast<int>(mgr.gameLevel), 0);
    EXPECT_TRUE(mgr.GetGuankaListOfAllPlace().empty());
    // Collecting the levels walks through the places by changing placeLevel and does not restore
    // it. A caller that needs the current place afterwards has to save it first.
    EXPECT_EQ(mgr.placeLevel, 2);  // left at the last place
}

// With no places there is no last one to wrap to, so the index must stay at 0 and become neither
// -1 nor 1.
TEST_F(LevelTest, MovingWithoutPlacesStaysAtPlaceZero) {
    auto& mgr = LevelManager::main();
    mgr.GotoPrePlace();
    EXPECT_EQ(mgr.placeLevel, 0);
    mgr.GotoNextPlace();
    EXPECT_EQ(mgr.placeLevel, 0);
}

}  // namespace
