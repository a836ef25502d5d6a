/*
 * Finds packaged files by extensionless path and keeps the typed resources made from them. A
 * lookup normalises its path, walks the resources folder into an index when none is built, and
 * picks a file by extension; text and byte loads then read that file whole. Asset paths skip the
 * index and go straight to the disk. The index and the cache are process-wide, each behind its own
 * mutex, and no function here holds both at once. Changing the root empties the cache and marks
 * the index for a new walk.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
// Empty means no root is chosen yet; root() fills it on first use.
std::string g_root;

// Both maps are filled together by BuildIndex and count only while `built` is true. Clearing the
// flag leaves the old entries in place until the next lookup rebuilds them.
struct Index {
    bool built = false;
    // "dir/stem" -> files (full paths)
    std::map<std::string, std::vector<std::string>> files;
    // folder -> resource paths directly inside
    std::map<std::string, std::vector<std::string>> folders;
};

Index& TheIndex() {
    static Index idx;
    return idx;
}
std::mutex& IndexMutex() {
    static std::mutex m;
    return m;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold.
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One walk of the folder; each file's path relative to it comes from the walk
// itself (the walk's paths start with the folder as given), so no file is
// resolved on disk.
void BuildIndex(Index& idx) {
    idx.files.clear();
    idx.folders.clear();
    // Set before the walk, so a missing folder is reported once and later lookups simply miss,
    // until ClearCache asks for another walk.
    idx.built = true;
    const std::string baseStr = Resources::resourcesRoot();
    fs::path base(baseStr);
    std::error_code ec;
    if (!fs::is_directory(base, ec)) {
        Log::Error("packaged resources folder missing: " + baseStr);
        return;
    }
    // The error-code overloads keep the walk from throwing; when a step fails the loop ends and
    // the index keeps what was found so far.
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string full = it->path().string();
        if (full.compare(0, baseStr.size(), baseStr) != 0) continue;  // never: the walk starts there
        // With base "res/Resources", the file "res/Resources/Sprite/7.png" leaves "/Sprite/7.png",
        // then "Sprite/7.png", and its key is "Sprite/7".
        size_t from = baseStr.size();
        while (from < full.size() && full[from] == '/') ++from;
        std::string rel = full.substr(from);
        std::string key = Resources::NormalizeResourcePath(rel);
        // Files that differ only by extension share a key: "a/b.png" and "a/b.json" both land
        // under "a/b", in the order the walk met them.
        idx.files[key].push_back(std::move(full));
        size_t slash = key.rfind('/');
        idx.folders[slash == std::string::npos ? std::string() : key.substr(0, slash)].push_back(key);
    }
    // A key was pushed once per file, so shared stems repeat. std::unique drops only neighbours,
    // hence the sort first.
    for (auto& [k, v] : idx.folders) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    }
}

const std::vector<std::string>& TextExtensions() {
    static const std::vector<std::string> e = {".json", ".txt", ".csv", ".xml", ".plist", ".bytes",
                                               ".prefab", ".scene", ".tsv", ".md"};
    return e;
}
}  // namespace

// The cache and index describe the old root and would go on answering for it if they were not
// dropped.
void Resources::SetRoot(const std::string& root) {
    g_root = root;
    ClearCache();
}

// The choice is made once and kept; a later change of the environment is not seen unless the root
// is set to an empty string. An empty variable counts as unset.
std::string Resources::root() {
    if (g_root.empty()) {
        if (const char* env = std::getenv("TM_RESOURCES_DIR"); env && *env) g_root = env;
#ifdef TM_SOURCE_DIR
        else g_root = std::string(TM_SOURCE_DIR) + "/resources";
#else
        else g_root = "resources";
#endif
    }
    return g_root;
}

std::string Resources::resourcesRoot() { return root() + "/Resources"; }
std::string Resources::assetsRoot() { return root() + "/Assets"; }

std::string Resources::NormalizeResourcePath(const std::string& path) {
    std::string p = path;
    for (auto& c : p)
        if (c == '\\') c = '/';
    while (!p.empty() && p[0] == '/') p.erase(0, 1);
    size_t slash = p.rfind('/');
    size_t dot = p.rfind('.');
    // Only a dot after the last slash starts an extension, and only one is cut: "a.b/c" stays
    // whole and "a.b/c.d.png" becomes "a.b/c.d".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) p.erase(dot);
    return p;
}

std::optional<std::string> Resources::FindResourceFile(const std::string& path,
                                                       const std::vector<std::string>& extensions) {
    std::string key = NormalizeResourcePath(path);
    std::lock_guard<std::mutex> lock(IndexMutex());
    Index& idx = TheIndex();
    if (!idx.built) BuildIndex(idx);
    auto it = idx.files.find(key);
    if (it == idx.files.end()) return std::nullopt;
    if (extensions.empty()) return it->second.front();
    // The order of `extensions` is the priority: every file is tried against the first one before
    // the second is looked at. Only the file's side is lowered, so wanted extensions must be lower
    // case and include the dot.
    for (auto& want : extensions)
        for (auto& f : it->second)
            if (Lower(fs::path(f).extension().string()) == want) return f;
    return std::nullopt;
}

bool Resources::ResourceExists(const std::string& path, const std::vector<std::string>& extensions) {
    return FindResourceFile(path, extensions).has_value();
}

// An empty file and one that cannot be opened both return an empty string; only `ok` tells them
// apart.
std::string Resources::ReadFile(const std::string& file, bool* ok) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (ok) *ok = false;
        return {};
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (ok) *ok = true;
    return ss.str();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto f = FindResourceFile(path, TextExtensions());
    if (!f) return std::nullopt;
    bool ok;
    std::string s = ReadFile(*f, &ok);
    if (!ok) return std::nullopt;
    return s;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(const std::string& path,
                                                               const std::vector<std::string>& extensions) {
    auto f = FindResourceFile(path, extensions);
    if (!f) return std::nullopt;
    bool ok;
    std::string s = ReadFile(*f, &ok);
    if (!ok) return std::nullopt;
    return std::vector<unsigned char>(s.begin(), s.end());
}

// Strips slashes at both ends but no extension, so "/Sprite/" finds "Sprite" and a folder name may
// hold a dot. An empty name lists the root. The result is a copy, since the index may be rebuilt
// once the lock is gone.
std::vector<std::string> Resources::ListResources(const std::string& folder) {
    std::string f = folder;
    while (!f.empty() && f.back() == '/') f.pop_back();
    while (!f.empty() && f[0] == '/') f.erase(0, 1);
    std::lock_guard<std::mutex> lock(IndexMutex());
    Index& idx = TheIndex();
    if (!idx.built) BuildIndex(idx);
    auto it = idx.folders.find(f);
    return it == idx.folders.end() ? std::vector<std::string>{} : it->second;
}

std::string Resources::AssetFile(const std::string& pathWithExtension) {
    std::string p = pathWithExtension;
    while (!p.empty() && p[0] == '/') p.erase(0, 1);
    return assetsRoot() + "/" + p;
}

bool Resources::AssetExists(const std::string& pathWithExtension) {
    std::error_code ec;
    return fs::is_regular_file(AssetFile(pathWithExtension), ec);
}

std::optional<std::string> Resources::LoadAssetText(const std::string& pathWithExtension) {
    bool ok;
    std::string s = ReadFile(AssetFile(pathWithExtension), &ok);
    if (!ok) return std::nullopt;
    return s;
}

Resources::CacheMap& Resources::Cache() {
    static CacheMap c;
    return c;
}

std::mutex& Resources::CacheMutex() {
    static std::mutex m;
    return m;
}

int Resources::ReleaseUnused() {
    int n = 0;
    {
        std::lock_guard<std::mutex> lock(CacheMutex());
        auto& c = Cache();
        // Dropping a sprite may leave its image held by the cache alone: repeat.
        for (int round = 1; round > 0; n += round) {
            // Counts this pass's drops; a pass without any ends the loop. If an image sorts before
            // its sprite, pass one skips the image and drops the sprite, pass two drops the image,
            // and pass three finds nothing, giving n = 2.
            round = 0;
            for (auto it = c.begin(); it != c.end();) {
                // A count of 1 is the map's own reference. Load cannot hand out another meanwhile,
                // because it needs the same mutex.
                if (it->second.releasable && it->second.resource.use_count() == 1) {
                    // The cache mutex is held here and is not recursive, so a destructor that used
                    // the cache would lock it twice.
                    it = c.erase(it);  // its destructor calls nothing back here
                    ++round;
                } else {
                    ++it;
                }
            }
        }
    }
    if (n > 0) Log::Debug(Log::Cat("Resources: released ", n, " resources no scene uses"));
    return n;
}

void Resources::ReleaseUnusedAfterSceneLoads() {
    // Lives with the engine's hooks; an Engine::Reset() drops both.
    // The old scene's objects are freed at the end of the frame of the load,
    // or of the next frame when the load happened between frames: the two
    // frame starts after a load both release.
    auto starts = std::make_shared<int>(0);
    // Both hooks outlive this call, so they share the counter through the shared_ptr. Another load
    // before it reaches 0 sets it back to 2.
    Engine::Get().AddSceneLoaded([starts](Scene&) { *starts = 2; });
    Engine::Get().AddPreFrameHook([starts] {
        if (*starts == 0) return;
        --*starts;
        ReleaseUnused();
    });
}

size_t Resources::cachedCount() {
    std::lock_guard<std::mutex> lock(CacheMutex());
    return Cache().size();
}

// The two locks are taken one after the other, not nested. Resources still held elsewhere live on;
// only the cache's references go.
void Resources::ClearCache() {
    {
        std::lock_guard<std::mutex> lock(CacheMutex());
        Cache().clear();
    }
    std::lock_guard<std::mutex> lock(IndexMutex());
    TheIndex().built = false;
}

}  // namespace engine
