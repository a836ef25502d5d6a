// What runs of the desktop tool build wrote (tests/tool_run.sh runs them as
// CTest fixtures and names their folders in the environment; each test is
// skipped without its run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "tests/tools/ToolTestSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path RunDir(const char* env) {
    const char* v = std::getenv(env);
    return v ? fs::path(v) : fs::path();
}

// The colour type of a PNG file (2: RGB, 6: RGBA), -1 when it is not one.
int PngColourType(const fs::path& file) {
    std::string head = tooltest::ReadText(file).substr(0, 26);
    if (head.size() < 26 || head.compare(1, 3, "PNG") != 0) return -1;
    return static_cast<unsigned char>(head[25]);
}

TEST(ToolEditorRun, WritesTheKeyTablesOfTheProjectTree) {
    fs::path run = RunDir("TM_TOOL_EDITOR_RUN");
    if (run.empty()) GTEST_SKIP() << "no editor run of the tool build (TM_TOOL_EDITOR_RUN)";
    fs::path fixture = fs::path(TM_SOURCE_DIR) / "tests/tools/fixtures/resindex";
    for (auto& f : tooltest::kResourceIndexFiles)
        EXPECT_EQ(json::parse(tooltest::ReadText(run / "project/Resources" / f.written), nullptr, false),
                  json::parse(tooltest::ReadText(fixture / "expected" / f.expected)))
            << f.written;
}

TEST(ToolScreenshotRun, WritesTheOutputTreeAtItsSizes) {
    fs::path run = RunDir("TM_TOOL_SHOT_RUN");
    if (run.empty()) GTEST_SKIP() << "no screenshot run of the tool build (TM_TOOL_SHOT_RUN)";
    const fs::path out = run / "output/game/tilematch", data = run / "resource_data/game/tilematch";
    struct Shot {
        fs::path file;
        int w, h;
        bool opaquePng = false;
    };
    std::vector<Shot> shots;
    for (const char* lan : {"cn", "en"}) {
        for (int page = 1; page <= 5; ++page) {
            std::string n = std::to_string(page);
            std::string l = lan;
            shots.push_back({out / "screenshot/shu" / l / "ipadpro" / (n + ".jpg"), 2048, 2732});
            shots.push_back({out / "screenshot/heng" / l / "ipadpro" / (n + ".jpg"), 2732, 2048});
            // Made from the iPad Pro shots of the same shape and language.
            shots.push_back({out / "screenshot/shu" / l / "ipad" / (n + ".jpg"), 1536, 2048});
            shots.push_back({out / "screenshot/shu" / l / "ipad/png" / (n + ".png"), 1536, 2048});
            shots.push_back({out / "screenshot/heng" / l / "ipad" / (n + ".jpg"), 2048, 1536});
            shots.push_back({out / "screenshot/heng" / l / "ipad/png" / (n + ".png"), 2048, 1536});
        }
        for (const char* kind : {"shu", "heng"})
            for (auto [w, h] : {std::pair{1024, 500}, {1080, 480}, {1920, 1080}})
                shots.push_back({out / "adhome" / kind / lan /
                                     ("ad_home_" + std::to_string(w) + "x" + std::to_string(h) + ".png"),
                                 w, h, true});
    }
    shots.push_back({out / "copyright/huawei.png", 750, 1334});
    shots.push_back({out / "copyrighthd/huawei.png", 750, 1334});
    shots.push_back({data / "icon/icon.jpg", 1024, 1024});
    shots.push_back({data / "iconhd/icon.jpg", 1024, 1024});
    for (const Shot& s : shots) {
        auto tex = engine::Texture::LoadFile(s.file.string());
        ASSERT_TRUE(tex) << s.file;
        EXPECT_EQ(tex->width(), s.w) << s.file;
        EXPECT_EQ(tex->height(), s.h) << s.file;
        if (s.opaquePng) {
            EXPECT_EQ(PngColourType(s.file), 2) << s.file;
        }
    }
    // Nothing lands in the output root's icon folder: the icon goes to the resource data.
    EXPECT_FALSE(fs::exists(out / "icon"));
}

}  // namespace
