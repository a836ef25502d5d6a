// The purchase facade with the desktop host's replies: what the first
// purchase sends, the shared handling of every result code, and the product
// table.
#include "PlatformTestSupport.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"
#include "foundation/Language.h"
#include "platform/iap/IAPCommon.h"

namespace {

using engine::Engine;
using engine::Preferences;
using Vantor::Game::IAP;

const char* const kIAP = "com.vantor.common.IAPCommon";

// The Java methods of the purchase class are made known to the host, and the calls it logs are
// compared as text. Result codes are passed straight to IAPCallBackBase in place of real replies
// from the store.
class IAPTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Known(kIAP, {"SetSource", "SetAppKey", "SetObjectInfo", "StartBuy", "RestoreBuy"});
        java().ClearCalls();
    }
    // Alerts and banner removal wait for the main-thread queue, so a test has to run frames before
    // it can see them.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Get().Step(1.0f / 60);
    }
    // The test is for the presence of the keys, so a flag written with the value 0 counts as a
    // change too.
    bool NoFlags() { return !Preferences::HasKey("APP_NO_AD") && !Preferences::HasKey("KEY_HAS_REMOVE_AD"); }
    static std::string Text(const char* key) { return Language::main().GetString(key); }
};

TEST_F(IAPTest, FirstPurchaseSendsTheSourceThenTheObjectThenTheBuy) {
    struct Case {
        const char* channel;
        std::vector<std::string> calls;
    };
    // SetSource comes out ahead of SetObjectInfo although the test never asks for it. The gp
    // channel adds SetAppKey, with "0" standing in for the absent key.
    const Case cases[] = {
        {"xiaomi", {"SetSource xiaomi", "SetObjectInfo Shop IAPCallBack", "StartBuy coin_small true"}},
        {"gp", {"SetSource gp", "SetAppKey 0", "SetObjectInfo Shop IAPCallBack", "StartBuy coin_small true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The facade remembers that it has sent the source. Without a reset the second row would
        // lack its SetSource and SetAppKey calls.
        ResetPlatform();
        Config::ResetMain();
        Asset("GameData/common/channel.json", std::string("{\"channel_android\":\"") + c.channel + "\"}");
        java().ClearCalls();
        IAP::main().SetObjectInfo("Shop", IAP::kCallbackMethod);
        // The product is treated as consumable unless told otherwise, hence the "true" in the
        // expected call.
        IAP::main().StartBuy(IAPConfig::main().GetIdByKey("coin_small"));
        IAP::main().StartBuy(IAPConfig::main().GetIdByKey("coin_small"));
        std::vector<std::string> expected = c.calls;
        expected.push_back("StartBuy coin_small true");  // the source went once
        EXPECT_EQ(CallsOfClass(kIAP), expected);
    }
}

TEST_F(IAPTest, TheReceiverSendsTheSourceWhenItWakesAndTheRemoveAdsProductIsNotConsumed) {
    // Waking the receiver is enough to send the source, and the purchase that follows does not
    // send it a second time.
    engine::GameObject::Create("Root")->AddComponent<IAPCommon>();
    EXPECT_NE(IAPCommon::main(), nullptr);
    IAP::main().StartBuy(IAP::productIdNoAD(), false);
    EXPECT_EQ(CallsOfClass(kIAP), (std::vector<std::string>{"SetSource xiaomi", "StartBuy noad false"}));
}

TEST_F(IAPTest, BuyDidFinishMakesTheUserAdFreeThenDropsTheBannersAndShowsTheAlert) {
    IAP::main().IAPCallBackBase(IAP::HOST_CALLBACK_BUY_DID_FINISH);
    // The two flags and the SetNoAd call are done before IAPCallBackBase returns. What touches the
    // screen comes later, so no frame may run before these checks.
    EXPECT_EQ(Preferences::GetInt("APP_NO_AD", 0), 1);
    EXPECT_EQ(Preferences::GetInt("KEY_HAS_REMOVE_AD", 0), 1);
    EXPECT_TRUE(Common::noad());
    EXPECT_EQ(java().CallsOf("CommonAd", "SetNoAd").size(), 1u);
    // The banners and the alert wait for the main-thread queue.
    EXPECT_TRUE(GameBannerUp());
    EXPECT_EQ(VantorSDK::main()->removeAdCount, 0);
    // The first frame empties the queue and takes the banners away. The alert needs further frames
    // before it can be found.
    Step();
    EXPECT_FALSE(GameBannerUp());
    EXPECT_EQ(VantorSDK::main()->removeAdCount, 1);
    Step(2);
    auto alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->textTitle->text, Text("STR_UIVIEWALERT_TITLE_REMOVE_AD_FINISH"));
    EXPECT_EQ(alerts[0]->textMsg->text, Text("STR_UIVIEWALERT_MSG_REMOVE_AD_FINISH"));
    // The alert only informs, so its No button is switched off.
    EXPECT_FALSE(alerts[0]->btnNo->gameObject()->activeSelf());
    EXPECT_EQ(alerts[0]->keyName, IAP::STR_KEYNAME_VIEWALERT_LOADING);
    // A text key that is not found answers "0". The comparisons above would still pass if both
    // sides were that answer, so this line proves that the text exists.
    EXPECT_NE(Text("STR_UIVIEWALERT_TITLE_REMOVE_AD_FINISH"), "0");
}

TEST_F(IAPTest, BuyDidFailShowsTheFailureAlertAndChangesNoFlag) {
    IAP::main().IAPCallBackBase(IAP::HOST_CALLBACK_BUY_DID_Fail);
    Step(2);
    auto alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->textTitle->text, Text("STR_UIVIEWALERT_TITLE_SHOP_BUY_FAIL"));
    EXPECT_EQ(alerts[0]->textMsg->text, Text("STR_UIVIEWALERT_MSG_SHOP_BUY_FAIL"));
    EXPECT_FALSE(alerts[0]->btnNo->gameObject()->activeSelf());
    for (const char* key : {"STR_UIVIEWALERT_TITLE_SHOP_BUY_FAIL", "STR_UIVIEWALERT_MSG_SHOP_BUY_FAIL",
                            "STR_UIVIEWALERT_YES_SHOP_BUY_FAIL"})
        EXPECT_NE(Text(key), "0") << key;
    EXPECT_TRUE(NoFlags());
    // A failed purchase must neither store the ad-free state nor tell the ad layer about it.
    EXPECT_TRUE(java().CallsOf("CommonAd", "SetNoAd").empty());
}

TEST_F(IAPTest, CancelRestoreAndTheOtherCodesChangeNoFlagAndOnlyTheKnownOnesHideTheAlert) {
    struct Case {
        const char* code;
        bool hides;
    };
    const Case cases[] = {{IAP::HOST_CALLBACK_BUY_CANCEL_BY_USER, true},
                          {IAP::HOST_CALLBACK_BUY_DID_RESTORE, true},
                          {IAP::HOST_CALLBACK_DID_BUY, true},
                          {"SomethingElse", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each row first raises the failure alert, so that there is something for its own code to
        // hide.
        IAP::main().IAPCallBackBase(IAP::HOST_CALLBACK_BUY_DID_Fail);
        Step(2);
        ASSERT_EQ(Alerts().size(), 1u);
        IAP::main().IAPCallBackBase(c.code);
        // Sixty frames are one second, which gives the alert time to close. For the unknown code
        // the alert is still there after the same wait.
        Step(60);
        EXPECT_EQ(Alerts().empty(), c.hides);
        EXPECT_TRUE(NoFlags());
        // A restore or an already owned product hides the alert but takes away no banner and sets
        // no flag, just like a cancel.
        EXPECT_TRUE(GameBannerUp());
        // The unknown code leaves its alert open. It is closed here so that a row added later
        // would again start from none.
        ViewAlertManager::main().Hide();
        Step(60);
    }
}

class IAPConfigTest : public platformtest::PlatformTest {};

TEST_F(IAPConfigTest, TitlesAndDetailsFollowTheLanguageAndUnknownKeysAreEmpty) {
    struct Case {
        int language;
        const char* title;
        const char* detail;
    };
    // Languages 6 and 40 both take the Chinese text, while 10 and 14 both take the English one.
    const Case cases[] = {{6, "去除广告", "永久去除游戏中的所有广告"},
                          {40, "去除广告", "永久去除游戏中的所有广告"},
                          {10, "Remove Ads", "Remove every ad from the game for good"},
                          {14, "Remove Ads", "Remove every ad from the game for good"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language::main().SetLanguage(c.language, false);
        EXPECT_EQ(IAPConfig::main().GetProductTitle("noad"), c.title);
        EXPECT_EQ(IAPConfig::main().GetProductDetail("noad"), c.detail);
    }
    EXPECT_EQ(IAPConfig::main().GetIdByKey("noad"), "noad");
    // An unknown key gives an empty string here, not the "0" that the language table and the ad
    // configuration use.
    EXPECT_EQ(IAPConfig::main().GetIdByKey("missing"), "");
    EXPECT_EQ(IAPConfig::main().GetProductTitle("missing"), "");
    EXPECT_EQ(IAPConfig::main().GetProductDetail("missing"), "");
    EXPECT_EQ(IAPConfig::main().listProduct.size(), 3u);
    EXPECT_TRUE(IAPConfig::main().listProduct[1]->isConsume);
    EXPECT_FALSE(IAPConfig::main().listProduct[0]->isConsume);
}

TEST_F(IAPConfigTest, TheFileFollowsTheBuildAndThePadPackage) {
    EXPECT_EQ(IAPConfig::FileName(false), "IAP_android");
    EXPECT_EQ(IAPConfig::FileName(true), "IAP_android_hd");
    // This is a separate object, so loading the pad file leaves the shared table alone. The key is
    // the same in both files and the id differs, so callers keep using keys.
    IAPConfig pad;
    pad.ParseJson(true);
    EXPECT_EQ(pad.GetIdByKey("coin_small"), "coin_small_hd");
    Platform2::isAndroid = false;
    Platform2::isiOS = true;
    EXPECT_EQ(IAPConfig::FileName(false), "IAP_ios");
    Platform2::isiOS = false;
    Platform2::isWinUWP = true;
    EXPECT_EQ(IAPConfig::FileName(true), "IAP_win_hd");
    // With the Android, iOS and Windows flags all off, the name comes from osDefault.
    Platform2::isWinUWP = false;
    IAPConfig::osDefault = "mac";
    EXPECT_EQ(IAPConfig::FileName(false), "IAP_mac");
    // osDefault is static, so the value has to be put back for the tests that follow.
    IAPConfig::osDefault = "android";
    EXPECT_EQ(IAPConfig::FileName(false), "IAP_android");
}

TEST_F(IAPConfigTest, OnIOSTheRemoveAdsIdIsThePackageAndTheProductIdOrNoad) {
    EXPECT_EQ(IAP::productIdNoAD(), "noad");  // Android
    Platform2::isAndroid = false;
    Platform2::isiOS = true;
    std::string package = Common::GetAppPackage();
    struct Case {
        const char* id;
        std::string expected;
    };
    // An empty id in the file falls back to noad, and a given id is used as it is. Both are put
    // after the package name and a dot.
    const Case cases[] = {{"", package + ".noad"}, {"remove_ads", package + ".remove_ads"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The table is read once and kept, so without the reset the second row would still answer
        // from the first file.
        IAPConfig::ResetMain();
        Resource("ConfigData/IAP/IAP_ios.json",
                 std::string(R"({"items":[{"key":"noad","id":")") + c.id +
                     R"(","isConsume":false,"price_tier":"3","title":{"cn":"a","en":"b"},"detail":{"cn":"c","en":"d"}}]})");
        EXPECT_EQ(IAP::productIdNoAD(), c.expected);
    }
    Platform2::isAndroid = true;
}

TEST_F(IAPConfigTest, AMissingOrBrokenProductFileGivesEmptyAnswersAndALogLine) {
    // The null entry means no file at all. The others are text that is not JSON, items that is not
    // an array, and an array with a bad entry in front of a good one.
    const char* bodies[] = {nullptr, "{not json", R"({"items": 3})", R"({"items":[7, {"key":"k","id":"i"}]})"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body ? body : "(missing)");
        IAPConfig::ResetMain();
        errors.clear();
        std::filesystem::remove(root / "Resources/ConfigData/IAP/IAP_android.json");
        // With no file to write, the cache must be cleared by hand, or a copy read earlier could
        // still answer.
        if (body) Resource("ConfigData/IAP/IAP_android.json", body);
        else engine::Resources::ClearCache();
        EXPECT_EQ(IAPConfig::main().GetIdByKey("noad"), "");
        EXPECT_EQ(IAPConfig::main().GetProductTitle("noad"), "");
        EXPECT_FALSE(errors.empty());
    }
    // The loop ends with the file that holds one good item, and the table loaded from it is still
    // in use. The bad entry before it did not stop the reading, and an item without a title gives
    // an empty one.
    EXPECT_EQ(IAPConfig::main().GetIdByKey("k"), "i");  // the good item of the last file
    EXPECT_EQ(IAPConfig::main().GetProductTitle("k"), "");
}

}  // namespace
