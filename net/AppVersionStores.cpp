/*
 * Implements the checkers for several stores on top of AppVersionBase. Each StartParseVersion
 * fills in the store and rating addresses where it has them, then gets a version from a request,
 * an API or a fixed value. Except for Vivo, whose answer is just logged, the result goes into
 * strVersionStore and on to ParseFinished, which compares and reports. Init has to run before each
 * check, because the version and first-version fields carry over otherwise.
 */
#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "net/AppVersion.h"
#include "net/AppVersionByte.h"
#include "net/AppVersionGP.h"
#include "net/AppVersionHuawei.h"
#include "net/AppVersionOppo.h"
#include "net/AppVersionTaptap.h"
#include "net/AppVersionVivo.h"
#include "net/AppVersionWin.h"
#include "net/HttpLog.h"
#include "net/HuaweiAppGalleryApi.h"

using engine::Log;

std::shared_ptr<AppVersionTaptap> AppVersionTaptap::main() {
    // Held by a shared pointer because RequestWithCache relies on weak_from_this; a plain static
    // object would get no answer.
    static std::shared_ptr<AppVersionTaptap> s = std::make_shared<AppVersionTaptap>();
    return s;
}

// The channel sent is the running one, whichever store's id the caller passes: in the step after a
// Huawei check, the TapTap id goes out with channel "huawei".
void AppVersionTaptap::QueryServer(const std::string& appid, const std::string& logLabel) {
    isFirstCreat = IsFirstVersion();
    std::string url = AppVersion::BaseUrl(Config::main().versionServerHost()) +
                      "/AppVersion?type=get&channel=" + Config::main().channel() + "&appid=" + appid;
    Log::Debug(logLabel + HttpLog::RedactUrl(url));
    RequestWithCache(url);
}

void AppVersionTaptap::StartParseVersion() {
    std::string id = Config::main().GetAppId("taptap");
    strUrlAppstore = AppVersion::BaseUrl(AppVersion::Host("HOST_TAPTAP", "www.taptap.cn")) + "/app/" + id;
    strUrlComment = strUrlAppstore + "/review";
    QueryServer(id, "Taptap url =");
}

void AppVersionTaptap::ParseDataFromServer(const std::string& bytes) {
    // A blank answer stays blank here, unlike in AppVersionServer, so isFirstCreat decides whether
    // review stays on.
    strVersionStore = bytes;
    ParseFinished();
}

std::shared_ptr<AppVersionOppo> AppVersionOppo::main() {
    static std::shared_ptr<AppVersionOppo> s = std::make_shared<AppVersionOppo>();
    return s;
}

void AppVersionOppo::StartParseVersion() {
    strUrlAppstore = AppVersion::BaseUrl(AppVersion::Host("HOST_XIAOMI", "app.mi.com")) +
                     "/details?id=" + Common::GetAppPackage();
    strUrlComment = strUrlAppstore;
    QueryServer(Config::main().appId(), "xiaomi url =");
}

void AppVersionOppo::ParseData(const std::string& bytes) {
    Log::Debug("xiaomi strVersionStore=" + bytes);
    ParseDataFromServer(bytes);
}

std::shared_ptr<AppVersionVivo> AppVersionVivo::main() {
    static std::shared_ptr<AppVersionVivo> s = std::make_shared<AppVersionVivo>();
    return s;
}

// Id and timestamp are constants, so the query changes only with the host setting.
std::string AppVersionVivo::Url() {
    return AppVersion::BaseUrl(AppVersion::Host("HOST_VIVO_DEVELOPER", "developer.vivo.com.cn")) +
           "/webapi/game/detail?appId=" + kAppId + "&timestamp=" + kTimestamp;
}

void AppVersionVivo::StartParseVersion() {
    std::string url = Url();
    strUrlComment = url;
    strUrlAppstore = url;
    Log::Debug("AppVersionVivo url=" + HttpLog::RedactUrl(url));
    RequestWithCache(url);
}

// Replaces the base completion, so a failure does not lead to ParseFinished here.
void AppVersionVivo::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const HttpBytes& data) {
    isNetWorkOk = isSuccess;
    if (isSuccess) ParseData(data.value_or(""));
    else Log::Debug("AppVersionVivo request failed");
}

void AppVersionVivo::ParseData(const std::string& bytes) {
    // Only logged: no version is read, nothing is stored, nobody is told.
    Log::Debug("AppVersionVivo str=" + HttpLog::RedactBody(bytes));
}

void AppVersionGP::StartParseVersion() {
    // Needed when the page yields no version: ParseFinished then keeps review on for a first
    // version.
    isFirstCreat = IsFirstVersion();
    std::string url = AppVersion::BaseUrl(AppVersion::Host("HOST_PLAY", "play.google.com")) +
                      "/store/apps/details?id=" + Common::GetAppPackage();
    strUrlComment = url;
    strUrlAppstore = url;
    RequestWithCache(url);
}

// Each search starts from the previous match, so the markers must appear in this order. After the
// data function, the first text that follows a comma and a quote is taken as the version: from
// [1,"1.2.3",0] it returns 1.2.3.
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
    // Skips the comma and the quote: with c = 100 and d = 107 it copies 107 - 100 - 2 = 5
    // characters from position 102.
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
    strUrlComment =
        AppVersion::BaseUrl(AppVersion::Host("HOST_HUAWEI", "appgallery.huawei.com")) + "/#/app/C" + id;
    strUrlAppstore = strUrlComment;
    Log::Debug("version huawei url=" + strUrlComment);
    Log::Debug("version huawei url2=" + strUrlAppstore);
    // Here "1.0" does not count as a first version, unlike in IsFirstVersion.
    isFirstCreat = Common::GetAppVersion() == "1.0.0";
    std::weak_ptr<AppVersionBase> weak = weak_from_this();
    auto done = [weak](const std::string& v) {
        // The lock lasts through ParseFinished, whose callback may make AppVersion replace this
        // checker with a TapTap one.
        auto self = weak.lock();
        if (!self) return;
        Log::Debug("HuaweiAppGalleryApi StartParseVersion strVertion =" + v);
        self->strVersionStore = v;
        self->ParseFinished();
    };
    // Without the API object the completion runs at once with "0.0.0", which flags no update and
    // so can lead on to the TapTap check.
    if (auto* api = HuaweiAppGalleryApi::main()) api->StartParseVersion(done);
    else done("0.0.0");
}

void AppVersionWin::StartParseVersion() {
    strUrlComment = AppVersion::BaseUrl(AppVersion::Host("HOST_MICROSOFT", "apps.microsoft.com")) +
                    "/store/apps/" + Config::main().GetAppIdOfStore("microsoft");
    strUrlAppstore = strUrlComment;
    // Ends review without asking the store. The flag is stored before ParseFinished reports, and
    // with the version blank after Init no update is flagged.
    StoreCheckFinished();
    ParseFinished();
}

std::shared_ptr<AppVersionByte> AppVersionByte::main() {
    static std::shared_ptr<AppVersionByte> s = std::make_shared<AppVersionByte>();
    return s;
}

void AppVersionByte::StartParseVersion() {
    // A version already set is kept and compared. Otherwise a local "1.0.0" orders after "0.0.0",
    // which sets appCheckForAppstore and flags no update.
    if (Common::BlankString(strVersionStore)) strVersionStore = "0.0.0";
    Log::Debug("AppVersionByte strVersionStore=" + strVersionStore);
    ParseFinished();
}
