/*
 * Keeps loaded clips in one shared map, so repeated requests for a path reuse the same clip
 * object.
 */
#include "foundation/AudioCache.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "foundation/FileUtil.h"

AudioCache& AudioCache::main() {
    static AudioCache instance;
    return instance;
}

std::shared_ptr<engine::AudioClip> AudioCache::Load(const std::string& filepath) {
    // Dropping the extension makes "a/b.mp3" and "a/b" share one entry; DeleteItem and IsInCache
    // take the key already in that form.
    std::string key = FileUtil::GetFileBeforeExtWithOutDot(filepath);
    if (auto it = dicItem.find(key); it != dicItem.end()) return it->second;
    auto clip = engine::Resources::Load<engine::AudioClip>(key);
    if (clip) dicItem[key] = clip;
    return clip;
}

// Erasing drops only the cache's reference; a clip still held elsewhere stays alive.
void AudioCache::DeleteItem(const std::string& key) { dicItem.erase(key); }

void AudioCache::DestoryAllItem() { dicItem.clear(); }
