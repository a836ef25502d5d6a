// The scene chain: build scene 1 hands over to "LoadScene", which loads the
// saved state, starts the music and asks for "Menu" once, 2 s after its first
// frame; the run-long objects survive every change; the start language.
#include "tests/tilegame/TileSceneSupport.h"

#include "engine/audio/AudioSource.h"
#include "foundation/AppSceneBase.h"
#include "foundation/AppString.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/Ad_Manager.h"
#include "tilegame/meta/LoadSceneManager.h"
#include "tilegame/meta/PreLoadScenManager.h"
#include "tilegame/play/MusicManager.h"
#include "tilegame/play/SoundManager.h"

using namespace tilescenes;

namespace {

class SceneChainTest : public TileSceneTest {};

TEST_F(SceneChainTest, MenuIsAskedForOnceTwoSecondsAfterTheLoadingScenesFirstFrame) {
    engine::Engine::Get().LoadScene(kTileFirstSceneIndex);
    ASSERT_TRUE(RunUntil([] { return LoadSceneManager::instance.get() != nullptr; }, 1.0));
    LoadSceneManager* load = LoadSceneManager::instance.get();
    Frames(1);
    ASSERT_GE(load->firstFrameTime, 0);
    ASSERT_TRUE(RunUntil([&] { return load->menuRequests > 0; }, 3.0));
    EXPECT_NEAR(load->menuAskedTime - load->firstFrameTime, 2.0, kDt + 1e-6);
    // A second ask (the routine is the only caller, but a scene might add
    // another) is ignored.
    load->LoadMenuScene();
    EXPECT_EQ(load->menuRequests, 1);
    Run(10);
    EXPECT_EQ(Loads("LoadScene"), 1);
    EXPECT_EQ(Loads("Menu"), 1);
    EXPECT_EQ(engine::Engine::Get().activeScene().name(), "Menu");
    EXPECT_EQ(LoadSceneManager::instance.get(), nullptr);
}

TEST_F(SceneChainTest, RunLongObjectsSurviveAndTheMusicPlaysWhenOn) {
    engine::Engine::Get().LoadScene(kTileFirstSceneIndex);
    Run(3);
    ASSERT_EQ(engine::Engine::Get().activeScene().name(), "Menu");
    ASSERT_NE(SoundManager::instance.get(), nullptr);
    ASSERT_NE(MusicManager::instance.get(), nullptr);
    EXPECT_NE(AdmobManager::instance.get(), nullptr);
    EXPECT_NE(PurchaserManager::instance.get(), nullptr);
    EXPECT_NE(Ad_Manager::instance.get(), nullptr);
    auto* source = MusicManager::instance->audioMusic.get();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SceneChainTest, MusicStaysOffWhenStoredOff) {
    engine::Preferences::SetInt(ConfigTile::MUSIC, 0);
    engine::Engine::Get().LoadScene(kTileFirstSceneIndex);
    Run(3);
    ASSERT_NE(MusicManager::instance.get(), nullptr);
    auto* source = MusicManager::instance->audioMusic.get();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SceneChainTest, LoadingSceneReadsTheSavedState) {
    engine::Preferences::SetInt(ConfigTile::COIN, 345);
    engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 17);
    engine::Preferences::SetInt(ConfigTile::SOUND, 0);
    engine::Engine::Get().LoadScene(kTileFirstSceneIndex);
    Run(0.5);
    EXPECT_EQ(ConfigTile::currCoin, 345);
    EXPECT_EQ(ConfigTile::currLevel, 17);
    EXPECT_FALSE(ConfigTile::isSound);
}

// The first scene's host applies the stored language; a first run takes the
// system language and stores it; a stored number outside 0..42 is replaced.
TEST_F(SceneChainTest, StartLanguage) {
    constexpr const char* kLanguageKey = AppString::STR_KEY_LANGUAGE;
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored
        int system;
        int expected;
        bool error;
    } cases[] = {
        {"first run, English system", -1, 10, 10, false},
        {"first run, Chinese system", -1, 6, 6, false},
        {"stored English over a Chinese system", 10, 6, 10, false},
        {"stored nonsense", 99, 10, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Preferences::DeleteAll();
        if (c.stored >= 0) {
            engine::Preferences::SetInt(kLanguageKey, c.stored);
            engine::Preferences::SetInt(AppString::STR_KEY_NOT_FIRST_RUN, 1);
        }
        engine::Application::SetSystemLanguage(c.system);
        Language::ResetMain();
        errors.clear();
        EXPECT_EQ(AppSceneBase::ApplyRunValues(), c.expected);
        EXPECT_EQ(Language::main().GetLanguage(), c.expected);
        EXPECT_EQ(engine::Preferences::GetInt(kLanguageKey, -1), c.expected);
        EXPECT_EQ(!errors.empty(), c.error);
    }
    engine::Application::SetSystemLanguage(10);
}

}  // namespace
