// The navigation root and the home: the home template by app type, Back by
// channel, the music button, the default home's entry and Play, the splash
// ad of the first build and the game's own home with its bars.
#include "ScreensTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/DataApp.h"
#include "screens/level/PlaceViewController.h"
#include "screens/level/GuankaViewController.h"
#include "net/AppVersion.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/home/HomeViewController.h"
#include "screens/home/MainViewController.h"
#include "screens/home/UIAppSceneHome.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/home/UIHomeDefault.h"
#include "screens/home/UIHomeFlorp.h"
#include "screens/home/UIHomeSideBar.h"
#include "screens/settings/SettingViewController.h"
#include "uikit/layout/LayOutRelation2.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/widget/UIText.h"

using namespace screenstest;

namespace {

// Each test starts with the home as the only controller of the root. Boot then builds the screens
// and hands back the home view.
class HomeTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        auto& main = MainViewController::main();
        // The list is assigned, not appended to, so it holds the home alone however an earlier
        // test left it. The sizes 1 and 2 checked in the Play test count from here.
        main.listController = {&HomeViewController::main()};
        // The counter is static, so it would carry over from test to test. The splash test expects
        // exactly 2: one for the boot and one for the rebuild after Pop.
        HomeViewController::runCount = 0;
        HomeViewController::main().Init();
    }
    void TearDown() override {
        // An APP_TYPE left set by one test would pick the home template of the next one.
        Config::ClearCommonOverrides();
        ScreensTest::TearDown();
    }
    // Init runs again here although SetUp has run it, because a test may have changed the channel
    // or the app type in between. The three frames let the root build its home. The result is a
    // plain, non-owning pointer and can be null, so callers check it first.
    UIHomeBase* Boot(const std::string& channel = "qq") {
        Channel(channel);
        HomeViewController::main().Init();
        MakeRoot();
        AppSceneBase::main()->SetRootViewController(&MainViewController::main());
        Frames(3);
        return HomeViewController::main().uiHome.get();
    }
    // The two frames after the press let it be delivered and acted on before the test looks at the
    // outcome.
    static void Back() {
        engine::Input::PressBack();
        Frames(2);
    }
    // Needs a non-empty list, which SetUp guarantees by putting the home in it.
    static UIViewController* Top() { return MainViewController::main().listController.back(); }
};

TEST_F(HomeTest, HomeTemplateFollowsTheAppType) {
    struct Case {
        const char* type;
        const char* key;
        bool florp;
    };
    // The app type is appended to "UIHome" unchanged, so "game" gives "UIHomegame" with a small g
    // and an empty type gives the bare key. Both of those end up as the default home; only "Florp"
    // has a class of its own.
    const Case cases[] = {{"", "UIHome", false}, {"game", "UIHomegame", false}, {"Florp", "UIHomeFlorp", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Config::SetCommonOverride("APP_TYPE", c.type);
        Config::ResetMain();
        UIHomeBase* home = Boot();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(HomeViewController::main().name, c.key);
        EXPECT_EQ(dynamic_cast<UIHomeFlorp*>(home) != nullptr, c.florp);
        EXPECT_EQ(dynamic_cast<UIHomeDefault*>(home) != nullptr, !c.florp);
        // Drops the scene of this case, so that the next app type builds its root and home afresh.
        engine::Engine::Get().Reset();
    }
}

TEST_F(HomeTest, BackOnTheHomeByChannel) {
    // ALERT means the app asks in its own dialog, NATIVE means the exit is handed to the Java side
    // through OnAppExit, and NOTHING means that neither happens.
    enum Kind { ALERT, NATIVE, NOTHING };
    const std::pair<const char*, Kind> cases[] = {{"qq", ALERT},       {"huawei", ALERT},   {"oppo", NATIVE},
                                                  {"xiaomi", NATIVE},  {"vivo", NATIVE},    {"byte", NOTHING},
                                                  {"kuaishou", NOTHING}};
    for (auto [channel, kind] : cases) {
        SCOPED_TRACE(channel);
        UIHomeBase* home = Boot(channel);
        ASSERT_NE(home, nullptr);
        // Only the difference to this count is checked, so calls recorded for earlier channels
        // cannot spoil a later case: vivo is the third native one and must still add exactly one.
        size_t exitsBefore =
            engine::DesktopJavaHost::Current()->CallsOf("com.vantor.common.CommonUtils", "OnAppExit").size();
        Back();
        UIViewAlert* alert = ViewAlertManager::main().ui.get();
        EXPECT_EQ(alert != nullptr, kind == ALERT);
        auto exits = engine::DesktopJavaHost::Current()->CallsOf("com.vantor.common.CommonUtils", "OnAppExit");
        EXPECT_EQ(exits.size() - exitsBefore, kind == NATIVE ? 1u : 0u);
        if (kind == NATIVE) EXPECT_EQ(exits.back().args.at(0), channel);
        // Holds for all three kinds: the alert waits for an answer, and the native way leaves the
        // quitting to the Java side.
        EXPECT_FALSE(engine::Application::quitRequested());
        if (alert) {
            EXPECT_EQ(alert->keyName, "STR_KEYNAME_VIEWALERT_EXIT_APP");
            EXPECT_TRUE(ViewAlertManager::main().isShowBtnNo);
            EXPECT_EQ(alert->textTitle->text, "Quit");
            Back();  // Back again closes the alert, it does not ask twice
            // Two presses have been made, but only the first reached the home; the second was used
            // up by closing the alert. The third press, below, opens it again so that Yes can be
            // tried.
            EXPECT_EQ(home->exitRequestCount, 1);
            Back();
            ASSERT_NE(ViewAlertManager::main().ui.get(), nullptr);
            ViewAlertManager::main().ui->OnClickBtnYes();
            Frames(2);
            EXPECT_TRUE(engine::Application::quitRequested());
        }
        // The Yes branch leaves the quit flag set. Without clearing it, the check that no quit was
        // requested would fail for huawei right after qq.
        engine::Application::ClearQuit();
        engine::Engine::Get().Reset();
        // The alert manager is a singleton, so its reference is cleared by hand; the next
        // channel's alert check has to start from null.
        ViewAlertManager::main().ui = nullptr;
    }
}

TEST_F(HomeTest, BackWithSettingsOpenClosesOnlySettingsAndRedrawsTheSwitches) {
    UIHomeBase* home = Boot();
    ASSERT_NE(home, nullptr);
    home->DoClickBtnSetting();
    Frames(2);
    ASSERT_NE(SettingViewController::main().uiSetting.get(), nullptr);
    // Opening settings through the home's own click handler also registers the home as the
    // delegate of the settings.
    EXPECT_EQ(SettingViewController::main().iDelegate, home);
    // Boot used its default channel, qq, where a Back that reaches the home raises the exit alert.
    // The missing alert and the request count of 0 therefore show that settings took the press.
    Back();
    EXPECT_EQ(SettingViewController::main().uiSetting.get(), nullptr);
    EXPECT_EQ(ViewAlertManager::main().ui.get(), nullptr);
    EXPECT_EQ(home->exitRequestCount, 0);
}

TEST_F(HomeTest, MusicButtonFlipsTheFrameworkMusicKey) {
    UIHomeBase* home = Boot();
    ASSERT_TRUE(home && home->btnMusic);
    // The fallback of -1 tells a missing key from a stored 0, so this also proves that the key has
    // been written by the time the home is up.
    ASSERT_EQ(engine::Preferences::GetInt("KEY_BACKGROUND_MUSIC", -1), 1);
    home->btnMusic->onClick.Invoke();
    EXPECT_EQ(engine::Preferences::GetInt("KEY_BACKGROUND_MUSIC", -1), 0);
    home->btnMusic->onClick.Invoke();
    EXPECT_EQ(engine::Preferences::GetInt("KEY_BACKGROUND_MUSIC", -1), 1);
    home->btnSound->onClick.Invoke();
    EXPECT_EQ(engine::Preferences::GetInt("KEY_ENABLE_PLAYSOUND", -1), 0);
    // The switches must live under the two framework keys alone; a value under these short names
    // would be a second copy of the same setting.
    EXPECT_FALSE(engine::Preferences::HasKey("music"));
    EXPECT_FALSE(engine::Preferences::HasKey("sound"));
}

TEST_F(HomeTest, DefaultHomeIgnoresPlayDuringItsEntryThenPushesThePlaces) {
    auto* home = dynamic_cast<UIHomeDefault*>(Boot());
    ASSERT_NE(home, nullptr);
    // The three frames of Boot plus 0.1 s still lie inside the entry, so Play is dropped and
    // nothing is pushed. Another 0.3 s passes its end, and the same call then works.
    Seconds(0.1);
    home->OnClickBtnPlay();
    EXPECT_EQ(home->playCount, 0);
    EXPECT_EQ(MainViewController::main().listController.size(), 1u);
    Seconds(0.3);
    EXPECT_TRUE(home->isActionFinish);
    home->OnClickBtnPlay();
    EXPECT_EQ(home->playCount, 1);
    ASSERT_EQ(MainViewController::main().listController.size(), 2u);
    bool places = Vantor::Game::LevelManager::main().placeTotal() > 1;
    // Play leads to the place list only when there is more than one place, otherwise straight to
    // the level screen. The casts give both branches of the conditional one common pointer type.
    EXPECT_EQ(Top(), places ? static_cast<UIViewController*>(&PlaceViewController::main())
                            : static_cast<UIViewController*>(&GuankaViewController::main()));
}

TEST_F(HomeTest, SplashAdIsAskedOnTheFirstBuildOnlyAndOnAndroidOnlyRegistered) {
    // The fixture does not reset this counter, so the test measures from its present value.
    int before = HomeViewController::main().adSplashRequests;
    // Emptied first, so that a callback found after Boot must have been registered by that Boot.
    AdKitCommon::main().callbackFinish = nullptr;
    ASSERT_NE(Boot(), nullptr);
    EXPECT_EQ(HomeViewController::main().adSplashRequests, before + 1);
    EXPECT_TRUE(static_cast<bool>(AdKitCommon::main().callbackFinish));
    EXPECT_EQ(CallCount("com.vantor.common.AdSplashCommon", "ShowAd"), 0);
    // Back from a pushed screen rebuilds the home without asking again.
    MainViewController::main().Push(&PlaceViewController::main());
    Frames(2);
    // Pushing another screen destroys the home's view. The Pop therefore has to build a new one,
    // which is what raises runCount to 2.
    EXPECT_EQ(HomeViewController::main().uiHome.get(), nullptr);
    MainViewController::main().Pop();
    Frames(2);
    EXPECT_NE(HomeViewController::main().uiHome.get(), nullptr);
    EXPECT_EQ(HomeViewController::runCount, 2);
    EXPECT_EQ(HomeViewController::main().adSplashRequests, before + 1);
}

TEST_F(HomeTest, NamePlateFitsTheNameAndTakesTwoLinesWhenTooWide) {
    auto* home = dynamic_cast<UIHomeDefault*>(Boot());
    ASSERT_TRUE(home && home->TextName);
    EXPECT_EQ(home->TextName->text(), Common::GetAppNameDisplay());
    int f = home->TextName->fontSize();
    auto one = home->GetPosOfImageName();
    // One line is 2 font sizes high, two lines are 4. The side margin is f / 2 in whole numbers,
    // so a font size of 25 gives 12 on each side.
    EXPECT_FLOAT_EQ(one.height, 2.0f * f);
    EXPECT_FLOAT_EQ(one.width, Common::GetStringLength(home->TextName->text(), "Arial", f) + 2 * (f / 2));
    home->TextName->set_text("A very long application name that cannot fit on one line");
    auto two = home->GetPosOfImageName();
    EXPECT_FLOAT_EQ(two.height, 4.0f * f);
    int t = Common::GetStringLength(home->TextName->text(), "Arial", f);
    // The padded one-line width is halved, then the margins are added once more. With f = 40 and t
    // = 1000 that is (1000 + 40) / 2 + 40 = 560.
    EXPECT_FLOAT_EQ(two.width, (t + 2 * (f / 2)) / 2.0f + 2 * (f / 2));
}

TEST_F(HomeTest, GamesOwnHomeLoadsItsBarsAndBannerRule) {
    for (auto [channel, banner] : {std::pair{"qq", false}, std::pair{"xiaomi", true}}) {
        SCOPED_TRACE(channel);
        Config::SetCommonOverride("APP_TYPE", "Florp");
        Config::ResetMain();
        auto* home = dynamic_cast<UIHomeFlorp*>(Boot(channel));
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(AdKitCommon::main().enableBanner, banner);
        ASSERT_TRUE(home->uiHomeCenterBar && home->uiHomeSideBar && home->objName && home->textTitle);
        // The centre bar is laid out relative to the name object in height, so replacing or
        // removing objName also moves the bar.
        EXPECT_EQ(home->uiHomeCenterBar->gameObject()->GetComponent<LayOutRelation2>()->targetY.get(),
                  home->objName.get());
        EXPECT_EQ(home->textTitle->text(), Language::main().GetAppName());
        engine::Engine::Get().Reset();
    }
}

TEST_F(HomeTest, MultiSceneViewsShowTheHostBarAndWaitForTheReview) {
    MakeRoot();
    auto* go = engine::GameObject::Create("Home", DataApp::main().mainCanvas());
    auto* home = go->AddComponent<UIAppSceneHome>();
    // The side bar is there as soon as the component is added; no frame has run yet.
    EXPECT_NE(home->uiHomeSideBar.get(), nullptr);
    for (bool over : {false, true}) {
        engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, over ? 1 : 0);
        // Each pass gets an object of its own, so the second one cannot inherit the hidden state
        // of the first.
        auto* check = engine::GameObject::Create("Check", DataApp::main().mainCanvas());
        check->AddComponent<UIAppCheckFinish>();
        Frames(2);
        // The object stays active only if the stored review flag is 1; with 0 it has been switched
        // off within the two frames.
        EXPECT_EQ(check->activeSelf(), over);
    }
}

}  // namespace
