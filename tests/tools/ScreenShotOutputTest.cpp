// The store screenshot tool's output root: where it lies, and the clear
// button that must never delete more than one app's output.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "foundation/Config.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/screenshot/ToolSettings.h"
#include "tools/screenshot/UIScreenShotController.h"

namespace fs = std::filesystem;

namespace {

// Points the process-wide tool settings at a fresh temporary folder, so that the clear operation
// deletes real folders without touching real output. The root is the output folder followed by two
// parts taken from the configuration, here game and tilematch. The test blanks those parts one
// case at a time, then restores the configuration and clears for real. Settings, overrides and log
// sink are global, so TearDown puts each of them back.
class ScreenShotOutput : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tooltest::MakeTempDir("shotout");
        // A failed assertion returns from here, so outputDir is never set from an empty path.
        ASSERT_FALSE(dir.empty());
        ToolSettings::main().outputDir = dir.string();
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    }
    void TearDown() override {
        ToolSettings::main().outputDir.clear();
        Config::ClearCommonOverrides();
        Config::ResetMain();
        engine::Log::SetSink(nullptr);
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(ScreenShotOutput, ClearDeletesOnlyThisAppsRootAndRefusesABlankKeyPart) {
    fs::create_directories(dir / "game/tilematch/screenshot");
    fs::create_directories(dir / "game/otherapp");
    EXPECT_EQ(UIScreenShotController::OutputRoot(), (dir / "game/tilematch").string());

    struct Case {
        const char* key;
        const char* value;
    } blanks[] = {{"APP_TYPE", ""}, {"APP_TYPE", "  "}, {"APP_TYPE", ".."}, {"APP_TYPE", "game/.."},
                  {"APP_NAME_KEYWORD", ""}};
    for (const Case& c : blanks) {
        Config::ClearCommonOverrides();
        ASSERT_TRUE(Config::SetCommonOverride(c.key, c.value));
        // APP_NAME is blanked together with the keyword, so neither key holds a name for the last
        // part.
        if (std::string(c.key) == "APP_NAME_KEYWORD") {
            ASSERT_TRUE(Config::SetCommonOverride("APP_NAME", ""));
        }
        Config::ResetMain();
        EXPECT_FALSE(UIScreenShotController::ClearOutputRoot()) << c.key << "=\"" << c.value << "\"";
        EXPECT_TRUE(fs::exists(dir / "game/otherapp")) << c.key;
        EXPECT_TRUE(fs::exists(dir / "game/tilematch/screenshot")) << c.key;
    }

    // With the overrides gone the same call succeeds, which ties the refusals above to the blank
    // parts.
    Config::ClearCommonOverrides();
    Config::ResetMain();
    EXPECT_TRUE(UIScreenShotController::ClearOutputRoot());
    EXPECT_FALSE(fs::exists(dir / "game/tilematch"));
    EXPECT_TRUE(fs::exists(dir / "game/otherapp"));
}

}  // namespace
