// The launch chain on the real start scene: waiting for the store-version
// check, statistics and ads once the review is over, the reward-video
// preloads, the run count and the hand-over to build scene 1.
#include "foundation/AppPreLoad.h"

#include "foundation/Common.h"
#include "screens/home/MainViewController.h"
#include "screens/LaunchFixture.h"

namespace {

using engine::DesktopJavaHost;

class AppPreLoadTest : public launchtest::LaunchTest {
protected:
    static std::vector<std::string> Preloads() {
        std::vector<std::string> out;
        for (auto& c : DesktopJavaHost::Current()->CallsOf("AdVideoCommon", "PreLoad")) out.push_back(c.args.at(0));
        return out;
    }
    static size_t VideoTypeCalls() { return DesktopJavaHost::Current()->CallsOf("AdVideoCommon", "setType").size(); }
};

TEST_F(AppPreLoadTest, ReviewOverLaunchesBeforeTheVersionCheckAnswers) {
    engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 1);
    versionDelayMs = 1000;
    Boot(false, "xiaomi", "1.0.0", false);
    // The start scene's first frame starts the chain, which launches at once:
    // run counted, statistics and ads started, first screen set.
    ASSERT_TRUE(RunUntil([&] { return AppPreLoad::main().launchCount > 0; }));
    EXPECT_EQ(StoreAnswers(), 0);
    EXPECT_EQ(AppPreLoad::main().statisticsInitCount, 1);
    EXPECT_EQ(Preloads(), (std::vector<std::string>{"orvane", "mobvista", "vungle", "admob"}));
    EXPECT_EQ(engine::Preferences::GetInt("key_app_run_count_1.0.0", 0), 1);
    EXPECT_EQ(RootScreen(), &MainViewController::main());
    // The check still runs, but nobody waits for it.
    ASSERT_TRUE(RunUntil([&] { return StoreAnswers() > 0; }));
    Frames(30);
    EXPECT_EQ(AppPreLoad::main().launchCount, 1);
}

TEST_F(AppPreLoadTest, WhileReviewIsOnTheChainMakesNoStatisticsOrAdCall) {
    storeVersion = "0.9.0";  // older than the running 1.0.0: review stays on
    versionDelayMs = 300;
    Boot(false, "oppo", "1.0.0", false);
    // Nothing launches before the check reports.
    ASSERT_TRUE(RunUntil([&] { return StoreQueries() > 0; }));
    EXPECT_EQ(AppPreLoad::main().launchCount, 0);
    EXPECT_EQ(RootScreen(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return AppPreLoad::main().launchCount > 0; }));
    EXPECT_FALSE(AppVersion::appCheckHasFinished());
    EXPECT_EQ(AppPreLoad::main().statisticsInitCount, 0);
    EXPECT_TRUE(Preloads().empty());
    EXPECT_EQ(VideoTypeCalls(), 0u);
    EXPECT_EQ(RootScreen(), &MainViewController::main());
}

TEST_F(AppPreLoadTest, AnAdFreeUserGetsNoPreloads) {
    engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 1);
    Common::SetNoad(true);
    Boot(false, "xiaomi", "1.0.0", false);
    ASSERT_TRUE(RunUntil([&] { return AppPreLoad::main().launchCount > 0; }));
    EXPECT_FALSE(AppPreLoad::main().EnableAdVideo());
    EXPECT_TRUE(Preloads().empty());
    EXPECT_EQ(AppPreLoad::main().statisticsInitCount, 1);
}

TEST_F(AppPreLoadTest, MultiSceneLoadsBuildSceneOneExactlyOnce) {
    engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 1);
    Boot(true, "xiaomi", "1.0.0", true);
    // The start scene's first frame runs the chain.
    ASSERT_TRUE(RunUntil([&] { return sceneOneLoads > 0; }));
    EXPECT_EQ(CloudQueries(), 0);  // no cloud-resource check in this mode
    // Twice more: a second report of the version check, and a second start.
    AppPreLoad::main().OnAppVersionFinished(&AppVersion::main());
    AppPreLoad::main().RunCheckApp();
    Frames(10);
    EXPECT_EQ(sceneOneLoads, 1);
    EXPECT_EQ(AppPreLoad::main().launchCount, 3);
    EXPECT_EQ(engine::Preferences::GetInt("key_app_run_count_1.0.0", 0), 3);
    EXPECT_EQ(CloudQueries(), 0);
}

}  // namespace
