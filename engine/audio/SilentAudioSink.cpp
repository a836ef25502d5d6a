/*
 * Stands in for a real sound output by turning each command into an AudioEvent stamped with the
 * engine's time and frame. Two lists work side by side: events_ is the log, and voices_ remembers
 * the clip and flags given at Start, so that later commands, which carry no clip, can be logged
 * with them. The log queries filter events_, while the music queries ask Audio for the present
 * state of the voices in voices_.
 */
#include "engine/audio/SilentAudioSink.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
std::string ClipName(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return {};
    return clip->resourcePath.empty() ? clip->file : clip->resourcePath;
}
}  // namespace

const SilentAudioSink::Known* SilentAudioSink::Find(int voice) const {
    for (auto& k : voices_)
        if (k.voice == voice) return &k;
    return nullptr;
}

void SilentAudioSink::Record(AudioEvent::Kind kind, int voice, float volume) {
    AudioEvent e;
    e.kind = kind;
    e.voice = voice;
    // A voice that is not in voices_ is still logged, with an empty clip and both flags false.
    if (const Known* k = Find(voice)) {
        e.clip = k->clip;
        e.oneShot = k->oneShot;
        e.loop = k->loop;
    }
    e.volume = volume;
    e.time = Engine::Get().unscaledTime();
    e.frame = Engine::Get().frameCount();
    events_.push_back(std::move(e));
}

void SilentAudioSink::Start(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot, float volume,
                            bool paused) {
    // Forget voices that Audio has dropped (ended or stopped).
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Known& k) { return !Audio::VoicePlaying(k.voice) && !Audio::VoicePaused(k.voice); }),
                  voices_.end());
    // The entry is added after the pruning, so the new voice is not judged by it, and before
    // Record, which looks up the clip and flags here.
    voices_.push_back({voice, ClipName(clip), oneShot, loop});
    Record(AudioEvent::Kind::Play, voice, volume);
}

void SilentAudioSink::Stop(int voice) {
    // Logged before the entry goes, or the Stop event would lose its clip name.
    Record(AudioEvent::Kind::Stop, voice, 0);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Known& k) { return k.voice == voice; }),
                  voices_.end());
}

void SilentAudioSink::Pause(int voice) { Record(AudioEvent::Kind::Pause, voice, 0); }
void SilentAudioSink::Resume(int voice) { Record(AudioEvent::Kind::Resume, voice, 0); }
void SilentAudioSink::SetVolume(int voice, float volume) { Record(AudioEvent::Kind::Volume, voice, volume); }
void SilentAudioSink::PauseAll() { Record(AudioEvent::Kind::PauseAll, 0, 0); }
void SilentAudioSink::ResumeAll() { Record(AudioEvent::Kind::ResumeAll, 0, 0); }

std::vector<AudioEvent> SilentAudioSink::plays() const {
    std::vector<AudioEvent> out;
    for (auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play) out.push_back(e);
    return out;
}

std::vector<AudioEvent> SilentAudioSink::oneShots() const {
    std::vector<AudioEvent> out;
    for (auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play && e.oneShot) out.push_back(e);
    return out;
}

std::vector<AudioEvent> SilentAudioSink::musicPlays() const {
    std::vector<AudioEvent> out;
    for (auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play && !e.oneShot) out.push_back(e);
    return out;
}

// Ended voices can stay in voices_ until the next Start prunes them, so being listed is not enough
// and Audio is asked each time.
bool SilentAudioSink::musicPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Known& k) { return !k.oneShot && Audio::VoicePlaying(k.voice); });
}

bool SilentAudioSink::musicPaused() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Known& k) { return !k.oneShot && Audio::VoicePaused(k.voice); });
}

std::string SilentAudioSink::currentMusic() const {
    // New voices go to the back and pruning keeps the order, so the oldest source voice still
    // playing or paused wins.
    for (auto& k : voices_)
        if (!k.oneShot && (Audio::VoicePlaying(k.voice) || Audio::VoicePaused(k.voice))) return k.clip;
    return {};
}

}  // namespace engine
