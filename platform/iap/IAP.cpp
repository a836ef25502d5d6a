/*
 * Sends purchase requests to the platform bridge and acts on the result code that comes back later
 * through IAPCallBackBase. The bridge is fetched anew for each request, so nothing about a running
 * purchase is kept here. A finished purchase is stored first and shown afterwards, from a posted
 * task, while the other codes act on the alert box at once.
 */
#include "platform/iap/IAP.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "screens/game/GameViewController.h"
#include "tilegame/meta/VantorSDK.h"
#include "platform/iap/IAPConfig.h"
#include "platform/iap/IAPPlatformWrapper.h"
#include "uikit/popup/ViewAlertManager.h"

using engine::Log;

namespace Vantor::Game {

namespace {
std::unique_ptr<IAP>& Slot() {
    static std::unique_ptr<IAP> s;
    return s;
}

std::string Text(const char* key) { return Language::main().GetString(key); }
}  // namespace

IAP& IAP::main() {
    // The constructor is private, which rules out std::make_unique here.
    if (!Slot()) Slot().reset(new IAP());
    return *Slot();
}

void IAP::ResetMain() { Slot().reset(); }

// Runs once for each facade made, so after ResetMain the next main() sends the source again.
IAP::IAP() {
    std::string source = Config::main().sourceIAP();
    auto platform = Vantor::IAP::PlatformWrapper::platform();
    platform->SetSource(source);
    // The store key goes out only for the "gp" source; any other source sends nothing more.
    if (source == "gp") platform->SetAppKey(Config::main().iapAppKeyGoogle());
}

void IAP::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    Vantor::IAP::PlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}

void IAP::StartBuy(const std::string& product, bool isConsume) {
    Log::Debug("IAP StartBuy product=" + product + " isConsume=" + (isConsume ? "true" : "false"));
    Vantor::IAP::PlatformWrapper::platform()->StartBuy(product, isConsume);
}

void IAP::RestoreBuy(const std::string& product) { Vantor::IAP::PlatformWrapper::platform()->RestoreBuy(product); }

void IAP::StopBuy(const std::string& product) { Vantor::IAP::PlatformWrapper::platform()->StopBuy(product); }

std::string IAP::productIdNoAD() {
    // Only iOS ids carry the package name. With package "com.example.app", a configured id
    // "removeads" gives "com.example.app.removeads", and a blank id gives "com.example.app.noad".
    // Other platforms return plain "noad".
    if (!Platform2::isiOS) return IAP_PRODUCT_NOAD;
    std::string id = IAPConfig::main().GetIdByKey(IAP_PRODUCT_NOAD);
    std::string package = Common::GetAppPackage();
    return Common::BlankString(id) ? package + ".noad" : package + "." + id;
}

void IAP::IAPCallBackBase(const std::string& str) {
    Log::Debug("IAPCallBackBase::" + str);
    if (str == HOST_CALLBACK_BUY_DID_FINISH) {
        {
            // The two flags belong together: one durable save.
            engine::PreferencesBatch batch;
            Common::SetNoad(true);
            Common::SetRemoveAd(true);
        }
        // The flags are already saved when this task runs. It captures nothing and looks the
        // facade up again, because ResetMain may have destroyed it in the meantime; the banners
        // are still removed then, only the alert is left out.
        engine::MainThread::Post([] {
            GameViewController::main().OnRemoveAd();
            // The host object may be absent, unlike the game screen, which is reached by
            // reference.
            if (VantorSDK* host = VantorSDK::main()) host->OnRemoveAd();
            if (Slot()) Slot()->ShowAlertRemoveAdFinish();
        });
    } else if (str == HOST_CALLBACK_BUY_DID_Fail) {
        ViewAlertManager::main().ShowFull(Text("STR_UIVIEWALERT_TITLE_SHOP_BUY_FAIL"),
                                          Text("STR_UIVIEWALERT_MSG_SHOP_BUY_FAIL"),
                                          Text("STR_UIVIEWALERT_YES_SHOP_BUY_FAIL"),
                                          Text("STR_UIVIEWALERT_YES_SHOP_BUY_FAIL"), false,
                                          STR_KEYNAME_VIEWALERT_LOADING,
                                          [this](UIViewAlert* a, bool yes) { OnUIViewAlertFinished(a, yes); });
    } else if (str == HOST_CALLBACK_DID_BUY || str == HOST_CALLBACK_BUY_CANCEL_BY_USER ||
               str == HOST_CALLBACK_BUY_DID_RESTORE) {
        ViewAlertManager::main().Hide();
    } else {
        Log::Warning("IAPCallBackBase: unknown result code " + str);
    }
}

// The alert's callback captures this facade, so the facade must outlive the open alert.
void IAP::ShowAlertRemoveAdFinish() {
    ViewAlertManager::main().ShowFull(Text("STR_UIVIEWALERT_TITLE_REMOVE_AD_FINISH"),
                                      Text("STR_UIVIEWALERT_MSG_REMOVE_AD_FINISH"),
                                      Text("STR_UIVIEWALERT_YES_REMOVE_AD_FINISH"), "no", false,
                                      STR_KEYNAME_VIEWALERT_LOADING,
                                      [this](UIViewAlert* a, bool yes) { OnUIViewAlertFinished(a, yes); });
}

}  // namespace Vantor::Game
