// Small utilities and app records.
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "FoundationTestSupport.h"
#include "foundation/DataApp.h"
#include "foundation/Debuger.h"
#include "foundation/DelayRun.h"
#include "foundation/ListSorter.h"
#include "foundation/MathUtil.h"
#include "foundation/Platform2.h"
#include "foundation/SingleBase.h"
#include "foundation/StringUtil.h"
#include "foundation/TextUtil.h"
#include "foundation/TimeFilter.h"
#include "foundation/CommonPlatformWrapper.h"

using namespace foundationtest;

namespace {

class SmallUtilsTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Engine::Get().Reset();
        // Makes the real-time clock follow the engine's steps, so the intervals below don't depend
        // on how fast the test runs.
        engine::Engine::Get().SetFixedStepRealTime(true);
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        // This flag is static and outlives the fixture, so leaving it set would silence debug
        // lines in later tests.
        Platform2::isMiniProgram = false;
        FoundationTest::TearDown();
    }
};

TEST_F(SmallUtilsTest, TimeFilterFiltersAsksWithinTimeMinOfThePreviousAsk) {
    TimeFilter f;
    f.timeMin = 0.5f;
    // Asks at 0, 300, 900 and 1100 ms.
    const std::pair<float, bool> steps[] = {{0, false}, {0.3f, true}, {0.6f, false}, {0.2f, true}};
    for (auto [dt, filtered] : steps) {
        if (dt > 0) engine::Engine::Get().Step(dt);
        EXPECT_EQ(f.IsFilter(), filtered) << "after " << dt;
    }
    // The log gives the step in milliseconds but timeMin in seconds.
    EXPECT_TRUE(DebugContains("TimeFilter Filter this step=200 timeMin=0.5"));
    // No gap can be shorter than a negative minimum, so even two asks in a row pass.
    TimeFilter never;  // timeMin -1
    never.IsFilter();
    EXPECT_FALSE(never.IsFilter());
}

TEST_F(SmallUtilsTest, TextHelpers) {
    // The result ends at the first closing mark after the opening one, and a missing mark on
    // either side gives an empty string.
    EXPECT_EQ(StringUtil::GetMidString("a[b]c]", "[", "]"), "b");
    EXPECT_EQ(StringUtil::GetMidString("abc", "[", "]"), "");
    EXPECT_EQ(StringUtil::GetMidString("a[bc", "[", "]"), "");
    EXPECT_EQ(TextUtil::GetUnicode("a 1~\n中"), "a\\u00201~\\u000a\\u4e2d");
    EXPECT_EQ(TextUtil::GetUnicode("\x7f"), "\\u007f");
    std::vector<int> v{5, 1, 4, 1, -2};
    ListSorter::EbullitionSort(v);
    EXPECT_EQ(v, (std::vector<int>{-2, 1, 1, 4, 5}));
}

TEST_F(SmallUtilsTest, AngleOfAPoint) {
    struct Case {
        float x, y, deg;
    };
    // Angles run counterclockwise from the positive x axis and stay in 0 to 360, so (1, -1) is 315
    // and not -45. The origin has no direction and is given 270, like a point straight below.
    const Case cases[] = {{-1, 0, 180}, {0, 0, 270}, {1, -1, 315}, {0, 2, 90}, {0, -2, 270},
                          {1, 0, 0},    {1, 1, 45},  {-1, 1, 135}, {-1, -1, 225}};
    for (auto& c : cases) EXPECT_NEAR(MathUtil::GetAngleOfPoint(c.x, c.y), c.deg, 1e-3) << c.x << "," << c.y;
    // The angle is that of the second point seen from the first: (1, 3) minus (1, 1) is (0, 2),
    // which points straight up.
    EXPECT_NEAR(MathUtil::GetAngleOfTwoPoint({1, 1}, {1, 3}), 90, 1e-3);
}

TEST_F(SmallUtilsTest, DebugLinesAreSilentInMiniProgramsUnlessAlways) {
    Debuger::Log("android line");
    Platform2::isMiniProgram = true;
    Debuger::Log("mini line");
    // The second argument forces the line out even while the mini-program flag is set.
    Debuger::LogLayOut("mini always", true);
    EXPECT_TRUE(DebugContains("android line"));
    EXPECT_FALSE(DebugContains("mini line"));
    EXPECT_TRUE(DebugContains("mini always"));
}

TEST_F(SmallUtilsTest, DelayRunRunsTheActionOnceAfterItsDelay) {
    int runs = 0;
    DelayRun::Run([&] { ++runs; }, 0.5f);
    engine::Engine::Get().Advance(0.4, 0.1f);
    EXPECT_EQ(runs, 0);
    // This brings the total to 1.4 seconds, well past the delay, so a repeating action would be
    // counted more than once.
    engine::Engine::Get().Advance(1.0, 0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(SmallUtilsTest, AppRecords) {
    EXPECT_EQ(DataApp::main().mainCanvas(), nullptr);  // no scene root yet
    engine::Preferences::Open((root / "prefs.json").string());
    EXPECT_FALSE(DataApp::main().isShareVideoFinish());
    DataApp::main().SetShareVideoFinish(true);
    EXPECT_EQ(engine::Preferences::GetInt("KeyShareVideoFinish"), 1);
    EXPECT_FALSE(DataApp::main().isWexo());
    Resource("ConfigData/config/config_common.json", R"({"ProjectNameResource":"Wexo"})");
    // The check above has already asked for the project name, so the shared Config is reset to
    // make it read the file just written.
    Config::ResetMain();
    EXPECT_TRUE(DataApp::main().isWexo());
    engine::Preferences::Close();
    struct Counter {
        int n = 0;
    };
    // Each call to main() has to return the same object, or the increment would be lost before the
    // next line reads it.
    ++SingleBase<Counter>::main().n;
    EXPECT_EQ(SingleBase<Counter>::main().n, 1);
    // The bridge chooser gives a fresh object each time.
    EXPECT_NE(CommonPlatformWrapper::platform().get(), nullptr);
    auto a = CommonPlatformWrapper::platform();
    auto b = CommonPlatformWrapper::platform();
    EXPECT_NE(a.get(), b.get());
}

}  // namespace
