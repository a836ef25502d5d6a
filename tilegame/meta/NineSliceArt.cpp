/*
 * Swaps an Image's plain sprite for one with stretchable borders when its object wakes. Awake
 * passes the sprite's resource path to Sliced, which looks it up in a border table parsed once and
 * keeps one shared sprite per picture.
 */
#include "tilegame/meta/NineSliceArt.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(NineSliceArt);

namespace {

const nlohmann::json& Borders() {
    static const nlohmann::json table = [] {
        // Parsing runs without exceptions: malformed text gives a discarded value, which fails the
        // object test below and is logged. A missing file reads as an empty object and leaves the
        // table empty without an error.
        auto j = nlohmann::json::parse(Resources::LoadText("UI/borders").value_or("{}"), nullptr, false);
        if (!j.is_object()) {
            Log::Error("UI/borders is not a JSON object; pictures are drawn without nine-slice borders");
            return nlohmann::json::object();
        }
        return j;
    }();
    return table;
}

}  // namespace

std::shared_ptr<Sprite> NineSliceArt::Sliced(const std::string& path) {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    // Cache, table and texture all use the normalized path, so different spellings of one path
    // share a sprite.
    const std::string key = Resources::NormalizeResourcePath(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    const auto& table = Borders();
    auto it = table.find(key);
    auto tex = Resources::Load<Texture>(key);
    // An entry counts only as an array of exactly four numbers; [12, 12, 12] gives no sprite.
    if (tex && it != table.end() && it->is_array() && it->size() == 4 && (*it)[0].is_number() &&
        (*it)[1].is_number() && (*it)[2].is_number() && (*it)[3].is_number()) {
        const Border border{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
        sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, border);
        if (sprite) sprite->resourcePath = key;
    }
    // A null result is stored too, so a picture without a border is looked up once and not tried
    // again.
    cache[key] = sprite;
    return sprite;
}

void NineSliceArt::Awake() {
    auto* img = gameObject()->GetComponent<Image>();
    if (!img || !img->sprite) return;
    if (auto s = Sliced(img->sprite->resourcePath)) {
        img->sprite = s;
        img->type = Image::Type::Sliced;
    }
}
