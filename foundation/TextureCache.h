#pragma once
// Textures by path, loaded once and kept for the run. A path that exists as
// a packaged asset is read from the asset only (never as a resource, even
// when the asset's bytes are not a picture); otherwise the packaged
// resource, then the plain file.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

class TextureCache {
public:
    static TextureCache& main();

    // Null for a blank path or when nothing is found; with isCache false the
    // picture is decoded afresh and not kept.
    std::shared_ptr<engine::Texture> Load(const std::string& filepath, bool isCache = true);
    // A material is a picture effect run on the processor (the shader pass of
    // a device); its result for a path is kept in dicItemMat, the plain
    // texture in dicItem.
    using Material = std::function<std::shared_ptr<engine::Texture>(const engine::Texture&)>;
    std::shared_ptr<engine::Texture> Load(const std::string& filepath, const Material& material);
    // Through the image key table, kept.
    std::shared_ptr<engine::Texture> LoadByKey(const std::string& key);
    std::shared_ptr<engine::Texture> LoadImageKey(const std::string& key) { return LoadByKey(key); }

    bool IsInCache(const std::string& path) const { return dicItem.count(path) != 0; }
    // Adds when the key is new and the texture is not null.
    void AddCache(const std::string& key, std::shared_ptr<engine::Texture> tex);
    void DeleteItem(const std::string& key) { dicItem.erase(key); }
    void DestoryAllItem() { dicItem.clear(); }
    void DeleteItemMat(const std::string& key) { dicItemMat.erase(key); }
    void DestoryAllItemMat() { dicItemMat.clear(); }

    std::map<std::string, std::shared_ptr<engine::Texture>> dicItem, dicItemMat;
};
