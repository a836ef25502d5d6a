/*
 * Turns a tile kind's JSON text into an ItemData, or logs an error and returns null when the text
 * or its itemType is unusable.
 */
#include "tilegame/play/TileRecords.h"

#include "engine/core/Log.h"

std::shared_ptr<ItemData> engine::ResourceLoader<ItemData>::Load(const std::string& file, const std::string& path) {
    bool ok;
    std::string text = engine::Resources::ReadFile(file, &ok);
    auto j = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, bad text parses to a discarded value; contains comes before the
    // indexing because operator[] would insert a missing key.
    if (!ok || j.is_discarded() || !j.is_object() || !j.contains("itemType") || !j["itemType"].is_number_integer()) {
        engine::Log::Error("tile kind " + path + ": unreadable or without an itemType");
        return nullptr;
    }
    int t = j["itemType"].get<int>();
    if (t < 1 || t > 20) {
        engine::Log::Error("tile kind " + path + ": itemType " + std::to_string(t) + " is not 1..20");
        return nullptr;
    }
    auto d = std::make_shared<ItemData>();
    d->itemType = static_cast<ITEM_TYPE>(t);
    d->resourcePath = path;
    return d;
}
