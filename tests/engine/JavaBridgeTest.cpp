// Static calls on named Java classes, answered by the desktop host.
#include <gtest/gtest.h>

#include "engine/platform/DesktopJavaHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scenario/ScenarioRunner.h"

using namespace engine;

namespace {

const char* const kUtils = "com.vantor.common.CommonUtils";

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { JavaBridge::SetHost(nullptr); }
    void TearDown() override { JavaBridge::SetHost(nullptr); }
    DesktopJavaHost& host() { return *DesktopJavaHost::Current(); }
};

TEST_F(JavaBridgeTest, AnswersAndRecordsEveryCallWithItsArguments) {
    EXPECT_EQ(JavaClass::StaticString(kUtils, "getAppVersion"), "1.0.0");
    host().SetAnswer(kUtils, "getAppVersion", "2.3.4");
    EXPECT_EQ(JavaClass::StaticString(kUtils, "getAppVersion"), "2.3.4");
    host().SetAnswer("com.vantor.common.ScreenUtil", "getTopBarHeight", "48");
    EXPECT_EQ(JavaClass::StaticInt("com.vantor.common.ScreenUtil", "getTopBarHeight"), 48);

    JavaClass::Static(kUtils, "SetIpInChina", {JavaArg::BoxedBool(true)});
    JavaClass::Static(kUtils, "setOrientation", {JavaArg::BoxedInt(-2)});
    JavaClass::Static(kUtils, "OnAppExit", {JavaArg::Text("oppo channel")});

    auto calls = host().calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[3].args, std::vector<std::string>{"true"});
    EXPECT_EQ(calls[4].args, std::vector<std::string>{"-2"});
    EXPECT_EQ(calls[5].args, std::vector<std::string>{"oppo channel"});
    EXPECT_EQ(host().CallsOf("CommonUtils", "getAppVersion").size(), 2u);
    EXPECT_EQ(host().openHandles(), 0);
}

// A failing call reaches the caller as a JavaError, and the class handle is
// released before it does.
TEST_F(JavaBridgeTest, ErrorsReachTheCallerAfterTheRelease) {
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    host().SetFailure(kUtils, "getPackage", "java.lang.IllegalStateException: no context");
    host().SetAnswer("com.vantor.common.ScreenUtil", "getTopBarHeight", "tall");
    Case cases[] = {
        {"unknown class", [] { JavaClass::StaticString("com.vantor.Missing", "x"); }},
        {"unknown method", [] { JavaClass::StaticString(kUtils, "noSuchMethod"); }},
        {"throwing method", [] { JavaClass::StaticString(kUtils, "getPackage"); }},
        {"answer of the wrong type", [] { JavaClass::StaticInt("com.vantor.common.ScreenUtil", "getTopBarHeight"); }},
    };
    for (auto& c : cases) {
        EXPECT_THROW(c.call(), JavaError) << c.what;
        EXPECT_EQ(host().openHandles(), 0) << c.what;
    }
    try {
        JavaClass::StaticString(kUtils, "getPackage");
    } catch (const JavaError& e) {
        EXPECT_STREQ(e.what(), "java.lang.IllegalStateException: no context");
    }
}

TEST_F(JavaBridgeTest, AssetsLaidOverThePackagedOnes) {
    const char* fu = "com.vantor.common.FileUtil";
    std::string file = "GameData/common/test_only.json";
    EXPECT_FALSE(JavaClass::StaticBool(fu, "FileIsExistAsset", {JavaArg::Text(file)}));
    EXPECT_EQ(JavaClass::StaticBytes(fu, "ReadDataAsset", {JavaArg::Text(file)}), nullptr);
    host().SetAsset(file, "{}");
    EXPECT_TRUE(JavaClass::StaticBool(fu, "FileIsExistAsset", {JavaArg::Text(file)}));
    auto bytes = JavaClass::StaticBytes(fu, "ReadDataAsset", {JavaArg::Text(file)});
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "{}");
    EXPECT_FALSE(JavaClass::StaticBool(fu, "FileIsExistAsset", {JavaArg::Text("")}));
}

TEST_F(JavaBridgeTest, ScenarioCommandsSetAnswersAndCheckTheRecord) {
    ScenarioRunner r;
    EXPECT_TRUE(r.RunLine("bridge_answer CommonUtils getAppName \"Tile Match\""));
    EXPECT_EQ(JavaClass::StaticString(kUtils, "getAppName"), "Tile Match");
    JavaClass::Static(kUtils, "OnAppExit", {JavaArg::Text("xiaomi")});
    EXPECT_TRUE(r.RunLine("expect_bridge_call CommonUtils getAppName"));
    EXPECT_TRUE(r.RunLine("expect_bridge_call com.vantor.common.CommonUtils OnAppExit xiaomi"));
    EXPECT_FALSE(r.RunLine("expect_bridge_call CommonUtils OnAppExit oppo"));
    EXPECT_NE(r.failure().find("(xiaomi)"), std::string::npos) << r.failure();
    EXPECT_FALSE(r.RunLine("expect_bridge_call CommonUtils getCachePath"));
    EXPECT_TRUE(r.RunLine("bridge_fail CommonUtils getCachePath boom"));
    EXPECT_THROW(JavaClass::StaticString(kUtils, "getCachePath"), JavaError);
    EXPECT_FALSE(r.RunLine("bridge_answer CommonUtils getAppName"));
}

}  // namespace
