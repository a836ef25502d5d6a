/*
 * Keeps a table of voices and mirrors each change to the current sink, which is either silent or
 * the device. Whether a voice has ended is worked out here from the audio clock and the clip
 * length, not reported by the sink, so timing is the same on both outputs. Queries and commands
 * prune ended voices first. A device opened on a worker thread is handed over through the Opening
 * record and installed by a frame hook.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <thread>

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
    // Finished owner pauses only; a pause still running is added when the voice resumes.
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
    // The background open of the device.
    struct Opening {
        Audio::DeviceOpener open;
        std::thread worker;
        // Publishes sink and error: the worker stores them first, and the frame hook reads them
        // only after seeing true.
        std::atomic<bool> done{false};
        std::unique_ptr<AudioSink> sink;  // written by the worker before `done`
        std::string error;
        int hook = 0;
    };
    std::unique_ptr<Opening> opening;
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

// Seconds of the clip played so far. Started at 10 and paused from 12 to 15, a voice at 20 has
// played 20 - 10 - 3 = 7; during the pause the result stays at 2, so a paused voice does not run
// out.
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
    // The table is emptied before the sink hears of the stops; clear() is needed because a
    // moved-from map has no guaranteed content.
    auto voices = std::move(s.voices);
    s.voices.clear();
    for (auto& [id, v] : voices) s.sink->Stop(id);
}

}  // namespace

double Audio::clock() {
    auto& s = S();
    double t = Engine::Get().unscaledTime();
    // The first call only sets the reference point, so engine time before it is not counted.
    if (!s.clockStarted) {
        s.clockStarted = true;
        s.lastEngineTime = t;
    }
    double d = t - s.lastEngineTime;  // negative after an engine reset
    s.lastEngineTime = t;
    // Time since the previous call is credited under the pause state in force now, so Pause and
    // Resume must call clock() before they flip the flag.
    if (d > 0 && !s.paused) s.clock += d;
    return s.clock;
}

namespace {

// Waits for a background open and forgets it (what it opened is closed).
void DropOpening() {
    auto& s = S();
    if (!s.opening) return;
    // Not joinable when no frame has started the worker yet; otherwise this blocks until the
    // opener returns.
    if (s.opening->worker.joinable()) s.opening->worker.join();
    if (s.opening->hook) Engine::Get().RemoveFrameHook(s.opening->hook);
    s.opening.reset();
}

// Once per frame start while a background open runs: starts the worker on the
// first frame, takes up the device once it is open.
void PollOpening() {
    auto& s = S();
    auto* o = s.opening.get();
    if (!o) return;
    if (!o->worker.joinable() && !o->done) {
        // The raw pointer stays valid because the record is destroyed only after the worker has
        // been joined.
        o->worker = std::thread([o] {
            o->sink = o->open(o->error);
            o->done = true;
        });
        return;
    }
    if (!o->done) return;
    o->worker.join();
    // Sink and error are taken out first, since the reset below destroys the record that o points
    // to.
    std::unique_ptr<AudioSink> sink = std::move(o->sink);
    std::string error = o->error;
    Engine::Get().RemoveFrameHook(o->hook);
    s.opening.reset();
    if (!sink) {
        Log::Warning("Audio: the sound device could not be opened" + (error.empty() ? "" : ": " + error) +
                     "; sound stays silent");
        return;
    }
    // Replacing the sink destroys the silent one, and its recorded events with it.
    s.sink = std::move(sink);
    s.backend = AudioBackend::Mixer;
    if (s.paused) s.sink->PauseAll();
    // Looping voices asked for while the device was opening start on it now.
    for (auto& [id, v] : s.voices) {
        if (!v.loop) continue;
        s.sink->Start(id, v.clip, v.loop, v.oneShot, v.volume, s.paused);
        // Start carries only the global pause, so a pause by the owner has to be passed on
        // separately.
        if (v.pausedAt >= 0) s.sink->Pause(id);
    }
}

}  // namespace

void Audio::OpenDeviceInBackground(DeviceOpener open) {
    auto& s = S();
    if (s.opening || s.backend == AudioBackend::Mixer) return;
    auto o = std::make_unique<AudioState::Opening>();
    o->open = open ? std::move(open) : [](std::string& error) -> std::unique_ptr<AudioSink> {
        return MixerAudioSink::Open(&error);
    };
    o->hook = Engine::Get().AddPreFrameHook([] { PollOpening(); }, -1000);
    s.opening = std::move(o);
}

bool Audio::deviceOpening() { return S().opening != nullptr; }

bool Audio::SetBackend(AudioBackend backend) {
    auto& s = S();
    // Comes before the comparison, so asking for Silent while already silent still cancels a
    // pending open.
    DropOpening();
    if (backend == s.backend) return true;
    // Voices do not carry over to the new output, and they are gone even if opening the device
    // then fails.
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
    // The cast relies on backend and sink being changed together: Silent is paired with a
    // SilentAudioSink wherever either is set.
    return s.backend == AudioBackend::Silent ? static_cast<SilentAudioSink*>(s.sink.get()) : nullptr;
}

int Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    return StartVoice(clip, false, true, volume);
}

int Audio::StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot, float volume) {
    // Voice numbers start at 1, so 0 can stand for no voice.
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
    // A voice that is unknown or has already ended is ignored, and the sink gets no command.
    if (it == s.voices.end()) return;
    s.voices.erase(it);
    s.sink->Stop(voice);
}

void Audio::PauseVoice(int voice) {
    auto& s = S();
    Prune();
    auto it = s.voices.find(voice);
    // A second pause must not move pausedAt forward, or the time already spent paused would count
    // as played.
    if (it == s.voices.end() || it->second.pausedAt >= 0) return;
    it->second.pausedAt = clock();
    s.sink->Pause(voice);
}

void Audio::ResumeVoice(int voice) {
    auto& s = S();
    Prune();
    auto it = s.voices.find(voice);
    if (it == s.voices.end() || it->second.pausedAt < 0) return;
    // Paused at 12 and resumed at 15 adds 3 seconds, which Elapsed then subtracts.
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
    // Looks only at the owner's pause; during the global pause a voice still counts as playing.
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

// The pending open is dropped first so it cannot install a device afterwards, and voices are
// stopped on the old sink before it is replaced. The clock and the voice counter carry on, so a
// number kept from before does not match a new voice.
void Audio::Reset() {
    auto& s = S();
    DropOpening();
    StopAll();
    s.sink = std::make_unique<SilentAudioSink>();
    s.backend = AudioBackend::Silent;
    s.paused = false;
}

}  // namespace engine
