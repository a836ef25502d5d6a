/*
 * Turns a promotion list into ItemInfo entries for the running platform and sales channel.
 * parserJson does the work through ReadEntry, which rejects malformed entries, and then filters
 * out what should not be promoted. The instance methods wrap it: a successful reply goes to
 * parserAppList, which fills listApp and hands it to the callback.
 */
#include "net/MoreAppParser.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "net/AppCenterCommon.h"

using engine::Log;

namespace {

// The text under `key` of an object member, else nothing.
bool TextOf(const nlohmann::json& obj, const char* key, std::string& out) {
    // When the text is missing, `out` keeps its value, so optional fields of a new ItemInfo stay
    // empty.
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// All five keys must exist, and the icon and title must be strings. A platform or channel without
// its own text still passes, with that field empty; parserJson then drops the entry.
bool ReadEntry(const nlohmann::json& e, ItemInfo& info) {
    if (!e.is_object()) return false;
    for (const char* key : {"pic", "title", "PACKAGE", "URL", "APPID"})
        if (!e.contains(key)) return false;
    const auto &pkg = e["PACKAGE"], &url = e["URL"], &appid = e["APPID"];
    if (!pkg.is_object() || !url.is_object() || !appid.is_object()) return false;
    const char* platform = Platform2::isAndroid ? "android" : "ios";
    // Package and address are looked up by platform, the store id by channel: on Android with
    // channel "huawei", the id is read from "huawei" under "APPID".
    std::string store = Platform2::isAndroid ? Config::main().channel() : "appstore";
    if (!TextOf(e, "pic", info.pic) || !TextOf(e, "title", info.title)) return false;
    TextOf(e, "detail", info.description);
    info.artist = info.title;
    TextOf(pkg, platform, info.id);
    TextOf(url, platform, info.url);
    TextOf(appid, store.c_str(), info.appid);
    return true;
}

}  // namespace

// Entries are added to what `list` already holds, so a caller wanting a fresh list clears it
// first.
void MoreAppParser::parserJson(const std::string& bytes, std::vector<ItemInfo>& list) {
    nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("app") || !root["app"].is_array()) {
        Log::Error("MoreAppParser: the list is not a JSON object with an \"app\" array; nothing to show");
        return;
    }
    const auto& apps = root["app"];
    Log::Debug("MoreAppParser appList.Count=" + std::to_string(apps.size()));
    // One substring search covers both editions: for package "com.a.b" the text is "com.a.b.pad",
    // which contains "com.a.b" and "com.a.b.pad".
    std::string appName = Common::GetAppName(), self = Common::GetAppPackage() + ".pad";
    for (const auto& e : apps) {
        ItemInfo info;
        if (!ReadEntry(e, info)) continue;
        if (Common::BlankString(info.appid) || Common::BlankString(info.url)) continue;
        if (!AppCenterCommon::IsWebAddress(info.url)) {
            Log::Error("MoreAppParser: dropped \"" + info.title + "\", its address is not http or https");
            continue;
        }
        // An app named "Chess Pro" drops the title "Chess", but an app named "Chess" keeps "Chess
        // Pro". An empty title is found in any name and is dropped, as is an empty package id
        // below.
        if (appName.find(info.title) != std::string::npos) continue;
        if (self.find(info.id) != std::string::npos) continue;
        list.push_back(std::move(info));
    }
}

void MoreAppParser::parserAppList(const std::string& bytes) {
    parserJson(bytes, listApp);
    if (callback) callback(this, listApp);
}

void MoreAppParser::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const HttpBytes& data) {
    Log::Debug(std::string("MoreAppParser OnHttpRequestFinished isSuccess=") + (isSuccess ? "true" : "false"));
    // On a failure the callback is not called and listApp stays unchanged.
    if (isSuccess && data) parserAppList(*data);
}

void MoreAppParser::startParserAppList(const std::string& url) { listApp.clear(); }

std::string MoreAppParser::GetAppIdCur() { return Config::main().appId(); }
