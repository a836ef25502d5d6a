// The level item generator: images fitted in place, thumbnails, the level
// item file in the format the level parser reads, and the translators' CSV.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextureRaw.h"
#include "engine/resources/Resources.h"
#include "foundation/LanguageInternal.h"
#include "foundation/LoadTexture.h"
#include "foundation/TextureUtil.h"
#include "foundation/CloudRes.h"
#include "screens/level/GameLevelParse.h"
#include "tools/guanka/AutoGuankaJson.h"
#include "tests/tools/ToolTestSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

using tooltest::ReadText;

namespace {

// Runs the level item generator on a temporary resource tree and reads back the images,
// thumbnails, item files and CSV it leaves on disk. A test first writes images and lists the place
// ids, and only then calls Run, which presses the generator's button and works from both. Logged
// errors collect in the fixture, so a test can also tell what was refused. An image that cannot be
// loaded has size 0 by 0 here, which fails a comparison and does not crash. The last test calls
// the size calculation directly.
std::pair<int, int> SizeOf(const fs::path& p) {
    auto tex = LoadTexture::LoadFromFile(p.string());
    return tex ? std::pair{tex->width(), tex->height()} : std::pair{0, 0};
}

// The engine, the resource root, the log sink and the place list are global, so the fixture sets
// them up for each test and puts them back afterwards.
class LevelItemGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        root = tooltest::MakeTempDir("guanka");
        ASSERT_FALSE(root.empty());
        // Read before the root is replaced, as TearDown needs the old value.
        oldRoot = engine::Resources::root();
        engine::Resources::SetRoot(root.string());
        game = root / "Assets" / CloudRes::main().rootPathGameRes();
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        GameLevelParse::ResetMain();
        engine::Engine::Get().Reset();
        engine::Resources::SetRoot(oldRoot);
        engine::Log::SetSink(nullptr);
        std::error_code ec;
        // With an error code a failed removal does not throw out of TearDown.
        fs::remove_all(root, ec);
    }
    // One flat colour is enough, since the tests look at sizes and names and not at pixels.
    void Image(const std::string& place, const std::string& file, int w, int h) {
        engine::FormattedTexture tex(w, h, engine::TextureFormat::ARGB32, {200, 40, 40, 255});
        ASSERT_TRUE(TextureUtil::SaveTextureToFile(tex, (game / "image" / place / file).string()));
    }
    void Places(std::initializer_list<const char*> ids) {
        ItemList list;
        for (const char* id : ids) {
            auto info = std::make_shared<ItemInfo>();
            info->id = id;
            list.push_back(info);
        }
        GameLevelParse::main().SetPlaceList(std::move(list));
    }
    // The generator on a tool scene after its first frame, its button pressed.
    AutoGuankaJson* Run() {
        auto* obj = engine::GameObject::Create("Tools");
        auto* gen = obj->AddComponent<AutoGuankaJson>();
        engine::Engine::Get().Step(1.0 / 60);
        gen->OnClickBtnGuanka();
        return gen;
    }
    fs::path Guanka(const std::string& file) { return game / "guanka_new" / file; }

    fs::path root, game;
    std::string oldRoot;
    std::vector<std::string> errors;
};

TEST_F(LevelItemGeneratorTest, FitsImagesWritesThumbnailsItemFileAndCsv) {
    Image("p1", "wide.png", 2048, 1024);
    Image("p1", "tall.jpg", 300, 600);
    std::ofstream(game / "image/p1/notes.txt") << "not an image";
    Places({"p1"});
    Run();

    EXPECT_EQ(SizeOf(game / "image/p1/wide.png"), std::pair(1024, 512));
    EXPECT_EQ(SizeOf(game / "image_thumb/p1/wide.png"), std::pair(256, 128));
    // Small images are enlarged too: 600 to 1024 is a factor of about 1.707, which takes the width
    // from 300 to 512.
    EXPECT_EQ(SizeOf(game / "image/p1/tall.jpg"), std::pair(512, 1024));
    EXPECT_EQ(SizeOf(game / "image_thumb/p1/tall.jpg"), std::pair(128, 256));
    EXPECT_FALSE(fs::exists(game / "image_thumb/p1/notes.txt"));

    // The level item file: "type" names the image folder, one {"id"} per image.
    std::string text = ReadText(Guanka("item_p1.json"));
    // Compared as exact text, which also fixes the order: tall comes before wide although wide was
    // written first. The file extension is dropped from the id.
    EXPECT_EQ(text, R"({"type":"p1","items":[{"id":"tall"},{"id":"wide"}]})");
    json item = json::parse(text);
    for (auto& entry : item["items"]) EXPECT_EQ(entry.size(), 1u);
    // Where the level parser looks for a listed png.
    EXPECT_TRUE(fs::exists(game / "image" / item["type"].get<std::string>() / "wide.png"));

    std::string csv = ReadText(Guanka("p1.csv"));
    EXPECT_EQ(csv, "KEY,CN,EN\ntall,,\nwide,,\n");
    LanguageInternal table;
    table.LoadData(FileUtil::Bytes(csv.begin(), csv.end()), "p1.csv");
    table.SetLanguage(10);
    // A row with both translations empty must still count as a known key.
    EXPECT_TRUE(table.IsContainsKey("tall"));
    EXPECT_TRUE(table.IsContainsKey("wide"));
    // The message is built only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelItemGeneratorTest, EmptyPlacesRefusedIdsAndSecondRuns) {
    Image("p1", "a.png", 64, 64);
    Image("p1", "b.png", 64, 64);
    fs::create_directories(game / "image/empty");
    // Two usable ids and three refused ones: a path that climbs out of the folder, a name with a
    // space and an empty name.
    Places({"p1", "empty", "../p1", "p 2", ""});
    Run();
    EXPECT_EQ(ReadText(Guanka("item_empty.json")), R"({"type":"empty","items":[]})");
    EXPECT_EQ(ReadText(Guanka("empty.csv")), "KEY,CN,EN\n");
    // Ids that cannot name files write nothing and say so.
    EXPECT_EQ(errors.size(), 3u);
    for (const char* bad : {"item_../p1.json", "item_p 2.json", "item_.json"}) EXPECT_FALSE(fs::exists(Guanka(bad)));
    // This is where "../p1" would have put its CSV, one folder above guanka_new.
    EXPECT_FALSE(fs::exists(game / "p1.csv"));

    // A second run with fewer images leaves exactly what it wrote.
    fs::remove(game / "image/p1/b.png");
    Run();
    // The files are rewritten whole, so the removed image b leaves no row behind.
    EXPECT_EQ(ReadText(Guanka("p1.csv")), "KEY,CN,EN\na,,\n");
    EXPECT_EQ(ReadText(Guanka("item_p1.json")), R"({"type":"p1","items":[{"id":"a"}]})");
}

TEST_F(LevelItemGeneratorTest, UnreadableImagesAreLeftOut) {
    Image("p1", "good.png", 32, 16);
    fs::create_directories(game / "image/p1");
    std::ofstream(game / "image/p1/broken.png") << "not a png";
    Places({"p1"});
    Run();
    EXPECT_EQ(ReadText(Guanka("item_p1.json")), R"({"type":"p1","items":[{"id":"good"}]})");
    // One bad image is reported by name and skipped, and the rest of its place is still written.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("broken.png") != std::string::npos && e.find("left out") != std::string::npos;
    }));
    // A 32 by 16 image grows eightfold to fill the thumbnail box.
    EXPECT_EQ(SizeOf(game / "image_thumb/p1/good.png"), std::pair(256, 128));
}

// The smaller of the two scale factors decides, so the other side stays within the box. For 1000
// by 3 in a box of 256 the factor is 0.256 and the height 0.768, which must come out as 1, since
// an image cannot have height 0.
TEST(LevelItemFitTest, FitsIntoTheBoxKeepingProportions) {
    struct {
        int w, h, box, ew, eh;
    } cases[] = {
        {2048, 1024, 1024, 1024, 512}, {300, 600, 1024, 512, 1024}, {300, 600, 256, 128, 256},
        {1000, 3, 256, 256, 1},        {1024, 1024, 1024, 1024, 1024},
    };
    for (auto& c : cases)
        EXPECT_EQ(AutoGuankaJson::FitSize(c.w, c.h, c.box, c.box), std::pair(c.ew, c.eh)) << c.w << "x" << c.h;
}

}  // namespace
