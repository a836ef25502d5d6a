#pragma once
// Packaged content. Two read-only roots ship with the game:
//   packaged resources, addressed by path WITHOUT extension ("NewLevel/Level12",
//     "Sprite/fruits/7"); a trailing extension on the last path segment is
//     dropped before the lookup;
//   packaged assets, addressed by path WITH extension ("ConfigData/x.json").
// Lookups that miss return nothing and never throw. Typed resources (textures,
// sounds, templates...) plug in through ResourceLoader<T> and are loaded once,
// when first asked for. They are kept for the run, except the types whose
// loader says `static constexpr bool kReleaseWhenUnused = true;` (decoded
// images): those are dropped by ReleaseUnused() once nothing but the cache
// holds them, and loaded again when asked for again.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// Specialise for a resource type:
//   template <> struct ResourceLoader<Texture> {
//       static std::vector<std::string> Extensions() { return {".png", ".jpg"}; }
//       static std::shared_ptr<Texture> Load(const std::string& file, const std::string& path);
//   };
template <typename T>
struct ResourceLoader;

template <typename T>
constexpr bool ReleaseWhenUnused() {
    if constexpr (requires { ResourceLoader<T>::kReleaseWhenUnused; }) return ResourceLoader<T>::kReleaseWhenUnused;
    else return false;
}

class Resources {
public:
    // Defaults: $TM_RESOURCES_DIR, else the source tree's resources/ folder;
    // packaged resources in <root>/Resources, packaged assets in <root>/Assets.
    static void SetRoot(const std::string& root);
    static std::string root();
    static std::string resourcesRoot();
    static std::string assetsRoot();

    // Drops the extension of the last path segment and any leading "/".
    static std::string NormalizeResourcePath(const std::string& path);

    // The packaged file for a resource path among the given extensions
    // (empty: any extension), or nothing.
    static std::optional<std::string> FindResourceFile(const std::string& path,
                                                       const std::vector<std::string>& extensions = {});
    static bool ResourceExists(const std::string& path, const std::vector<std::string>& extensions = {});
    // Text resources: .json .txt .csv .xml .plist .bytes .prefab .scene .tsv .md
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<unsigned char>> LoadBytes(const std::string& path,
                                                               const std::vector<std::string>& extensions = {});
    // Resource paths (without extension) directly in a folder, sorted.
    static std::vector<std::string> ListResources(const std::string& folder);

    static std::string AssetFile(const std::string& pathWithExtension);
    static bool AssetExists(const std::string& pathWithExtension);
    static std::optional<std::string> LoadAssetText(const std::string& pathWithExtension);

    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::string key = NormalizeResourcePath(path);
        {
            std::lock_guard<std::mutex> lock(CacheMutex());
            auto& c = Cache();
            auto it = c.find({std::type_index(typeid(T)), key});
            if (it != c.end()) return std::static_pointer_cast<T>(it->second.resource);
        }
        auto file = FindResourceFile(key, ResourceLoader<T>::Extensions());
        if (!file) return nullptr;
        std::shared_ptr<T> res = ResourceLoader<T>::Load(*file, key);
        if (!res) return nullptr;
        std::lock_guard<std::mutex> lock(CacheMutex());
        Cache()[{std::type_index(typeid(T)), key}] = {res, ReleaseWhenUnused<T>()};
        return res;
    }
    // Drops every cached typed resource and the file index (tests).
    static void ClearCache();
    // Drops the cached resources of the releasable types that nothing but the
    // cache holds (also those only held by other such resources, as an image
    // by a sprite made of it); returns how many were dropped.
    static int ReleaseUnused();
    // From now on, ReleaseUnused() runs at the starts of the two frames after
    // each scene load, by when the old scene's objects are freed: the images
    // only the old scene used are dropped. Call again after an Engine::Reset().
    static void ReleaseUnusedAfterSceneLoads();
    // Cached typed resources (of every type).
    static size_t cachedCount();

    static std::string ReadFile(const std::string& file, bool* ok = nullptr);

private:
    struct Cached {
        std::shared_ptr<void> resource;
        bool releasable = false;
    };
    using CacheMap = std::map<std::pair<std::type_index, std::string>, Cached>;
    static CacheMap& Cache();
    static std::mutex& CacheMutex();
};

}  // namespace engine
