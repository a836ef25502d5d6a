/*
 * Keeps templates in a map under their path without the extension. LoadByKey turns a key into a
 * path and joins Load, which cleans the path, looks in the map and only then loads.
 */
#include "foundation/PrefabCache.h"

#include "foundation/Common.h"
#include "foundation/ConfigPrefab.h"

namespace {
std::unique_ptr<PrefabCache>& Slot() {
    static std::unique_ptr<PrefabCache> s;
    return s;
}
}  // namespace

PrefabCache& PrefabCache::main() {
    auto& s = Slot();
    if (!s) s = std::make_unique<PrefabCache>();
    return *s;
}

// Destroys the instance, so a reference taken from main() earlier must not be used afterwards; the
// next main() makes a new, empty cache.
void PrefabCache::ResetMain() { Slot().reset(); }

void PrefabCache::Init() { dicItem.clear(); }

std::string PrefabCache::PathOf(const std::string& filepath) {
    static const std::string ext = ".prefab";
    std::string p = filepath;
    // The search goes on from the place of the cut, where the rest of the text has moved:
    // "a.prefab.prefab" becomes "a".
    for (size_t pos = p.find(ext); pos != std::string::npos; pos = p.find(ext, pos)) p.erase(pos, ext.size());
    return p;
}

std::shared_ptr<engine::Template> PrefabCache::Load(const std::string& filepath) {
    std::string key = PathOf(filepath);
    if (Common::BlankString(key)) return nullptr;
    auto it = dicItem.find(key);
    if (it != dicItem.end()) return it->second;
    auto t = engine::Template::Load(key);
    if (t) dicItem[key] = t;
    return t;
}

std::shared_ptr<engine::Template> PrefabCache::LoadByKey(const std::string& key) {
    std::string path = ConfigPrefab::main().GetPrefab(key);
    if (Common::BlankString(path)) return nullptr;
    return Load(path);
}

// The key is the cleaned path as PathOf gives it, not the key used with LoadByKey. Holders of the
// template keep it alive after the erase.
void PrefabCache::DeleteItem(const std::string& key) { dicItem.erase(key); }

void PrefabCache::DestoryAllItem() { dicItem.clear(); }
