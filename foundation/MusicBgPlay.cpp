/*
 * Drives one audio source that Awake adds to this object. On Start the stored switch decides
 * whether PlayMusicBg runs, which loads the clip through the audio cache, sets it on the source
 * and then plays it. Each control first checks the source, so a call made before Awake does
 * nothing.
 */
#include "foundation/MusicBgPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/AppRes.h"
#include "foundation/AppString.h"
#include "foundation/AudioCache.h"
#include "foundation/Platform2.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(MusicBgPlay);

namespace {
engine::Ref<MusicBgPlay>& MainSlot() {
    static engine::Ref<MusicBgPlay> s;
    return s;
}
}  // namespace

MusicBgPlay* MusicBgPlay::main() { return MainSlot().get(); }

void MusicBgPlay::Awake() {
    // The last instance to wake is the one main() answers; before any has woken, main() is null.
    MainSlot() = this;
    audioSource = gameObject()->AddComponent<engine::AudioSource>();
}

void MusicBgPlay::Start() {
    int ret = engine::Preferences::GetInt(AppString::STR_KEY_BACKGROUND_MUSIC, 0);
    Log::Debug("MusicBgPlay Start ret=" + std::to_string(ret));
    if (ret != 0) PlayMusicBg();
}

void MusicBgPlay::PlayMusicBg() {
    if (Platform2::isDesktopPlayer) return;
    // The clip goes in first, because Play only starts what the source already holds.
    SetMusicBg();
    Play();
}

void MusicBgPlay::SetMusicBg() {
    if (auto* src = audioSource.get()) src->set_clip(AudioCache::main().Load(AppRes::AUDIO_BG));
}

void MusicBgPlay::Play() {
    Log::Debug("AudioPlay play()");
    if (auto* src = audioSource.get()) src->Play();
}

void MusicBgPlay::Stop() {
    if (auto* src = audioSource.get()) src->Stop();
}

void MusicBgPlay::Pause() {
    // A source that is not playing is left untouched.
    if (auto* src = audioSource.get(); src && src->isPlaying()) src->Pause();
}
