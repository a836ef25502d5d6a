#include "foundation/AudioPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/AppRes.h"
#include "foundation/AppString.h"
#include "foundation/AudioCache.h"
#include "foundation/Common.h"
#include "foundation/ConfigAudio.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(AudioPlay);

namespace {
engine::Ref<AudioPlay>& MainSlot() {
    static engine::Ref<AudioPlay> s;
    return s;
}
}  // namespace

AudioPlay* AudioPlay::main() { return MainSlot().get(); }

void AudioPlay::Awake() {
    MainSlot() = this;
    audioSource = gameObject()->AddComponent<engine::AudioSource>();
}

bool AudioPlay::isSoundOn() { return Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND, false); }

void AudioPlay::PlayFile(const std::string& audiofile) {
    if (!isSoundOn()) return;
    PlayAudioClip(AudioCache::main().Load(audiofile));
}

void AudioPlay::PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!isSoundOn() || !clip) return;
    if (auto* src = audioSource.get()) src->PlayOneShot(clip);
}

void AudioPlay::PlayByKey(const std::string& key) {
    if (Common::BlankString(key)) return;
    std::string filepath = ConfigAudio::main().GetAudio(key);
    if (Common::BlankString(filepath)) return;
    Log::Debug("AudioPlay PlayByKey filepath=" + filepath + " key=" + key);
    PlayFile(filepath);
}

void AudioPlay::PlayBtnSound() { PlayFile(AppRes::AUDIO_BTN_CLICK); }

void AudioPlay::Play() {
    Log::Debug("AudioPlay play()");
    if (auto* src = audioSource.get()) src->Play();
}

void AudioPlay::Stop() {
    if (auto* src = audioSource.get()) src->Stop();
}

void AudioPlay::Pause() {
    if (auto* src = audioSource.get(); src && src->isPlaying()) src->Pause();
}

void AudioPlay::PlayUrl(const std::string& url) { Log::Debug("PlayUrl:url=" + url); }
