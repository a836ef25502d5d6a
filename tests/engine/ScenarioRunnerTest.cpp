/*
 * Runs short scripts through ScenarioRunner and checks what they do to the engine, the
 * preferences, the clock and the input hooks. The fixture starts each test with a reset engine, a
 * "Menu" scene and a preferences file of its own, and its hooks record pointer and Back input
 * instead of passing it on. A test gives the hooks to a runner, calls RunText or RunLine, then
 * looks at the recorded events, the frame count, the unscaled time or failure(). Engine, clock,
 * preferences, log sink and registered commands are shared by the whole program, so what a test
 * changes there can reach the next one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/prefs/Preferences.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One call of the pointer hook. In the tap test phase 0 is the press and 2 the release; frame is
// the engine's count at the moment of the call, which shows whether the two fell in different
// frames.
struct Event {
    int phase;
    Vec2 at;
    long long frame;
};

class ScenarioRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        dir = FreshTestFolder("tm_scenario");
        // Preferences go to a file inside the test folder, so scripts start without old values and
        // a test can read the saved file itself.
        Preferences::Open((dir / "prefs.json").string());
        Engine::Get().RegisterScene("Menu", 1, [] {
            auto* canvas = GameObject::Create("Canvas");
            GameObject::Create("Play", canvas)->set_localPosition({100, 200, 0});
            GameObject::Create("Hidden", canvas)->SetActive(false);
        });
        hooks.pointer = [this](int phase, Vec2 s) { events.push_back({phase, s, Engine::Get().frameCount()}); };
        // An object's own position serves as its screen position, so a tap on Play, placed at
        // (100, 200) under the canvas, is expected at exactly that point.
        hooks.locate = [](GameObject* o) -> std::optional<Vec2> { return o->position().xy(); };
        hooks.worldToScreen = [](Vec3 w) -> std::optional<Vec2> { return Vec2{w.x * 100 + 540, w.y * 100 + 960}; };
        hooks.back = [this] { ++backs; };
    }
    void TearDown() override {
        Engine::Get().Reset();
        // A script's clock command replaces the time for the whole program; without this line
        // later tests would still run in the scenario's year.
        Clock::UseSystem();
        fs::remove_all(dir);
    }
    fs::path dir;
    ScenarioHooks hooks;
    std::vector<Event> events;
    int backs = 0;
};

}  // namespace

TEST_F(ScenarioRunnerTest, TokenizeQuotesAndComments) {
    // A # starts a comment only outside quotes, a backslash keeps a quote inside a word, and "" is
    // a word of its own, though empty. An open quote still yields the words read so far, but ok is
    // false.
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
        bool ok;
    } cases[] = {
        {"tap /Canvas/Play", {"tap", "/Canvas/Play"}, true},
        {"  set_string k \"two words\"  # note", {"set_string", "k", "two words"}, true},
        {"set_string k \"say \\\"hi\\\"\"", {"set_string", "k", "say \"hi\""}, true},
        {"set_string k \"\"", {"set_string", "k", ""}, true},
        {"# only a comment", {}, true},
        {"expect_text a/b \"#1 ok\"", {"expect_text", "a/b", "#1 ok"}, true},
        {"set_string k \"open", {"set_string", "k", "open"}, false},
    };
    for (auto& c : cases) {
        bool ok;
        EXPECT_EQ(ScenarioRunner::Tokenize(c.line, &ok), c.tokens) << c.line;
        EXPECT_EQ(ok, c.ok) << c.line;
    }
}

TEST_F(ScenarioRunnerTest, DrivesInputTimeAndPreferences) {
    ScenarioRunner r(hooks);
    r.SetOutputDir(dir.string());
    // The order matters: the scene comes first because taps and expectations look up its objects,
    // and coin is set before it is compared. Hidden is inactive yet has to pass expect_exists,
    // which asks only whether the object is there.
    bool ok = r.RunText(R"(
scene Menu
tap /Canvas/Play
tap_world 1 2
back
wait 1
set_int coin 7
expect_int coin 7
expect_active /Canvas/Hidden false
expect_exists /Canvas/Hidden
expect_missing /Canvas/Nope
clock 2027-01-01T00:00:00 480
dump tree.json
)");
    ASSERT_TRUE(ok) << r.failure();
    // Each of the two taps gives a press and a release; Back goes through its own hook and adds no
    // pointer event.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].phase, 0);
    EXPECT_EQ(events[0].at, Vec2(100, 200));
    EXPECT_EQ(events[1].phase, 2);
    EXPECT_GT(events[1].frame, events[0].frame);  // release a frame after the press
    // The world point (1, 2) goes through the worldToScreen hook: 1 * 100 + 540 = 640 and 2 * 100
    // + 960 = 1160.
    EXPECT_EQ(events[2].at, Vec2(640, 1160));
    EXPECT_EQ(backs, 1);
    // The second number of the clock command is an offset in minutes: midnight plus 480 minutes is
    // 8 o'clock local time.
    EXPECT_EQ(Clock::LocalNow().hour, 8);
    EXPECT_EQ(Preferences::GetInt("coin"), 7);
    // Saved to disk, so a test can read the state afterwards.
    std::ifstream prefs(dir / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(prefs)), {});
    EXPECT_NE(text.find("coin"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "tree.json"));
    EXPECT_GE(Engine::Get().unscaledTime(), 1.0);
}

TEST_F(ScenarioRunnerTest, FailuresNameTheLine) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"scene Menu\nexpect_active /Canvas/Play false", ":2: "},
        {"expect_int missing 1", "not set"},
        {"frobnicate", "unknown command"},
        {"wait soon", "wait needs seconds"},
        {"scene Nowhere", "no scene named"},
        {"tap /Nope", "no active object"},
        {"screenshot x.png", "no renderer"},
    };
    for (auto& c : cases) {
        ScenarioRunner r(hooks);
        EXPECT_FALSE(r.RunText(c.text, "s")) << c.text;
        EXPECT_NE(r.failure().find(c.reason), std::string::npos) << r.failure();
    }
}

TEST_F(ScenarioRunnerTest, CommandsAddedByOtherLayersRunWithTheirWords) {
    std::vector<std::string> seen;
    // A handler gets the words after the command's name and returns an empty string for success or
    // the reason for failure, which the runner puts behind the name, as in "test_answer: needs one
    // word".
    ScenarioRunner::RegisterCommand("test_answer", [&](const std::vector<std::string>& args) -> std::string {
        seen = args;
        return args.size() == 1 ? "" : "needs one word";
    });
    ScenarioRunner r(hooks);
    EXPECT_TRUE(r.RunLine("test_answer \"SUCCESS now\""));
    EXPECT_EQ(seen, std::vector<std::string>{"SUCCESS now"});
    EXPECT_FALSE(r.RunLine("test_answer a b"));
    EXPECT_NE(r.failure().find("test_answer: needs one word"), std::string::npos) << r.failure();
    // Commands are registered for all runners, not for one, and this handler refers to the local
    // vector, so it has to be removed before the test returns. The next line checks that the name
    // is unknown again.
    ScenarioRunner::RegisterCommand("test_answer", nullptr);
    EXPECT_FALSE(r.RunLine("test_answer x"));
}

// A window runs the frames through the step hook: every frame of a wait,
// frames, taps, presses, moves and Back goes through it, at the frame time.
TEST_F(ScenarioRunnerTest, EveryFrameGoesThroughTheStepHook) {
    int steps = 0;
    float lastDt = 0;
    // The hook stands in for the runner's own stepping, so it has to step the engine itself, or
    // frames and time would stand still.
    hooks.step = [&](float dt) {
        ++steps;
        lastDt = dt;
        Engine::Get().Step(dt);
    };
    ScenarioRunner r(hooks);
    r.SetFrameTime(0.05f);
    // The scene is loaded in a run of its own, so the frames this takes stay out of the counts
    // below.
    ASSERT_TRUE(r.RunText("scene Menu\nframes 1")) << r.failure();
    long long startFrame = Engine::Get().frameCount();
    int startSteps = steps;
    ASSERT_TRUE(r.RunText(R"(
wait 0.5
frames 3
tap /Canvas/Play
tap_screen 10 10
press_screen 10 10
move_screen 20 20
release_screen 20 20
press /Canvas/Play
release /Canvas/Play
back
)")) << r.failure();
    // At 0.05 s a frame, wait 0.5 takes 10 frames; frames 3 takes 3, each of the two taps 2, and
    // the three presses and moves on screen, the press and release on Play and Back 1 each: 23 in
    // all.
    EXPECT_EQ(steps - startSteps, 10 + 3 + 2 + 2 + 1 + 1 + 1 + 1 + 1 + 1);
    // The hook steps the engine once per call, so equal counts show that no frame went around it.
    EXPECT_EQ(Engine::Get().frameCount() - startFrame, steps - startSteps);
    EXPECT_FLOAT_EQ(lastDt, 0.05f);
}

// A wait whose frames do not move the clock fails instead of running forever,
// as do waits the clock can never reach.
TEST_F(ScenarioRunnerTest, WaitsThatCannotEndFail) {
    struct Case {
        const char* text;
        float dt;
        bool stepping;
        const char* reason;
    } cases[] = {
        {"wait 1", 1.0f / 60, false, "did not advance"},
        {"wait 1", 0, true, "frame time must be above 0"},
        {"wait inf", 1.0f / 60, true, "wait needs seconds"},
        {"wait nan", 1.0f / 60, true, "wait needs seconds"},
    };
    for (auto& c : cases) {
        // The hooks are copied, so the empty step of the first case does not carry over to the
        // cases that need real frames.
        ScenarioHooks h = hooks;
        if (!c.stepping) h.step = [](float) {};
        ScenarioRunner r(h);
        r.SetFrameTime(c.dt);
        EXPECT_FALSE(r.RunText(c.text, "s")) << c.text;
        EXPECT_NE(r.failure().find(c.reason), std::string::npos) << r.failure();
    }
}

// wait_for runs frames until an object appears (a scene that loads later),
// none when it is there already, and fails at its time limit.
TEST_F(ScenarioRunnerTest, WaitForRunsFramesUntilTheObjectExists) {
    struct Maker : Component {
        void Update() override {
            // The object appears in the fifth update and is inactive at once, so the wait has to
            // find objects that exist without being active.
            if (++frames == 5) GameObject::Create("Late")->SetActive(false);
        }
        int frames = 0;
    };
    GameObject::Create("Host")->AddComponent<Maker>();
    ScenarioRunner r(hooks);
    long long start = Engine::Get().frameCount();
    EXPECT_TRUE(r.RunLine("wait_for /Late 1")) << r.failure();
    EXPECT_EQ(Engine::Get().frameCount() - start, 5);
    EXPECT_TRUE(r.RunLine("wait_for /Late 0"));
    EXPECT_EQ(Engine::Get().frameCount() - start, 5);
    EXPECT_FALSE(r.RunLine("wait_for /Never 0.5"));
    EXPECT_NE(r.failure().find("did not appear within 0.5 s"), std::string::npos) << r.failure();
    // The first wait took five frames of 1/60 s, the second none, and the failed one its full 0.5
    // s; one frame is allowed for rounding.
    EXPECT_NEAR(Engine::Get().unscaledTime(), 5.0 / 60 + 0.5, 1.0 / 60);
    EXPECT_FALSE(r.RunLine("wait_for /Late"));
}

// wait_active paces its frames to the wall clock, so an answer from another
// thread lands within the scenario time it takes on a device; it fails at
// its time limit.
TEST_F(ScenarioRunnerTest, WaitActivePacesFramesToTheWallClockUntilTheStateHolds) {
    GameObject* obj = GameObject::Create("Later");
    obj->SetActive(false);
    // The thread carries a Ref and not a bare pointer, and resolves it only in the posted call on
    // the main thread, where the object can be checked and changed between other engine work.
    Ref<GameObject> later(obj);
    std::thread answer([later] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        MainThread::Post([later] {
            if (GameObject* o = later.get()) o->SetActive(true);
        });
    });
    ScenarioRunner r(hooks);
    double start = Engine::Get().unscaledTime();
    bool ok = r.RunLine("wait_active /Later true 3");
    // The thread is joined before the checks, since destroying a std::thread that is still
    // joinable ends the program.
    answer.join();
    EXPECT_TRUE(ok) << r.failure();
    // Frames run at full speed would use up the 3 s limit long before the answer comes after 150
    // ms. The bound of 0.1 leaves some room for timing.
    EXPECT_GE(Engine::Get().unscaledTime() - start, 0.1);  // the frames kept pace with the 150 ms
    EXPECT_LT(Engine::Get().unscaledTime() - start, 2.0);
    EXPECT_TRUE(r.RunLine("wait_active /Later true 0"));
    EXPECT_FALSE(r.RunLine("wait_active /Never true 0.1"));
    EXPECT_NE(r.failure().find("was not active true within 0.1 s"), std::string::npos) << r.failure();
    // An object that does not exist counts as not active, so this holds at once, even with a limit
    // of 0.
    EXPECT_TRUE(r.RunLine("wait_active /Never false 0"));
    EXPECT_FALSE(r.RunLine("wait_active /Later maybe 1"));
}

TEST_F(ScenarioRunnerTest, WaitUntilRetriesACommandForRealSeconds) {
    // Work finished by another thread arrives through the main-thread queue.
    std::thread worker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        engine::MainThread::Post([] { Preferences::SetInt("done", 1); });
    });
    ScenarioRunner r(hooks);
    EXPECT_TRUE(r.RunLine("wait_until 5 expect_int done 1")) << r.failure();
    worker.join();
    // The command was tried many times before the value arrived, yet it counts as one expectation.
    EXPECT_EQ(r.expectationsChecked(), 1);
    // Quoted words reach the command as they were; a timeout names the reason once.
    EXPECT_TRUE(r.RunLine("wait_until 0 set_string k \"a \\\"b\\\" c\""));
    EXPECT_EQ(Preferences::GetString("k", ""), "a \"b\" c");
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel l, const std::string& line) {
        if (l == engine::LogLevel::Error) errors.push_back(line);
    });
    EXPECT_FALSE(r.RunLine("wait_until 0.05 expect_int done 2"));
    engine::Log::SetSink(nullptr);
    // Failed tries in between stay out of the log; the timeout alone writes an error line.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(r.failure().find("wait_until 0.05:"), std::string::npos) << r.failure();
    // A wait_until inside another is refused.
    EXPECT_FALSE(r.RunLine("wait_until 1 wait_until 1 frames 1"));
}

TEST_F(ScenarioRunnerTest, ExpectFieldComparesNumbersInsideArraysWithinATolerance) {
    Engine::Get().RegisterScene("Rects", 2, [] {
        RectTransform::Of(GameObject::Create("Box"))->set_sizeDelta({1242.0f * 1920 / 2688, 160});
    });
    // 1242 * 1920 / 2688 is about 887.142857, so 887.1429 lies within the tolerance and 887.15,
    // about 0.007 away, does not. An array with fewer elements fails even though its first number
    // matches.
    struct Case {
        const char* want;
        bool passes;
    } cases[] = {{"[887.1429,160]", true}, {"[887.15,160]", false}, {"[887.1429]", false}};
    for (auto& c : cases) {
        ScenarioRunner r(hooks);
        EXPECT_EQ(r.RunText(std::string("scene Rects\nexpect_field /Box RectTransform sizeDelta ") + c.want, "s"),
                  c.passes)
            << c.want << " " << r.failure();
    }
}
