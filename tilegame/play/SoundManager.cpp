/*
 * Plays one-shot sound effects and counts them per operation. The named operations all end in
 * Play, which checks the sound setting, raises the operation's count, then plays the clip or warns
 * that it is missing. Ensure returns the registered player or builds one, and Awake gives it the
 * audio source that Play needs.
 */
#include "tilegame/play/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "tilegame/play/ConfigTile.h"

engine::Ref<SoundManager> SoundManager::instance;

ENGINE_REGISTER_COMPONENT(SoundManager);

void SoundManager::VisitFields(engine::FieldVisitor& v) {
    v("audioSound", audioSound);
    v("click1", click1);
    v("click2", click2);
    v("click3", click3);
    v("block_click", block_click);
    v("blockMoveFinish", blockMoveFinish);
    v("blockCash", blockCash);
    v("blockClear", blockClear);
    v("voice", voice);
    v("free_block", free_block);
    v("game_over", game_over);
    v("gold", gold);
    v("horeo", horeo);
    v("no_more_move", no_more_move);
    v("phaogiay", phaogiay);
    v("sfx_popup", sfx_popup);
    v("sfx_wind", sfx_wind);
    v("showBoard", showBoard);
    v("win", win);
    v("showView", showView);
    v("hideView", hideView);
    v("winstarPop", winstarPop);
    v("notification", notification);
    v("reward", reward);
    v("spin", spin);
}

void SoundManager::Awake() {
    instance = this;
    audioSound = gameObject()->GetComponent<engine::AudioSource>();
    if (!audioSound) audioSound = gameObject()->AddComponent<engine::AudioSource>();
    if (!gameObject()->parent()) engine::Engine::Get().KeepAcrossScenes(gameObject());
}

void SoundManager::OnDestroy() {
    // Clears the registration only if it is still this player's, since another may have woken
    // later and replaced it.
    if (instance.get() == this) instance.reset();
}

SoundManager* SoundManager::Ensure() {
    if (SoundManager* s = instance.get()) return s;
    auto tmpl = engine::Template::Load(kTemplatePath);
    if (!tmpl) {
        engine::Log::Error(std::string("SoundManager: missing template ") + kTemplatePath + "; no sound effects");
        // A player without clips still counts its operations, so callers and Count work the same
        // with the template missing.
        return engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }
    // The result is null when the template lacks the component, so callers of Ensure must allow
    // for that.
    SoundManager* s = tmpl->InstantiateAs<SoundManager>();
    if (!s) engine::Log::Error("SoundManager: the template has no SoundManager");
    return s;
}

// Keys are operation names such as "PlaySound_Click", not clip names. The lookup inserts nothing,
// so an operation not yet played gives 0.
int SoundManager::Count(const std::string& operation) const {
    auto it = played_.find(operation);
    return it == played_.end() ? 0 : it->second;
}

void SoundManager::PlaySound_Voice(int index) {
    // Play tests this too; testing it first keeps a bad index from being logged while sound is
    // off.
    if (!ConfigTile::isSound) return;
    // With five voices, 1 to 5 are valid and 5 plays voice[4]; 0 and 6 are logged and not counted.
    if (index < 1 || index > static_cast<int>(voice.size())) {
        engine::Log::Error("SoundManager: no voice " + std::to_string(index) + " of " + std::to_string(voice.size()));
        return;
    }
    // All voices share one count, but each has its own clip name, so every missing voice gets its
    // own warning.
    Play("PlaySound_Voice", voice[static_cast<size_t>(index - 1)], "voice_" + std::to_string(index));
}

void SoundManager::Play(const char* operation, const Clip& clip, const std::string& clipName) {
    if (!ConfigTile::isSound) return;
    // Counted before the clip is checked, so a missing clip still counts as an operation.
    ++played_[operation];
    if (!clip) {
        // insert reports true only for a name not yet in the set, which limits the warning to one
        // per clip name.
        if (reportedMissing_.insert(clipName).second)
            engine::Log::Warning("SoundManager: no clip " + clipName + " for " + operation);
        return;
    }
    if (engine::AudioSource* src = audioSound.get()) src->PlayOneShot(clip);
}
