// The splash screen: its fixed texts, the rights-holder lines while the store
// review runs, the way on after 2.5 s, and its own version check running
// beside the launch's without either losing its answer.
#include <chrono>
#include <thread>

#include "ScreensTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "uikit/widget/UIImage.h"
#include "net/AppVersion.h"
#include "screens/startup/GameSplashViewController.h"
#include "screens/startup/PrivacyViewController.h"
#include "screens/startup/UIGameSplash.h"
#include "support/LocalHttpServer.h"
#include "uikit/widget/UIText.h"

using namespace screenstest;

namespace {

class SplashScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        server.OnGet("/AppVersion", [this](const httplib::Request&, httplib::Response& res) {
            int n = ++requests;
            if (n == 1 && firstDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(firstDelayMs));
            res.status = 200;
            res.set_content(storeVersion, "text/plain");
        });
        ASSERT_TRUE(server.Start());
    }
    // The channel, with the version server on this test's local server.
    void Setup(const std::string& channel) {
        Channel(channel);
        (*Config::main().rootJsonCommon)["VERSION_SERVER_HOST"] = server.base();
    }
    UIGameSplash* ShowSplash(AppSceneBase* root) {
        root->SetRootViewController(&GameSplashViewController::main());
        return GameSplashViewController::main().ui.get();
    }
    static std::string TextOf(const engine::Ref<UIText>& t) { return t ? t->text() : "<none>"; }
    static bool Shown(const engine::Ref<UIText>& t) { return t && t->gameObject()->activeInHierarchy(); }
    // Frames paced at their own length, so the splash's 2.5 s on screen is
    // never used up while a request is still out in real time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return true;
    }

    LocalHttpServer server;
    std::atomic<int> requests{0};
    std::string storeVersion = "0.9.0";  // older than the running 1.0.0: the review goes on
    int firstDelayMs = 0;
};

TEST_F(SplashScreenTest, FixedTextsAgeImageAndRightsLinesWhileReviewRuns) {
    Setup("qq");
    auto* root = MakeRoot();
    UIGameSplash* ui = ShowSplash(root);
    ASSERT_NE(ui, nullptr);
    Frames(1);
    EXPECT_EQ(CallCount("com.vantor.host.MainActivity", "hostStartUpFinish"), 1);
    EXPECT_FALSE(Shown(ui->textRuanZhuOwner));
    Seconds(0.15);
    EXPECT_EQ(TextOf(ui->textTitle), "健康忠告");
    EXPECT_EQ(TextOf(ui->textMsg0), "抵制不良游戏，拒绝盗版游戏。");
    EXPECT_EQ(TextOf(ui->textMsg1), "注意自我保护，谨防受骗上当。");
    EXPECT_EQ(TextOf(ui->textMsg2), "适度游戏益脑，沉迷游戏伤身。");
    EXPECT_EQ(TextOf(ui->textMsg3), "合理安排时间，享受健康生活。");
    for (auto* t : {&ui->textTitle, &ui->textMsg0, &ui->textMsg1, &ui->textMsg2, &ui->textMsg3}) EXPECT_TRUE(Shown(*t));
    EXPECT_EQ(TextOf(ui->textRuanZhuOwner), "著作权人:" + Config::main().ruanZhuOwner());
    EXPECT_EQ(TextOf(ui->textRuanZhuNumber), "软著登记号:" + Config::main().ruanZhuNumber());
    ASSERT_TRUE(ui->imageAge);
    EXPECT_EQ(ui->imageAge->imageKey(), "Age8");
    engine::Image* age = ui->imageAge->image.get();
    ASSERT_TRUE(age && age->sprite && age->sprite->texture());
    EXPECT_EQ(age->sprite->texture()->width(), 200);
    ASSERT_TRUE(RunUntil([&] { return Shown(ui->textRuanZhuOwner); }));
    EXPECT_TRUE(Shown(ui->textRuanZhuNumber));
    EXPECT_EQ(requests.load(), 1);
}

TEST_F(SplashScreenTest, RightsLinesStayHiddenOnceTheReviewHasEnded) {
    Setup("qq");
    engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 1);
    auto* root = MakeRoot();
    UIGameSplash* ui = ShowSplash(root);
    Seconds(1.0);
    EXPECT_EQ(TextOf(ui->textRuanZhuOwner), "著作权人:" + Config::main().ruanZhuOwner());
    EXPECT_FALSE(Shown(ui->textRuanZhuOwner));
    EXPECT_FALSE(Shown(ui->textRuanZhuNumber));
    EXPECT_EQ(requests.load(), 0);  // the splash asks nothing when the review is over
}

TEST_F(SplashScreenTest, MovesOnAfterTwoAndAHalfSecondsToConsentWhenItIsMissing) {
    Setup("qq");
    auto* root = MakeRoot();
    ShowSplash(root);
    Seconds(2.4);
    EXPECT_EQ(root->rootViewController, &GameSplashViewController::main());
    Seconds(0.2);
    EXPECT_EQ(root->rootViewController, &PrivacyViewController::main());
    EXPECT_EQ(GameSplashViewController::main().ui.get(), nullptr);  // the splash's screen went
    EXPECT_EQ(CallCount("com.vantor.common.CommonUtils", "OnPrivacyFinish"), 0);
}

TEST_F(SplashScreenTest, MovesOnAfterTwoAndAHalfSecondsIntoTheLaunchWhenConsentIsImplied) {
    Setup("xiaomi");
    auto* root = MakeRoot();
    root->multiScene = true;
    ShowSplash(root);
    Seconds(2.4);
    EXPECT_EQ(AppPreLoad::main().appVersion, nullptr);
    Seconds(0.2);
    EXPECT_EQ(AppPreLoad::main().appVersion, &AppVersion::main());  // the launch chain runs
    EXPECT_EQ(CallCount("com.vantor.common.CommonUtils", "OnPrivacyFinish"), 1);
}

TEST_F(SplashScreenTest, SplashCheckAndLaunchCheckRunTogetherWithoutColliding) {
    Setup("qq");
    firstDelayMs = 300;  // the splash's request is still out when the launch asks
    auto* root = MakeRoot();
    UIGameSplash* ui = ShowSplash(root);
    Frames(1);
    int launchAnswers = 0;
    AppVersion::main().callbackFinished = [&](AppVersion*) { ++launchAnswers; };
    AppVersion::main().StartParseVersion();
    ASSERT_TRUE(RunUntil([&] { return launchAnswers > 0 && Shown(ui->textRuanZhuOwner); }));
    Seconds(0.3);
    EXPECT_EQ(launchAnswers, 1);
    EXPECT_EQ(requests.load(), 2);
    AppVersion::main().callbackFinished = nullptr;
}

TEST_F(SplashScreenTest, ASplashGoneBeforeItsCheckAnswersHearsNothing) {
    Setup("qq");
    firstDelayMs = 300;
    auto* root = MakeRoot();
    ShowSplash(root);
    Frames(2);
    root->SetRootViewController(nullptr);  // the splash's screen goes, its request is still out
    Frames(1);
    ASSERT_TRUE(RunUntil([&] { return requests.load() == 1; }));
    RunUntil([] { return false; }, 0.7);  // the answer arrives for a probe that is gone
    EXPECT_EQ(GameSplashViewController::main().ui.get(), nullptr);
}

TEST_F(SplashScreenTest, SceneRootShowsTheSplashOnlyWhenDue) {
    struct Case {
        const char* channel;
        bool kids;
        bool splash;
    };
    const Case cases[] = {{"xiaomi", false, true}, {"xiaomi", true, false}, {"taptap", false, false}};
    for (const auto& c : cases) {
        engine::Engine::Get().Reset();
        AppPreLoad::main().appVersion = nullptr;
        Setup(c.channel);
        (*Config::main().rootJsonCommon)["APP_FOR_KIDS"] = c.kids;
        auto* go = engine::GameObject::Create("AppScene");
        auto* canvas = engine::GameObject::Create("Canvas", go);
        canvas->AddComponent<engine::Canvas>();
        go->SetActive(false);
        auto* root = go->AddComponent<AppScene>();
        root->canvasMain = canvas;
        root->multiScene = true;
        go->SetActive(true);
        Seconds(0.2);  // RunApp has run
        EXPECT_EQ(root->rootViewController == &GameSplashViewController::main(), c.splash) << c.channel;
        // Without a splash the launch starts at once, with no 2.5 s wait.
        EXPECT_EQ(AppPreLoad::main().appVersion != nullptr, !c.splash) << c.channel;
    }
}

}  // namespace
