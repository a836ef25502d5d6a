/*
 * Finds textures by path and keeps two maps: one for textures as loaded and one for those passed
 * through a material. The material form of Load builds on the plain form, so a path drawn with a
 * material leaves an entry in both. Failed loads are not stored and are tried again on the next
 * request.
 */
#include "foundation/TextureCache.h"

#include "engine/render/Texture.h"
#include "foundation/Common.h"
#include "foundation/FileUtil.h"
#include "foundation/ImageRes.h"
#include "foundation/LoadTexture.h"

TextureCache& TextureCache::main() {
    static TextureCache instance;
    return instance;
}

std::shared_ptr<engine::Texture> TextureCache::Load(const std::string& filepath, bool isCache) {
    if (Common::BlankString(filepath)) return nullptr;
    // Without isCache the map is neither read nor written, so the texture is loaded anew.
    if (isCache)
        if (auto it = dicItem.find(filepath); it != dicItem.end()) return it->second;
    std::shared_ptr<engine::Texture> tex;
    // A packaged asset wins over a resource of the same path, and a plain file is the last resort.
    if (FileUtil::FileIsExistAsset(filepath)) {
        tex = LoadTexture::LoadFromAsset(filepath);
    } else {
        tex = LoadTexture::LoadFromResource(filepath);
        if (!tex) tex = LoadTexture::LoadFromFile(filepath);
    }
    if (isCache && tex) dicItem[filepath] = tex;
    return tex;
}

std::shared_ptr<engine::Texture> TextureCache::LoadByKey(const std::string& key) {
    return Load(ImageRes::main().GetImage(key), true);
}

void TextureCache::AddCache(const std::string& key, std::shared_ptr<engine::Texture> tex) {
    // An entry already present is kept, so this cannot replace a texture.
    if (tex && !dicItem.count(key)) dicItem[key] = std::move(tex);
}

std::shared_ptr<engine::Texture> TextureCache::Load(const std::string& filepath, const Material& material) {
    // The path alone is the key: the first stored result answers later calls for that path,
    // whatever material they pass.
    if (auto it = dicItemMat.find(filepath); it != dicItemMat.end()) return it->second;
    auto tex = Load(filepath, true);
    if (!tex || !material) return tex;
    auto out = material(*tex);
    // A material that gives null is not remembered and runs again next time; the caller gets null,
    // not the plain texture.
    if (out) dicItemMat[filepath] = out;
    return out;
}
