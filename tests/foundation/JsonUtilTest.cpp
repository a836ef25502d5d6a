/*
 * Checks that JsonUtil's getters hand back the caller's default when a key is missing, a value
 * does not fit, or the container is an array, a scalar or a null pointer. The parse test covers
 * the other end, where bad text gives no value and one logged error, and it watches the log
 * through a sink of its own because these tests use no fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/JsonUtil.h"

namespace {

const JsonData kDoc = JsonData::parse(R"({
  "s": "text", "i": 42, "neg": -7, "big": 3000000000, "f": 1.5, "b": true,
  "n": null, "arr": [1, 2], "obj": {"inner": "x"}, "num_as_text": "12"
})");

TEST(JsonUtil, GettersFallBackOnMissingKeysAndOtherTypes) {
    // Expected result of each getter for one key. Numbers and booleans turn into text, but null,
    // arrays and objects give the default. GetInt converts nothing: 1.5 and the text "12" give -1,
    // and so does 3000000000, which is above the int limit of 2147483647.
    struct Case {
        const char* key;
        std::string str;
        int i;
        bool b;
    };
    // Defaults used below: "def", -1, false.
    const Case cases[] = {
        {"s", "text", -1, false},      {"i", "42", 42, false},       {"neg", "-7", -7, false},
        {"big", "3000000000", -1, false}, {"f", "1.5", -1, false},  {"b", "true", -1, true},
        {"n", "def", -1, false},       {"arr", "def", -1, false},    {"obj", "def", -1, false},
        {"num_as_text", "12", -1, false}, {"missing", "def", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(JsonUtil::GetString(kDoc, c.key, "def"), c.str);
        EXPECT_EQ(JsonUtil::GetInt(kDoc, c.key, -1), c.i);
        EXPECT_EQ(JsonUtil::GetBool(kDoc, c.key, false), c.b);
    }
    // The rows above use false as default, which looks the same as a stored false; true shows that
    // the default itself comes back.
    EXPECT_TRUE(JsonUtil::GetBool(kDoc, "missing", true));
}

TEST(JsonUtil, NonObjectsAndNullGiveDefaults) {
    // "s" is an element here, not a key, so it must not be found.
    const JsonData array = JsonData::parse(R"(["s", 1])");
    EXPECT_EQ(JsonUtil::GetString(array, "s", "def"), "def");
    EXPECT_FALSE(JsonUtil::ContainsKey(array, "s"));
    // The typed pointer selects the overloads that take a pointer.
    const JsonData* none = nullptr;
    EXPECT_FALSE(JsonUtil::ContainsKey(none, "s"));
    EXPECT_EQ(JsonUtil::GetString(none, "s", "def"), "def");
    EXPECT_EQ(JsonUtil::GetInt(none, "s", 5), 5);
    EXPECT_EQ(JsonUtil::GetJsonData(none, "s"), nullptr);
    EXPECT_EQ(JsonUtil::GetString(JsonData("scalar"), "s", "def"), "def");
    // Pointers to members chain without checks at the caller.
    EXPECT_EQ(JsonUtil::GetString(JsonUtil::GetJsonData(kDoc, "obj"), "inner"), "x");
    // The inner call gives a null pointer for the missing key, and the outer one turns that into
    // "d".
    EXPECT_EQ(JsonUtil::GetString(JsonUtil::GetJsonData(kDoc, "nothing"), "inner", "d"), "d");
    // The sorted flavour works the same way.
    const nlohmann::json plain = {{"k", "v"}};
    EXPECT_EQ(JsonUtil::JsonGetString(plain, "k"), "v");
    EXPECT_FALSE(JsonUtil::JsonGetBool(plain, "k", false));
}

TEST(JsonUtil, ParseReportsMalformedText) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    EXPECT_FALSE(JsonUtil::Parse("{\"a\": ", "broken.json").has_value());
    EXPECT_FALSE(JsonUtil::Parse("", "empty.json").has_value());
    // The text starts with a UTF-8 byte order mark, which must be skipped and not reported.
    auto ok = JsonUtil::Parse("\xEF\xBB\xBF{\"b\": 1, \"a\": 2}", "bom.json");
    // Removed before the first ASSERT, which can leave the test early while the sink still refers
    // to the local vector.
    engine::Log::SetSink(nullptr);
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->begin().key(), "b");  // file order kept
    // One error for each bad text, the empty one included, and none for the good one.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken.json"), std::string::npos);
}

}  // namespace
