/*
 * Runs the same singleton reset before and after each test, so tables and switches do not leak
 * from one test into the next. SetUp builds the folders, points the resource root at them, resets
 * the singletons and then installs the log sink; TearDown removes the sink first and the folders
 * last. The write helpers all end in WriteFile, which clears the resource cache, so a file
 * replaced in the middle of a test is read anew.
 */
#pragma once
// Fixture of the data-layer tests: a packaged-content root of its own (empty
// resources and assets folders in a fresh temporary folder), fresh table
// singletons, the stand-ins at their defaults, and every log line captured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/resources/Resources.h"
#include "foundation/ColorConfig.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/ConfigAudio.h"
#include "foundation/ConfigPrefab.h"
#include "foundation/ImageRes.h"
#include "foundation/Language.h"
#include "foundation/LanguageManager.h"
#include "foundation/PrefabCache.h"
#include "foundation/CloudRes.h"
#include "screens/level/GameLevelParse.h"
#include "screens/level/LevelManager.h"
#include "platform/ads/AdConfig.h"

namespace foundationtest {

namespace fs = std::filesystem;

// Also usable without the fixture, by tests that set up their own root.
inline void ResetSingletons() {
    ImageRes::ResetMain();
    ConfigPrefab::ResetMain();
    ConfigAudio::ResetMain();
    ColorConfig::ResetMain();
    PrefabCache::ResetMain();
    Language::ResetMain();
    LanguageManager::ResetMain();
    CloudRes::ResetMain();
    Config::ResetMain();
    Vantor::AdKit::AdConfig::AdConfig::ResetMain();
    Common::isPrivacyFinish = false;
    engine::JavaBridge::SetHost(nullptr);  // a fresh desktop host
    GameLevelParse::ResetMain();
    // LevelManager is not rebuilt like the others; only its place index goes back to 0.
    Vantor::Game::LevelManager::main().placeLevel = 0;
}

class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and counter together keep folders apart, both between processes running side
        // by side and when one process repeats a test.
        static int counter = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("tm_foundation_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + "_" + info->name());
        // A process id can be reused, so a folder left by an earlier run may already be there.
        fs::remove_all(root);
        fs::create_directories(root / "Resources");
        fs::create_directories(root / "Assets");
        fs::create_directories(root / "plain");
        engine::Resources::SetRoot(root.string());
        ResetSingletons();
        engine::Log::SetDebugEnabled(true);
        // The sink holds this fixture's address, so it must be gone before the fixture is.
        // Everything that is not an Error goes into debug.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : debug).push_back(line);
        });
    }
    void TearDown() override {
        // Comes first so that lines logged during the reset no longer reach this object.
        engine::Log::SetSink(nullptr);
        ResetSingletons();
        engine::Resources::SetRoot("");
        std::error_code ec;
        // With an error code a failed cleanup does not throw out of TearDown.
        fs::remove_all(root, ec);
    }

    static void WriteFile(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // Binary mode keeps bytes such as \r\n as given. The temporary stream closes at the end of
        // this statement, so the text is on file before the cache is cleared.
        std::ofstream(file, std::ios::binary) << text;
        engine::Resources::ClearCache();
    }
    // A packaged resource, named with its extension ("ConfigData/x.json").
    void Resource(const std::string& rel, const std::string& text) { WriteFile(root / "Resources" / rel, text); }
    void Asset(const std::string& rel, const std::string& text) { WriteFile(root / "Assets" / rel, text); }
    // A plain file under the test's own folder; returns its absolute path.
    std::string Plain(const std::string& rel, const std::string& text) {
        WriteFile(root / "plain" / rel, text);
        return (root / "plain" / rel).string();
    }

    // Matches any part of any captured error line, so tests need not know the full wording.
    bool ErrorContains(const std::string& part) const {
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    bool DebugContains(const std::string& part) const {
        for (auto& e : debug)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path root;
    std::vector<std::string> errors, debug;
};

}  // namespace foundationtest
