/*
 * Finds the player object by name on each call and plays a cached clip on it as a one-shot.
 */
#include "foundation/AudioUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioCache.h"

using engine::Log;

void AudioUtil::PlayFileResource(const std::string& file) {
    Log::Debug("PlayFileResource:" + file);
    engine::GameObject* player = engine::Engine::Get().FindObject("AudioPlayer");
    if (!player) return;
    Log::Debug("PlayFileResource:audioPlayer");
    // A missing audio source or clip ends in silence; the clip is still loaded and cached when
    // only the source is missing.
    auto* src = player->GetComponent<engine::AudioSource>();
    auto clip = AudioCache::main().Load(file);
    if (src && clip) src->PlayOneShot(clip);
}
