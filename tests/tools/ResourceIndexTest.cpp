// The resource-index generator on a fixture tree: the key-table files it
// writes, compared as parsed JSON, loaded back through the key tables, and
// the editor entry that runs it once.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/ConfigAudio.h"
#include "foundation/ConfigPrefab.h"
#include "foundation/ImageRes.h"
#include "foundation/Platform2.h"
#include "foundation/CloudRes.h"
#include "tools/editor/MainEditor.h"
#include "tools/editor/MakeResConfig.h"
#include "tests/tools/ToolTestSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

using tooltest::ReadText;

namespace {

class ResourceIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = tooltest::MakeTempDir("resindex");
        ASSERT_FALSE(root.empty());
        fixture = fs::path(TM_SOURCE_DIR) / "tests/tools/fixtures/resindex";
        fs::copy(fixture / "Resources", root / "Resources", fs::copy_options::recursive);
        oldRoot = engine::Resources::root();
        engine::Resources::SetRoot(root.string());
        oldCloud = CloudRes::main().rootPathForced;
        CloudRes::main().rootPathForced = "GameRes/CloudRes";
        Platform2::isEditor = true;  // cloud mode, as inside the editor
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        ResetTables();
    }
    void TearDown() override {
        Platform2::isEditor = false;
        CloudRes::main().rootPathForced = oldCloud;
        engine::Resources::SetRoot(oldRoot);
        ResetTables();
        engine::Log::SetSink(nullptr);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    static void ResetTables() {
        ImageRes::ResetMain();
        ConfigPrefab::ResetMain();
        ConfigAudio::ResetMain();
    }
    json Written(const std::string& rel) { return json::parse(ReadText(root / "Resources" / rel)); }
    json Expected(const std::string& name) { return json::parse(ReadText(fixture / "expected" / name)); }

    fs::path root, fixture;
    std::string oldRoot;
    std::optional<std::string> oldCloud;
};

TEST_F(ResourceIndexTest, WritesEveryLayerFromTheScan) {
    MakeResConfig::main().MakeConfigAll();
    for (auto& f : tooltest::kResourceIndexFiles) EXPECT_EQ(Written(f.written), Expected(f.expected)) << f.written;

    // No App/Audio folder: the app's sound file stays as it was.
    EXPECT_EQ(ReadText(root / "Resources/ConfigData/Audio/ConfigAudioApp.json"),
              ReadText(fixture / "Resources/ConfigData/Audio/ConfigAudioApp.json"));
    // Templates without indentation, images and sounds with four spaces.
    EXPECT_EQ(ReadText(root / "Resources/ConfigData/Prefab/ConfigPrefabApp.json").substr(0, 3), "{\n\"");
    EXPECT_EQ(ReadText(root / "Resources/UI/ImageResDefault.json").substr(0, 6), "{\n    ");

    // The running image table got the button borders; no file did.
    EXPECT_EQ(ImageRes::main().GetImageBoardString("BtnCommon"), "24,24,24,24");
    EXPECT_FALSE(Written("ConfigData/Image/ImageResAppCommon.json")["BtnCommon"].contains("board"));
}

TEST_F(ResourceIndexTest, WrittenFilesLoadThroughTheKeyTables) {
    MakeResConfig::main().MakeConfigAll();
    // The next run's tables read the new files (and the next run's file index lists them).
    engine::Resources::ClearCache();
    ResetTables();
    EXPECT_EQ(ImageRes::main().GetImage("Btn"), "App/UI/b/Btn.png");
    EXPECT_EQ(ImageRes::main().GetImage("Gone"), "");  // no longer on disk, no longer listed
    EXPECT_EQ(ImageRes::main().GetImageBoard("Icon"), (Vector4{10, 12, 10, 12}));
    EXPECT_EQ(ImageRes::main().GetImage("Star"), "UI/Star.png");
    EXPECT_EQ(ImageRes::main().GetImage("sky"), "GameRes/CloudRes/sky.png");
    EXPECT_EQ(ImageRes::main().GetImageBoardString("BtnCommon"), "");
    EXPECT_EQ(ConfigPrefab::main().GetPrefab("Popup"), "App/Prefab/sub/Popup.prefab");
    EXPECT_EQ(ConfigPrefab::main().GetPrefab("Alert"), "Prefab/kit/Alert.prefab");
    EXPECT_EQ(ConfigAudio::main().GetAudio("old"), "App/Audio/old.mp3");
    EXPECT_EQ(ConfigAudio::main().GetAudio("hit"), "AppCommon/Audio/hit.wav");
    EXPECT_EQ(ConfigAudio::main().GetAudio("rain"), "GameRes/CloudRes/deep/rain.ogg");
}

TEST_F(ResourceIndexTest, EditorEntryRunsOnlyWithTheSwitchAndOnce) {
    const fs::path written = root / "Resources/ConfigData/Prefab/ConfigPrefabApp.json";
    MainEditor::main().isInited = false;
    Platform2::isEditor = false;  // the game build
    EXPECT_FALSE(MainEditor::RunOnce());
    EXPECT_FALSE(fs::exists(written));
    Platform2::isEditor = true;
    EXPECT_TRUE(MainEditor::RunOnce());
    EXPECT_TRUE(fs::exists(written));
    fs::remove(written);
    EXPECT_FALSE(MainEditor::RunOnce());  // a second call in the same run writes nothing
    MainEditor::main().Init();
    EXPECT_FALSE(fs::exists(written));
}

}  // namespace
