// The game-centre receiver, its login popup and the quit reply; recording
// and statistics, which are silent in the Android build.
#include "PlatformTestSupport.h"
#include "engine/core/Application.h"
#include "foundation/DataApp.h"
#include "platform/gamecenter/GameCenterSDKCommon.h"
#include "platform/gamecenter/UIGameCenterSDKLogin.h"
#include "platform/record/RecordVideo.h"
#include "platform/stats/Tongji.h"

namespace {

using engine::Engine;

const char* const kGC = "com.vantor.common.GameCenterSDK";

// The tests send the Java layer's messages to the object GameRoot and then look at the receiver,
// the popup and the Java call log.
class GameCenterTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Known(kGC, {"SetObjectInfo", "OnLogin", "ShowMoreGame"});
        engine::Application::ClearQuit();
        java().ClearCalls();
        gc = engine::GameObject::Create("GameRoot")->AddComponent<GameCenterSDKCommon>();
        // Adding the component wakes it at once, so its calls are already in the log. They are set
        // aside here and the log is emptied, which leaves the tests with the calls they cause
        // themselves.
        wakeCalls = CallsOfClass(kGC);
        java().ClearCalls();
        errors.clear();
    }
    void TearDown() override {
        engine::Application::ClearQuit();
        PlatformTest::TearDown();
    }
    // Forty frames are about two thirds of a second, enough for the popup to be built or to close
    // before the test looks at it.
    void Reply(const char* message) {
        Engine::Get().SendMessage("GameRoot", message, "");
        for (int i = 0; i < 40; ++i) Engine::Get().Step(1.0f / 60);
    }
    GameCenterSDKCommon* gc = nullptr;
    std::vector<std::string> wakeCalls;
};

TEST_F(GameCenterTest, WakingNamesItsObjectAndLoginAndMoreGamesGoToJava) {
    EXPECT_EQ(GameCenterSDKCommon::main(), gc);
    EXPECT_EQ(wakeCalls, std::vector<std::string>{"SetObjectInfo GameRoot"});
    gc->OnLogin();
    gc->ShowMoreGame();
    EXPECT_EQ(CallsOfClass(kGC), (std::vector<std::string>{"OnLogin", "ShowMoreGame"}));
}

TEST_F(GameCenterTest, AFailedLoginShowsThePopupWhoseButtonRetriesAndASuccessClosesIt) {
    Reply("OnGameCenterSDKLoginSuccess");  // no popup: nothing happens
    EXPECT_EQ(UIGameCenterSDKLogin::main(), nullptr);
    Reply("OnGameCenterSDKLoginFail");
    UIGameCenterSDKLogin* popup = UIGameCenterSDKLogin::main();
    ASSERT_NE(popup, nullptr);
    // The popup must hang under the popup manager's content object. The success reply below is
    // expected to empty that same slot again.
    EXPECT_EQ(popup->gameObject()->parent(), popups->objContent.get());
    EXPECT_NE(popups->panel.get(), nullptr);  // over the dark panel
    ASSERT_NE(popup->btnRestart.get(), nullptr);
    java().ClearCalls();
    // The button asks Java to log in and leaves the popup open. It is the success reply that
    // closes it, so popup must not be used after that reply.
    popup->OnClickBtnLogin();
    EXPECT_EQ(CallsOfClass(kGC), std::vector<std::string>{"OnLogin"});
    Reply("OnGameCenterSDKLoginSuccess");
    EXPECT_EQ(UIGameCenterSDKLogin::main(), nullptr);
    EXPECT_EQ(popups->objContent.get(), nullptr);
}

TEST_F(GameCenterTest, QuitOnRequest) {
    // The quit request is kept for the whole process, so it is cleared before and after each test,
    // and this check confirms the clean start.
    EXPECT_FALSE(engine::Application::quitRequested());
    Reply("OnAppQuitHost");
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(GameCenterTest, RecordingReachesNoJavaAndNeverFinishesButMarksTheSharedVideo) {
    // The shared-video mark is set to false first, so that finding it true at the end can be put
    // down to Share.
    DataApp::main().isShareVideo = false;
    int finished = 0;
    auto& record = Vantor::RecordVideo::RecordVideo::main();
    record.Start(16, [&](const std::string&) { ++finished; });
    record.Pause();
    record.Stop();
    record.Share("分享视频", "detail", [&](bool) { ++finished; });
    // The frames give a queued callback the chance to run. Neither the recording callback nor the
    // sharing one may raise the counter.
    for (int i = 0; i < 10; ++i) Engine::Get().Step(1.0f / 60);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(java().calls().empty());
    EXPECT_TRUE(DataApp::main().isShareVideo);
    EXPECT_TRUE(DebugContains("RecordVideo 1 Start second =16"));
}

TEST_F(GameCenterTest, StatisticsStartSilently) {
    Config::main();  // the configuration's own reads are not under test
    java().ClearCalls();
    errors.clear();
    Tongji::Init();
    // This is a second class of the same name inside the Vantor namespace, and it has to be as
    // silent as the global one above.
    Vantor::Tongji::Tongji::Init("key");
    EXPECT_TRUE(java().calls().empty());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
}

}  // namespace
