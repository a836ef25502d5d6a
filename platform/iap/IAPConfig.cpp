/*
 * Loads the product table for the current platform on first use and answers lookups from memory.
 * main() creates the object and parses at once, filling both the raw JSON root and the product
 * list. Product lookups search the list by key, while GetString, IsHaveKey and GetBoolKey read the
 * top level of the raw root.
 */
#include "platform/iap/IAPConfig.h"

#include "engine/core/Log.h"
#include "foundation/FileUtil.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "net/AppVersion.h"

using engine::Log;

namespace {
std::unique_ptr<IAPConfig>& Slot() {
    static std::unique_ptr<IAPConfig> s;
    return s;
}
}  // namespace

IAPConfig& IAPConfig::main() {
    if (!Slot()) {
        Slot() = std::make_unique<IAPConfig>();
        Slot()->ParseJson(AppVersion::appForPad());
    }
    return *Slot();
}

void IAPConfig::ResetMain() { Slot().reset(); }

std::string IAPConfig::FileName(bool isPad) {
    std::string name;
    // The platform flags are tested before the osDefault fallbacks, so osDefault cannot override a
    // Windows store or Android build. With no flag set, osDefault "android" and a pad package give
    // "IAP_android_hd", and osDefault "mac" on a phone package gives "IAP_mac".
    if (Platform2::isWinUWP) name = "IAP_win";
    else if (Platform2::isAndroid) name = "IAP_android";
    else if (Platform2::isiOS || osDefault == "ios") name = "IAP_ios";
    else if (osDefault == "android") name = "IAP_android";
    else name = "IAP_" + osDefault;
    if (isPad) name += "_hd";
    return name;
}

void IAPConfig::ParseJson(bool isPad) {
    // A set root marks the work as done. The failure paths below also set it, to an empty object,
    // so a missing or malformed file is not read again until ResetMain.
    if (rootJson) return;
    std::string file = "ConfigData/IAP/" + FileName(isPad) + ".json";
    auto text = FileUtil::ReadStringFromResources(file);
    if (!text) {
        Log::Error("IAPConfig: no product file " + file);
        rootJson = JsonData::object();
        return;
    }
    auto root = JsonUtil::Parse(*text, file);
    rootJson = root ? std::move(*root) : JsonData::object();
    const JsonData* items = JsonUtil::GetJsonData(*rootJson, "items");
    if (!items || !items->is_array()) {
        Log::Error("IAPConfig: the product file " + file + " has no items array");
        return;
    }
    for (const auto& item : *items) {
        if (!item.is_object()) {
            Log::Error("IAPConfig: an item of " + file + " is not an object; skipped");
            continue;
        }
        auto info = std::make_shared<IAPInfo>();
        info->key = JsonUtil::GetString(item, "key");
        info->id = JsonUtil::GetString(item, "id");
        info->isConsume = JsonUtil::GetBool(item, "isConsume");
        info->price_tier = JsonUtil::GetString(item, "price_tier");
        const JsonData* title = JsonUtil::GetJsonData(item, "title");
        const JsonData* detail = JsonUtil::GetJsonData(item, "detail");
        // Both codes are written for each product, which is what lets GetProductTitle and
        // GetProductDetail use at() without throwing. A new code in LanguageCode must be added
        // here too.
        for (const char* code : {"cn", "en"}) {
            info->dicTitle[code] = JsonUtil::GetString(title, code);
            info->dicDetail[code] = JsonUtil::GetString(detail, code);
        }
        listProduct.push_back(std::move(info));
    }
}

// The first match wins when a key occurs twice. The pointer belongs to listProduct and is valid
// only while its entry stays there.
const IAPInfo* IAPConfig::Find(const std::string& key) const {
    for (auto& p : listProduct)
        if (p->key == key) return p.get();
    return nullptr;
}

std::string IAPConfig::LanguageCode() { return Language::main().IsChinese() ? "cn" : "en"; }

std::string IAPConfig::GetIdByKey(const std::string& key) const {
    const IAPInfo* p = Find(key);
    return p ? p->id : "";
}

std::string IAPConfig::GetProductTitle(const std::string& key) const {
    const IAPInfo* p = Find(key);
    return p ? p->dicTitle.at(LanguageCode()) : "";
}

std::string IAPConfig::GetProductDetail(const std::string& key) const {
    const IAPInfo* p = Find(key);
    return p ? p->dicDetail.at(LanguageCode()) : "";
}

// Before parsing, the caller's default is returned.
std::string IAPConfig::GetString(const std::string& key, const std::string& def) const {
    return rootJson ? JsonUtil::GetString(*rootJson, key, def) : def;
}

bool IAPConfig::IsHaveKey(const std::string& key) const {
    return rootJson && JsonUtil::ContainsKey(*rootJson, key);
}

bool IAPConfig::GetBoolKey(const std::string& key, bool v) const {
    return rootJson ? JsonUtil::GetBool(*rootJson, key, v) : v;
}
