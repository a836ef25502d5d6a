#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "net/AppVersion.h"
#include "net/AppVersionByte.h"
#include "net/AppVersionGP.h"
#include "net/AppVersionWin.h"
#include "net/AppVersionHuawei.h"
#include "net/HuaweiAppGalleryApi.h"
#include "net/AppVersionServer.h"
#include "net/AppVersionTaptap.h"

using engine::Log;

namespace {
// The request's answer reaches the checker while it lives; the request keeps
// a hold on it until then.
// The checker owns its request, so the request's answer holds the checker
// weakly: a strong hold would be a cycle that keeps both alive for ever.
HttpRequest::OnHttpRequestFinishedDelegate Completion(std::shared_ptr<AppVersionBase> self) {
    std::weak_ptr<AppVersionBase> weak = self;
    return [weak](HttpRequest* req, bool ok, const HttpBytes& data) {
        if (auto checker = weak.lock()) checker->OnHttpRequestFinished(req, ok, data);
    };
}
}  // namespace

void AppVersionTaptap::StartParseVersion() {
    std::string id = Config::main().GetAppId("taptap");
    strUrlAppstore = "https://" + AppVersion::Host("HOST_TAPTAP", "www.taptap.cn") + "/app/" + id;
    strUrlComment = strUrlAppstore + "/review";
    std::string url = AppVersion::BaseUrl(Config::main().versionServerHost()) +
                      "/AppVersion?type=get&channel=" + Config::main().channel() + "&appid=" + id;
    Log::Debug("Taptap url =" + url);
    request_ = std::make_unique<HttpRequest>(Completion(shared_from_this()));
    request_->Get(url);
}

void AppVersionTaptap::ParseDataFromServer(const std::string& bytes) {
    strVersionStore = bytes;
    ParseFinished();
}

void AppVersionGP::StartParseVersion() {
    std::string url = "https://" + AppVersion::Host("HOST_PLAY", "play.google.com") +
                      "/store/apps/details?id=" + Common::GetAppPackage();
    strUrlComment = url;
    strUrlAppstore = url;
    request_ = std::make_unique<HttpRequest>(Completion(shared_from_this()));
    request_->Get(url);
}

std::string AppVersionGP::ScrapeVersion(const std::string& page) {
    auto a = page.find("AF_initDataCallback({key: 'ds:7'");
    if (a == std::string::npos) return "";
    const std::string fn = "data:function()";
    auto b = page.find(fn, a);
    if (b == std::string::npos) return "";
    auto c = page.find(",\"", b + fn.size());
    if (c == std::string::npos) return "";
    auto d = page.find('"', c + 2);
    if (d == std::string::npos) return "";
    return page.substr(c + 2, d - c - 2);
}

void AppVersionGP::ParseData(const std::string& bytes) {
    strVersionStore = ScrapeVersion(bytes);
    ParseFinished();
}

std::shared_ptr<AppVersionHuawei> AppVersionHuawei::main() {
    static std::shared_ptr<AppVersionHuawei> s = std::make_shared<AppVersionHuawei>();
    return s;
}

void AppVersionHuawei::StartParseVersion() {
    std::string id = Config::main().GetAppIdOfStore("huawei");
    strUrlComment = "https://" + AppVersion::Host("HOST_HUAWEI", "appgallery.huawei.com") + "/#/app/C" + id;
    strUrlAppstore = strUrlComment;
    Log::Debug("version huawei url=" + strUrlComment);
    Log::Debug("version huawei url2=" + strUrlAppstore);
    isFirstCreat = Common::GetAppVersion() == "1.0.0";
    auto self = shared_from_this();
    auto done = [this, self](const std::string& v) {
        Log::Debug("HuaweiAppGalleryApi StartParseVersion strVertion =" + v);
        strVersionStore = v;
        ParseFinished();
    };
    if (auto* api = HuaweiAppGalleryApi::main()) api->StartParseVersion(done);
    else done("0.0.0");
}

void AppVersionWin::StartParseVersion() {
    strUrlComment = "https://" + AppVersion::Host("HOST_MICROSOFT", "apps.microsoft.com") + "/store/apps/" +
                    Config::main().GetAppIdOfStore("microsoft");
    strUrlAppstore = strUrlComment;
    StoreCheckFinished();
    ParseFinished();
}

void AppVersionByte::StartParseVersion() {
    if (Common::BlankString(strVersionStore)) strVersionStore = "0.0.0";
    Log::Debug("AppVersionByte strVersionStore=" + strVersionStore);
    ParseFinished();
}
