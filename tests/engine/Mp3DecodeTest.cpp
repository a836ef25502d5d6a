// MP3 from memory: decoding, the clip it makes, refusal of what is not MPEG
// audio, and the headless record of its play.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/SilentAudioSink.h"
#include "engine/core/GameObject.h"
#include "support/Mp3Fixture.h"

namespace {

using namespace engine;

class Mp3DecodeTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Audio keeps static state of its own, so it is reset apart from the engine, after the
        // base fixture is ready and again before that is torn down.
        Audio::Reset();
    }
    void TearDown() override {
        Audio::Reset();
        CoreTest::TearDown();
    }
};

TEST_F(Mp3DecodeTest, FramesDecodeToSamplesAndTheClipKnowsItsLength) {
    DecodedPcm pcm;
    std::string error;
    ASSERT_TRUE(Mp3Decoder::Decode(SilentMp3(40), pcm, error)) << error;
    EXPECT_EQ(pcm.frequency, 44100);
    EXPECT_EQ(pcm.channels, 1);
    // An MPEG-1 Layer III frame holds 1152 samples per channel, so 40 mono frames give 46080
    // samples, or about 1.045 s at 44100 Hz.
    EXPECT_EQ(pcm.samples.size(), 40u * 1152u);
    auto clip = AudioClip::FromMp3Memory(SilentMp3(40), "url:http://host/a");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format, AudioClip::Format::Pcm16);
    EXPECT_NEAR(clip->length, 40 * 1152 / 44100.0, 1e-4);
    EXPECT_EQ(clip->resourcePath, "url:http://host/a");
    ASSERT_NE(clip->pcm, nullptr);
    // Two clips of the same name are two sounds.
    EXPECT_NE(AudioClip::FromMp3Memory(SilentMp3(2), "url:http://host/a")->file, clip->file);
}

TEST_F(Mp3DecodeTest, BytesThatAreNotMpegAudioGiveNoClipAndAnErrorLine) {
    // The cut-off MP3 shows that a proper beginning is not enough, and the HTML and JSON rows are
    // the kind of body a server sends in place of sound.
    const std::string cases[] = {"", "<html>Not found</html>", std::string(5000, '\x55'), SilentMp3(40).substr(0, 300),
                                 "{\"err_no\":500,\"err_msg\":\"bad token\"}"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.substr(0, 20));
        // Each row uses the same name, so a line left from the row before would satisfy the check
        // below.
        errors.clear();
        EXPECT_EQ(AudioClip::FromMp3Memory(bytes, "url:x"), nullptr);
        EXPECT_TRUE(ErrorContains("url:x is not playable MP3 audio"));
    }
}

TEST_F(Mp3DecodeTest, HeadlessRunsRecordThePlayByNameAndItEndsAfterItsLength) {
    auto* src = GameObject::Create("Voice")->AddComponent<AudioSource>();
    src->set_clip(AudioClip::FromMp3Memory(SilentMp3(40), "url:http://host/text2audio"));
    src->Play();
    auto plays = Audio::recorder()->plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "url:http://host/text2audio");
    EXPECT_TRUE(src->isPlaying());
    Frames(12);  // 1.2 s: past the 1.04 s of the clip
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
