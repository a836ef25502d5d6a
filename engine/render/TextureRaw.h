#pragma once
// Raw pixel bytes of a texture in a chosen layout, rows from the bottom
// (row 0 is the bottom row), as device texture memory is laid out:
//   RGBA32  4 bytes: red, green, blue, alpha
//   ARGB32  4 bytes: alpha, red, green, blue
//   RGB24   3 bytes: red, green, blue (alpha reads as opaque)
// A FormattedTexture remembers the layout it was made in, so code that
// works on raw bytes can tell a 24-bit picture from a 32-bit one; any other
// texture counts as RGBA32. The pixels themselves are always kept as the
// engine's RGBA (top row first); the raw views convert.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

int BytesPerPixel(TextureFormat f);

class FormattedTexture : public Texture {
public:
    FormattedTexture(int w, int h, TextureFormat f, Color32 fill = {0, 0, 0, 255});
    TextureFormat format;
};

// The layout a texture was made in (RGBA32 unless it is a FormattedTexture).
TextureFormat FormatOf(const Texture& tex);
// A texture of that layout holding a copy of `src`'s pixels (RGB24 drops alpha).
std::shared_ptr<FormattedTexture> ConvertFormat(const Texture& src, TextureFormat f);

// The pixels in the layout, bottom row first.
std::vector<uint8_t> GetRawTextureData(const Texture& tex, TextureFormat f);
std::vector<uint8_t> GetRawTextureData(const Texture& tex);  // in its own layout
// Replaces the pixels from raw bytes of the layout, bottom row first. False
// (pixels unchanged) when there are fewer bytes than the texture needs.
bool LoadRawTextureData(Texture& tex, TextureFormat f, const std::vector<uint8_t>& raw);
bool LoadRawTextureData(Texture& tex, const std::vector<uint8_t>& raw);  // in its own layout

}  // namespace engine
