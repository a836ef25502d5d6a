/*
 * Asks the version server for the published version and feeds the answer to the base comparison.
 * StartParseVersion hands HttpAppVersion a completion that leads to ParseDataFromServer or, on
 * failure, to a substitute version. Both ways end in ParseFinished, so the listener gets a report
 * either way.
 */
#include "net/AppVersionServer.h"

#include "net/AppVersion.h"

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "net/HttpAppVersion.h"
#include "net/HttpLog.h"

using engine::Log;

AppVersionServer& AppVersionServer::main() {
    static std::shared_ptr<AppVersionServer> s = std::make_shared<AppVersionServer>();
    return *s;
}

std::string AppVersionServer::Url() {
    Config& c = Config::main();
    std::string channel = c.channel(), appid = c.appId();
    if (Platform2::isEditor) {
        channel = "ios";
        appid = c.GetStringCommon("APPSTORE_APP_ID", "");
    }
    return AppVersion::BaseUrl(c.versionServerHost()) + "/AppVersion?type=get&channel=" + channel + "&appid=" + appid;
}

void AppVersionServer::StartParseVersion() {
    // No request here: after Init the version is blank and isFirstCreat false, so ParseFinished
    // skips the comparison and stores the end of review.
    if (Platform2::ish5_4399) {
        isNetWorkOk = true;
        ParseFinished();
        return;
    }
    std::string url = Url();
    strUrlComment = url;
    strUrlAppstore = url;
    Log::Debug("AppVersionServer url=" + HttpLog::RedactUrl(url));
    HttpAppVersion* http = HttpAppVersion::main();
    // A strong hold keeps the checker, and so the raw `this`, valid until the completion is
    // released. It requires a checker owned by a shared pointer.
    auto self = shared_from_this();
    auto done = [this, self](bool isSuccess, const HttpBytes& data) {
        Log::Debug(std::string("AppVersionServer isSuccess =") + (isSuccess ? "true" : "false"));
        if (isSuccess) {
            isNetWorkOk = true;
            ParseData(data.value_or(""));
        } else {
            isNetWorkOk = false;
            // "1.2.0" orders after "0.0.0", so no update is flagged.
            if (Common::BlankString(strVersionStore)) strVersionStore = "0.0.0";
            ParseFinished();
        }
    };
    if (!http) {
        Log::Error("AppVersionServer: no HttpAppVersion in the scene, the check fails");
        done(false, std::nullopt);
        return;
    }
    http->Get(url, done);
}

void AppVersionServer::ParseDataFromServer(const std::string& bytes) {
    // Compared as sent, without trimming, so the server has to answer with the bare version.
    strVersionStore = bytes;
    if (Common::BlankString(strVersionStore)) {
        Log::Debug("AppVersionServer strVersionStore BlankString data.len=" + std::to_string(bytes.size()));
        strVersionStore = "0.0.0";
    }
    ParseFinished();
}
