/*
 * Turns pictures from several kinds of source into engine textures. Assets and files are read into
 * bytes and pass through LoadFromData to LoadFromDataWithFormat, which decodes and converts them.
 * Resources come ready-made from the engine, and raw pixels skip the decoder.
 */
#include "foundation/LoadTexture.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/FileUtil.h"
#include "foundation/Platform2.h"

using engine::Log;
using engine::Texture;
using engine::TextureFormat;

std::shared_ptr<Texture> LoadTexture::LoadFromResource(const std::string& file) {
    // Resources are looked up without extension: "ui/a.png" is loaded as "ui/a".
    auto tex = engine::Resources::Load<Texture>(FileUtil::GetFileBeforeExtWithOutDot(file));
    if (!tex) Log::Debug("LoadFromResource file=" + file);
    return tex;
}

std::shared_ptr<Texture> LoadTexture::LoadFromAsset(const std::string& file) {
    // The measured time covers both reading and decoding, and is logged on Android only.
    auto start = std::chrono::steady_clock::now();
    auto data = FileUtil::ReadDataAsset(file);
    auto tex = data ? LoadFromData(*data) : nullptr;
    if (Platform2::isAndroid) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        Log::Debug("LoadFromAsset time tick=" + std::to_string(ms.count()) + "ms");
    }
    return tex;
}

std::shared_ptr<Texture> LoadTexture::LoadFromFile(const std::string& path) {
    auto data = FileUtil::ReadDataFromFile(path);
    if (!data || data->empty()) return nullptr;
    return LoadFromData(*data);
}

std::shared_ptr<Texture> LoadTexture::LoadFromData(const Bytes& data) {
    return LoadFromDataWithFormat(data, TextureFormat::ARGB32);
}

std::shared_ptr<Texture> LoadTexture::LoadFromDataWithFormat(const Bytes& data, TextureFormat format) {
    Log::Debug("LoadFromDataWithFormat format=" + std::to_string(static_cast<int>(format)));
    auto decoded = Texture::Decode(data);
    if (!decoded) return nullptr;
    // Gives the requested format whatever format the decoder produced.
    auto tex = engine::ConvertFormat(*decoded, format);
    Log::Debug("LoadFromDataWithFormat decoded format=" + std::to_string(static_cast<int>(tex->format)));
    return tex;
}

std::shared_ptr<Texture> LoadTexture::LoadFromRGBData(const Bytes& data, int w, int h) {
    if (w < 1 || h < 1) return nullptr;
    auto tex = std::make_shared<engine::FormattedTexture>(w, h, TextureFormat::RGBA32);
    // A 2 x 2 picture needs 2 x 2 x 4 = 16 bytes; with fewer the load fails and the new texture is
    // dropped.
    if (!engine::LoadRawTextureData(*tex, std::vector<uint8_t>(data.begin(), data.end()))) return nullptr;
    return tex;
}

// The first source that has the path decides: an asset that exists but cannot be decoded gives
// null, and the plain file is not tried.
std::shared_ptr<Texture> LoadTexture::LoadFileAuto(const std::string& path) {
    if (auto tex = LoadFromResource(path)) return tex;
    if (FileUtil::FileIsExistAsset(path)) return LoadFromAsset(path);
    if (FileUtil::FileIsExist(path)) return LoadFromFile(path);
    return nullptr;
}
