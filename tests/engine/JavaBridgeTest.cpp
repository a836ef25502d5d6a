// Static calls on named Java classes, answered by the desktop host.
#include <gtest/gtest.h>

#include "engine/platform/DesktopJavaHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaObject.h"
#include "engine/scenario/ScenarioRunner.h"

using namespace engine;

namespace {

const char* const kUtils = "com.vantor.common.CommonUtils";

class JavaBridgeTest : public ::testing::Test {
protected:
    // With no host set, the desktop host answers. The exact call counts in the tests depend on it
    // holding no record from an earlier test.
    void SetUp() override { JavaBridge::SetHost(nullptr); }
    void TearDown() override { JavaBridge::SetHost(nullptr); }
    DesktopJavaHost& host() { return *DesktopJavaHost::Current(); }
};

TEST_F(JavaBridgeTest, AnswersAndRecordsEveryCallWithItsArguments) {
    // The desktop host has an answer of its own for this method, and SetAnswer replaces it.
    EXPECT_EQ(JavaClass::StaticString(kUtils, "getAppVersion"), "1.0.0");
    host().SetAnswer(kUtils, "getAppVersion", "2.3.4");
    EXPECT_EQ(JavaClass::StaticString(kUtils, "getAppVersion"), "2.3.4");
    host().SetAnswer("com.vantor.common.ScreenUtil", "getTopBarHeight", "48");
    // Answers are stored as text and converted by the typed call, here "48" to 48.
    EXPECT_EQ(JavaClass::StaticInt("com.vantor.common.ScreenUtil", "getTopBarHeight"), 48);

    JavaClass::Static(kUtils, "SetIpInChina", {JavaArg::BoxedBool(true)});
    JavaClass::Static(kUtils, "setOrientation", {JavaArg::BoxedInt(-2)});
    JavaClass::Static(kUtils, "OnAppExit", {JavaArg::Text("oppo channel")});

    auto calls = host().calls();
    // Indexes 0 and 1 are the two getAppVersion calls and 2 is getTopBarHeight, so the three calls
    // with arguments start at 3. Arguments are recorded as plain text, whatever their Java type.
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
    // Not a number, so the typed call in the last case has to fail on conversion even though the
    // method did answer.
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
    // The loop has already shown that this call throws; here the text given to SetFailure must
    // come through unchanged.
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
    // A missing asset gives a null pointer and not an empty buffer, so callers must test the
    // result before reading it.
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
    // Quotes keep the two words together as one answer. The short class name set here also matches
    // the full name used in the call.
    EXPECT_TRUE(r.RunLine("bridge_answer CommonUtils getAppName \"Tile Match\""));
    EXPECT_EQ(JavaClass::StaticString(kUtils, "getAppName"), "Tile Match");
    JavaClass::Static(kUtils, "OnAppExit", {JavaArg::Text("xiaomi")});
    EXPECT_TRUE(r.RunLine("expect_bridge_call CommonUtils getAppName"));
    EXPECT_TRUE(r.RunLine("expect_bridge_call com.vantor.common.CommonUtils OnAppExit xiaomi"));
    // The method was called, but with xiaomi. The failure text lists the recorded arguments in
    // parentheses, which the next check relies on.
    EXPECT_FALSE(r.RunLine("expect_bridge_call CommonUtils OnAppExit oppo"));
    EXPECT_NE(r.failure().find("(xiaomi)"), std::string::npos) << r.failure();
    // False because this method has not been called yet; the failure set below is then raised by
    // its first call.
    EXPECT_FALSE(r.RunLine("expect_bridge_call CommonUtils getCachePath"));
    EXPECT_TRUE(r.RunLine("bridge_fail CommonUtils getCachePath boom"));
    EXPECT_THROW(JavaClass::StaticString(kUtils, "getCachePath"), JavaError);
    EXPECT_FALSE(r.RunLine("bridge_answer CommonUtils getAppName"));
}

// Objects a call returns: a database handed back as an argument, a cursor
// walked row by row, references released by scope, by moving over and when a
// call on the object throws.
TEST_F(JavaBridgeTest, ObjectResultsAnswerTheirMethodsAndReleaseTheirReferences) {
    const char* db = "com.vantor.common.DBInterfaceHost";
    // For a call that returns an object, the answer is the name of a fake object. That name with @
    // in front takes the place of the class when its failures are set or its calls are looked up,
    // and is what gets recorded when the object is passed as an argument.
    host().SetAnswer(db, "OpenDB", "db");
    host().SetAnswer(db, "Query", "rows");
    // Answers are handed out in turn: two rows, then the false that ends the loop below.
    host().SetObjectAnswers("rows", "moveToNext", {"true", "true", "false"});
    host().SetObjectAnswers("rows", "getString", {"ann", "bob"});
    host().SetFailure("@rows", "getCount", "java.lang.IllegalStateException: closed");
    std::vector<std::string> names;
    {
        JavaClass cls(db);
        JavaObject base = cls.CallStaticObject("OpenDB", "android.database.sqlite.SQLiteDatabase",
                                               {JavaArg::Text("game.db")});
        ASSERT_TRUE(base);
        JavaObject cursor = cls.CallStaticObject("Query", "android.database.Cursor",
                                                 {JavaArg::Object(base), JavaArg::Text("select name from t")});
        while (cursor.CallBool("moveToNext")) names.push_back(cursor.CallString("getString", {JavaArg::Int(0)}));
        EXPECT_FALSE(cursor.CallBool("moveToNext"));  // the last answer repeats
        EXPECT_THROW(cursor.CallInt("getCount"), JavaError);
        EXPECT_THROW(cursor.CallInt("getColumnIndex", {JavaArg::Text("name")}), JavaError);  // no answer set
        cursor.Call("close");                                                               // void: taken
        // base and cursor hold one reference each; the calls made on the cursor added none.
        EXPECT_EQ(host().openObjects(), 2);
        // The move hands the reference over without adding one. Assigning the new cursor to moved
        // brings in another and releases the first, so the count ends at 2 again.
        JavaObject moved = std::move(cursor);
        EXPECT_FALSE(cursor);
        moved = cls.CallStaticObject("Query", "android.database.Cursor", {JavaArg::Object(base)});
        EXPECT_EQ(host().openObjects(), 2);  // the first cursor went when moved over
    }
    // Leaving the block has released base, moved and the class handle.
    EXPECT_EQ(host().openObjects(), 0);
    EXPECT_EQ(host().openHandles(), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"ann", "bob"}));
    EXPECT_EQ(host().CallsOf(db, "Query")[0].args, (std::vector<std::string>{"@db", "select name from t"}));
    EXPECT_EQ(host().CallsOf("@rows", "moveToNext").size(), 4u);
    EXPECT_EQ(host().CallsOf("@rows", "getString")[1].args, std::vector<std::string>{"0"});

    // A null answer gives a null handle; calls on it throw.
    host().SetAnswer(db, "Query", "null");
    JavaObject none = JavaClass::StaticObject(db, "Query", "android.database.Cursor");
    EXPECT_TRUE(none.isNull());
    // The handle keeps the class name it was asked for even though there is no object behind it.
    EXPECT_EQ(none.className(), "android.database.Cursor");
    EXPECT_THROW(none.CallBool("moveToNext"), JavaError);
}

TEST_F(JavaBridgeTest, ScenarioCommandSetsAFakeObjectsAnswers) {
    ScenarioRunner r;
    EXPECT_TRUE(r.RunLine("bridge_answer com.vantor.common.DBInterfaceHost Query rows"));
    EXPECT_TRUE(r.RunLine("bridge_object_answer rows getCount 3"));
    // Refused for lack of an answer, and the 3 set before stays in force.
    EXPECT_FALSE(r.RunLine("bridge_object_answer rows getCount"));
    JavaObject rows = JavaClass::StaticObject("com.vantor.common.DBInterfaceHost", "Query", "android.database.Cursor");
    EXPECT_EQ(rows.CallInt("getCount"), 3);
    EXPECT_TRUE(r.RunLine("expect_bridge_call @rows getCount"));
}

}  // namespace
