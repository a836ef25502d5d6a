// The tool build in job mode, run as its own program on job files from a
// fresh folder: what each job writes (size and key pixels) and how it ends,
// and that every job that cannot run ends at once with its reason and a
// non-zero exit code.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"
#include "foundation/LoadTexture.h"
#include "tests/tools/ToolTestSupport.h"

// Each job takes the same path: WriteJob puts its text into the test's folder, RunTool starts the
// built program on it and returns how it ended with its log, and the test then looks at the
// picture or the reason. The child gets a copy of this process's environment in which the tool's
// own settings are replaced, which is why environ is needed. The input pictures are solid colours,
// so an output pixel tells which input it came from.
extern char** environ;

namespace fs = std::filesystem;
using engine::Color32;
using engine::Texture;

namespace {

// No two of these are within Near's default tolerance of each other. The closest pair, kRed and
// kIconRed, is already 35 apart in red.
constexpr Color32 kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kGreen{30, 120, 60, 255}, kIconRed{220, 40, 40, 255};

// Every channel must be within the tolerance by itself, and alpha is not compared. With 16, a red
// of 205 still matches 220 but 203 does not.
bool Near(Color32 a, Color32 b, int tol = 16) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Pixels of the box (x0, y0) to (x1, y1), y from the bottom, that pass.
int Count(const Texture& t, int x0, int y0, int x1, int y1, const std::function<bool(Color32)>& pass) {
    int n = 0;
    // The upper bounds are exclusive, so a picture's width and height can be passed as they are,
    // and an empty box counts 0.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pass(t.GetPixel(x, y)) ? 1 : 0;
    return n;
}

// The code stays -1 both when the program could not be started and when it was killed at the
// limit. The log tells the two apart.
struct ToolRun {
    bool exited = false;  // false: still running at the wait's end (then killed)
    int code = -1;
    std::string log;
};

// Runs the tool on a job file with its settings pointing into `dir`, waiting
// at most `seconds`.
ToolRun RunTool(const fs::path& dir, const fs::path& job, double seconds) {
    // Without the variable the default build folder under the source tree is used.
    const char* bin = std::getenv("TM_TEST_BIN_DIR");
    std::string exe = std::string(bin ? bin : TM_SOURCE_DIR "/build/default") + "/app/tilematch_tool";
    std::vector<std::string> env = {"TM_TOOL_DATA=" + (dir / "data").string(),
                                    "TM_TOOL_OUTPUT=" + (dir / "output").string(),
                                    "TM_TOOL_RESOURCE_DATA=" + (dir / "resourcedata").string()};
    // Inherited TM_TOOL_ settings are dropped, so the caller's environment cannot compete with the
    // three set above. rfind with position 0 matches only at the start of the entry.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("TM_TOOL_", 0) != 0) env.emplace_back(*e);
    // These pointers lead into the strings of env, so env must be complete before they are taken
    // and must not change until the spawn. The closing null marks the end of the list.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // argv needs writable characters that live through the spawn, hence named strings instead of
    // temporaries.
    std::string jobArg = job.string(), logFile = (dir / "tool.log").string();
    char* argv[] = {exe.data(), jobArg.data(), nullptr};

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The actions run in the order they are added. Standard error is opened on the log first and
    // standard output then duplicated from it, so both share one file position and neither
    // overwrites the other.
    posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, STDERR_FILENO, STDOUT_FILENO);
    pid_t pid = 0;
    ToolRun run;
    // The path is used as given, with no search through PATH. A failure comes back as the return
    // value, not through errno.
    int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv, envp.data());
    // Released before the result is looked at, so that the early return below does not leak it.
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        run.log = "cannot start " + exe;
        return run;
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (!run.exited) {
        // WNOHANG makes this return 0 at once while the child still runs, which lets the loop
        // watch the deadline between sleeps.
        pid_t got = waitpid(pid, &status, WNOHANG);
        // The exit is tested before the deadline, so a run that ended during the last sleep still
        // counts as exited.
        if (got == pid) run.exited = true;
        else if (std::chrono::steady_clock::now() >= end) break;
        else std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!run.exited) {
        kill(pid, SIGKILL);
        // This wait blocks until the killed child is collected, so no zombie is left. The run
        // stays marked as not exited.
        waitpid(pid, &status, 0);
    } else {
        // Death by a signal is given as 128 plus its number, as shells do. Signal 11 gives 139, so
        // a crash can never look like exit code 0.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Read only after the child is gone, when nothing more can be written to the log by it.
    run.log = tooltest::ReadText(logFile);
    return run;
}

class CmdToolJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tooltest::MakeTempDir("cmdtooljob");
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(Texture(512, 512, kWhite).Save((dir / "white512.png").string()));
        ASSERT_TRUE(Texture(200, 100, kBlue).Save((dir / "blue200x100.png").string()));
        ASSERT_TRUE(Texture(50, 50, kRed).Save((dir / "red50.png").string()));
        ASSERT_TRUE(Texture(64, 32, kGreen).Save((dir / "green.png").string()));
        ASSERT_TRUE(Texture(32, 32, kIconRed).Save((dir / "icon.png").string()));
    }
    void TearDown() override {
        std::error_code ec;
        // A failed test keeps its folder, so the job files, the pictures and the log of the last
        // run can be looked at.
        if (!HasFailure()) fs::remove_all(dir, ec);
    }
    // The job text with $D standing for the test's folder, written as a job file.
    fs::path WriteJob(const std::string& name, std::string json) {
        for (size_t at; (at = json.find("$D")) != std::string::npos;) json.replace(at, 2, dir.string());
        // The job's name becomes the file's name, so the jobs of one test do not overwrite each
        // other's files.
        fs::path job = dir / (name + ".json");
        tooltest::WriteText(job, json);
        return job;
    }
    fs::path dir;
};

TEST_F(CmdToolJobTest, EachJobWritesItsPictureAndEnds) {
    using Check = std::function<void(const Texture&)>;
    // The output is a path below the test's folder, w and h are the exact size expected, and check
    // looks at pixels once the size has been compared.
    struct Case {
        const char* name;
        const char* json;
        const char* output;
        int w, h;
        Check check;
    };
    const Case cases[] = {
        {"iconround", R"({"type": "iconround", "src": "$D/white512.png", "dst": "$D/round.png", "radius": "64"})",
         "round.png", 512, 512,
         [](const Texture& t) {
             // With radius 64 the arc's centre is near (64, 64). The corner is about 90 pixels
             // from it, well outside the arc.
             EXPECT_EQ(t.GetPixel(0, 0).a, 0) << "corner cut";
             EXPECT_EQ(t.GetPixel(511, 511).a, 0);
             EXPECT_EQ(t.GetPixel(256, 256), kWhite);
             EXPECT_EQ(t.GetPixel(64, 0).a, 255) << "the straight edge past the radius";
         }},
        {"iconround_square", R"({"type": "iconround", "src": "$D/white512.png", "dst": "$D/square.png", "radius": "0"})",
         "square.png", 512, 512,
         [](const Texture& t) {
             // Radius 0 must cut nothing, so even the outermost pixels keep their colour and
             // alpha.
             EXPECT_EQ(t.GetPixel(0, 0), kWhite);
             EXPECT_EQ(t.GetPixel(511, 0), kWhite);
         }},
        {"mergeimage",
         R"({"type": "mergeimage", "picBg": "$D/blue200x100.png", "picIcon": "$D/red50.png", "output": "$D/merged.png"})",
         "merged.png", 200, 100,
         [](const Texture& t) {
             // The front picture is fitted (x2) to 100 x 100 and centred.
             EXPECT_EQ(t.GetPixel(100, 50), kRed);
             // The fitted picture covers x from (200 - 100) / 2 = 50 up to 149 and the full
             // height. The red samples at 52 and 147 lie just inside it, the blue ones at 45 and
             // 155 just outside.
             EXPECT_EQ(t.GetPixel(52, 2), kRed);
             EXPECT_EQ(t.GetPixel(147, 97), kRed);
             EXPECT_EQ(t.GetPixel(45, 50), kBlue);
             EXPECT_EQ(t.GetPixel(155, 50), kBlue);
         }},
        // The rendering jobs save their page as the window shows it.
        {"adhome",
         R"({"type": "adhome", "width": "1024", "height": "500", "picBg": "$D/green.png", "picIcon": "$D/icon.png",
             "apptitle": "Tile Match", "color": "0,0,255", "fontSize": "80", "x": "0", "y": "100",
             "widthText": "800", "heightText": "120", "output": "$D/adhome.png"})",
         "adhome.png", 1024, 500,
         [](const Texture& t) {
             EXPECT_TRUE(Near(t.GetPixel(2, 2), kGreen)) << "the background fills the page";
             EXPECT_TRUE(Near(t.GetPixel(1021, 497), kGreen));
             // Counting matching pixels over the whole page keeps the check independent of the
             // icon's exact place and of its blended edges.
             EXPECT_GT(Count(t, 0, 0, 1024, 500, [](Color32 c) { return Near(c, kIconRed); }), 50) << "the icon";
             // Rows count from the bottom, so 250 and up is the upper half of the 500 rows. The
             // loose blue limits admit letter edges that are partly mixed with the background.
             EXPECT_GT(Count(t, 0, 250, 1024, 500, [](Color32 c) { return c.b > 180 && c.r < 80 && c.g < 80; }), 100)
                 << "the title in its colour, above the middle";
         }},
        {"icon_hd",
         R"({"type": "icon", "width": "512", "height": "512", "picBg": "$D/green.png", "isHd": true,
             "output": "$D/icon_hd.png"})",
         "icon_hd.png", 512, 512,
         [](const Texture& t) {
             EXPECT_TRUE(Near(t.GetPixel(2, 2), kGreen));
             // Only the upper right quarter is searched, so something drawn elsewhere would not
             // pass for the badge.
             EXPECT_GT(Count(t, 256, 256, 512, 512, [](Color32 c) { return !Near(c, kGreen); }), 500) << "the badge";
         }},
        {"icon", R"({"type": "icon", "width": "512", "height": "512", "picBg": "$D/green.png", "output": "$D/icon.jpg"})",
         "icon.jpg", 512, 512,
         [](const Texture& t) {
             // The same job without isHd. The tolerance in Near absorbs the JPEG's small colour
             // shifts, so not one of the 262144 pixels may differ.
             EXPECT_EQ(Count(t, 0, 0, 512, 512, [](Color32 c) { return !Near(c, kGreen); }), 0) << "no badge";
         }},
        {"copyrighthuawei",
         R"({"type": "copyrighthuawei", "apptitle": "Tile Match", "appid": "104325679", "output": "$D/copyright.png"})",
         "copyright.png", 750, 1334,
         [](const Texture& t) {
             // The job names no size, so 750 x 1334 comes with its type. Row 1314 is 20 below the
             // top edge, halfway across.
             Color32 head = t.GetPixel(375, 1334 - 20);
             EXPECT_TRUE(head.r > 160 && head.g < 80) << "the store's header";
             auto dark = [](Color32 c) { return c.r < 140 && c.g < 140 && c.b < 140; };
             EXPECT_GT(Count(t, 455, 1065, 655, 1095, dark), 20) << "the name at its place";
             EXPECT_GT(Count(t, 262, 1030, 382, 1055, dark), 20) << "the app id at its place";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The minute is only an upper bound, since RunTool returns within about 20 ms of the
        // program's end.
        ToolRun run = RunTool(dir, WriteJob(c.name, c.json), 60);
        ASSERT_TRUE(run.exited) << run.log;
        EXPECT_EQ(run.code, 0) << run.log;
        auto tex = LoadTexture::LoadFromFile((dir / c.output).string());
        // This has to stop the test, because the checks below dereference the picture.
        ASSERT_TRUE(tex) << run.log;
        EXPECT_EQ(tex->width(), c.w);
        EXPECT_EQ(tex->height(), c.h);
        c.check(*tex);
    }
}

TEST_F(CmdToolJobTest, JobsThatCannotRunEndAtOnceWithTheirReason) {
    struct Case {
        const char* name;
        const char* json;
        const char* why;
    };
    // All rows that name a usable output share out.png, so one existence check after each run is
    // enough to show that nothing was written. "big" reads as 0 and is therefore refused for its
    // size, and 2733 is one past the largest side.
    const Case cases[] = {
        {"unknown_type", R"({"type": "resize", "output": "$D/out.png"})", "unknown job type"},
        {"no_type", R"({"output": "$D/out.png"})", "unknown job type"},
        {"missing_src", R"({"type": "iconround", "src": "$D/none.png", "dst": "$D/out.png", "radius": "8"})",
         "no input file"},
        {"missing_front",
         R"({"type": "mergeimage", "picBg": "$D/blue200x100.png", "picIcon": "$D/none.png", "output": "$D/out.png"})",
         "no input file"},
        {"blank_dst", R"({"type": "iconround", "src": "$D/white512.png", "dst": "", "radius": "8"})",
         "blank output path"},
        {"blank_output", R"({"type": "adhome", "width": "1024", "height": "500", "output": " "})",
         "blank output path"},
        {"adhome_zero", R"({"type": "adhome", "width": "0", "height": "500", "output": "$D/out.png"})", "window size"},
        {"icon_too_tall", R"({"type": "icon", "width": "512", "height": "2733", "output": "$D/out.png"})",
         "window size"},
        {"icon_not_number", R"({"type": "icon", "width": "big", "height": "512", "output": "$D/out.png"})",
         "window size"},
        {"not_json", R"({"type": )", "not a JSON object"},
        {"not_a_picture", R"({"type": "iconround", "src": "$D/merged.json", "dst": "$D/out.png"})",
         "not a picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This row needs an input that exists but cannot be decoded. The extra job file
        // merged.json gets past the check for a missing file and fails only when it is loaded as a
        // picture.
        if (std::string(c.name) == "not_a_picture") WriteJob("merged", "{}");
        // A bounded wait with room for a loaded machine (such a run takes
        // well under a second): a job that waited for anything instead would
        // still be running, or end by the job's time limit with another reason.
        ToolRun run = RunTool(dir, WriteJob(c.name, c.json), 5);
        ASSERT_TRUE(run.exited) << run.log;
        // A run killed at the limit has already failed above, so a non-zero code here is the
        // program's own ending.
        EXPECT_NE(run.code, 0) << run.log;
        EXPECT_NE(run.log.find(c.why), std::string::npos) << run.log;
        EXPECT_FALSE(fs::exists(dir / "out.png"));
    }
}

}  // namespace
