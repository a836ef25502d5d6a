// Speech against the local server: the token request, the text-to-audio
// address played by the framework sound player, the gates, and that neither
// the client secret nor the token reaches a log line or a file.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PlatformTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioSink.h"
#include "engine/prefs/Preferences.h"
#include "foundation/AudioPlay.h"
#include "foundation/MusicBgPlay.h"
#include "platform/tts/TTSCommon.h"
#include "support/Mp3Fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs speech end to end against a local server that plays both the token service and the audio
// service. Speak asks for a token when it has none, builds an audio address from the token and the
// text, and hands it to the framework's sound player, whose plays the audio recorder keeps. The
// handlers store the queries they receive and answer from fixture fields, so a test changes a
// status or body and speaks again. Most waits poll with RunUntil, because requests finish in later
// frames. Consent and a music player object must both exist before anything is spoken.
const char* const kSecret = "Sx7pQ2mZ9rT4vW1yB6nD3kF8hJ5lC0aE";
const char* const kToken = "24.tok3n9f8e7d6c5b4a3.2592000.1700000000.282335";

class TTSTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        CopyResource("AppCommon/Audio/Bg.ogg");
        // Status and body are read when the request arrives, not when the route is set, so a test
        // can change them between two texts.
        server.OnGet("/oauth/2.0/token", [this](const httplib::Request& req, httplib::Response& res) {
            tokenQueries.push_back(req.params);
            res.status = tokenStatus;
            res.set_content(tokenBody, "application/json");
        });
        server.OnGet("/text2audio", [this](const httplib::Request& req, httplib::Response& res) {
            audioQueries.push_back(req.params);
            res.status = audioStatus;
            res.set_content(audioBody, "audio/mp3");
        });
        ASSERT_TRUE(server.Start());
        // Written only after the server has started, because both host entries are filled with its
        // base address.
        Resource("ConfigData/config/config_common.json",
                 R"({"TTS_TOKEN_HOST":")" + server.base() + R"(","TTS_AUDIO_HOST":")" + server.base() +
                     R"(","TTS_API_KEY":"Ak0Ir7Sf2Tq1Cg5Ov7Df7Yk8","TTS_SECRET_KEY":")" + kSecret +
                     R"(","TTS_CUID":"tm01"})");
        // Drops the configuration already loaded, so that the next Config::main() sees the file
        // just written. The same is done again below for the channel file.
        Config::ResetMain();
        audio = host->AddComponent<AudioPlay>();
        host->AddComponent<TTSCommon>();
        // Set before the music player is created, so the tests that only listen for speech start
        // with the music switch off.
        engine::Preferences::SetInt("KEY_BACKGROUND_MUSIC", 0);
        musicObj = engine::GameObject::Create("Music");
        music = musicObj->AddComponent<MusicBgPlay>();
        // A channel that asks for consent, given here.
        Asset("GameData/common/channel.json", R"({"channel_android":"qq"})");
        Config::ResetMain();
        Common::SetBool(DataPrivacy::KEY_DISABLE_UIPRIVACY, true);
    }
    // The recorded clip name is the address without its query, so the comparison can be exact and
    // the name shows neither text nor token.
    std::vector<engine::AudioEvent> SpeechPlays() {
        std::vector<engine::AudioEvent> out;
        for (auto& e : engine::Audio::recorder()->plays())
            if (e.clip == "url:" + server.base() + "/text2audio") out.push_back(e);
        return out;
    }
    // Both halves are needed: between the token request and the audio load either one alone may
    // already look idle. False means the 5 given as the limit ran out first.
    bool Quiet() { return RunUntil([&] { return !audio->isLoadingUrl() && !TokenPending(); }, 5); }
    // A speech service of another type gives a null cast and counts as having no request pending.
    bool TokenPending() {
        auto* api = dynamic_cast<TTSApiBaidu*>(TTS::main().ttsApi.get());
        return api && api->tokenRequestPending();
    }

    AudioPlay* audio = nullptr;
    engine::GameObject* musicObj = nullptr;
    MusicBgPlay* music = nullptr;
    int tokenStatus = 200, audioStatus = 200;
    std::string audioBody = SilentMp3(20);
    // The default answer is a good token. The failure test overwrites this body and the status for
    // its own cases.
    std::string tokenBody = std::string(R"({"access_token":")") + kToken + R"(","expires_in":2592000})";
    std::vector<httplib::Params> tokenQueries, audioQueries;
};

// A parameter that is absent and one sent without a value both come back as an empty string, so
// callers compare with the text they expect.
std::string Param(const httplib::Params& p, const std::string& key) {
    auto it = p.find(key);
    return it == p.end() ? "" : it->second;
}

TEST_F(TTSTest, TheTokenComesFirstThenTheTextsAddressIsPlayedAndTheTokenIsKept) {
    EXPECT_TRUE(TTS::main().Speak("你好 world"));
    // A recorded play comes last in the chain, so once it is there both queries have been stored
    // and can be indexed.
    ASSERT_TRUE(RunUntil([&] { return SpeechPlays().size() == 1; }));
    ASSERT_EQ(tokenQueries.size(), 1u);
    EXPECT_EQ(Param(tokenQueries[0], "grant_type"), "client_credentials");
    EXPECT_EQ(Param(tokenQueries[0], "client_id"), "Ak0Ir7Sf2Tq1Cg5Ov7Df7Yk8");
    EXPECT_EQ(Param(tokenQueries[0], "client_secret"), kSecret);
    ASSERT_EQ(audioQueries.size(), 1u);
    EXPECT_EQ(Param(audioQueries[0], "tok"), kToken);
    EXPECT_EQ(Param(audioQueries[0], "tex"), "你好 world");
    EXPECT_EQ(Param(audioQueries[0], "lan"), "zh");
    EXPECT_EQ(Param(audioQueries[0], "cuid"), "tm01");
    EXPECT_EQ(Param(audioQueries[0], "ctp"), "1");
    // A second text uses the token it has.
    EXPECT_TRUE(TTS::main().Speak("again"));
    ASSERT_TRUE(RunUntil([&] { return SpeechPlays().size() == 2; }));
    // Still one token query after two texts, which shows that the first token was reused.
    EXPECT_EQ(tokenQueries.size(), 1u);
    EXPECT_EQ(Param(audioQueries[1], "tex"), "again");
}

TEST_F(TTSTest, TheTextIsPercentEncodedInTheAddress) {
    auto* api = dynamic_cast<TTSApiBaidu*>(TTS::main().ttsApi.get());
    ASSERT_NE(api, nullptr);
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Letters, digits and - _ . ~ pass unchanged, and everything else becomes a percent sign with
    // two hex digits per UTF-8 byte. A space gives %20, not a plus, and 你 is three bytes, so it
    // gives %E4%BD%A0.
    const Case cases[] = {{"abc-XYZ_0.9~", "abc-XYZ_0.9~"},
                          {"a b&c=d?e#f+g/h%", "a%20b%26c%3Dd%3Fe%23f%2Bg%2Fh%25"},
                          {"你好", "%E4%BD%A0%E5%A5%BD"},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TTSApiBaidu::EscapeText(c.text), c.escaped);
        // Setting the token by hand lets the address be built without any request. The text is the
        // last parameter of the address.
        api->accessToken = "T";
        EXPECT_EQ(api->GetTextUrl(c.text),
                  server.base() + "/text2audio?&lan=zh&cuid=tm01&ctp=1&tok=T&tex=" + c.escaped);
    }
}

TEST_F(TTSTest, TwoTextsBeforeTheTokenArrivesPlayOnlyTheLast) {
    EXPECT_TRUE(TTS::main().Speak("first"));
    // Spoken while the first token request is still open. It replaces the waiting text and starts
    // no request of its own, so the counts end at one token query and one audio query.
    EXPECT_TRUE(TTS::main().Speak("second"));
    ASSERT_TRUE(RunUntil([&] { return SpeechPlays().size() == 1; }));
    ASSERT_TRUE(Quiet());
    // Extra frames after the quiet point, in which a late play of the first text would still show
    // up.
    Frames(10);
    EXPECT_EQ(tokenQueries.size(), 1u);
    ASSERT_EQ(audioQueries.size(), 1u);
    EXPECT_EQ(Param(audioQueries[0], "tex"), "second");
    EXPECT_EQ(SpeechPlays().size(), 1u);
}

TEST_F(TTSTest, ATokenFailurePlaysNothingAndTheNextTextAsksAgain) {
    struct Case {
        int status;
        std::string body;
    };
    // The four ways to get no token: an error status, a body that is not JSON, JSON that carries
    // an error in place of the token, and an empty body with status 200.
    const Case cases[] = {{500, "oops"}, {200, "{not json"}, {200, R"({"error":"invalid_client"})"}, {200, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        tokenStatus = c.status;
        tokenBody = c.body;
        size_t before = tokenQueries.size();
        // Speak returns true because the text was accepted; the failure only comes later, with the
        // answer.
        EXPECT_TRUE(TTS::main().Speak("lost"));
        // The server counts the query before the client has handled the answer, so the wait also
        // needs the request to be finished. The count going up by one per case shows that a
        // failure is not remembered.
        ASSERT_TRUE(RunUntil([&] { return tokenQueries.size() == before + 1 && !TokenPending(); }));
        Frames(10);
        EXPECT_TRUE(audioQueries.empty());
        EXPECT_TRUE(SpeechPlays().empty());
        EXPECT_TRUE(ErrorContains("TTS: the token"));
    }
}

TEST_F(TTSTest, WithoutConsentOrMusicPlayerNothingIsSpokenAndPlayingMusicStopsFirst) {
    Common::SetBool(DataPrivacy::KEY_DISABLE_UIPRIVACY, false);
    EXPECT_FALSE(TTS::main().Speak("no consent"));
    Common::SetBool(DataPrivacy::KEY_DISABLE_UIPRIVACY, true);
    // The frames after this let the destruction take effect before the next text is tried.
    engine::Destroy(musicObj);
    Frames(2);
    EXPECT_FALSE(TTS::main().Speak("no player"));
    // Time for a request that should not exist: neither refused text may have asked for a token.
    Frames(20);
    EXPECT_TRUE(tokenQueries.empty());
    EXPECT_TRUE(SpeechPlays().empty());

    // With the music switch on the music plays; speaking stops it first, and
    // the speech receiver's finish resumes it.
    engine::Preferences::SetInt("KEY_BACKGROUND_MUSIC", 1);
    music = engine::GameObject::Create("Music")->AddComponent<MusicBgPlay>();
    Frames(2);
    ASSERT_TRUE(music->audioSource->isPlaying());
    EXPECT_TRUE(TTS::main().Speak("over the music"));
    // Checked right after Speak, before any audio has come, so the stop belongs to the call itself
    // and not to the start of the sound.
    EXPECT_FALSE(music->audioSource->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return SpeechPlays().size() == 1; }));
    EXPECT_FALSE(music->audioSource->isPlaying());
    engine::Engine::Get().SendMessage("AppRoot", "TTSSpeechDidFinish", "");
    EXPECT_TRUE(music->audioSource->isPlaying());
}

TEST_F(TTSTest, TheMediaPlayerFinishReachesTheSpeechReceiver) {
    engine::Preferences::SetInt("KEY_BACKGROUND_MUSIC", 1);
    Frames(2);
    music->Stop();
    // The base class is enough here, since the event is handed to it directly. The open event must
    // leave the music stopped, and only the complete event starts it again.
    TTSApiBase api;
    api.OnMediaPlayerEvent("media_open");
    EXPECT_FALSE(music->audioSource->isPlaying());
    api.OnMediaPlayerEvent("media_complete");
    EXPECT_TRUE(music->audioSource->isPlaying());
}

TEST_F(TTSTest, NoLogLineOrFileHoldsTheSecretOrTheToken) {
    EXPECT_TRUE(TTS::main().Speak("secret test"));
    ASSERT_TRUE(RunUntil([&] { return SpeechPlays().size() == 1; }));
    EXPECT_TRUE(TTS::main().Speak("twice"));
    ASSERT_TRUE(RunUntil([&] { return SpeechPlays().size() == 2; }));
    // Without any line the loop below would pass while checking nothing.
    ASSERT_FALSE(all.empty());
    for (const std::string& line : all) {
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    }
    // A cached request of this run, so that the scan below sees the cache.
    HttpRequest cached;
    bool cachedDone = false;
    cached.Get2(server.base() + "/text2audio", [&](bool, const HttpBytes&) { cachedDone = true; });
    ASSERT_TRUE(RunUntil([&] { return cachedDone; }));
    int files = 0;
    for (const fs::path& dir : {root / "cache", root / "data", fs::path(Common::GetCachePath())}) {
        // The directory iterator throws on a folder that does not exist, so such a folder is
        // skipped.
        if (!fs::exists(dir)) continue;
        for (auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            // Binary mode keeps the bytes as they are on disk, so the search also works inside
            // files that are not text.
            std::ifstream in(entry.path(), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(content.find(kSecret), std::string::npos) << entry.path();
            EXPECT_EQ(content.find(kToken), std::string::npos) << entry.path();
        }
    }
    EXPECT_GE(files, 1);  // the cached answer at least
}

TEST_F(TTSTest, AnAudioAnswerThatFailsOrIsNotMp3PlaysNothingAndTheNextTextStillPlays) {
    struct Case {
        int status;
        std::string body;
        const char* error;
    };
    // The second body is served with status 200 and an audio content type, so only its content can
    // show that it is not a sound.
    const Case cases[] = {{404, "not found", "failed (status 404"},
                          {200, R"({"err_no":502,"err_msg":"token invalid"})", "is not playable MP3 audio"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        audioStatus = c.status;
        audioBody = c.body;
        // Emptied for each case, so that the expected message must come from this case and not
        // from the one before.
        errors.clear();
        size_t before = audioQueries.size();
        EXPECT_TRUE(TTS::main().Speak("broken"));
        ASSERT_TRUE(RunUntil([&] { return audioQueries.size() == before + 1; }));
        // The query is counted when it reaches the server; the load must also end before the lack
        // of a play means anything.
        ASSERT_TRUE(Quiet());
        EXPECT_TRUE(SpeechPlays().empty());
        EXPECT_TRUE(ErrorContains(c.error));
        // The audio address carries the token, so an error that quoted the whole address would
        // show it.
        for (const std::string& line : errors) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    }
    audioStatus = 200;
    audioBody = SilentMp3(20);
    EXPECT_TRUE(TTS::main().Speak("fine"));
    // Exactly one play in the whole test, so the failed texts added none and did not block this
    // one.
    ASSERT_TRUE(RunUntil([&] { return SpeechPlays().size() == 1; }));
}

TEST_F(TTSTest, AnUnconfiguredServiceSpeaksNothingWithOneLogLine) {
    Resource("ConfigData/config/config_common.json", "{}");
    Config::ResetMain();
    // The text is accepted even with an empty configuration, and the missing settings show only in
    // the log and in the absence of a token query.
    EXPECT_TRUE(TTS::main().Speak("x"));
    Frames(10);
    EXPECT_TRUE(tokenQueries.empty());
    EXPECT_TRUE(ErrorContains("not configured"));
}

}  // namespace
