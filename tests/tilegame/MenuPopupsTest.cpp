// The menu's popups on the real scenes: the level list (its star total, its
// cells, a pick, hack mode, closing during play), the settings popup (the
// switches and its way to the rate popup) and the rate popup (like, close,
// and the play screen's ask).
#include "tests/tilegame/TileSceneSupport.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/serial/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/BasicGridAdapter.h"
#include "tilegame/meta/ItemLevel.h"
#include "tilegame/meta/LevelPopup.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/meta/RatePopup.h"
#include "tilegame/meta/SettingPopup.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/MusicManager.h"

using namespace tilescenes;
using engine::Engine;
using engine::Preferences;

namespace {

class MenuPopupsTest : public TileSceneTest {
protected:
    // The scene chain up to the menu with every button shown.
    MenuManager* Menu() {
        Engine::Get().LoadScene(kTileFirstSceneIndex);
        // The result of the wait is ignored: if the menu does not come up in time, this returns
        // null, which is why the tests assert on Menu() before going on.
        RunUntil([] { return MenuManager::instance.get() != nullptr; }, 4.0);
        Run(1.2);
        return MenuManager::instance.get();
    }
    // True when the lookup finds the path. The tests expect false for a popup that exists but is
    // hidden: in the last test RatePopup::instance is set while its path is still expected to be
    // inactive.
    bool Active(const std::string& path) { return Engine::Get().FindObject(path) != nullptr; }
    // A tap on a kit button and its click animation.
    void Press(const std::string& path) {
        // A fatal check in a helper leaves only the helper, not the test that called it. After a
        // failed tap the test carries on, so callers still check what they get next.
        ASSERT_TRUE(Tap(path)) << path << " is not shown";
        Run(0.4);
    }
    // Opens the level list from the menu and waits for its grid.
    BasicGridAdapter* OpenLevels() {
        Press("/Canvas/Safe/BtnLevel");
        // With the wait inside Press, the grid has 1.4 seconds from the tap to open and fill. If
        // it is not found, null is returned and the caller must check it.
        Run(1.0);
        auto* grid = Engine::Get().FindObject("/Canvas/LevelPopup/Panel/Grid");
        return grid ? grid->GetComponent<BasicGridAdapter>() : nullptr;
    }
    static ItemLevel* CellOf(BasicGridAdapter* grid, int level) {
        // Levels count from 1 and grid items from 0, so level 3 is item 2. The cast is unchecked
        // and relies on this grid making only MyGridItemViewsHolder; null means the item has no
        // holder at the moment.
        auto* h = static_cast<MyGridItemViewsHolder*>(grid->HolderForItem(level - 1));
        return h ? h->itemLevel : nullptr;
    }
};

TEST_F(MenuPopupsTest, StarTotalCountsTheBestStarsOfAllLevels) {
    // The total is out of 3000, which is three stars for each of the 1000 levels in the list.
    struct Case {
        const char* name;
        int level1Stars;  // stored best stars of level 1, -1 for none
        const char* shown;
    } cases[] = {{"fresh install", -1, "0/3000"}, {"level 1 won with three stars", 3, "3/3000"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework sets the fixture up once per test, so each case tears it down and builds
        // it again to start with nothing stored. The calls stay paired: the framework's own
        // TearDown closes the last SetUp.
        TearDown();
        SetUp();
        // With -1 nothing is written at all, so the first case covers absent data and not a stored
        // zero.
        if (c.level1Stars >= 0) {
            ConfigTile::SetLevelStar(1, c.level1Stars);
            ConfigTile::SetCurrLevel(2);
        }
        ASSERT_TRUE(Menu());
        ASSERT_TRUE(OpenLevels());
        auto* label = Engine::Get().FindObject("/Canvas/LevelPopup/Panel/Stars/Text");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, c.shown);
    }
}

TEST_F(MenuPopupsTest, CellsShowStarsUpToTheReachedLevelAndLocksBeyond) {
    struct Cell {
        int level;
        bool open;
        // starsOn is the number of lit stars, while starsShown says whether the star row is
        // visible at all. They differ for level 5, which is open but not yet won: no star is lit,
        // but the row is shown.
        int starsOn;
        bool starsShown;
    };
    struct Case {
        const char* name;
        bool hack;
        std::vector<Cell> cells;
    } cases[] = {
        {"reached level 5",
         false,
         {{1, true, 3, true}, {2, true, 1, true}, {3, true, 2, true}, {4, true, 3, true}, {5, true, 0, true},
          {6, false, 0, false}, {7, false, 0, false}}},
        {"hack mode", true, {{4, true, 3, true}, {5, true, 0, true}, {6, true, 0, true}, {9, true, 0, true}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Stars and the reached level are stored before the menu starts, since the scene chain
        // loads them on the way.
        for (auto [level, stars] : {std::pair{1, 3}, {2, 1}, {3, 2}, {4, 3}}) ConfigTile::SetLevelStar(level, stars);
        ConfigTile::SetCurrLevel(5);
        ASSERT_TRUE(Menu());
        // A count above three (the loader skips one stored so; one held in
        // memory still reaches the list) shows three.
        ConfigTile::currDic_LevelStars[4] = 7;
        // Hack mode is set before the list opens, because the cells take their open or locked look
        // from it. Levels 6 and 9, beyond the reached level 5, must then be open with no stars.
        ConfigTile::isHackMode = c.hack;
        BasicGridAdapter* grid = OpenLevels();
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->Data.Count(), 1000);
        for (const Cell& want : c.cells) {
            SCOPED_TRACE(want.level);
            ItemLevel* cell = CellOf(grid, want.level);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->isOpen(), want.open);
            EXPECT_EQ(cell->starsOn(), want.starsOn);
            // The lock and the number exclude each other: an open cell shows its number, a locked
            // one its lock. The number's text is expected to be right even while it is hidden.
            EXPECT_EQ(cell->iconLock->gameObject()->activeSelf(), !want.open);
            EXPECT_EQ(cell->txtLevel->gameObject()->activeSelf(), want.open);
            EXPECT_EQ(cell->txtLevel->text, std::to_string(want.level));
            EXPECT_EQ(cell->listStars[0]->gameObject()->activeSelf(), want.starsShown);
        }
        // A stored count above three shows three and is cut in the cell's record.
        EXPECT_EQ(CellOf(grid, 4)->infoLevel.star, 3);
    }
}

TEST_F(MenuPopupsTest, LockedCellTakesNoTap) {
    ConfigTile::SetCurrLevel(2);
    ASSERT_TRUE(Menu());
    BasicGridAdapter* grid = OpenLevels();
    ASSERT_TRUE(grid);
    ItemLevel* third = CellOf(grid, 3);
    ASSERT_TRUE(third);
    ASSERT_FALSE(third->isOpen());
    // The press is sent as raw pointer input at the cell's centre, with a frame between down and
    // up so that each is seen on its own.
    auto p = engine::EventSystem::ScreenCenterOf(third->gameObject());
    ASSERT_TRUE(p);
    engine::Input::PointerDown(*p);
    Frames(1);
    engine::Input::PointerUp(*p);
    // A pick takes effect only after the panel has hidden, so the test waits long enough for a
    // wrong one to show before checking that nothing happened.
    Run(1.5);
    EXPECT_TRUE(Active("/Canvas/LevelPopup/Panel"));
    EXPECT_FALSE(ConfigTile::isSelectLevel);
    EXPECT_EQ(Loads("Play"), 0);
}

TEST_F(MenuPopupsTest, PickPlaysTheLevelOnlyAfterThePanelHid) {
    ConfigTile::SetCurrLevel(5);
    ASSERT_TRUE(Menu());
    BasicGridAdapter* grid = OpenLevels();
    ASSERT_TRUE(grid);
    ItemLevel* three = CellOf(grid, 3);
    ASSERT_TRUE(three);
    auto p = engine::EventSystem::ScreenCenterOf(three->gameObject());
    ASSERT_TRUE(p);
    engine::Input::PointerDown(*p);
    Frames(1);
    engine::Input::PointerUp(*p);
    Frames(1);
    EXPECT_FALSE(ConfigTile::isSelectLevel) << "nothing is picked before the panel has hidden";
    // The load may come only once the hiding animation is over, so the test waits for it instead
    // of counting frames.
    ASSERT_TRUE(RunUntil([&] { return Loads("Play") > 0; }, 3.0));
    EXPECT_TRUE(ConfigTile::isSelectLevel);
    EXPECT_EQ(ConfigTile::currSelectLevel, 3);
    Frames(2);
    ASSERT_TRUE(GamePlayManager::instance);
    // The picked level wins over the reached one: 3 is played although currLevel is 5.
    EXPECT_EQ(GamePlayManager::instance->level, 3);
    EXPECT_EQ(MenuManager::instance.get(), nullptr);
}

TEST_F(MenuPopupsTest, ClosingResumesPlayOnlyInsideThePlayScene) {
    ASSERT_TRUE(Menu());
    ASSERT_TRUE(OpenLevels());
    // SHOP serves as a marker. Closing the list in the menu must leave it alone, so a change to
    // PLAYING would be noticed.
    ConfigTile::gameState = GAME_STATE::SHOP;
    Press("/Canvas/LevelPopup/Panel/BtnClose");
    Run(1.0);
    EXPECT_FALSE(Active("/Canvas/LevelPopup"));
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::SHOP) << "the menu has no game to resume";
    EXPECT_EQ(Loads("Play"), 0);

    // The second half repeats the close inside the play scene, with a popup made from the template
    // and placed under that scene's canvas.
    Engine::Get().LoadScene("Play");
    ASSERT_TRUE(RunUntil([] { return ConfigTile::gameState == GAME_STATE::PLAYING; }, 5.0));
    auto t = engine::Template::Load("Prefab/Popup/LevelPopup");
    ASSERT_TRUE(t);
    auto* canvas = Engine::Get().FindObject("/Play/Canvas");
    ASSERT_TRUE(canvas);
    LevelPopup* levels = t->Instantiate(canvas)->GetComponent<LevelPopup>();
    ConfigTile::gameState = GAME_STATE::PAUSE;
    levels->ShowLevelPopup();
    Run(1.0);
    levels->TouchClose();
    // No frame runs between TouchClose and this check, so play must resume within the call itself.
    // The object is hidden only later, after the closing animation.
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    Run(1.0);
    EXPECT_FALSE(levels->gameObject()->activeSelf());
}

TEST_F(MenuPopupsTest, SwitchesAreStoredAtOnceAndMusicFollowsItsSwitch) {
    ASSERT_TRUE(Menu());
    Press("/Canvas/Safe/BtnSetting");
    Run(0.6);
    SettingPopup* settings = SettingPopup::instance.get();
    ASSERT_TRUE(settings);
    auto* music = MusicManager::instance->audioMusic.get();
    ASSERT_TRUE(music && music->isPlaying());
    // The steps build on each other, starting with both switches on: each press flips the state
    // left by the one before. Turning sound off must leave the music playing, as only its own
    // switch may stop it.
    struct Step {
        const char* button;
        const char* key;
        int stored;
        const char* picture;
        bool musicPlaying;
    } steps[] = {
        {"BtnSound", ConfigTile::SOUND, 0, "UI/Icons/SoundOff", true},
        {"BtnMusic", ConfigTile::MUSIC, 0, "UI/Icons/MusicOff", false},
        {"BtnMusic", ConfigTile::MUSIC, 1, "UI/Icons/MusicOn", true},
        {"BtnSound", ConfigTile::SOUND, 1, "UI/Icons/SoundOn", true},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " -> " + std::to_string(s.stored));
        Press(std::string("/Canvas/SettingPopup/Panel/") + s.button);
        // The default of -1 is neither switch value, so a key that was never written fails the
        // check instead of passing as off.
        EXPECT_EQ(Preferences::GetInt(s.key, -1), s.stored);
        engine::Image* icon = std::string(s.button) == "BtnSound" ? settings->icon_Sound.get() : settings->icon_Music.get();
        EXPECT_EQ(icon->sprite->resourcePath, s.picture);
        EXPECT_EQ(music->isPlaying(), s.musicPlaying);
    }
}

TEST_F(MenuPopupsTest, RateFromSettingsOpensTheRatePopupAfterTheSettingsHid) {
    ASSERT_TRUE(Menu());
    Press("/Canvas/Safe/BtnSetting");
    Run(0.6);
    Press("/Canvas/SettingPopup/Panel/BtnRate");
    bool overlapped = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The flag latches: once both popups have been seen active together it stays true,
            // even if the overlap is gone when the wait ends.
            overlapped = overlapped || (Active("/Canvas/SettingPopup") && Active("/Canvas/RatePopup"));
            return Active("/Canvas/RatePopup");
        },
        2.0));
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(Active("/Canvas/SettingPopup"));
    // Opening the popup is not an answer; the key must appear only after a like.
    EXPECT_FALSE(Preferences::HasKey(ConfigTile::RATE));
}

TEST_F(MenuPopupsTest, LikeStoresRateAndOpensTheLinkCloseStoresNothing) {
    struct Case {
        const char* name;
        const char* link;
        const char* button;
        bool rated;
        // An empty string means that no address was opened. In the second case the rating must
        // still be stored although the link is refused.
        std::string opened;
    } cases[] = {
        {"like", nullptr, "BtnLike", true, "market://details?id=com.vantor.tilematch"},
        {"like with a refused link", "javascript:alert(1)", "BtnLike", true, ""},
        {"close", nullptr, "BtnClose", false, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(Menu());
        RatePopup* rate = RatePopup::instance.get();
        ASSERT_TRUE(rate);
        // The link is replaced before the popup opens; a null keeps the one the scene came with.
        if (c.link) rate->rateLinkAndorid = c.link;
        // The last opened address may be left over from earlier, so it is noted here and only a
        // change counts as opening something.
        const std::string before = engine::Application::lastOpenedUrl();
        MenuManager::instance->OpenRatePopup();
        Run(1.0);
        Press(std::string("/Canvas/RatePopup/Panel/") + c.button);
        Run(0.6);
        EXPECT_FALSE(Active("/Canvas/RatePopup"));
        EXPECT_EQ(Preferences::HasKey(ConfigTile::RATE), c.rated);
        if (c.rated) {
            EXPECT_EQ(Preferences::GetInt(ConfigTile::RATE), 1);
        }
        const std::string after = engine::Application::lastOpenedUrl();
        EXPECT_EQ(after == before ? std::string() : after, c.opened);
    }
}

TEST_F(MenuPopupsTest, ThePlayScreensAskOpensThePlaySceneRatePopup) {
    Engine::Get().LoadScene("Play");
    ASSERT_TRUE(RunUntil([] { return ConfigTile::gameState == GAME_STATE::PLAYING; }, 5.0));
    GamePlayManager* play = GamePlayManager::instance.get();
    ASSERT_TRUE(play && RatePopup::instance);
    play->OpenRatePopup();
    // The popup follows the request after a delay: it must still be hidden at 0.4 seconds and
    // shown by 0.6. Shortening or lengthening that delay past these marks breaks the test.
    Run(0.4);
    EXPECT_FALSE(Active("/Play/Canvas/ShopLayer/RatePopup"));
    Run(0.2);
    EXPECT_TRUE(Active("/Play/Canvas/ShopLayer/RatePopup"));
    EXPECT_EQ(play->ratePopups, 1);
}

}  // namespace
