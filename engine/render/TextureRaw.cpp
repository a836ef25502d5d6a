/*
 * Converts between the engine's stored pixels, four RGBA bytes each with the top row first, and
 * raw byte layouts that start at the bottom row. Reading and loading walk the pixels in the same
 * order, so bytes read in one layout and loaded in that layout restore the picture, except that
 * RGB24 brings alpha back as 255. The overloads without a layout take it from FormatOf, which goes
 * by the texture's dynamic type.
 */
#include "engine/render/TextureRaw.h"

namespace engine {

int BytesPerPixel(TextureFormat f) { return f == TextureFormat::RGB24 ? 3 : 4; }

FormattedTexture::FormattedTexture(int w, int h, TextureFormat f, Color32 fill) : Texture(w, h, fill), format(f) {}

TextureFormat FormatOf(const Texture& tex) {
    if (auto* ft = dynamic_cast<const FormattedTexture*>(&tex)) return ft->format;
    return TextureFormat::RGBA32;
}

std::shared_ptr<FormattedTexture> ConvertFormat(const Texture& src, TextureFormat f) {
    auto out = std::make_shared<FormattedTexture>(src.width(), src.height(), f);
    // Storage stays at four bytes per pixel even for RGB24, so the copy needs no repacking; format
    // only records the layout.
    out->pixels() = src.pixels();
    if (f == TextureFormat::RGB24) {
        auto& px = out->pixels();
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    }
    return out;
}

std::vector<uint8_t> GetRawTextureData(const Texture& tex, TextureFormat f) {
    const int w = tex.width(), h = tex.height(), bpp = BytesPerPixel(f);
    // The cast comes first so that the whole product is worked out in size_t, not int.
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h * bpp);
    uint8_t* o = raw.data();
    for (int y = 0; y < h; ++y) {
        // With h = 4, y = 0 reads stored row 3, the bottom one.
        const uint8_t* p = tex.row(h - 1 - y);
        for (int x = 0; x < w; ++x, p += 4) {
            switch (f) {
                case TextureFormat::RGBA32: o[0] = p[0], o[1] = p[1], o[2] = p[2], o[3] = p[3]; break;
                case TextureFormat::ARGB32: o[0] = p[3], o[1] = p[0], o[2] = p[1], o[3] = p[2]; break;
                case TextureFormat::RGB24: o[0] = p[0], o[1] = p[1], o[2] = p[2]; break;
            }
            o += bpp;
        }
    }
    return raw;
}

std::vector<uint8_t> GetRawTextureData(const Texture& tex) { return GetRawTextureData(tex, FormatOf(tex)); }

bool LoadRawTextureData(Texture& tex, TextureFormat f, const std::vector<uint8_t>& raw) {
    const int w = tex.width(), h = tex.height(), bpp = BytesPerPixel(f);
    // Longer input is accepted and its tail ignored. Rows have no padding: 3 x 2 pixels of RGB24
    // need exactly 18 bytes.
    if (raw.size() < static_cast<size_t>(w) * h * bpp) return false;
    const uint8_t* i = raw.data();
    for (int y = 0; y < h; ++y) {
        uint8_t* p = tex.row(h - 1 - y);
        for (int x = 0; x < w; ++x, p += 4) {
            switch (f) {
                case TextureFormat::RGBA32: p[0] = i[0], p[1] = i[1], p[2] = i[2], p[3] = i[3]; break;
                case TextureFormat::ARGB32: p[3] = i[0], p[0] = i[1], p[1] = i[2], p[2] = i[3]; break;
                case TextureFormat::RGB24: p[0] = i[0], p[1] = i[1], p[2] = i[2], p[3] = 255; break;
            }
            i += bpp;
        }
    }
    return true;
}

bool LoadRawTextureData(Texture& tex, const std::vector<uint8_t>& raw) {
    return LoadRawTextureData(tex, FormatOf(tex), raw);
}

}  // namespace engine
