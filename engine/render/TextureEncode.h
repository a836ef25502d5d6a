#pragma once
// PNG without an alpha channel: 3 bytes per pixel, alpha dropped (for
// pictures that must be opaque, such as store banners).
#include <vector>

namespace engine {

class Texture;

std::vector<unsigned char> EncodePNGWithoutAlpha(const Texture& tex);

}  // namespace engine
