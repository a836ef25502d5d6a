// The home bars: which buttons show by review state, channel and platform
// (More never), what Play, share, music and no-ad do, and the host side bar's
// shared instance.
#include "ScreensTestSupport.h"
#include "engine/serial/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/DataApp.h"
#include "foundation/TextureCache.h"
#include "net/MoreViewController.h"
#include "screens/pickers/ShareViewController.h"
#include "support/HandMadeHost.h"
#include "net/AppVersion.h"
#include "platform/share/Share.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/home/UIHomeSideBar.h"
#include "screens/home/UIHomeSideBarVantorSDK.h"
#include "screens/home/UIHomeTopBar.h"
#include "uikit/layout/LayOutRelation2.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/view/UIVantor.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"

using namespace screenstest;
using Vantor::Game::UIButton;

namespace {

// Fixture for the home bars, which reach a test in two ways: Load instantiates a prefab, while
// MakeTopBar assembles the top bar in code. Tests set platform, review and configuration first and
// load the bars afterwards, since button visibility is settled when a bar comes up. TearDown takes
// back the platform flags and configuration overrides before the base fixture cleans up.
class HomeBarsTest : public ScreensTest {
protected:
    void TearDown() override {
        Platform2::isbyte = Platform2::iskuaishou = Platform2::isMiniprogam_vivo = false;
        Config::ClearCommonOverrides();
        ScreensTest::TearDown();
    }
    template <class Bar>
    Bar* Load(const char* key) {
        // A null result means either that the key has no prefab or that the prefab's view is not a
        // Bar, so tests assert on it. The two frames let the bar wake and settle its buttons
        // before anything is read.
        auto tpl = PrefabCache::main().LoadByKey(key);
        if (!tpl) return nullptr;
        UIView* v = UIVantor::Instantiate(*tpl, DataApp::main().mainCanvas());
        Frames(2);
        return dynamic_cast<Bar*>(v);
    }
    // A missing button counts as not shown, so a check for hidden would also pass without any
    // button. Only the object's own active flag is read, not that of its parents.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    // The picture on the button's face is that resource.
    static bool FaceIs(UIButton* b, const std::string& path) {
        // Compares textures by identity, which relies on the cache handing back the same object
        // for a path it has already loaded. A button without image or sprite counts as a mismatch.
        auto* img = b->imageBg->image.get();
        return img && img->sprite && img->sprite->texture() == TextureCache::main().Load(path, true);
    }
    // Fires the click listeners directly, without any touch or hit test. It therefore checks the
    // wiring done by the bar, not whether the button can be reached on screen.
    static void Tap(UIButton* b) { b->gameObject()->GetComponent<engine::Button>()->onClick.Invoke(); }
    // A top bar built in code: every button an engine button with a kit button.
    UIHomeTopBar* MakeTopBar() {
        auto* go = engine::GameObject::Create("UIHomeTopBar", DataApp::main().mainCanvas());
        // The object stays inactive until all five button fields are filled, so that the bar wakes
        // with its buttons in place.
        go->SetActive(false);
        auto* bar = go->AddComponent<UIHomeTopBar>();
        for (auto* field : {&bar->btnNoAd, &bar->btnShare, &bar->btnMore, &bar->btnAdVideo, &bar->btnMusic}) {
            auto* b = engine::GameObject::Create("Btn", go);
            *field = b->AddComponent<engine::Button>();
            auto* kit = b->AddComponent<UIButton>();
            kit->imageBg = b->AddComponent<UIImage>();
            b->AddComponent<engine::Image>();
        }
        go->SetActive(true);
        Frames(2);
        return bar;
    }
};

TEST_F(HomeBarsTest, MoreNeverShowsWhateverReviewChannelOrPlatform) {
    struct Case {
        const char* channel;
        bool reviewOver, ios, mini;
    };
    // Review state, channel, iOS and mini program are each varied, and no row expects the button;
    // the table has no expected column for that reason.
    const Case cases[] = {{"qq", false, false, false}, {"qq", true, false, false}, {"huawei", true, false, false},
                          {"gp", true, false, false},  {"qq", true, true, false},  {"qq", true, false, true}};
    MakeRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        Channel(c.channel);
        engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, c.reviewOver ? 1 : 0);
        Platform2::isiOS = c.ios;
        Platform2::isMiniProgram = c.mini;
        auto* side = Load<UIHomeSideBar>("UIHomeSideBar");
        auto* sdk = Load<UIHomeSideBarVantorSDK>("UIHomeSideBarVantorSDK");
        UIHomeTopBar* top = MakeTopBar();
        // The buttons themselves are asserted here because Shown returns false for null, and the
        // checks below would then pass without testing anything.
        ASSERT_TRUE(side && sdk && side->btnMore && sdk->btnMore);
        EXPECT_FALSE(Shown(side->btnMore.get()));
        EXPECT_FALSE(Shown(sdk->btnMore.get()));
        EXPECT_FALSE(Shown(top->btnMore.get()));
        for (engine::Component* bar : {static_cast<engine::Component*>(side), static_cast<engine::Component*>(sdk),
                                       static_cast<engine::Component*>(top)})
            engine::Destroy(bar->gameObject());
        // Lets the destroyed bars go before the next row loads its own.
        Frames(1);
    }
}

TEST_F(HomeBarsTest, ButtonsFollowConfigurationReviewAndMiniPrograms) {
    // The first five flags set up the launch state. The last five are the expected buttons: the
    // centre bar's ad video, then share and setting of the side bar, then the same two of the
    // host's side bar.
    struct Case {
        const char* name;
        bool reviewOver, noad, mini, byte, kuaishou;
        bool adVideo, sideShare, sideSetting, sdkShare, sdkSetting;
    };
    // The ad video button needs the review to be over and no ad-free purchase. Any mini program
    // hides the side bar's setting; on the host's bar the byte platform hides both share and
    // setting, while kuaishou hides share only.
    const Case cases[] = {
        {"in review", false, false, false, false, false, false, true, true, true, true},
        {"review over", true, false, false, false, false, true, true, true, true, true},
        {"ad-free", true, true, false, false, false, false, true, true, true, true},
        {"mini program", true, false, true, false, false, true, true, false, true, true},
        {"byte mini program", true, false, true, true, false, true, true, false, false, false},
        {"kuaishou mini program", true, false, true, false, true, true, true, false, false, true},
    };
    Channel("qq");
    MakeRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All flags are written before the three bars are loaded, since a bar that is already up
        // would have settled its buttons under the previous row's state.
        engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, c.reviewOver ? 1 : 0);
        engine::Preferences::SetInt(Common::KEY_APP_NO_AD, c.noad ? 1 : 0);
        Platform2::isMiniProgram = c.mini;
        Platform2::isbyte = c.byte;
        Platform2::iskuaishou = c.kuaishou;
        auto* centre = Load<UIHomeCenterBar>("UIHomeCenterBar");
        auto* side = Load<UIHomeSideBar>("UIHomeSideBar");
        auto* sdk = Load<UIHomeSideBarVantorSDK>("UIHomeSideBarVantorSDK");
        ASSERT_TRUE(centre && side && sdk);
        EXPECT_EQ(Shown(centre->btnAdVideo.get()), c.adVideo);
        EXPECT_EQ(Shown(side->btnShare.get()), c.sideShare);  // the packaged build shares
        EXPECT_FALSE(Shown(side->btnNoAd.get()));              // and has no remove-ads
        EXPECT_EQ(Shown(side->btnSetting.get()), c.sideSetting);
        EXPECT_EQ(Shown(sdk->btnShare.get()), c.sdkShare);
        EXPECT_EQ(Shown(sdk->btnSetting.get()), c.sdkSetting);
        EXPECT_FALSE(Shown(sdk->btnNoAd.get()));
        for (UIView* bar : {static_cast<UIView*>(centre), static_cast<UIView*>(side), static_cast<UIView*>(sdk)})
            engine::Destroy(bar->gameObject());
        Frames(1);
    }
}

TEST_F(HomeBarsTest, SdkShareByPlatform) {
    MakeRoot();
    auto* sdk = Load<UIHomeSideBarVantorSDK>("UIHomeSideBarVantorSDK");
    ASSERT_TRUE(sdk && sdk->btnShare);
    VantorSDK* host = HandMadeHost(nullptr);
    // The count is compared with this starting value, so video shares made on the host object
    // before the test do not matter.
    int videos = host->shareVideoCount;
    auto pickerOpen = [] { return ShareViewController::main().objController.get() != nullptr; };
    Platform2::isMiniProgram = Platform2::isbyte = true;
    Tap(sdk->btnShare.get());
    EXPECT_EQ(host->shareVideoCount, videos + 1);
    Platform2::isbyte = false;
    Tap(sdk->btnShare.get());  // a text share of the mini program's own
    EXPECT_FALSE(pickerOpen());
    Platform2::isMiniProgram = false;
    // Drops the Share object used while the mini program flag was on, so that the next tap starts
    // from a new one under the changed platform.
    Vantor::Game::Share::ResetMain();
    Tap(sdk->btnShare.get());
    Frames(2);
    EXPECT_TRUE(pickerOpen());
    // A pick shares the app's page to that target.
    ItemInfo weixin;
    weixin.source = "weixin";
    ShareViewController::main().OnUIShareDidClick(&weixin);
    // One call in total also shows that the mini program's text share above did not go through the
    // app's web share.
    EXPECT_EQ(CallCount("com.vantor.common.Share", "ShareWeb"), 1);
    EXPECT_EQ(host->shareVideoCount, videos + 1);
}

TEST_F(HomeBarsTest, PlayOnlyCallsBackOnTheHostFormThenHidesIt) {
    MakeRoot();
    auto* plain = Load<UIHomeCenterBar>("UIHomeCenterBar");
    auto* sdk = Load<UIHomeCenterBarVantorSDK>("UIHomeCenterBarVantorSDK");
    ASSERT_TRUE(plain && sdk && plain->btnPlay && sdk->btnPlay);
    Tap(plain->btnPlay.get());
    EXPECT_TRUE(plain->gameObject()->activeSelf());
    Tap(sdk->btnPlay.get());  // no callback yet
    // Without a callback the bar has to stay, or the user would lose the play button with nothing
    // started.
    EXPECT_TRUE(sdk->gameObject()->activeSelf());
    int plays = 0;
    sdk->SetCallBackOnPlay([&] { ++plays; });
    Tap(sdk->btnPlay.get());
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(sdk->gameObject()->activeSelf());
    // A host that drops the bar from its callback.
    auto* again = Load<UIHomeCenterBarVantorSDK>("UIHomeCenterBarVantorSDK");
    // The bar is destroyed inside its own click, while the click code would normally go on to hide
    // it. There is no expectation to read here: getting through the tap and the next frame is the
    // check.
    again->callBackOnPlay = [again] { engine::Destroy(again->gameObject()); };
    Tap(again->btnPlay.get());
    Frames(1);
}

TEST_F(HomeBarsTest, MusicAndSoundFlipTheFrameworkKeysAndRedraw) {
    MakeRoot();  // first run: both on
    auto* side = Load<UIHomeSideBar>("UIHomeSideBar");
    ASSERT_TRUE(side && side->btnMusic && side->btnSound);
    EXPECT_TRUE(FaceIs(side->btnMusic.get(), "UI/RoundButtonGreen"));
    Tap(side->btnMusic.get());
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::Preferences::GetInt("KEY_BACKGROUND_MUSIC", -1), 0);
    EXPECT_TRUE(FaceIs(side->btnMusic.get(), "UI/RoundButtonGrey"));
    Tap(side->btnSound.get());
    EXPECT_EQ(engine::Preferences::GetInt("KEY_ENABLE_PLAYSOUND", -1), 0);
    EXPECT_FALSE(engine::Preferences::HasKey("music"));
    // This bar is built after the music was switched off, so its grey face shows that it takes the
    // stored state on waking and not only on a click.
    UIHomeTopBar* top = MakeTopBar();
    EXPECT_TRUE(FaceIs(top->btnMusic->gameObject()->GetComponent<UIButton>(), "UI/RoundButtonGrey"));
    top->OnClickBtnMusic(top->btnMusic->gameObject()->GetComponent<UIButton>());
    // The handler flips the stored value, so the 0 left by the side bar's tap becomes 1 again.
    EXPECT_EQ(engine::Preferences::GetInt("KEY_BACKGROUND_MUSIC", -1), 1);
}

TEST_F(HomeBarsTest, NoAdPassesTheGateInChildrensBuildsThenBuysOnYes) {
    MakeRoot();
    auto* side = Load<UIHomeSideBar>("UIHomeSideBar");
    ASSERT_NE(side, nullptr);
    side->OnClickBtnNoAd();  // the packaged build is a children's build
    Frames(2);
    ASSERT_NE(ParentGateViewController::main().ui.get(), nullptr);
    // The gate has to come instead of the purchase question, not together with it.
    EXPECT_EQ(ViewAlertManager::main().ui.get(), nullptr);
    ParentGateViewController::main().Close();
    Config::SetCommonOverride("APP_FOR_KIDS", "false");
    // The override counts only once the shared configuration has been rebuilt, so both calls are
    // needed, in this order.
    Config::ResetMain();
    side->OnClickBtnNoAd();
    Frames(2);
    UIViewAlert* alert = ViewAlertManager::main().ui.get();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->keyName, "STR_KEYNAME_VIEWALERT_NOAD");
    alert->OnClickBtnYes();
    Frames(2);
    // StartBuy is expected only after Yes; opening the alert does not buy by itself.
    EXPECT_EQ(CallCount("com.vantor.common.IAPCommon", "StartBuy"), 1);
}

TEST_F(HomeBarsTest, TopBarRestorePassesTheGateOutsideTheEditor) {
    MakeRoot();  // a children's build
    UIHomeTopBar* top = MakeTopBar();
    top->OnClickBtnRestoreIAP();
    Frames(2);
    EXPECT_NE(ParentGateViewController::main().ui.get(), nullptr);
    EXPECT_EQ(CallCount("com.vantor.common.IAPCommon", "RestoreBuy"), 0);
    ParentGateViewController::main().Close();
    // The editor flag is what lets the same click pass without the gate.
    Platform2::isEditor = true;
    top->OnClickBtnRestoreIAP();
    // A count of one, not two, shows that the gated attempt above left no restore waiting.
    EXPECT_EQ(CallCount("com.vantor.common.IAPCommon", "RestoreBuy"), 1);
    EXPECT_EQ(CallCount("com.vantor.common.IAPCommon", "SetObjectInfo"), 1);
}

TEST_F(HomeBarsTest, SharedSideBarIsTheLastWokenAndGoesWithIt) {
    MakeRoot();
    UIHomeSideBarVantorSDK::main();  // none yet is fine
    auto* first = Load<UIHomeSideBarVantorSDK>("UIHomeSideBarVantorSDK");
    auto* second = Load<UIHomeSideBarVantorSDK>("UIHomeSideBarVantorSDK");
    // The newer bar takes over the shared place, although the first one is still alive.
    EXPECT_EQ(UIHomeSideBarVantorSDK::main(), second);
    second->SetLayoutLeft();
    EXPECT_EQ(second->layOutRelationV->alignX, LayOutBase::Align::LEFT);
    // Hidden by hand first, so that finding it visible afterwards proves OnRecordVideoFinish
    // brought it back.
    second->btnShare->gameObject()->SetActive(false);
    second->OnRecordVideoFinish();
    EXPECT_TRUE(Shown(second->btnShare.get()));
    engine::Destroy(second->gameObject());
    // No frame runs after Destroy, so main() must stop returning the bar at once. It also does not
    // fall back to the first bar, which still exists.
    EXPECT_EQ(UIHomeSideBarVantorSDK::main(), nullptr);
    // A recording that ends with no bar alive changes nothing.
    if (auto* bar = UIHomeSideBarVantorSDK::main()) bar->OnRecordVideoFinish();
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

}  // namespace
