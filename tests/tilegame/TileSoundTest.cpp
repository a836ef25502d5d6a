// The tile game's effect and music players: one clip per play operation,
// silence while the switches are off, one looping clip across scenes.
#include "BarTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "tilegame/play/MusicManager.h"

using namespace bartest;

namespace {

class TileSound : public BarTest {
protected:
    // Null when the template does not load, which the test's ASSERT_TRUE catches.
    SoundManager* FromTemplate() {
        auto t = engine::Template::Load(SoundManager::kTemplatePath);
        return t ? t->InstantiateAs<SoundManager>() : nullptr;
    }
    // PlaySound_Voice runs five times, so the 22 operations make 26 clips. The order here must
    // match the list of expected names below, since the two are compared element by element.
    static void PlayAll(SoundManager* s) {
        s->PlaySound_Click();
        s->PlaySound_BlockClick();
        s->PlaySound_BlockMoveFinish();
        s->PlaySound_Cash();
        s->PlaySound_Clear();
        for (int i = 1; i <= 5; ++i) s->PlaySound_Voice(i);
        s->PlaySound_FreeBlock();
        s->PlaySound_GameOver();
        s->PlaySound_Gold();
        s->PlaySound_Horeo();
        s->PlaySound_NoMoreMove();
        s->PlaySound_PhaoGiay();
        s->PlaySound_Popup();
        s->PlaySound_Wind();
        s->PlaySound_ShowBoard();
        s->PlaySound_Win();
        s->PlaySound_ShowView();
        s->PlaySound_HideView();
        s->PlaySound_WinStarPop();
        s->PlaySound_Notification();
        s->PlaySound_Reward();
        s->PlaySound_Spin();
    }
};

}  // namespace

TEST_F(TileSound, EveryOperationPlaysItsOwnClipOnceAndNothingWhileSoundIsOff) {
    SoundManager* s = FromTemplate();
    ASSERT_TRUE(s);
    EXPECT_EQ(SoundManager::instance.get(), s);
    PlayAll(s);
    const std::vector<std::string> expected = {
        "click2", "block_click", "blockMoveFinish", "blockCash", "blockClear", "voice_1", "voice_2", "voice_3",
        "voice_4", "voice_5", "free_block", "game_over", "gold", "horeo", "no_more_move", "phaogiay", "sfx_popup",
        "sfx_wind", "showBoard", "win", "showView", "hideView", "winstarPop", "notification", "reward", "spin"};
    EXPECT_EQ(Clips(), expected);
    // front() is evaluated only when the check fails, so an empty list is never read.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ClearClips();
    ConfigTile::SetSound(false);
    PlayAll(s);
    EXPECT_TRUE(Clips().empty());
    EXPECT_EQ(s->played().size(), 22u);  // 22 operations, counted only while on
    // One for each voice number of the first run; if the muted run counted too, this would be 10.
    EXPECT_EQ(s->Count("PlaySound_Voice"), 5);
    // Voices the board never passes are refused.
    ConfigTile::SetSound(true);
    // 0 and 6 lie just outside the accepted 1 to 5.
    s->PlaySound_Voice(0);
    s->PlaySound_Voice(6);
    EXPECT_TRUE(Clips().empty());
}

TEST_F(TileSound, ABoardPlayedWithSoundOffIsSilent) {
    ConfigTile::SetSound(false);
    GameLevelManager* b = MakeBoard({Rect(-1, 1, 0, 1)}, 2);
    ASSERT_TRUE(b);
    for (int i = 0; i < 6; ++i) {
        // The tiles are collected anew for each tap, because a tapped tile leaves the board; the
        // pause gives it time to move before the next tap.
        Tap(b->CollectBoardTiles()[0]);
        Run(0.4);
    }
    Run(1);
    // The win popup proves that the six taps played the board through; without it, silence could
    // also mean that nothing happened.
    EXPECT_EQ(play->winPopups.size(), 1u);
    EXPECT_TRUE(Clips().empty());
}

TEST_F(TileSound, TheMusicLoopsOneClipAcrossScenesWhileMusicIsOn) {
    // Both scenes build nothing, so a player found after a change is the one that lived through it
    // or one that Ensure made.
    engine::Engine::Get().RegisterScene("A", -1, [] {});
    engine::Engine::Get().RegisterScene("B", -1, [] {});
    ConfigTile::SetMusic(false);
    MusicManager* m = MusicManager::Ensure();
    ASSERT_TRUE(m);
    m->PlayMusicBG();
    EXPECT_FALSE(m->audioMusic->clip());
    EXPECT_FALSE(engine::Audio::recorder()->musicPlaying());
    // Switched on later, the clip is drawn then.
    ConfigTile::SetMusic(true);
    m->PlayMusicBG();
    ASSERT_TRUE(m->audioMusic->clip());
    EXPECT_TRUE(m->audioMusic->loop());
    EXPECT_EQ(m->audioMusic->clip()->name(), "bg_music_1");
    EXPECT_TRUE(DebugContains("random play 0"));
    engine::Engine::Get().LoadSceneNow("A");
    Frames(2);
    // The same pointer shows that Ensure hands back the surviving player and makes no second one.
    EXPECT_EQ(MusicManager::Ensure(), m);
    EXPECT_TRUE(engine::Audio::recorder()->musicPlaying());
    m->StopMusicBG();
    EXPECT_FALSE(engine::Audio::recorder()->musicPlaying());
    m->PlayMusicBG();
    EXPECT_TRUE(engine::Audio::recorder()->musicPlaying());
    // Two starts: the one after music was switched on and the one after StopMusicBG. The call made
    // while music was off does not count.
    EXPECT_EQ(engine::Audio::recorder()->musicPlays().size(), 2u);
    engine::Engine::Get().LoadSceneNow("B");
    Frames(1);
    EXPECT_EQ(MusicManager::instance.get(), m);
    // Still two, so loading a scene does not restart the music.
    EXPECT_EQ(engine::Audio::recorder()->musicPlays().size(), 2u);
}
