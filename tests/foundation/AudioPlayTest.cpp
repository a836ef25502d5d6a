// The framework's sound: the sound switch, key lookup, the clip cache, the
// background music and the plain clip player.
#include <gtest/gtest.h>

#include "FoundationTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioSink.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "foundation/AppSceneBase.h"
#include "foundation/AudioCache.h"
#include "foundation/AudioPlay.h"
#include "foundation/AudioUtil.h"
#include "foundation/MusicBgPlay.h"

using namespace foundationtest;
using engine::Engine;
using engine::GameObject;
using engine::Preferences;

namespace {

// Plays real clips through an engine audio layer that records plays, and checks which clips were
// started. The fixture copies two clips and a key table into a temporary resource tree, and
// empties the clip cache and the engine's resource cache, which outlive a test. Effects go through
// AudioPlay and obey the sound switch; AudioUtil plays a clip directly, and MusicBgPlay has a
// switch of its own. Tests set the stored switch, make the calls and count the recorded plays by
// clip path.
class AudioPlayTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Engine::Get().Reset();
        engine::Audio::Reset();
        Preferences::Open((root / "prefs.json").string());
        for (const char* clip : {"BtnClick", "Bg"}) {
            fs::path to = root / "Resources/AppCommon/Audio" / (std::string(clip) + ".ogg");
            fs::create_directories(to.parent_path());
            fs::copy_file(fs::path(TM_SOURCE_DIR) / "resources/Resources/AppCommon/Audio" / (std::string(clip) + ".ogg"),
                          to);
        }
        // One key leads to a clip, one to an empty path and one to a path with no clip behind it.
        Resource("ConfigData/Audio/ConfigAudioAppCommon.json",
                 R"({"Click": "AppCommon/Audio/BtnClick", "Blank": "", "Missing": "AppCommon/Audio/None"})");
        // Cleared after the files are in place, so that no clip or failed lookup from an earlier
        // test answers for them.
        AudioCache::main().DestoryAllItem();
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        Engine::Get().Reset();
        engine::Audio::Reset();
        AudioCache::main().DestoryAllItem();
        Preferences::Close();
        FoundationTest::TearDown();
    }
    // Clips are recorded under their resource path without the extension, so callers pass it that
    // way.
    static size_t Plays(const std::string& clip) {
        size_t n = 0;
        for (auto& e : engine::Audio::recorder()->plays())
            if (e.clip == clip) ++n;
        return n;
    }
    AudioPlay* Player() { return GameObject::Create("Root")->AddComponent<AudioPlay>(); }
};

TEST_F(AudioPlayTest, SoundSwitchSilencesTheEffectsButNotThePlainClipPlayer) {
    // AudioUtil looks for an object with this name and plays through its source; without it the
    // plain player stays silent.
    GameObject::Create("AudioPlayer")->AddComponent<engine::AudioSource>();
    AudioPlay* player = Player();
    ASSERT_EQ(AudioPlay::main(), player);
    struct Case {
        const char* what;
        int stored;  // -1: never stored (off)
        size_t effects;
    };
    // With the switch on, the file call, the key call and the button sound all lead to the same
    // clip, hence 3; the plain player then makes it 4.
    const Case cases[] = {{"never stored", -1, 0}, {"off", 0, 0}, {"on", 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Audio::recorder()->Clear();
        // The case that was never stored has to come first, because a value written here stays for
        // the cases after it.
        if (c.stored >= 0) Preferences::SetInt("KEY_ENABLE_PLAYSOUND", c.stored);
        player->PlayFile("AppCommon/Audio/BtnClick.ogg");
        player->PlayByKey("Click");
        player->PlayBtnSound();
        EXPECT_EQ(Plays("AppCommon/Audio/BtnClick"), c.effects);
        AudioUtil::PlayFileResource("AppCommon/Audio/BtnClick");
        EXPECT_EQ(Plays("AppCommon/Audio/BtnClick"), c.effects + 1) << "the plain player ignores the switch";
    }
}

TEST_F(AudioPlayTest, KeysWithoutAPathOrClipPlayNothing) {
    Preferences::SetInt("KEY_ENABLE_PLAYSOUND", 1);
    AudioPlay* player = Player();
    for (const char* key : {"", "Blank", "Unknown"}) player->PlayByKey(key);
    EXPECT_FALSE(DebugContains("AudioPlay PlayByKey")) << "a blank path logs nothing";
    player->PlayByKey("Missing");
    EXPECT_TRUE(DebugContains("AudioPlay PlayByKey filepath=AppCommon/Audio/None key=Missing"));
    EXPECT_TRUE(engine::Audio::recorder()->plays().empty());
    // The only player object here is called Root, so the search for AudioPlayer finds nothing and
    // the call ends without a log entry.
    AudioUtil::PlayFileResource("AppCommon/Audio/BtnClick");
    EXPECT_FALSE(DebugContains("PlayFileResource:audioPlayer")) << "no object AudioPlayer";
}

TEST_F(AudioPlayTest, CacheKeepsFoundClipsAndRetriesMissingOnes) {
    auto a = AudioCache::main().Load("AppCommon/Audio/BtnClick.ogg");
    ASSERT_TRUE(a);
    EXPECT_EQ(AudioCache::main().Load("AppCommon/Audio/BtnClick"), a) << "keyed without the extension";
    // A miss returns null and must not be stored, or the clip would stay missing after its file
    // appears.
    EXPECT_FALSE(AudioCache::main().Load("AppCommon/Audio/Late"));
    EXPECT_FALSE(AudioCache::main().IsInCache("AppCommon/Audio/Late"));
    fs::copy_file(root / "Resources/AppCommon/Audio/BtnClick.ogg", root / "Resources/AppCommon/Audio/Late.ogg");
    // The engine's own cache is emptied too, so only a miss remembered by AudioCache could make
    // the next load fail.
    engine::Resources::ClearCache();
    EXPECT_TRUE(AudioCache::main().Load("AppCommon/Audio/Late")) << "a clip missing before is looked for again";
}

TEST_F(AudioPlayTest, BackgroundMusicStartsWithItsSwitchDoesNotLoopAndRestarts) {
    // Off comes first so that the switch is left on for the checks below. The audio reset in each
    // round leaves a single music play in the record.
    for (int on : {0, 1}) {
        Engine::Get().Reset();
        engine::Audio::Reset();
        Preferences::SetInt("KEY_BACKGROUND_MUSIC", on);
        auto* music = GameObject::Create("Music")->AddComponent<MusicBgPlay>();
        // The music starts on the first frame, not when the component is added, so one step is
        // needed.
        Engine::Get().Step(1.f / 60);
        EXPECT_EQ(Plays("AppCommon/Audio/Bg"), size_t(on));
        EXPECT_EQ(music->audioSource->isPlaying(), on == 1);
    }
    auto plays = engine::Audio::recorder()->musicPlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FALSE(plays[0].loop);
    MusicBgPlay::main()->Stop();
    MusicBgPlay::main()->PlayMusicBg();
    // The record holds the first start and the restart, so 2.
    EXPECT_EQ(Plays("AppCommon/Audio/Bg"), 2u) << "switching music on again starts it afresh";
    MusicBgPlay::main()->Pause();
    EXPECT_TRUE(MusicBgPlay::main()->audioSource->isPaused());
}

TEST_F(AudioPlayTest, SceneRootAttachesTheEffectPlayer) {
    auto* go = GameObject::Create("AppScene");
    go->SetActive(false);
    go->AddComponent<AppSceneBase>();
    go->SetActive(true);
    ASSERT_TRUE(AudioPlay::main());
    EXPECT_EQ(AudioPlay::main()->gameObject(), go);
    // The test adds no audio source itself; it has to come with the player when the root wakes.
    EXPECT_TRUE(go->GetComponent<engine::AudioSource>());
}

}  // namespace
