/*
 * Plays one looping background clip through an audio source on its own object. Ensure returns the
 * registered player or builds one from the template; Awake registers it and finds or adds the
 * source that the play and stop calls use. The chosen clip is held by the source itself, so a clip
 * already set there means no new draw.
 */
#include "tilegame/play/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "tilegame/play/ConfigTile.h"

engine::Ref<MusicManager> MusicManager::instance;

ENGINE_REGISTER_COMPONENT(MusicManager);

void MusicManager::VisitFields(engine::FieldVisitor& v) {
    v("audioMusic", audioMusic);
    v("listBgMusic", listBgMusic);
}

void MusicManager::Awake() {
    instance = this;
    audioMusic = gameObject()->GetComponent<engine::AudioSource>();
    if (!audioMusic) audioMusic = gameObject()->AddComponent<engine::AudioSource>();
    // Only a root object is asked to persist; one under a parent is left to that parent's
    // lifetime.
    if (!gameObject()->parent()) engine::Engine::Get().KeepAcrossScenes(gameObject());
}

void MusicManager::OnDestroy() {
    // A later player may have taken over the instance, and destroying an older one must not clear
    // it.
    if (instance.get() == this) instance.reset();
}

MusicManager* MusicManager::Ensure() {
    if (MusicManager* m = instance.get()) return m;
    auto tmpl = engine::Template::Load(kTemplatePath);
    if (!tmpl) {
        engine::Log::Error(std::string("MusicManager: missing template ") + kTemplatePath + "; no music");
        // The bare fallback gives callers a player to call, though its clip list is empty.
        return engine::GameObject::Create("MusicManager")->AddComponent<MusicManager>();
    }
    MusicManager* m = tmpl->InstantiateAs<MusicManager>();
    if (!m) engine::Log::Error("MusicManager: the template has no MusicManager");
    return m;
}

void MusicManager::PlayMusicBG() {
    // This test only keeps music from starting; a clip already playing is ended by StopMusicBG.
    if (!ConfigTile::isMusic) return;
    engine::AudioSource* src = audioMusic.get();
    if (!src) return;
    if (!src->clip()) {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        // Unset entries are dropped before the draw, so the index counts within the filtered list:
        // from {A, null, B}, index 1 is B.
        for (const auto& c : listBgMusic)
            if (c) clips.push_back(c);
        if (clips.empty()) {
            engine::Log::Error("MusicManager: no music clip to play");
            return;
        }
        const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
        engine::Log::Debug("random play " + std::to_string(index));
        src->set_clip(clips[static_cast<size_t>(index)]);
        src->set_loop(true);
    }
    src->Play();
}

void MusicManager::StopMusicBG() {
    if (engine::AudioSource* src = audioMusic.get()) src->Stop();
}
