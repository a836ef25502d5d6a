/*
 * Turns one file into the JSON object that key lookups read, storing it after the existence, read,
 * parse and type checks have all passed.
 */
#include "foundation/ConfigInternalBase.h"

#include "engine/core/Log.h"
#include "foundation/FileUtil.h"

using engine::Log;

bool ConfigInternalBase::Load(const std::string& filePath) {
    Log::Debug("ConfigInternalBase Load filePath=" + filePath);
    // Cleared first, so a failed reload leaves no root instead of the previous file's keys.
    rootJson = nullptr;
    if (!FileUtil::FileIsExist(filePath)) {
        Log::Debug("ConfigInternalBase Load not exist filePath=" + filePath);
        return false;
    }
    auto text = FileUtil::ReadStringAuto(filePath);
    if (!text) {
        Log::Error("ConfigInternalBase Load cannot read filePath=" + filePath);
        return false;
    }
    auto json = JsonUtil::Parse(*text, filePath);
    if (!json) return false;
    // Lookups go by key, so well-formed JSON such as [1, 2] is refused too.
    if (!json->is_object()) {
        Log::Error("ConfigInternalBase Load not a JSON object filePath=" + filePath);
        return false;
    }
    rootJson = std::move(*json);
    return true;
}

bool ConfigInternalBase::IsHasKey(const std::string& key) const {
    if (!HasRoot()) {
        Log::Debug("ConfigInternalBase IsHasKey null");
        return false;
    }
    return JsonUtil::ContainsKey(rootJson, key);
}
