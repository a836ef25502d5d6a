/*
 * Resolves a template key to its path through three JSON layers that the constructor makes and
 * loads once. The shared object is built at the first main() and lives until ResetMain; the next
 * main() then reads the files anew.
 */
#include "foundation/ConfigPrefab.h"

#include "engine/core/Log.h"
#include "foundation/Common.h"

using engine::Log;

namespace {
std::unique_ptr<ConfigPrefab>& Slot() {
    static std::unique_ptr<ConfigPrefab> s;
    return s;
}
}  // namespace

std::string ConfigPrefabInternal::GetPrefab(const std::string& key) const {
    if (!IsHasKey(key)) {
        Log::Debug("GetPrefab has no key key = " + key);
        return "";
    }
    return JsonUtil::GetString(rootJson, key);
}

ConfigPrefab& ConfigPrefab::main() {
    auto& s = Slot();
    if (!s) s = std::make_unique<ConfigPrefab>();
    return *s;
}

void ConfigPrefab::ResetMain() { Slot().reset(); }

ConfigPrefab::ConfigPrefab() {
    // A layer is made even when its file is absent. Load leaves it without a root, IsHasKey then
    // answers false, and the lookup moves on to the next layer.
    auto make = [this](const std::string& file) {
        auto layer = std::make_shared<ConfigPrefabInternal>();
        layer->fileJson = file;
        listItem.push_back(layer);
        return layer;
    };
    prefabApp = make("ConfigData/Prefab/ConfigPrefabApp.json");
    prefabAppCommon = make("ConfigData/Prefab/ConfigPrefabAppCommon.json");
    prefabCommon = make("Prefab/ConfigPrefab.json");
    Load();
}

std::string ConfigPrefab::GetPrefab(const std::string& key) const {
    if (Common::BlankString(key)) return "";
    // No null check is needed, as the constructor sets all three.
    for (auto& layer : {prefabApp, prefabAppCommon, prefabCommon}) {
        std::string ret = layer->GetPrefab(key);
        if (!Common::BlankString(ret)) return ret;
    }
    return "";
}
