#pragma once
// Textures from the packaged resources (path without extension), the
// packaged assets, plain files and bytes. Each answers null when there is no
// picture.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextureRaw.h"

class LoadTexture {
public:
    using Bytes = std::vector<unsigned char>;

    static std::shared_ptr<engine::Texture> LoadFromResource(const std::string& file);
    static std::shared_ptr<engine::Texture> LoadFromAsset(const std::string& file);
    static std::shared_ptr<engine::Texture> LoadFromFile(const std::string& path);
    // A new 32-bit ARGB texture from PNG or JPEG bytes.
    static std::shared_ptr<engine::Texture> LoadFromData(const Bytes& data);
    static std::shared_ptr<engine::Texture> LoadFromDataWithFormat(const Bytes& data, engine::TextureFormat format);
    // A w x h 32-bit RGBA texture over the first w x h x 4 raw bytes (bottom
    // row first); null when there are fewer.
    static std::shared_ptr<engine::Texture> LoadFromRGBData(const Bytes& data, int w, int h);
    // The resource, else the asset when it exists, else the plain file when it exists.
    static std::shared_ptr<engine::Texture> LoadFileAuto(const std::string& path);
};
