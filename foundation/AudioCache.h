#pragma once
// Sound clips by resource path (without extension), loaded once and kept for
// the run. A clip that is not found is not remembered, so it is looked for
// again next time.
#include <map>
#include <memory>
#include <string>

namespace engine {
struct AudioClip;
}

class AudioCache {
public:
    static AudioCache& main();

    // Null when the packaged sound is missing.
    std::shared_ptr<engine::AudioClip> Load(const std::string& filepath);
    void DeleteItem(const std::string& key);
    void DestoryAllItem();
    bool IsInCache(const std::string& key) const { return dicItem.count(key) != 0; }

    std::map<std::string, std::shared_ptr<engine::AudioClip>> dicItem;
};
