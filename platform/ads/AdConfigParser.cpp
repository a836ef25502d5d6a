/*
 * Builds the table of ad networks, the default source per ad kind and the fallback order from
 * JSON, then answers lookups on them. StartParseConfig reads the app file, the common file and the
 * priority file in that order; the order matters because ReadPlatform keeps the first entry of a
 * network. The string "0" is the shared marker for a missing value, from GetJsonKey up to GetAppId
 * and GetAdKey. Fallback uses a list and a position per kind: InitPriority sets the position and
 * GetNextPriority moves it.
 */
#include "platform/ads/AdConfigParser.h"

#include "engine/core/Log.h"
#include "foundation/Config.h"
#include "foundation/Debuger.h"
#include "foundation/FileUtil.h"
#include "foundation/Platform2.h"
#include "foundation/ResManager.h"
#include "net/AppVersion.h"

namespace {

const char* const kAdConfigDir = "ConfigDataCommon/adconfig/";

// Missing data ends here with a log entry and no value, so callers need a single test for both an
// absent file and a failed parse. The name serves to identify the file and does not affect the
// result.
std::optional<JsonData> ParseBytes(const std::optional<std::vector<unsigned char>>& data, const std::string& name) {
    if (!data) {
        engine::Log::Error("ad configuration: " + name + " is missing");
        return std::nullopt;
    }
    return JsonUtil::Parse(FileUtil::DecodeUtf8(*data), name);
}

}  // namespace

// These values repeat the initialisers in the header; change both together, or a reset will differ
// from a fresh start. The strings are static, so a reset reaches every parser object.
void AdConfigParser::ResetDefaultSources() {
    adSourceSplash = adSourceSplashInsert = adSourceInsert = adSourceBanner = "admob";
    adSourceNative = "gdt";
    adSourceVideo = "orvane";
}

void AdConfigParser::StartParseConfig(const std::string& url) {
    Debuger::Log("StartParseConfig:" + url);
    // Starts from an empty list, since networks left from an earlier parse would win over the new
    // entries. Pointers handed out earlier by GetAdInfo become invalid here.
    listPlatform.emplace();
    ReadAppFile();
    ParseJsonCommon();
    ParseJsonPriority();
}

std::string AdConfigParser::AppFileName() {
    bool hd = AppVersion::appForPad();
    if (Platform2::isAndroid) {
        if (Config::main().channel() == "taptap") {
            std::string tap = hd ? "ad_config_android_taptap_hd.json" : "ad_config_android_taptap.json";
            // The channel file is optional. With channel "taptap", a pad build and no
            // ad_config_android_taptap_hd.json, control falls through to
            // ad_config_android_hd.json.
            if (FileUtil::FileIsExistAsset(ResManager::dirGameData() + "/adconfig/" + tap)) return tap;
        }
        return hd ? "ad_config_android_hd.json" : "ad_config_android.json";
    }
    if (Platform2::isiOS) return hd ? "ad_config_ios_hd.json" : "ad_config_ios.json";
    if (Platform2::isWinUWP) return hd ? "ad_config_win_hd.json" : "ad_config_win.json";
    if (Platform2::isMiniProgram) return "ad_config_miniprogram.json";
    // A build that matches none of the platform flags above uses the Android names.
    return hd ? "ad_config_android_hd.json" : "ad_config_android.json";
}

// Android builds always read the mainland folder. The region lookup that
// would pick the other folder elsewhere is not part of this build.
std::string AdConfigParser::CountryFolder() { return Platform2::isAndroid ? COUNTRY_CN : COUNTRY_OTHER; }

std::string AdConfigParser::CommonFilePath() {
    std::string name = Platform2::isWinUWP   ? "ad_config_common_win.json"
                       : Platform2::isAndroid ? "ad_config_common_android.json"
                                              : "ad_config_common_ios.json";
    // On Android this gives ConfigDataCommon/adconfig/cn/ad_config_common_android.json.
    return kAdConfigDir + CountryFolder() + "/" + name;
}

// Unlike the common file there is no separate Windows name: whatever is not Android reads the iOS
// list, from the folder CountryFolder picks.
std::string AdConfigParser::PriorityFilePath() {
    return kAdConfigDir + CountryFolder() + "/" +
           (Platform2::isAndroid ? "ad_config_priority_android.json" : "ad_config_priority_ios.json");
}

void AdConfigParser::ReadAppFile() {
    std::string name = AppFileName();
    ParseJsonDataApp(FileUtil::ReadDataAuto(ResManager::dirGameData() + "/adconfig/" + name), name);
}

void AdConfigParser::ParseJsonDataApp(const std::optional<std::vector<unsigned char>>& data, const std::string& name) {
    Debuger::Log("ParseJsonDataApp filename=" + name + " Config.main.channel" + Config::main().channel());
    if (auto root = ParseBytes(data, name)) ReadPlatform(*root);
    // Runs even when the file was missing or malformed, so the callback means "app file handled",
    // not "networks found". Within StartParseConfig it runs before the common and priority files
    // are read, so default sources and fallback lists may still change afterwards.
    if (callback) callback(this);
}

// Both outcomes end in ParseJsonDataApp and so run the callback: a successful download is parsed
// directly, a failed one is replaced by the app file on disk.
void AdConfigParser::OnHttpRequestFinished(const void*, bool isSuccess, const std::vector<unsigned char>& data) {
    if (isSuccess) {
        Debuger::Log("StartParseConfig:OnHttpRequestFinished Success");
        ParseJsonDataApp(data, AppFileName());
    } else {
        ReadAppFile();
    }
}

// Appends to the list and never replaces an entry, which lets the app file and the common file
// share this method. A root without a "platform" array adds nothing.
void AdConfigParser::ReadPlatform(const JsonData& root) {
    const JsonData* platform = JsonUtil::GetJsonData(root, "platform");
    if (!platform || !platform->is_array()) return;
    if (!listPlatform) listPlatform.emplace();
    for (const JsonData& item : *platform) {
        if (!item.is_object()) continue;
        std::string source = GetJsonKey(item, "source");
        // "0" is what GetJsonKey returns for a missing or non-string member, so an entry whose
        // source is literally "0" is skipped too.
        if (source == "0") {
            engine::Log::Error("ad configuration: a platform entry without a source is skipped");
            continue;
        }
        // Tested against the growing list, so a duplicate within the same file is caught as well
        // as one from an earlier file.
        if (IsInPlatformList(source)) continue;
        AdInfo info;
        info.source = source;
        info.appid = GetJsonKey(item, "appid");
        info.appkey = GetJsonKey(item, "appkey");
        info.key_banner = GetJsonKey(item, "key_banner");
        info.key_insert = GetJsonKey(item, "key_insert");
        info.key_splash = GetJsonKey(item, "key_splash");
        info.key_splash_insert = GetJsonKey(item, "key_splash_insert");
        info.key_native = GetJsonKey(item, "key_native");
        info.key_video = GetJsonKey(item, "key_video");
        info.key_insert_video = GetJsonKey(item, "key_insert_video");
        listPlatform->push_back(std::move(info));
    }
}

void AdConfigParser::ParseJsonCommon() {
    std::string path = CommonFilePath();
    auto root = ParseBytes(FileUtil::ReadDataFromResources(path), path);
    if (!root) return;
    const JsonData* src = JsonUtil::GetJsonData(*root, "ad_source");
    if (!src || !src->is_object()) {
        engine::Log::Error("ad configuration: " + path + " has no ad_source; the built-in sources stay");
    } else {
        // A missing member keeps the source that was there.
        auto read = [&](const char* key, std::string& into) {
            std::string v = GetJsonKey(*src, key);
            // A member with a number, such as "source_banner": 5, reads as "0" and changes
            // nothing. The source that stays may come from an earlier parser rather than the
            // built-in defaults, because these strings are shared.
            if (JsonUtil::ContainsKey(*src, key) && v != "0") into = v;
        };
        read("source_splash", adSourceSplash);
        read("source_splash_insert", adSourceSplashInsert);
        read("source_insert", adSourceInsert);
        read("source_banner", adSourceBanner);
        read("source_native", adSourceNative);
        read("source_video", adSourceVideo);
    }
    // Runs even without an ad_source object, so the shared networks of the file still count.
    ReadPlatform(*root);
}

void AdConfigParser::ParseJsonPriority() {
    std::string path = PriorityFilePath();
    auto root = ParseBytes(FileUtil::ReadDataFromResources(path), path);
    const std::pair<const char*, std::vector<AdInfo>*> keys[] = {
        {"priority_banner", &listPriorityBanner},         {"priority_insert", &listPriorityInsert},
        {"priority_splash", &listPrioritySplash},         {"priority_splash_insert", &listPrioritySplashInsert},
        {"priority_video", &listPriorityVideo},           {"priority_native", &listPriorityNative},
    };
    for (auto& [key, list] : keys) {
        // Cleared before the file is looked at: if it is missing, the lists end up empty and
        // GetNextPriority returns none at once, instead of following an old order.
        list->clear();
        const JsonData* arr = root ? JsonUtil::GetJsonData(*root, key) : nullptr;
        if (!arr || !arr->is_array()) {
            if (root) engine::Log::Error("ad configuration: " + path + " has no list " + key);
            continue;
        }
        for (const JsonData& item : *arr) {
            AdInfo info;
            info.source = GetJsonKey(item, "source");
            list->push_back(std::move(info));
        }
    }
}

// Returns a pointer into listPlatform, valid until that list is changed or parsed again. Null
// means an unknown network or that nothing has been parsed.
const AdInfo* AdConfigParser::GetAdInfo(const std::string& source) const {
    if (!listPlatform) return nullptr;
    for (auto& info : *listPlatform)
        if (info.source == source) return &info;
    return nullptr;
}

std::string AdConfigParser::GetAppId(const std::string& source) const {
    const AdInfo* info = GetAdInfo(source);
    return info ? info->appid : "0";
}

// The result "0" covers an unknown network, an unknown kind and a key absent from the file;
// callers cannot tell these apart.
std::string AdConfigParser::GetAdKey(const std::string& source, int type) const {
    const AdInfo* info = GetAdInfo(source);
    if (!info) return "0";
    switch (type) {
        case SOURCE_TYPE_SPLASH: return info->key_splash;
        case SOURCE_TYPE_BANNER: return info->key_banner;
        case SOURCE_TYPE_INSERT: return info->key_insert;
        case SOURCE_TYPE_SPLASH_INSERT: return info->key_splash_insert;
        case SOURCE_TYPE_NATIVE: return info->key_native;
        case SOURCE_TYPE_VIDEO: return info->key_video;
        case SOURCE_TYPE_INSERT_VIDEO: return info->key_insert_video;
        default: return "0";
    }
}

std::string AdConfigParser::GetAdSource(int type) const {
    // This channel overrides the configured source for every kind.
    if (Config::main().channel() == "inmobi") return "inmobi";
    switch (type) {
        case SOURCE_TYPE_SPLASH: return adSourceSplash;
        case SOURCE_TYPE_INSERT: return adSourceInsert;
        case SOURCE_TYPE_SPLASH_INSERT: return adSourceSplashInsert;
        case SOURCE_TYPE_NATIVE: return adSourceNative;
        case SOURCE_TYPE_VIDEO: return adSourceVideo;
        // Catches the banner kind, but also SOURCE_TYPE_INSERT_VIDEO and unknown numbers, which
        // therefore get the banner source.
        default: return adSourceBanner;
    }
}

std::vector<AdInfo>* AdConfigParser::ListOf(int type) {
    switch (type) {
        case SOURCE_TYPE_SPLASH: return &listPrioritySplash;
        case SOURCE_TYPE_BANNER: return &listPriorityBanner;
        case SOURCE_TYPE_INSERT: return &listPriorityInsert;
        case SOURCE_TYPE_SPLASH_INSERT: return &listPrioritySplashInsert;
        case SOURCE_TYPE_NATIVE: return &listPriorityNative;
        case SOURCE_TYPE_VIDEO: return &listPriorityVideo;
        default: return nullptr;
    }
}

// Must cover the same kinds as ListOf: InitPriority and GetNextPriority test only the list for
// null and then dereference this pointer.
int32_t* AdConfigParser::IndexOf(int type) {
    switch (type) {
        case SOURCE_TYPE_SPLASH: return &indexPrioritySplash;
        case SOURCE_TYPE_BANNER: return &indexPriorityBanner;
        case SOURCE_TYPE_INSERT: return &indexPriorityInsert;
        case SOURCE_TYPE_SPLASH_INSERT: return &indexPrioritySplashInsert;
        case SOURCE_TYPE_NATIVE: return &indexPriorityNative;
        case SOURCE_TYPE_VIDEO: return &indexPriorityVideo;
        default: return nullptr;
    }
}

const std::vector<AdInfo>* AdConfigParser::GetListPriority(int type) const {
    // The cast only lets a const method reuse ListOf, which changes nothing; the result is const
    // again for the caller.
    return const_cast<AdConfigParser*>(this)->ListOf(type);
}

void AdConfigParser::InitPriority(const std::string& src, int type) {
    std::vector<AdInfo>* list = ListOf(type);
    if (!list) return;
    // The first match wins. In a list a, b, a the source "a" always gives position 0, so stepping
    // on from there leads to b.
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].source == src) {
            *IndexOf(type) = static_cast<int32_t>(i);
            return;
        }
}

// Advances first and reads afterwards, so the entry at the current position is taken as already
// tried. With three entries and position 0, successive calls return entries 1 and 2, then none
// with the position resting at 3.
std::optional<AdInfo> AdConfigParser::GetNextPriority(int type) {
    std::vector<AdInfo>* list = ListOf(type);
    if (!list) return std::nullopt;
    int32_t* idx = IndexOf(type);
    // Past the end the position stays put instead of counting on for ever.
    if (*idx < static_cast<int32_t>(list->size())) ++*idx;
    Debuger::Log("GetNextPriority:listPriority.Count=" + std::to_string(list->size()) + " type=" + std::to_string(type) +
                 " idx=" + std::to_string(*idx));
    if (*idx >= static_cast<int32_t>(list->size())) return std::nullopt;
    return (*list)[*idx];
}

bool AdConfigParser::IsInPlatformList(const std::string& src) const { return GetAdInfo(src) != nullptr; }

// Works on raw JSON, independent of what has been parsed into listPlatform.
bool AdConfigParser::IsPlatformContainSource(const JsonData& platform, const std::string& source) {
    if (!platform.is_array()) return false;
    for (auto& item : platform)
        if (GetJsonKey(item, "source") == source) return true;
    return false;
}

// Only JSON strings count: an id written as the number 123 yields "0", so ids must be quoted in
// the files.
std::string AdConfigParser::GetJsonKey(const JsonData& data, const std::string& key) {
    const JsonData* v = JsonUtil::GetJsonData(data, key);
    if (!v || !v->is_string()) return "0";
    return v->get<std::string>();
}
