// Sound: clip headers, packaged clips, the headless recorder, audio sources
// (music start, stop, pause, loop, end), one-shots and the global pause.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioSink.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/serial/FieldVisitor.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// WAV and Ogg both store numbers low byte first, so the helpers write them that way on any
// machine. Bits above the low 16 are dropped: 8000 (0x1F40) becomes 40 1F.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
// Low half first, then the high half, which keeps the whole value little-endian: 44100 (0xAC44)
// becomes 44 AC 00 00.
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Writes exactly four characters and no terminator, so a tag must have at least four; that is why
// "fmt " keeps its trailing space.
void PutTag(Bytes& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i]));
}

// A PCM WAV file of `seconds` of silence.
Bytes Wav(float seconds, int rate = 8000, int channels = 1, int bits = 16) {
    // Bytes of one frame across all channels. Mono 16 bit and stereo 8 bit both give 2.
    uint32_t blockAlign = channels * bits / 8;
    // The cast cuts to whole frames before multiplying, so the data never ends inside a frame.
    // 0.25 s at 8000 Hz is 2000 frames, or 4000 bytes.
    uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * blockAlign;
    Bytes b;
    PutTag(b, "RIFF");
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "LIST");  // an extra chunk before the format: skipped
    Put32(b, 3);
    // The chunk takes 8 bytes of header, 3 of content and 1 of padding. With the 12 bytes of the
    // RIFF header before it, "fmt " begins at offset 24 and its body at 32; the bad-file test
    // patches bytes by these offsets.
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    PutTag(b, "fmt ");
    Put32(b, 16);
    // Format tag 1 means plain PCM.
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * blockAlign);
    Put16(b, blockAlign);
    Put16(b, bits);
    PutTag(b, "data");
    Put32(b, dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// An Ogg page (the checksum is not read by the header parser).
void OggPage(Bytes& b, uint64_t granule, uint32_t serial, const Bytes& packet) {
    // The page header is 28 bytes long because it has a single segment, so the packet begins at
    // offset 28 of the page. The bad-file test counts on this for the first page.
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    // The granule position is one 64-bit little-endian number, written here as its low half
    // followed by its high half.
    Put32(b, static_cast<uint32_t>(granule));
    Put32(b, static_cast<uint32_t>(granule >> 32));
    Put32(b, serial);
    Put32(b, 0);
    Put32(b, 0);
    b.push_back(1);
    // One segment size byte holds the packet length, so a packet must stay below 255 bytes; 255
    // would mean that it goes on in another segment. The longest packet used here is 40 bytes.
    b.push_back(static_cast<unsigned char>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

// Builds a stream whose length can be had only from the right page: the last one of serial 7 that
// carries a real position. For 132300 samples at 44100 Hz that gives 3 s. Taking the first data
// page would give 1.5 s, and taking the page of serial 8 about 3.02 s. The packet bodies are
// zeros, so the result serves header parsing and not decoding.
Bytes OggVorbis(uint32_t rate, uint64_t totalSamples, int channels = 2) {
    Bytes id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, static_cast<unsigned char>(channels)};
    Put32(id, rate);
    // A Vorbis identification packet is 30 bytes; the fields after the rate stay zero.
    id.resize(30, 0);
    Bytes b;
    OggPage(b, 0, 7, id);
    OggPage(b, totalSamples / 2, 7, Bytes(40, 0));
    OggPage(b, totalSamples + 999, 8, Bytes(20, 0));  // another stream: ignored
    OggPage(b, totalSamples, 7, Bytes(40, 0));
    OggPage(b, ~uint64_t(0), 7, Bytes(10, 0));  // no packet ends here: ignored
    return b;
}

// Opus positions count at 48 kHz whatever the input rate was, and the pre-skip samples are not
// part of the audible length. With a pre-skip of 312 and a granule of 96312, the length is (96312
// - 312) / 48000 = 2 s.
Bytes OggOpus(uint16_t preSkip, uint64_t granule) {
    Bytes id = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2};
    Put16(id, preSkip);
    Put32(id, 44100);  // the input rate is informational
    id.resize(19, 0);
    Bytes b;
    OggPage(b, 0, 3, id);
    OggPage(b, granule, 3, Bytes(40, 0));
    return b;
}

// Gives each test its own resource root on disk and a freshly reset audio state, so counts of
// events and voices start from nothing.
class AudioTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Audio::Reset();
        // The process id keeps test processes that run side by side apart. Tests in one process
        // share the path, so it is emptied first.
        dir = fs::path(::testing::TempDir()) / ("tm_audio_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources/Sound");
        Resources::SetRoot(dir.string());
        Resources::ClearCache();
    }
    void TearDown() override {
        CoreTest::TearDown();
        Audio::Reset();
        // The resource root and cache are shared by the whole process, so both are reset here;
        // otherwise a later test could look into the directory deleted below.
        Resources::SetRoot("");
        Resources::ClearCache();
        fs::remove_all(dir);
    }
    std::string Write(const std::string& rel, const Bytes& bytes) {
        fs::path p = dir / rel;
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is returned.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return p.string();
    }
    // Writes a silent 8 kHz mono WAV and loads it the way the game would, by path without
    // extension. Clips obtained earlier stay valid when the cache is cleared, since the caller
    // shares their ownership.
    std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        Write("Resources/Sound/" + name + ".wav", Wav(seconds));
        Resources::ClearCache();  // the file index is read once
        return Resources::Load<AudioClip>("Sound/" + name);
    }
    // Dereferences without a check, so it may be used only while the silent recorder is the
    // output. Tests that open a device look at the recorder pointer or at their own sink instead.
    SilentAudioSink& rec() { return *Audio::recorder(); }
    // Makes a new object on each call, even for a repeated name. The caller gets a plain pointer
    // that must not be used once the object has been destroyed and its frame has ended.
    AudioSource* Source(const std::string& name = "Music") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    fs::path dir;
};

// The tolerance of 1e-4 s is tight enough to expose a wrong page or an ignored pre-skip: 999
// samples at 44100 Hz are 0.023 s, and 312 at 48000 Hz are 0.0065 s. The Opus case expects 48000
// although its header names 44100.
TEST_F(AudioTest, ClipHeadersGiveLengthRateAndChannels) {
    struct Case {
        const char* name;
        Bytes bytes;
        AudioClip::Format format;
        float length;
        int rate, channels;
    } cases[] = {
        {"wav mono 16 bit", Wav(0.25f), AudioClip::Format::Wav, 0.25f, 8000, 1},
        {"wav stereo 8 bit", Wav(1.5f, 22050, 2, 8), AudioClip::Format::Wav, 1.5f, 22050, 2},
        {"ogg vorbis", OggVorbis(44100, 44100 * 3), AudioClip::Format::OggVorbis, 3.0f, 44100, 2},
        {"ogg opus", OggOpus(312, 48000 * 2 + 312), AudioClip::Format::OggOpus, 2.0f, 48000, 2},
    };
    for (auto& c : cases) {
        // Each case goes through the same file name with a neutral extension, so the format has to
        // be recognised from the content.
        auto clip = AudioClip::LoadFile(Write("clip.bin", c.bytes));
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->format, c.format) << c.name;
        EXPECT_NEAR(clip->length, c.length, 1e-4) << c.name;
        EXPECT_EQ(clip->frequency, c.rate) << c.name;
        EXPECT_EQ(clip->channels, c.channels) << c.name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, BadSoundFilesAreRefusedWithAnErrorLine) {
    Bytes truncated = Wav(0.5f);
    // Offset 30 lies inside the 8-byte header of the "fmt " chunk, which starts at 24, so the RIFF
    // header is intact but no format can be read.
    truncated.resize(30);
    Bytes noRate = Wav(0.5f);
    // 12 bytes of RIFF header, 12 of the extra chunk and 8 of the "fmt " header lead to the format
    // body; the rate sits 4 bytes into it. 8000 fits in the two low bytes, so clearing these makes
    // the whole rate zero.
    noRate[12 + 12 + 8 + 4] = 0;  // sample rate bytes inside "fmt "
    noRate[12 + 12 + 8 + 5] = 0;
    Bytes compressed = Wav(0.5f);
    compressed[12 + 12 + 8] = 0x55;  // MP3 inside WAV
    Bytes oggUnknown = OggVorbis(44100, 100);
    // The packet starts after the 28-byte page header with its type byte, so the next byte is the
    // 'v'.
    oggUnknown[28 + 1] = 'X';  // breaks the "vorbis" signature
    Bytes oggNoEnd = OggVorbis(44100, 100);
    // Leaves the full page header but only 12 of the 30 packet bytes.
    oggNoEnd.resize(40);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* why;
    } cases[] = {
        {"empty", {}, "too short"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a WAV or Ogg"},
        {"truncated wav", truncated, "no format chunk"},
        {"wav without rate", noRate, "no channels, rate"},
        {"compressed wav", compressed, "unsupported sample format"},
        {"ogg of another codec", oggUnknown, "neither Vorbis nor Opus"},
        {"truncated ogg", oggNoEnd, "truncated stream header"},
    };
    for (auto& c : cases) {
        // Cleared for each case so that the count below proves one error per bad file, neither
        // silence nor a chain of follow-up messages.
        errors.clear();
        EXPECT_EQ(AudioClip::LoadFile(Write("bad.wav", c.bytes)), nullptr) << c.name;
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << c.name << ": " << errors[0];
    }
    errors.clear();
    // Kept out of the table because Write would create the file.
    EXPECT_EQ(AudioClip::LoadFile((dir / "missing.wav").string()), nullptr);
    EXPECT_TRUE(ErrorContains("cannot open"));
}

TEST_F(AudioTest, PackagedClipsLoadOnceByPathWithoutExtension) {
    // Both files are written before the first load, because the file index is read once and would
    // not notice a later one.
    Write("Resources/Sound/click.wav", Wav(0.1f));
    Write("Resources/Music/bg.ogg", OggVorbis(22050, 22050 * 60));
    auto click = Resources::Load<AudioClip>("Sound/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->resourcePath, "Sound/click");
    EXPECT_EQ(click->name(), "click");
    // Compares the pointers, so this shows that the path with the extension leads to the same
    // cached clip and not to an equal copy.
    EXPECT_EQ(click, Resources::Load<AudioClip>("Sound/click.wav"));
    auto bg = Resources::Load<AudioClip>("Music/bg");
    ASSERT_TRUE(bg);
    EXPECT_NEAR(bg->length, 60, 1e-3);
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/none"), nullptr);
}

// A frame lasts 0.1 s here. The first click starts at 0.1 and ends at 0.35; the wind and the
// second click start at 0.2 and end at 0.65 and 0.45. After three more frames, at 0.5, only the
// wind is left, and at 0.7 nothing is. All three voices belong to one source, so a one-shot must
// not replace another.
TEST_F(AudioTest, HeadlessRunsAreSilentAndRecordOverlappingOneShots) {
    EXPECT_EQ(Audio::backend(), AudioBackend::Silent);
    ASSERT_NE(Audio::recorder(), nullptr);
    auto click = Clip("click", 0.25f);
    auto wind = Clip("wind", 0.45f);
    AudioSource* sfx = Source("Sound");
    Frames(1);
    sfx->PlayOneShot(click);
    Frames(1);
    sfx->PlayOneShot(wind, 0.5f);
    sfx->PlayOneShot(click);  // the same clip again, overlapping
    EXPECT_EQ(Audio::voiceCount(), 3);
    auto shots = rec().oneShots();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "Sound/click");
    EXPECT_NEAR(shots[0].time, 0.1, 1e-6);
    EXPECT_EQ(shots[1].clip, "Sound/wind");
    EXPECT_NEAR(shots[1].time, 0.2, 1e-6);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.5f);
    EXPECT_TRUE(shots[2].oneShot);
    EXPECT_FALSE(rec().musicPlaying());  // one-shots are not music
    Frames(3);  // the clicks end after 0.25 s, the wind after 0.45 s
    EXPECT_EQ(Audio::voiceCount(), 1);
    Frames(2);
    EXPECT_EQ(Audio::voiceCount(), 0);
}

TEST_F(AudioTest, MusicStartsStopsPausesAndResumes) {
    auto bg = Clip("bg", 30);
    AudioSource* music = Source();
    music->set_clip(bg);
    music->set_loop(true);
    music->set_volume(0.8f);
    EXPECT_FALSE(music->isPlaying());

    music->Play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(rec().musicPlaying());
    EXPECT_EQ(rec().currentMusic(), "Sound/bg");
    // Longer than the 30 s clip, so a source that ignored the loop flag would have stopped by now.
    // The wrap adds no event, as the list further down shows.
    Frames(400);  // 40 s: a looping clip keeps going
    EXPECT_TRUE(music->isPlaying());

    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    EXPECT_FALSE(rec().musicPlaying());
    EXPECT_TRUE(rec().musicPaused());
    music->Play();  // Play resumes a paused source
    EXPECT_TRUE(music->isPlaying());
    music->Pause();
    music->UnPause();
    EXPECT_TRUE(rec().musicPlaying());

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(rec().musicPlaying());
    EXPECT_FALSE(rec().musicPaused());
    EXPECT_EQ(rec().currentMusic(), "");
    music->Play();  // from the start: a new play
    EXPECT_TRUE(music->isPlaying());

    using K = AudioEvent::Kind;
    std::vector<K> kinds;
    for (auto& e : rec().events()) kinds.push_back(e.kind);
    // Play is logged as Resume after a pause but as Play after a stop, which is how a continued
    // track is told from a restarted one. Setting the loop and volume before the first Play leaves
    // no event.
    EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Pause, K::Resume, K::Pause, K::Resume, K::Stop, K::Play}));
    auto plays = rec().musicPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
}

// The restart comes at 0.5 s, so the clip ends at 1.45 s. It must still play at 1.4 s, where the
// first start alone would have ended at 0.95 s, and be over at 1.5 s. A length of 0.95 s puts the
// end between two frames, so rounding of the frame time cannot tip the result.
TEST_F(AudioTest, PlayRestartsAPlayingClipAndANonLoopingClipEndsOnItsOwn) {
    auto jingle = Clip("jingle", 0.95f);
    AudioSource* src = Source();
    src->set_clip(jingle);
    src->Play();
    Frames(5);
    src->Play();  // restart: 0.95 s from now
    EXPECT_EQ(rec().musicPlays().size(), 2u);
    Frames(9);
    EXPECT_TRUE(src->isPlaying());
    Frames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(rec().musicPlaying());
}

TEST_F(AudioTest, PausedTimeDoesNotCountTowardsTheEnd) {
    auto jingle = Clip("jingle", 0.95f);
    AudioSource* src = Source();
    src->set_clip(jingle);
    src->Play();
    Frames(5);
    src->Pause();
    Frames(20);
    src->UnPause();
    // With the 0.5 s played before the pause this makes 0.9 s of the 0.95 s clip; the next frame
    // passes the end. The 2 s spent paused must not count.
    Frames(4);
    EXPECT_TRUE(src->isPlaying());
    Frames(1);
    EXPECT_FALSE(src->isPlaying());

    // The global pause holds every voice, one-shots included.
    src->Play();
    int shot = Audio::PlayOneShot(jingle);
    Frames(5);
    Audio::Pause();
    EXPECT_TRUE(Audio::paused());
    Frames(20);
    // Unlike a pause of the source itself, the global pause leaves isPlaying true: the voice is
    // held, not given up.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_TRUE(Audio::VoicePlaying(shot));
    Audio::Resume();
    Frames(5);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(Audio::VoicePlaying(shot));
    using K = AudioEvent::Kind;
    int pauseAll = 0, resumeAll = 0;
    for (auto& e : rec().events()) {
        // Adds one for each match. The global pause is logged once as a whole, however many voices
        // it holds.
        pauseAll += e.kind == K::PauseAll;
        resumeAll += e.kind == K::ResumeAll;
    }
    EXPECT_EQ(pauseAll, 1);
    EXPECT_EQ(resumeAll, 1);
}

// No frame runs in this test, so the 0.3 s click is still alive at the end and follows the
// source's volume along with the music. That is why muting logs one change, for the music alone,
// while unmuting and the later volume change log two each. A one-shot asked for while muted is
// started at volume 0 and not skipped, so it becomes audible when the mute ends.
TEST_F(AudioTest, VolumeAndMuteApplyToWhatIsPlaying) {
    auto bg = Clip("bg", 10);
    auto click = Clip("click", 0.3f);
    AudioSource* src = Source();
    src->set_clip(bg);
    src->set_volume(0.5f);
    src->Play();
    src->set_mute(true);
    src->PlayOneShot(click);
    src->set_mute(false);
    src->set_volume(2.0f);  // clamped
    EXPECT_FLOAT_EQ(src->volume(), 1.0f);
    auto& ev = rec().events();
    using K = AudioEvent::Kind;
    std::vector<std::pair<K, float>> got;
    for (auto& e : ev) got.push_back({e.kind, e.volume});
    EXPECT_EQ(got, (std::vector<std::pair<K, float>>{{K::Play, 0.5f},
                                                     {K::Volume, 0.0f},
                                                     {K::Play, 0.0f},  // a muted one-shot
                                                     {K::Volume, 0.5f},
                                                     {K::Volume, 0.5f},
                                                     {K::Volume, 1.0f},
                                                     {K::Volume, 1.0f}}));
}

TEST_F(AudioTest, SwitchedOffSourcesStopAndRefuseToPlay) {
    auto bg = Clip("bg", 10);
    auto click = Clip("click", 0.3f);
    AudioSource* src = Source();
    src->set_clip(bg);
    src->set_loop(true);
    src->Play();
    src->PlayOneShot(click);
    // Stops the music and the one-shot at once, without waiting for a frame.
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(Audio::voiceCount(), 0);
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    // The warning is for the refused Play; switching the object off gives none.
    EXPECT_EQ(warnings.size(), 1u);
    src->gameObject()->SetActive(true);
    src->Play();
    // Destroying the object must end its voice immediately, although its memory stays until the
    // end of the frame.
    Destroy(src->gameObject());
    EXPECT_EQ(Audio::voiceCount(), 0);

    AudioSource* empty = Source("NoClip");
    empty->Play();  // no clip: nothing, no fault
    empty->PlayOneShot(nullptr);
    EXPECT_EQ(Audio::voiceCount(), 0);
}

// Both sources play the same clip, so the one voice left has to be chosen by its owner and not by
// its sound. After the frame the local pointer must not be used, since its object went with the
// old scene.
TEST_F(AudioTest, MusicOnAKeptObjectSurvivesASceneChange) {
    auto bg = Clip("bg", 10);
    eng().RegisterScene("Next", 1, [] { GameObject::Create("Board"); });
    AudioSource* music = Source("MusicManager");
    KeepAcrossScenes(music->gameObject());
    AudioSource* local = Source("SceneSound");
    music->set_clip(bg);
    music->set_loop(true);
    music->Play();
    local->set_clip(bg);
    local->Play();
    ASSERT_TRUE(eng().LoadScene("Next"));
    Frames(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Audio::voiceCount(), 1);  // the scene's own source went with its scene
}

TEST_F(AudioTest, ClipAndSourceFieldsComeFromTemplates) {
    Write("Resources/Sound/bg.wav", Wav(0.5f));
    AudioSource* src = Source();
    // A template names the clip by a bare path, whereas writing gives an object with the path
    // under "res".
    Json j = {{"clip", "Sound/bg"}, {"loop", true}, {"volume", 0.25}, {"mute", false}};
    // A context that resolves no object references. The clip still loads, because it is found by
    // resource path.
    struct NoRefs : SerialContext {
        Json WriteRef(Object*) override { return nullptr; }
        bool ReadRef(const Json&, std::function<void(Object*)>) override { return false; }
    } ctx;
    FieldVisitor read(FieldVisitor::Mode::Read, j, ctx);
    src->VisitFields(read);
    ASSERT_TRUE(src->clip());
    EXPECT_EQ(src->clip()->resourcePath, "Sound/bg");
    EXPECT_TRUE(src->loop());
    EXPECT_FLOAT_EQ(src->volume(), 0.25f);
    Json out;
    FieldVisitor write(FieldVisitor::Mode::Write, out, ctx);
    src->VisitFields(write);
    EXPECT_EQ(out["clip"]["res"], "Sound/bg");
}

}  // namespace

// The device opened in the background: nothing blocks the frames, sounds asked
// for meanwhile make no error line, the looping music carries over to the
// device once it is open, and a machine without a sound card stays silent.
TEST_F(AudioTest, DeviceOpensInTheBackgroundWhileFramesRun) {
    auto bg = Clip("bg", 2.0f);
    auto click = Clip("click", 0.25f);
    // Holds the opener back until the test lets go, so the checks made while the device is opening
    // do not depend on timing. The opener uses these locals by reference, so they must outlive it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    SilentAudioSink* device = nullptr;
    Audio::OpenDeviceInBackground([&](std::string&) -> std::unique_ptr<AudioSink> {
        released.wait();
        auto sink = std::make_unique<SilentAudioSink>();
        device = sink.get();
        return sink;
    });
    EXPECT_TRUE(Audio::deviceOpening());
    AudioSource* music = Source("Music");
    music->set_clip(bg);
    music->set_loop(true);
    music->Play();
    Frames(3);  // the worker waits; the frames go on
    Source("Sound")->PlayOneShot(click);
    EXPECT_EQ(Audio::backend(), AudioBackend::Silent);
    EXPECT_TRUE(Audio::deviceOpening());
    release.set_value();
    // Waits in real time, at least 400 ms in total if the device never opens, and runs a frame
    // each round. Every round also advances game time by 0.1 s, so the music has to loop to be
    // still playing afterwards.
    for (int i = 0; i < 200 && Audio::deviceOpening(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames(1);
    }
    ASSERT_FALSE(Audio::deviceOpening());
    EXPECT_EQ(Audio::backend(), AudioBackend::Mixer);
    ASSERT_NE(device, nullptr);
    auto plays = device->plays();
    ASSERT_EQ(plays.size(), 1u);  // the music; the one-shot was dropped
    EXPECT_EQ(plays[0].clip, "Sound/bg");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioTest, NoSoundDeviceLeavesTheOutputSilentWithOneWarning) {
    struct Case {
        const char* name;
        bool resetWhileOpening;
    } cases[] = {{"open fails", false}, {"reset while opening", true}};
    for (auto& c : cases) {
        warnings.clear();
        Audio::OpenDeviceInBackground([](std::string& error) -> std::unique_ptr<AudioSink> {
            // Keeps the opener busy for a moment so that the reset case can arrive while it is
            // still running.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            error = "no sound card";
            return nullptr;
        });
        Frames(1);  // starts the worker
        if (c.resetWhileOpening) {
            Audio::Reset();  // waits for the worker, keeps nothing
            EXPECT_FALSE(Audio::deviceOpening()) << c.name;
            Frames(2);
            // The opener's failure is discarded with the reset, so it must not surface as a
            // warning in a later frame.
            EXPECT_TRUE(warnings.empty()) << c.name;
        } else {
            for (int i = 0; i < 200 && Audio::deviceOpening(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                Frames(1);
            }
            ASSERT_EQ(warnings.size(), 1u) << c.name;
            EXPECT_NE(warnings[0].find("no sound card"), std::string::npos) << warnings[0];
        }
        EXPECT_EQ(Audio::backend(), AudioBackend::Silent) << c.name;
        ASSERT_NE(Audio::recorder(), nullptr) << c.name;
        Source("Sound")->PlayOneShot(Clip("click", 0.25f));
        // Sound requests are recorded again after either outcome. In the second round the count
        // also shows that the reset dropped the shot from the first.
        EXPECT_EQ(Audio::recorder()->oneShots().size(), 1u) << c.name;
        EXPECT_TRUE(errors.empty()) << c.name;
    }
}
