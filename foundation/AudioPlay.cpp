/*
 * Plays short effects and fetched audio through one audio source made on waking. An effect goes
 * from key to path to cached clip and is played as a one-shot if the sound switch is on. A web
 * address takes another route: a routine waits for the reply, decodes it and makes it the source's
 * own clip, without asking the switch. A generation counter lets only the latest address reach the
 * source.
 */
#include "foundation/AudioPlay.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/WebRequest.h"
#include "net/HttpLog.h"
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
// A function-local slot is built on first use, so it does not depend on the order in which static
// objects are initialised.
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
    // Checking before the load avoids reading a clip that would stay silent. PlayAudioClip checks
    // again because it can also be called directly.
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
    // A source that is not playing is left untouched.
    if (auto* src = audioSource.get(); src && src->isPlaying()) src->Pause();
}

void AudioPlay::PlayUrl(const std::string& url) {
    Log::Debug("PlayUrl:url=" + HttpLog::RedactUrl(url));
    if (Common::BlankString(url)) return;
    // Each request takes a new number, which makes any routine still waiting with a lower one
    // stale.
    int generation = ++urlGeneration_;
    if (!gameObject()->activeInHierarchy()) {
        Log::Error("AudioPlay PlayUrl: the player is inactive, nothing plays");
        return;
    }
    StartRoutine(LoadUrl(url, generation));
}

// The address is taken by value because the routine outlives the call to PlayUrl, whose reference
// may be gone by the time it resumes.
engine::Routine AudioPlay::LoadUrl(std::string url, int generation) {
    loadingUrl_ = true;
    auto request = engine::WebRequest::Get(url);
    request->Send();
    co_await engine::WaitUntil([&request] { return request->isDone(); });
    // If address A took number 1 and B then took 2, A's routine finds 1 != 2 and leaves. It does
    // not touch the loading flag, which now speaks for B.
    if (generation != urlGeneration_) co_return;  // a newer address took over
    loadingUrl_ = false;
    // Without a '?' find returns npos, and substr then keeps the whole address.
    std::string name = "url:" + url.substr(0, url.find('?'));
    if (request->isNetworkError() || request->isHttpError()) {
        Log::Error("AudioPlay PlayUrl: " + name + " failed (status " + std::to_string(request->responseCode()) +
                   (request->error().empty() ? "" : ", " + request->error()) + "): nothing plays");
        co_return;
    }
    auto clip = engine::AudioClip::FromMp3Memory(request->data(), name);
    if (!clip) co_return;
    if (auto* src = audioSource.get()) {
        // One-shots leave the source's clip alone, but this replaces it, so a later Play() acts on
        // the fetched clip.
        src->set_clip(clip);
        src->Play();
    }
}
