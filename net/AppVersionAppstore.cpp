/*
 * Asks the App Store lookup for the app's record and turns it into a version, page addresses and
 * release notes. StartParseVersion sends the request, and a successful answer arrives in
 * ParseData. That reports through ParseFinished and then may start a version-server check, held in
 * appVersionServer, whose end makes this checker report again.
 */
#include "net/AppVersionAppstore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "net/AppVersion.h"
#include "net/AppVersionServer.h"
#include "net/HttpLog.h"
#include "net/IPInfo.h"

using engine::Log;
using nlohmann::json;

std::string AppVersionAppstore::AppPage(const std::string& countryPath) {
    return AppVersion::BaseUrl(AppVersion::Host("HOST_APPSTORE", "apps.apple.com")) + countryPath + "/app/id" +
           Config::main().appId();
}

void AppVersionAppstore::StartParseVersion() {
    Log::Debug("AppVersion StartParseVersion");
    // Must follow Init, which clears it, and precede the answer, which relies on it when no record
    // is found.
    isFirstCreat = IsFirstVersion();
    std::string appid = Config::main().appId();
    // Set before the request, so a failed lookup still leaves a rating page.
    strUrlComment = AppPage("");
    std::string url =
        AppVersion::BaseUrl(AppVersion::Host("HOST_APPSTORE_LOOKUP", "itunes.apple.com")) + "/lookup?id=" + appid;
    Log::Debug("AppVersion strappid=" + appid + " url=" + HttpLog::RedactUrl(url));
    RequestWithCache(url);
}

void AppVersionAppstore::ParseData(const std::string& bytes) {
    // The false argument makes malformed text a discarded value instead of an exception; it then
    // fails the is_object test.
    json root = json::parse(bytes, nullptr, false);
    const json* results = nullptr;
    if (root.is_object() && root.contains("results") && root["results"].is_array()) results = &root["results"];
    else Log::Error("Appversion ParseAppstore: the lookup reply has no \"results\" array; taken as empty");
    const json* first = results && !results->empty() && (*results)[0].is_object() ? &(*results)[0] : nullptr;
    if (first) {
        auto text = [first](const char* key) -> std::optional<std::string> {
            auto it = first->find(key);
            if (it == first->end() || !it->is_string()) return std::nullopt;
            return it->get<std::string>();
        };
        if (auto page = text("trackViewUrl")) {
            strUrlComment = *page;
            strUrlAppstore = *page;
        }
        // Comes after trackViewUrl so that the Chinese page wins for ratings; strUrlAppstore keeps
        // the page from the reply.
        if (IPInfo::isInChina()) strUrlComment = AppPage("/cn");
        if (auto notes = text("releaseNotes")) strUpdateNote = *notes;
        strVersionStore = text("version").value_or("");
    } else {
        Log::Debug("Appversion ParseAppstore 00");
        // Both branches keep review on: a first version sets the flag itself, and a later one such
        // as "1.2.0" orders after "0.0.0" in ParseFinished.
        if (isFirstCreat) {
            appCheckForAppstore = true;
        } else {
            Log::Debug("Appversion ParseAppstore 被下架了");
            strVersionStore = "0.0.0";
        }
    }
    // Runs first because it may store the end of review, which the next call reads before starting
    // a follow-up.
    ParseFinished();
    StartParseVersionByServer();
}

void AppVersionAppstore::StartParseVersionByServer() {
    if (AppVersion::appCheckHasFinished() && !Platform2::isEditor) return;
    appVersionServer = std::make_shared<AppVersionServer>();
    // The follow-up lives in this checker: it holds this one weakly.
    std::weak_ptr<AppVersionBase> weak = weak_from_this();
    appVersionServer->callbackFinished = [weak](AppVersionBase* server) {
        if (auto self = weak.lock()) static_cast<AppVersionAppstore*>(self.get())->OnAppVersionBaseFinished(server);
    };
    appVersionServer->Init();
    appVersionServer->StartParseVersion();
}

void AppVersionAppstore::OnAppVersionBaseFinished(AppVersionBase*) {
    Log::Debug("AppVersionAppstore OnAppVersionBaseFinished");
    // The server's fields are not copied: the listener receives this checker with its own App
    // Store results.
    if (callbackFinished) callbackFinished(this);
}
