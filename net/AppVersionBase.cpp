#include "net/AppVersionBase.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"

using engine::Log;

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

void AppVersionBase::StoreCheckFinished() {
    engine::Preferences::SetInt("app_check_finished2", 1);
    engine::Preferences::Save();
}

void AppVersionBase::ParseFinished() {
    Log::Debug("Appversion ParseFinished strVersionStore=" + strVersionStore);
    std::string local = LocalVersion();
    if (Common::BlankString(strVersionStore)) {
        if (isFirstCreat) appCheckForAppstore = true;
    } else {
        // Plain text order: a dot orders before any digit and a prefix first,
        // so 1.0.10 orders before 1.0.9.
        int ret = local.compare(strVersionStore);
        ret = ret < 0 ? -1 : ret > 0 ? 1 : 0;
        Log::Debug("Appversion stroe:version:" + strVersionStore + " appver local=" + local +
                   " ret=" + std::to_string(ret));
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
    if (!appCheckForAppstore) StoreCheckFinished();
    if (callbackFinished) {
        Log::Debug("Appversion ParseFinished callbackFinished");
        callbackFinished(this);
    }
}
