#pragma once
// Colour by key from one file, "ConfigData/Color/Color.json": key -> "r,g,b"
// or "r,g,b,a", 0..255 each.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "foundation/JsonUtil.h"

class ColorConfig {
public:
    static ColorConfig& main();
    static void ResetMain();

    // Loads the file; a missing or unusable file leaves the table empty.
    ColorConfig();

    // The key's colour, opaque black when the table lacks the key.
    engine::Color GetColor(const std::string& key) const;
    engine::Color GetColor(const std::string& key, engine::Color def) const;

    JsonData rootJson;
};
