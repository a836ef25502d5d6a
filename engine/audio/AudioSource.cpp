/*
 * Turns the calls on a scene object's sound component into voices of Audio. The source holds one
 * voice number for its own clip, 0 when it has none, and a list of one-shot voices with their
 * scales. Audio decides when a voice ends, so a stored number may belong to a finished voice; the
 * one-shot list is pruned before it is used or grown.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

namespace {
float CleanVolume(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN -> 0
}  // namespace

void AudioSource::VisitFields(FieldVisitor& v) {
    v("clip", clip_);
    v("loop", loop_);
    v("volume", volume_);
    v("mute", mute_);
    // Loaded data may hold any number, so it is brought into range just as set_volume does.
    if (v.reading()) volume_ = CleanVolume(volume_);
}

// Volume 0.5 with scale 0.5 gives 0.25. Muting leaves volume_ alone, so unmuting restores the old
// level.
float AudioSource::EffectiveVolume(float scale) const { return mute_ ? 0.0f : CleanVolume(volume_ * CleanVolume(scale)); }

// A paused voice does not count as playing, so both questions are asked; otherwise paused
// one-shots would be lost and could not be resumed.
void AudioSource::DropEndedOneShots() {
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& o) {
                                       return !Audio::VoicePlaying(o.voice) && !Audio::VoicePaused(o.voice);
                                   }),
                    oneShots_.end());
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> c) {
    // Setting the same clip again leaves it playing. One-shots go on in either case.
    if (c == clip_) return;
    if (voice_) {
        Audio::StopVoice(voice_);
        voice_ = 0;
    }
    clip_ = std::move(c);
}

void AudioSource::set_volume(float v) {
    volume_ = CleanVolume(v);
    if (voice_) Audio::SetVoiceVolume(voice_, EffectiveVolume());
    DropEndedOneShots();
    for (auto& o : oneShots_) Audio::SetVoiceVolume(o.voice, EffectiveVolume(o.scale));
}

void AudioSource::set_mute(bool on) {
    if (mute_ == on) return;
    mute_ = on;
    // The volume is unchanged; the call sends the new effective volume to every voice still
    // sounding.
    set_volume(volume_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a source that is switched off" +
                     (gameObject() ? " (" + gameObject()->name() + ")" : std::string()));
        return;
    }
    if (voice_ && Audio::VoicePaused(voice_)) {
        Audio::ResumeVoice(voice_);
        return;
    }
    // The voice may be playing or already ended; either way the clip starts over on a new voice.
    if (voice_) Audio::StopVoice(voice_);
    voice_ = 0;
    if (!clip_) return;
    voice_ = Audio::StartVoice(clip_, loop_, false, EffectiveVolume());
}

void AudioSource::Stop() {
    if (voice_) Audio::StopVoice(voice_);
    voice_ = 0;
    for (auto& o : oneShots_) Audio::StopVoice(o.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (voice_) Audio::PauseVoice(voice_);
    DropEndedOneShots();
    for (auto& o : oneShots_) Audio::PauseVoice(o.voice);
}

void AudioSource::UnPause() {
    if (voice_) Audio::ResumeVoice(voice_);
    DropEndedOneShots();
    for (auto& o : oneShots_) Audio::ResumeVoice(o.voice);
}

bool AudioSource::isPlaying() const { return voice_ && Audio::VoicePlaying(voice_); }
bool AudioSource::isPaused() const { return voice_ && Audio::VoicePaused(voice_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a source that is switched off" +
                     (gameObject() ? " (" + gameObject()->name() + ")" : std::string()));
        return;
    }
    if (!clip) return;
    DropEndedOneShots();
    float scale = CleanVolume(volumeScale);
    int v = Audio::PlayOneShot(clip, EffectiveVolume(scale));
    // The scale is kept so that a later volume change can be worked out anew. A muted one-shot
    // still starts, at volume 0, and is heard if the source is unmuted in time.
    if (v) oneShots_.push_back({v, scale});
}

// Stop also clears the voice number, so nothing resumes when the source is switched on again.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
