// The tile game's host object: its first-run values, the splash step after
// the launch and on returns from the background, the end-of-game hook by
// review state, and the house-ad banner switch.
#include "tests/tilegame/TileSceneSupport.h"

#include "engine/platform/DesktopJavaHost.h"
#include "engine/platform/JavaBridge.h"
#include "foundation/AppString.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "net/AppVersion.h"
#include "platform/ads/AdKitCommon.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/meta/VantorSDK.h"

using namespace tilescenes;

namespace {

class VantorSDKTest : public TileSceneTest {
protected:
    void SetUp() override {
        TileSceneTest::SetUp();
        engine::JavaBridge::SetHost(nullptr);
        AdKitCommon::ResetMain();
        VantorSDK::runCount = 0;
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
            lines.push_back(line);
        });
    }
    void TearDown() override {
        Platform2::isMiniProgram = false;
        Platform2::isAndroid = true;
        engine::Engine::Get().Reset();
        AdKitCommon::ResetMain();
        Channel("");
        engine::JavaBridge::SetHost(nullptr);
        TileSceneTest::TearDown();
    }
    void Channel(const std::string& name) {
        engine::DesktopJavaHost::Current()->SetAsset("GameData/common/channel.json",
                                                     "{\"channel_android\":\"" + name + "\"}");
        Config::ResetMain();
        if (Config::main().rootJsonCommon) (*Config::main().rootJsonCommon)["VERSION_SERVER_HOST"] = "http://127.0.0.1:9";
    }
    static void Review(bool on) { engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, on ? 0 : 1); }
    // A host with its canvas, woken, after its first frame.
    VantorSDK* Host() {
        engine::GameObject* go = engine::GameObject::Create("VantorSDK");
        engine::GameObject::Create("Canvas", go);
        auto* host = go->AddComponent<VantorSDK>();
        Frames(1);
        return host;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> lines;
};

TEST_F(VantorSDKTest, FirstRunValuesAndTheHostCanvas) {
    Review(false);
    VantorSDK* host = Host();
    ASSERT_EQ(VantorSDK::main(), host);
    EXPECT_TRUE(VantorSDK::isRun);
    EXPECT_EQ(Common::gold(), 10);
    EXPECT_TRUE(Common::GetBool(AppString::STR_KEY_NOT_FIRST_RUN, false));
    EXPECT_TRUE(Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND, false));
    EXPECT_TRUE(Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC, false));
    ASSERT_NE(host->uiCanvas.get(), nullptr);
    EXPECT_EQ(host->uiCanvas.get()->name(), "Canvas");
    // Survives a scene change.
    engine::Engine::Get().LoadScene("Menu");
    Frames(1);
    EXPECT_EQ(VantorSDK::main(), host);
    // On Android the house-ad banner is never made, even with the editor key.
    Common::SetBool(VantorSDK::kKeyAdBannerEditor, true);
    EXPECT_FALSE(VantorSDK::EnableUIAdBanner());
    EXPECT_EQ(host->uiAdBanner.get(), nullptr);
}

// The splash step: at once after the launch, or 1 s later on Android "vivo";
// of the returns from the background only the second and later ones show it,
// never in a mini program.
TEST_F(VantorSDKTest, SplashStepsByChannelAndReturnsFromTheBackground) {
    struct Case {
        const char* what;
        const char* channel;
        bool miniProgram;
        int atLaunch, afterOneSecond, afterThreeReturns;
    } cases[] = {
        {"default channel", "", false, 1, 1, 3},
        {"vivo waits a second", "vivo", false, 0, 1, 3},
        {"mini program", "", true, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::Get().Reset();
        AdKitCommon::ResetMain();
        VantorSDK::runCount = 0;
        Channel(c.channel);
        Review(false);
        Platform2::isMiniProgram = c.miniProgram;
        VantorSDK* host = Host();
        ASSERT_EQ(host->launchCount, 1);
        EXPECT_EQ(host->splashCount, c.atLaunch);
        Run(1.1);
        EXPECT_EQ(host->splashCount, c.afterOneSecond);
        engine::Engine::Get().SendApplicationPause(true);
        engine::Engine::Get().SendApplicationPause(false);
        EXPECT_EQ(host->splashCount, c.afterOneSecond) << "the first return only counts";
        for (int i = 0; i < 2; ++i) engine::Engine::Get().SendApplicationPause(false);
        EXPECT_EQ(host->splashCount, c.afterThreeReturns);
        EXPECT_EQ(VantorSDK::runCount, 3);
        Platform2::isMiniProgram = false;
    }
}

// The popups' end-of-game hook reaches the host: nothing while the review is
// on; after it a loss asks for a reward video and a win on Android does
// nothing.
TEST_F(VantorSDKTest, GameFinishByReviewState) {
    struct Case {
        const char* what;
        bool review, win;
        int videos, shares;
    } cases[] = {
        {"review on, loss", true, false, 0, 0},
        {"review on, win", true, true, 0, 0},
        {"after review, loss", false, false, 1, 0},
        {"after review, win on Android", false, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::Get().Reset();
        AdKitCommon::ResetMain();
        Review(c.review);
        VantorSDK* host = Host();
        lines.clear();
        int shares = host->shareVideoCount;
        popup::HostGameFinish::OnGameFinish(c.win);
        EXPECT_EQ(Count("VantorSDK ShowAdVideo endter"), c.videos);
        // A share is asked on a win, but only the byte mini program shares:
        // nothing reaches the recorder here.
        EXPECT_EQ(host->shareVideoCount - shares, c.shares);
        EXPECT_EQ(Count("OnShareVideo success="), 0);
    }
    engine::Engine::Get().Reset();
    EXPECT_FALSE(popup::HostGameFinish::hostGameFinish) << "the hook goes with the host";
}

}  // namespace
