/*
 * Holds the steps the store checkers share: resetting, requesting, comparing versions and
 * reporting. RequestWithCache sends the answer to OnHttpRequestFinished, which hands a success to
 * the subclass's ParseData and a failure straight to ParseFinished. ParseFinished compares the
 * versions, may store the end of review and then calls callbackFinished.
 */
#include "net/AppVersionBase.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"

using engine::Log;

// Leaves callbackFinished, the addresses and the note alone, so a callback set beforehand
// survives. Clearing the version keeps a reused checker from comparing an old answer.
void AppVersionBase::Init() {
    appNeedUpdate = false;
    isFirstCreat = false;
    appCheckForAppstore = false;
    strVersionStore = "";
}

void AppVersionBase::StartParseVersion() {
    isNetWorkOk = true;
    if (callbackFinished) callbackFinished(this);
}

void AppVersionBase::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const HttpBytes& data) {
    if (isSuccess) {
        isNetWorkOk = true;
        ParseData(data.value_or(""));
    } else {
        isNetWorkOk = false;
        ParseFinished();
    }
}

std::string AppVersionBase::LocalVersion() {
    return Platform2::isMiniProgram ? Config::main().version() : Common::GetAppVersion();
}

bool AppVersionBase::IsFirstVersion() {
    std::string v = LocalVersion();
    return v == "1.0.0" || v == "1.0";
}

void AppVersionBase::RequestWithCache(const std::string& url) {
    std::weak_ptr<AppVersionBase> weak = weak_from_this();
    if (weak.expired()) Log::Error("AppVersionBase: a checker not held by a shared pointer gets no answer");
    // The locked pointer keeps the checker alive through the handling, even if its callback makes
    // AppVersion drop it for another.
    request_ = std::make_unique<HttpRequest>([weak](HttpRequest* req, bool ok, const HttpBytes& data) {
        if (auto checker = weak.lock()) checker->OnHttpRequestFinished(req, ok, data);
    });
    request_->Get(url);
}

void AppVersionBase::StoreCheckFinished() {
    engine::Preferences::SetInt("app_check_finished2", 1);
    engine::Preferences::Save();
}

void AppVersionBase::ParseFinished() {
    Log::Debug("Appversion ParseFinished strVersionStore=" + strVersionStore);
    std::string local = LocalVersion();
    if (Common::BlankString(strVersionStore)) {
        // Without a store version nothing is compared, and a first version alone sets the flag
        // that keeps review on.
        if (isFirstCreat) appCheckForAppstore = true;
    } else {
        // Plain text order: a dot orders before any digit and a prefix first,
        // so 1.0.10 orders before 1.0.9.
        int ret = local.compare(strVersionStore);
        ret = ret < 0 ? -1 : ret > 0 ? 1 : 0;
        Log::Debug("Appversion stroe:version:" + strVersionStore + " appver local=" + local +
                   " ret=" + std::to_string(ret));
        // Local "1.0.3" against store "1.0.4" gives -1, an update; "1.0.5" gives 1, a build ahead
        // of the store, so review stays on.
        if (ret < 0) {
            appNeedUpdate = true;
        } else if (ret == 0) {
            appNeedUpdate = false;
        } else {
            appNeedUpdate = false;
            appCheckForAppstore = true;
        }
    }
    if (Config::main().channel() == "xiaomi" && Common::GetDayIndexOfUse() > Config::main().NO_AD_DAY())
        appCheckForAppstore = false;
    Log::Debug(std::string("Appversion:appCheckForAppstore=") + (appCheckForAppstore ? "true" : "false") +
               " isNetWorkOk=" + (isNetWorkOk ? "true" : "false"));
    // Stored before the callback, so a listener that asks about review sees the new state.
    if (!appCheckForAppstore) StoreCheckFinished();
    if (callbackFinished) {
        Log::Debug("Appversion ParseFinished callbackFinished");
        callbackFinished(this);
    }
}
