#pragma once
// The purchase facade. A buying screen names its own scene object and the
// method "IAPCallBack" (SetObjectInfo), then starts a purchase or a restore;
// the Java layer answers with one result code to that method, which hands it
// to IAPCallBackBase for the shared handling:
//   "BuyDidFinish"     the user becomes ad-free ("APP_NO_AD" and
//                      "KEY_HAS_REMOVE_AD" stored together); on the next
//                      frame the game screen and the host object drop their
//                      house-ad banners and the remove-ads alert shows;
//   "BuyDidFail"       the failure alert;
//   "DidBuy", "BuyCancelByUser", "BuyDidRestore"  the alert box hides.
// Making `main` sends the purchase source ("gp" also sends the store key).
#include <string>

#include "uikit/popup/UIViewAlert.h"

namespace Vantor::Game {

class IAP {
public:
    static constexpr const char* HOST_CALLBACK_BUY_DID_FINISH = "BuyDidFinish";
    static constexpr const char* HOST_CALLBACK_BUY_DID_Fail = "BuyDidFail";
    static constexpr const char* HOST_CALLBACK_DID_BUY = "DidBuy";
    static constexpr const char* HOST_CALLBACK_BUY_CANCEL_BY_USER = "BuyCancelByUser";
    static constexpr const char* HOST_CALLBACK_BUY_DID_RESTORE = "BuyDidRestore";
    static constexpr const char* IAP_SOURCE_IOS_APPSTORE = "appstore";
    static constexpr const char* IAP_PRODUCT_NOAD = "noad";
    static constexpr const char* STR_KEYNAME_VIEWALERT_LOADING = "STR_KEYNAME_VIEWALERT_LOADING";
    // The method every buying screen names for the result code.
    static constexpr const char* kCallbackMethod = "IAPCallBack";

    static IAP& main();
    static void ResetMain();

    void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    void StartBuy(const std::string& product, bool isConsume);
    void StartBuy(const std::string& product) { StartBuy(product, true); }
    void RestoreBuy(const std::string& product);
    void StopBuy(const std::string& product);

    static std::string productIdNoAD();

    // The shared result handling; an unknown code only logs.
    void IAPCallBackBase(const std::string& str);
    void ShowAlertRemoveAdFinish();
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {}

private:
    IAP();
};

}  // namespace Vantor::Game
