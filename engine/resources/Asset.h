#pragma once
// Base of loaded content (textures, sounds, templates...). `resourcePath` is the
// packaged path it was loaded from, empty for content made at run time.
#include <string>

namespace engine {

struct Asset {
    virtual ~Asset() = default;
    std::string resourcePath;
};

}  // namespace engine
