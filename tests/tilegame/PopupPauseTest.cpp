/*
 * Tests PausePopup2 from its template: the pause count, the timing of opening and closing, the
 * sound and music switches, and the ways out. Tests open it through Pause(), wait with WaitOpen()
 * until the panel has settled, then press real buttons. The game state, time scale and preferences
 * are global, so a test sets the ones it depends on before it acts. After an exit that loads a
 * scene, the canvas and the popup must be built again before the next use.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/tilegame/PopupTestSupport.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PausePopup2.h"

using popuptest::PopupTest;

namespace {

class PausePopupTest : public PopupTest {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use pause without
    // a null check.
    void SetUp() override {
        PopupTest::SetUp();
        pause = MakePopup<PausePopup2>("Prefab/Popup/PausePopup2");
        ASSERT_TRUE(pause);
        ASSERT_EQ(PausePopup2::instance.get(), pause);
    }
    // The pause as the play screen starts it.
    void Pause(int level = 6) {
        // The state is set here, before opening, so a later PLAYING can only come from the popup
        // closing.
        ConfigTile::gameState = GAME_STATE::PAUSE;
        pause->OpenPausePopup(level);
    }
    // The close button appears while the panel is still animating. The extra 0.35 s lets the panel
    // finish and the lock group go, so that a click is accepted.
    void WaitOpen() {
        TimeUntil([&] { return Active(pause->btnClose.get()); });
        Run(0.35);
    }
    // Gives "" for a null image or an image without a sprite, so a broken reference shows up as a
    // failed comparison, not a crash.
    static std::string Picture(engine::Image* img) {
        return img && img->sprite ? img->sprite->resourcePath : "";
    }
    PausePopup2* pause = nullptr;
};

TEST_F(PausePopupTest, EachOpeningCountsOnePause) {
    EXPECT_EQ(ConfigTile::interstitialAd_countPause, 0);
    for (int i = 1; i <= 3; ++i) {
        Pause();
        EXPECT_EQ(ConfigTile::interstitialAd_countPause, i);
        WaitOpen();
        Tap(pause->btnClose.get());
        // Tap has already run 0.4 s, which leaves about one second in all for the click animation
        // and the hide before the next opening.
        Run(0.6);
        EXPECT_FALSE(Active(pause));
    }
    EXPECT_EQ(sound->Count("PlaySound_Popup"), 3);
}

TEST_F(PausePopupTest, CloseComesAfterThePanelAndPlayResumesOnlyWhenItHasHidden) {
    Pause();
    EXPECT_TRUE(Active(pause->lockGroup.get()));
    const double closeAt = TimeUntil([&] { return Active(pause->btnClose.get()); });
    EXPECT_NEAR(closeAt, 0.3, 0.11);
    EXPECT_TRUE(Active(pause->popup.get()));
    Run(0.35);
    EXPECT_FALSE(Active(pause->lockGroup.get()));  // the panel has appeared
    // Click is used because Tap would run 0.4 s by itself. The checks need the moment 0.3 s after
    // the click, when the popup is still up, and then 0.8 s, when it is gone.
    Click(pause->btnClose.get());
    Run(0.3);  // the click animation played, the hide under way
    EXPECT_TRUE(Active(pause));
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PAUSE);
    Run(0.5);
    EXPECT_FALSE(Active(pause));
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
}

TEST_F(PausePopupTest, TheSwitchesAreStoredAtOnceAndShowTheirState) {
    ConfigTile::SetSound(true);
    ConfigTile::SetMusic(true);
    music->PlayMusicBG();
    Pause();
    WaitOpen();
    EXPECT_EQ(Picture(pause->iconSound.get()), "UI/Icons/SoundOn");
    EXPECT_EQ(Picture(pause->iconMusic.get()), "UI/Icons/MusicOn");
    auto face = [](KTUIButton* b) { return Picture(b->gameObject()->GetComponent<engine::Image>()); };
    EXPECT_EQ(face(pause->btnSound.get()), "UI/RoundButtonGreen");
    EXPECT_EQ(face(pause->btnMusic.get()), "UI/RoundButtonGreen");
    // Each switch shows its state twice over: its icon and its face (green on, grey off).
    struct Step {
        bool sound;  // else music
        int stored;
        const char* icon;
        // The steps build on each other: both switches start on, and each is turned off and then
        // on again, so reordering them would break the expected values.
        const char* face;
    } steps[] = {{true, 0, "UI/Icons/SoundOff", "UI/RoundButtonGrey"},
                 {true, 1, "UI/Icons/SoundOn", "UI/RoundButtonGreen"},
                 {false, 0, "UI/Icons/MusicOff", "UI/RoundButtonGrey"},
                 {false, 1, "UI/Icons/MusicOn", "UI/RoundButtonGreen"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << (s.sound ? "sound " : "music ") << s.stored);
        KTUIButton* button = s.sound ? pause->btnSound.get() : pause->btnMusic.get();
        Tap(button);
        // The default of -1 matches neither 0 nor 1, so a switch that was never written to the
        // preferences fails here.
        EXPECT_EQ(engine::Preferences::GetInt(s.sound ? ConfigTile::SOUND : ConfigTile::MUSIC, -1), s.stored);
        EXPECT_EQ(Picture(s.sound ? pause->iconSound.get() : pause->iconMusic.get()), s.icon);
        EXPECT_EQ(face(button), s.face);
        if (!s.sound) {
            EXPECT_EQ(music->audioMusic->isPlaying(), s.stored == 1);
        }
    }
}

TEST_F(PausePopupTest, EveryWayOutSetsTheTimeScaleBackTo1) {
    enum class Way { Close, Restart, HomeLevel1, HomeLevel5 };
    struct Case {
        Way way;
        const char* scene;  // "" for none
    } cases[] = {{Way::Close, ""}, {Way::Restart, "Play"}, {Way::HomeLevel1, "Menu"}, {Way::HomeLevel5, "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        loaded.clear();
        // Home is tried from level 1 and from level 5, and both must lead to the Menu scene.
        ConfigTile::currLevel = c.way == Way::HomeLevel5 ? 5 : 1;
        Pause();
        WaitOpen();
        engine::Engine::Get().SetTimeScale(0.5f);  // changed elsewhere
        KTUIButton* b = c.way == Way::Close     ? pause->btnClose.get()
                        : c.way == Way::Restart ? pause->btnRestart.get()
                                                : pause->btnHome.get();
        Click(b);
        Run(1.5);
        EXPECT_EQ(engine::Engine::Get().timeScale(), 1.0f);
        if (*c.scene) {
            ASSERT_FALSE(loaded.empty());
            EXPECT_EQ(loaded.back(), c.scene);
            // The popup lived in the old scene: a new scene for the next case.
            Frames(1);
            // The new canvas, play screen and popup replace pointers into the destroyed scene.
            // Without this the next case would use a dead popup.
            BuildScene(true);
            pause = MakePopup<PausePopup2>("Prefab/Popup/PausePopup2");
            ASSERT_TRUE(pause);
        } else {
            // Closing stays in the same scene, so the popup is kept and play simply goes on.
            EXPECT_TRUE(loaded.empty());
            EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
        }
    }
}

}  // namespace
