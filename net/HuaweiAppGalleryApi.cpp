/*
 * Finds the store's version of the app with two chained requests. StartParseVersion queues the
 * action and starts Run unless a lookup is in flight; Run trades the credentials that Awake loaded
 * for a token, asks for the app info with it and ends in Report, which answers the whole queue.
 * "0.0.0" stands both for a failure and for a store version that equals this app's with a nonzero
 * release state.
 */
#include "net/HuaweiAppGalleryApi.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "net/AppStoreAcount.h"
#include "net/AppVersion.h"

using engine::Log;
using nlohmann::json;

ENGINE_REGISTER_COMPONENT(HuaweiAppGalleryApi);

namespace {
engine::Ref<HuaweiAppGalleryApi>& MainSlot() {
    static engine::Ref<HuaweiAppGalleryApi> s;
    return s;
}
}  // namespace

HuaweiAppGalleryApi* HuaweiAppGalleryApi::main() { return MainSlot().get(); }

std::string HuaweiAppGalleryApi::ApiBase() {
    return AppVersion::BaseUrl(AppVersion::Host("HOST_APPGALLERY_API", "connect-api.cloud.huawei.com"));
}

void HuaweiAppGalleryApi::Awake() {
    if (!main()) MainSlot() = this;
    std::string account = Config::main().GetAppStoreAcount("huawei");
    ClientId = AppStoreAcount::main().GetAcountInfo("huawei", account, AppStoreAcount::Type_ClientId);
    ClientSecret = AppStoreAcount::main().GetAcountInfo("huawei", account, AppStoreAcount::Type_ClientSecret);
}

void HuaweiAppGalleryApi::StartParseVersion(std::function<void(const std::string&)> action) {
    // Queued before the checks, so the joining call and the inactive-object path both find the
    // action in the queue.
    waiting_.push_back(std::move(action));
    if (busy_) {
        Log::Debug("HuaweiAppGalleryApi StartParseVersion joins the lookup in flight");
        return;
    }
    if (!gameObject()->activeInHierarchy()) {
        Log::Error("HuaweiAppGalleryApi on an inactive object: the lookup fails");
        // Here the action is called before StartParseVersion returns, so callers must be ready for
        // an immediate answer.
        Report("0.0.0");
        return;
    }
    // Set before the routine starts: Report clears it, and the opposite order could leave it true
    // after a lookup that ended at once.
    busy_ = true;
    Log::Debug("HuaweiAppGalleryApi GetToken url=" + ApiBase() + "/api/oauth2/v1/token");
    StartRoutine(Run());
}

// Clearing the flag lets the next StartParseVersion begin a new lookup rather than join one that
// will not answer.
void HuaweiAppGalleryApi::OnDisable() {
    busy_ = false;  // the routine stops for good; its waiters get no answer
    waiting_.clear();
}

// The flag and the queue are reset before the calls, so an action may call StartParseVersion
// again: its new entry goes into the emptied queue, not into the list being walked.
void HuaweiAppGalleryApi::Report(const std::string& version) {
    appVersion = version;
    busy_ = false;
    auto waiters = std::move(waiting_);
    waiting_.clear();
    for (auto& w : waiters)
        if (w) w(version);
}

engine::Routine HuaweiAppGalleryApi::Run() {
    auto report = [this](const std::string& v) { Report(v); };
    json body = {{"grant_type", "client_credentials"}, {"client_id", ClientId}, {"client_secret", ClientSecret}};
    auto token = engine::WebRequest::Post(ApiBase() + "/api/oauth2/v1/token", body.dump());
    token->SetRequestHeader("Content-Type", "application/json");
    token->Send();
    co_await engine::WaitUntil([&token] { return token->isDone(); });
    // Parsing with exceptions off turns malformed text into a discarded value, which is no object;
    // a bad status, bad JSON and a missing token thus share one branch.
    json reply = token->responseCode() == 200 ? json::parse(token->data(), nullptr, false) : json();
    if (!reply.is_object() || !reply.contains("access_token") || !reply["access_token"].is_string()) {
        accessToken = "access_token";  // non-blank, so a waiter stops waiting
        Log::Debug("HuaweiAppGalleryApi OnRequestFinishedToken fail");
        report("0.0.0");
        co_return;
    }
    accessToken = reply["access_token"].get<std::string>();
    auto info = engine::WebRequest::Get(ApiBase() + "/api/publish/v2/app-info?appId=" +
                                        Config::main().GetAppIdOfStore("huawei"));
    info->SetRequestHeader("Content-Type", "application/json");
    info->SetRequestHeader("client_id", ClientId);
    info->SetRequestHeader("Authorization", "Bearer " + accessToken);
    info->Send();
    co_await engine::WaitUntil([&info] { return info->isDone(); });
    json app = info->responseCode() == 200 ? json::parse(info->data(), nullptr, false) : json();
    if (!app.is_object() || !app.contains("appInfo") || !app["appInfo"].is_object()) {
        Log::Debug("Task HuaweiAppGalleryApi OnRequestFinishedVersion fail");
        report("0.0.0");
        co_return;
    }
    const json& ai = app["appInfo"];
    // A missing or non-integer state counts as 0, which keeps the version from being suppressed
    // below.
    int releaseState = ai.contains("releaseState") && ai["releaseState"].is_number_integer() ? ai["releaseState"].get<int>() : 0;
    std::string versionNumber =
        ai.contains("versionNumber") && ai["versionNumber"].is_string() ? ai["versionNumber"].get<std::string>() : "1.0.0";
    // With app version 1.2.0, a store version of 1.2.0 and state 4 report "0.0.0"; the same
    // version with state 0 reports "1.2.0", and a store version of 1.3.0 is reported whatever the
    // state.
    report(Common::GetAppVersion() == versionNumber && releaseState != 0 ? "0.0.0" : versionNumber);
}
