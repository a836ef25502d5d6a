// The command-line job record: the job file's values (numbers as texts,
// defaults, colours), job mode by the argument count, and which jobs are
// refused before they run and why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/cmdtool/CmdToolData.h"

namespace fs = std::filesystem;

namespace {

// Every test works on the one static record behind CmdToolData::main(). Job writes a job file,
// names it in programArguments, resets the record and hands back the one read from that file,
// whose fields or Validate answer the test then checks. SetUp supplies a.png, a small picture that
// serves as the input file that exists, and silences the log. The arguments and the record outlive
// a test, so TearDown clears both before the folder goes.
class CmdToolDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tooltest::MakeTempDir("cmdtooldata");
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(engine::Texture(8, 8, {255, 0, 0, 255}).Save((dir / "a.png").string()));
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    }
    void TearDown() override {
        CmdToolData::programArguments = {};
        CmdToolData::ResetMain();
        engine::Log::SetSink(nullptr);
        // With an error code passed in, a removal that fails is ignored instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The record read from a job file with this text ($D is the test's folder).
    CmdToolData& Job(std::string json) {
        // Each pass replaces the first $D still in the text, so a job may name the folder several
        // times. The folder's own path must not contain $D, or the loop would never end.
        for (size_t at; (at = json.find("$D")) != std::string::npos;) json.replace(at, 2, dir.string());
        tooltest::WriteText(dir / "job.json", json);
        CmdToolData::programArguments = {"tool", (dir / "job.json").string()};
        // The file and the arguments have to be in place before the reset, so that the record
        // main() returns comes from this job and not from the one before.
        CmdToolData::ResetMain();
        return CmdToolData::main();
    }
    fs::path dir;
};

TEST_F(CmdToolDataTest, ValuesAreTextsWithTheirDefaults) {
    CmdToolData& full = Job(R"({"type": "adhome", "apptitle": "Tiles", "appid": "123", "picBg": "bg.png",
        "picIcon": "icon.png", "output": "out.jpg", "width": "1024", "height": "500", "x": "-20", "y": "40",
        "fontSize": "48", "widthText": "600", "heightText": "90", "color": "255,0,0", "isHd": true,
        "src": "s.png", "dst": "d.png", "radius": "64"})");
    EXPECT_TRUE(full.isParsed);
    EXPECT_EQ(full.type, "adhome");
    EXPECT_EQ(full.apptitle, "Tiles");
    EXPECT_EQ(full.appid, "123");
    EXPECT_EQ(full.picOutPut, "out.jpg");
    EXPECT_EQ(full.width, 1024);
    EXPECT_EQ(full.height, 500);
    // The sign survives the reading, since offsets may point left or down.
    EXPECT_EQ(full.x, -20);
    EXPECT_EQ(full.y, 40);
    EXPECT_EQ(full.fontSize, 48);
    EXPECT_EQ(full.widthText, 600);
    EXPECT_EQ(full.heightText, 90);
    EXPECT_EQ(full.radius, 64);
    EXPECT_TRUE(full.isHd);
    EXPECT_EQ(full.color, (engine::Color{1, 0, 0, 1})) << "three parts: opaque";

    // This call resets the record that full refers to, so full is not used from here on.
    CmdToolData& bare = Job(R"({"type": "icon", "width": "wide", "color": "255,0,0,128", "isHd": "true"})");
    // A job file without a font size gives 64, unlike a record that read no file at all, which
    // stays at 0.
    EXPECT_EQ(bare.fontSize, 64);
    EXPECT_EQ(bare.width, 0) << "a text that is not a number reads 0";
    EXPECT_EQ(bare.x, 0);
    EXPECT_EQ(bare.radius, 0);
    EXPECT_FALSE(bare.isHd) << "isHd is a truth value, not a text";
    // A fourth part is the alpha on the same 0 to 255 scale, so 128 becomes about 0.502.
    EXPECT_NEAR(bare.color.a, 128 / 255.f, 1e-4);
    EXPECT_EQ(Job(R"({"type": "icon"})").color, (engine::Color{0, 0, 0, 1})) << "no colour: black";
}

TEST_F(CmdToolDataTest, JobModeNeedsAJobFileArgument) {
    CmdToolData::programArguments = {"tool"};
    CmdToolData::ResetMain();
    EXPECT_FALSE(CmdToolData::IsCmdMode());
    EXPECT_FALSE(CmdToolData::main().isParsed);
    EXPECT_EQ(CmdToolData::main().fontSize, 0) << "nothing read: construction values";
    // The file need not exist for job mode to be on. The mode stays true and Validate reports the
    // missing file.
    CmdToolData::programArguments = {"tool", (dir / "none.json").string()};
    CmdToolData::ResetMain();
    EXPECT_TRUE(CmdToolData::IsCmdMode());
    EXPECT_NE(CmdToolData::main().Validate().find("no job file"), std::string::npos);
}

TEST_F(CmdToolDataTest, JobsThatCannotRunAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* why;  // "" when the job may run
    };
    // Together the rows fix the limits. A side of 1 or 2732 passes, while 0, -5, 2733 or no size
    // at all is refused. Only adhome and icon are held to a size, and adhome runs without any
    // picture named. Each refused row has one reason expected, matched as a part of the message.
    const Case cases[] = {
        {R"({"type": "iconround", "src": "$D/a.png", "dst": "$D/o.png", "radius": "8"})", ""},
        {R"({"type": "mergeimage", "picBg": "$D/a.png", "picIcon": "$D/a.png", "output": "$D/o.png"})", ""},
        {R"({"type": "adhome", "width": "1024", "height": "500", "output": "$D/o.png"})", ""},
        {R"({"type": "icon", "width": "2732", "height": "1", "picBg": "$D/a.png", "output": "$D/o.png"})", ""},
        {R"({"type": "copyrighthuawei", "output": "$D/o.png"})", ""},
        {R"({"type": "resize", "output": "$D/o.png"})", "unknown job type"},
        {R"({"output": "$D/o.png"})", "unknown job type"},
        {R"({"type": "iconround", "src": "$D/missing.png", "dst": "$D/o.png"})", "no input file"},
        {R"({"type": "iconround", "dst": "$D/o.png"})", "no input file given (src)"},
        {R"({"type": "mergeimage", "picBg": "$D/a.png", "picIcon": "$D/missing.png", "output": "$D/o.png"})",
         "no input file"},
        {R"({"type": "icon", "width": "64", "height": "64", "picBg": "$D/missing.png", "output": "$D/o.png"})",
         "no input file"},
        {R"({"type": "iconround", "src": "$D/a.png", "dst": " "})", "blank output path"},
        {R"({"type": "mergeimage", "picBg": "$D/a.png", "picIcon": "$D/a.png"})", "blank output path"},
        {R"({"type": "copyrighthuawei"})", "blank output path"},
        {R"({"type": "adhome", "width": "0", "height": "500", "output": "$D/o.png"})", "window size"},
        {R"({"type": "icon", "width": "512", "height": "2733", "output": "$D/o.png"})", "window size"},
        {R"({"type": "adhome", "width": "-5", "height": "-5", "output": "$D/o.png"})", "window size"},
        {R"({"type": "icon", "output": "$D/o.png"})", "window size"},
        {R"({"type": "icon", )", "not a JSON object"},
        {R"(["iconround"])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        std::string why = Job(c.json).Validate();
        // The empty reason needs its own exact comparison, because find("") succeeds in any string
        // and would let a refused job pass as accepted.
        if (*c.why) EXPECT_NE(why.find(c.why), std::string::npos) << c.json << " gave: " << why;
        else EXPECT_EQ(why, "") << c.json;
    }
}

}  // namespace
