#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioSink.h"
#include "engine/audio/SilentAudioSink.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct Voice {
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool oneShot = false;
    float volume = 1;
    double start = 0;
    double pausedAt = -1;  // audio clock when its owner paused it
    double pausedTotal = 0;
};

struct AudioState {
    AudioBackend backend = AudioBackend::Silent;
    std::unique_ptr<AudioSink> sink = std::make_unique<SilentAudioSink>();
    std::map<int, Voice> voices;
    int nextVoice = 1;
    bool paused = false;
    double clock = 0;
    double lastEngineTime = 0;
    bool clockStarted = false;
};

// Never freed: sources may stop their voices from destructors at exit.
AudioState& S() {
    static AudioState* s = new AudioState();
    return *s;
}

float CleanVolume(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return std::min(v, 1.0f);
}

double Elapsed(const Voice& v, double now) {
    double end = v.pausedAt >= 0 ? v.pausedAt : now;
    return end - v.start - v.pausedTotal;
}

// Drops voices whose clip has played to its end.
void Prune() {
    auto& s = S();
    if (s.voices.empty()) return;
    double now = Audio::clock();
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        const Voice& v = it->second;
        if (!v.loop && Elapsed(v, now) >= v.clip->length) it = s.voices.erase(it);
        else ++it;
    }
}

void StopAll() {
    auto& s = S();
    auto voices = std::move(s.voices);
    s.voices.clear();
    for (auto& [id, v] : voices) s.sink->Stop(id);
}

}  // namespace

double Audio::clock() {
    auto& s = S();
    double t = Engine::Get().unscaledTime();
    if (!s.clockStarted) {
        s.clockStarted = true;
        s.lastEngineTime = t;
    }
    double d = t - s.lastEngineTime;  // negative after an engine reset
    s.lastEngineTime = t;
    if (d > 0 && !s.paused) s.clock += d;
    return s.clock;
}

bool Audio::SetBackend(AudioBackend backend) {
    auto& s = S();
    if (backend == s.backend) return true;
    StopAll();
    if (backend == AudioBackend::Mixer) {
        auto mixer = MixerAudioSink::Open();
        if (!mixer) {
            Log::Error("Audio: the sound device could not be opened; sound stays silent");
            return false;
        }
        s.sink = std::move(mixer);
    } else {
        s.sink = std::make_unique<SilentAudioSink>();
    }
    s.backend = backend;
    if (s.paused) s.sink->PauseAll();
    return true;
}

AudioBackend Audio::backend() { return S().backend; }

SilentAudioSink* Audio::recorder() {
    auto& s = S();
    return s.backend == AudioBackend::Silent ? static_cast<SilentAudioSink*>(s.sink.get()) : nullptr;
}

int Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    return StartVoice(clip, false, true, volume);
}

int Audio::StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot, float volume) {
    if (!clip) return 0;
    auto& s = S();
    Prune();
    int id = s.nextVoice++;
    Voice v;
    v.clip = clip;
    v.loop = loop;
    v.oneShot = oneShot;
    v.volume = CleanVolume(volume);
    v.start = clock();
    s.voices[id] = v;
    s.sink->Start(id, clip, loop, oneShot, v.volume, s.paused);
    return id;
}

void Audio::StopVoice(int voice) {
    auto& s = S();
    Prune();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return;
    s.voices.erase(it);
    s.sink->Stop(voice);
}

void Audio::PauseVoice(int voice) {
    auto& s = S();
    Prune();
    auto it = s.voices.find(voice);
    if (it == s.voices.end() || it->second.pausedAt >= 0) return;
    it->second.pausedAt = clock();
    s.sink->Pause(voice);
}

void Audio::ResumeVoice(int voice) {
    auto& s = S();
    Prune();
    auto it = s.voices.find(voice);
    if (it == s.voices.end() || it->second.pausedAt < 0) return;
    it->second.pausedTotal += clock() - it->second.pausedAt;
    it->second.pausedAt = -1;
    s.sink->Resume(voice);
}

void Audio::SetVoiceVolume(int voice, float volume) {
    auto& s = S();
    Prune();
    auto it = s.voices.find(voice);
    volume = CleanVolume(volume);
    if (it == s.voices.end() || it->second.volume == volume) return;
    it->second.volume = volume;
    s.sink->SetVolume(voice, volume);
}

bool Audio::VoicePlaying(int voice) {
    Prune();
    auto it = S().voices.find(voice);
    return it != S().voices.end() && it->second.pausedAt < 0;
}

bool Audio::VoicePaused(int voice) {
    Prune();
    auto it = S().voices.find(voice);
    return it != S().voices.end() && it->second.pausedAt >= 0;
}

int Audio::voiceCount() {
    Prune();
    return static_cast<int>(S().voices.size());
}

void Audio::Pause() {
    auto& s = S();
    if (s.paused) return;
    clock();  // count the time up to now
    s.paused = true;
    s.sink->PauseAll();
}

void Audio::Resume() {
    auto& s = S();
    if (!s.paused) return;
    clock();  // the pause does not count
    s.paused = false;
    s.sink->ResumeAll();
}

bool Audio::paused() { return S().paused; }

void Audio::Reset() {
    auto& s = S();
    StopAll();
    s.sink = std::make_unique<SilentAudioSink>();
    s.backend = AudioBackend::Silent;
    s.paused = false;
}

}  // namespace engine
