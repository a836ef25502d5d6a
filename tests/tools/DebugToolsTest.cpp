// The development helpers: orderings and selections, the frame-rate label,
// the automatic clicker, the tile-map inspector, the pointer sprite, the
// tween test scripts and the program launcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/OverlayGui.h"
#include "tools/debug/AutoClick.h"
#include "tools/debug/CheckTileMap.h"
#include "tools/debug/MouseCustom.h"
#include "tools/debug/PermutationCombination.h"
#include "tools/debug/RunCmd.h"
#include "tools/debug/ShowFPS.h"
#include "tools/debug/TweenTestScripts.h"

using namespace engine;
using PC = PermutationCombination<int>;
using Lists = std::vector<std::vector<int>>;

namespace {

// Most tests put a helper on a game object, move simulated time on with Step or Advance, and then
// read its fields, the overlay labels, the reported events or the captured log lines. Engine,
// input and screen are shared by the whole process, so the fixture resets them before and after
// each test. The ordering test uses no engine state and does without the fixture, and the launcher
// test starts real programs.
class DebugToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().SetFixedStepRealTime(true);
        Engine::Get().Reset();
        Input::Reset();
        Screen::Reset();
        Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        Engine::Get().Reset();
        Input::Reset();
        Screen::Reset();
        // The sink holds a pointer to this fixture and must go before the fixture does. It is
        // removed last, so lines logged during the resets still have a place to land.
        Log::SetSink(nullptr);
    }
    std::vector<std::string> lines;
};

TEST(PermutationCombinationTest, CountsAndOrders) {
    auto p3 = PC::GetPermutation({1, 2, 3});
    ASSERT_TRUE(p3);
    // The order is part of the contract and is not alphabetical. It is that of swapping each
    // element to the front in turn: swapping 1 and 3 gives 3, 2, 1 first and 3, 1, 2 after it.
    EXPECT_EQ(*p3, (Lists{{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 2, 1}, {3, 1, 2}}));
    auto c42 = PC::GetCombination({1, 2, 3, 4}, 2);
    ASSERT_TRUE(c42);
    // Combinations come with the last element falling, and within that the first one falling.
    EXPECT_EQ(*c42, (Lists{{3, 4}, {2, 4}, {1, 4}, {2, 3}, {1, 3}, {1, 2}}));
    auto p42 = PC::GetPermutation({1, 2, 3, 4}, 2);
    ASSERT_TRUE(p42);
    EXPECT_EQ(p42->size(), 12u);
    // There are 4 * 3 = 12 ordered pairs. The set drops duplicates, so an equal size shows that
    // all of them differ.
    EXPECT_EQ(std::set<std::vector<int>>(p42->begin(), p42->end()).size(), 12u);
    // A part of the array: the others stay where they are.
    EXPECT_EQ(*PC::GetPermutation({1, 2, 3, 4}, 1, 2), (Lists{{1, 2, 3, 4}, {1, 3, 2, 4}}));
    EXPECT_EQ(PC::GetCombination({1, 2, 3}, 3)->size(), 1u);
    // Choosing nothing has exactly one answer, the empty list, which is different from the refusal
    // below.
    EXPECT_EQ(*PC::GetCombination({1, 2}, 0), Lists{{}});
    // Requests outside the array answer none.
    EXPECT_FALSE(PC::GetCombination({1, 2, 3, 4}, 5));
    EXPECT_FALSE(PC::GetPermutation({1, 2}, 3));
    EXPECT_FALSE(PC::GetPermutation({1, 2, 3}, -1, 2));
    // The two numbers are the first and last index, both inclusive, so 3 is already one past the
    // end of three elements.
    EXPECT_FALSE(PC::GetPermutation({1, 2, 3}, 0, 3));
}

TEST_F(DebugToolsTest, FrameRateLabelMeasuresOverTwoSeconds) {
    Screen::SetSize(1080, 1920);
    auto* fps = GameObject::Create("FPS")->AddComponent<ShowFPS>();
    // The time stops just short of the first two-second window, so no rate is known yet. The next
    // 0.2 seconds close it.
    Engine::Get().Advance(1.9, 1.0f / 60);
    EXPECT_EQ(fps->m_FPS, 0);
    Engine::Get().Advance(0.2, 1.0f / 60);
    EXPECT_NEAR(fps->m_FPS, 60, 1);
    ASSERT_EQ(OverlayGui::labels().size(), 1u);
    const auto& label = OverlayGui::labels()[0];
    EXPECT_EQ(label.text, fps->LabelText());
    // Only the leading digit is compared, which leaves the rest of the measured rate open.
    EXPECT_EQ(label.text.substr(0, 6), "FPS: 6");
    // The label starts 40 left of the middle, at 1080 / 2 - 40 = 500, so the screen size has to be
    // set first.
    EXPECT_EQ(label.rect, (Rect{1080 / 2 - 40, 0, 200, 200}));
    EXPECT_EQ(label.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(label.fontSize, 40);  // the phone size in this build
    // At 30 frames a second the first whole window after the change says so.
    Engine::Get().Advance(4.2, 1.0f / 30);
    // The window open at the change, at about 2.1 seconds, mixes both rates and closes near 4. The
    // next one holds only slow frames and closes near 6, before the 6.3 seconds reached here.
    EXPECT_NEAR(fps->m_FPS, 30, 1);
}

// All three callbacks write to one list, so their order can be compared. The click entry carries
// autoIndex as it stands during the callback.
struct Recorder : IAutoClickDelegate {
    std::vector<std::string> events;
    void OnAutoClickDidClick(AutoClick* c) override { events.push_back("click" + std::to_string(c->autoIndex)); }
    void OnAutoClickClickDown(AutoClick*) override { events.push_back("down"); }
    void OnAutoClickClickUp(AutoClick*) override { events.push_back("up"); }
};

TEST_F(DebugToolsTest, AutoClickerReportsEachClickAndStopsAtItsCount) {
    Recorder rec;
    auto* click = GameObject::Create("Clicker")->AddComponent<AutoClick>();
    click->iDelegate = &rec;
    click->autoClickCount = 3;
    click->RunAuto();
    // The first click is reported inside RunAuto itself, before any time has passed.
    EXPECT_EQ(rec.events, std::vector<std::string>{"click0"});
    // Steps of 5 ms are fine enough to stop after the first down and up but before the second
    // click.
    Engine::Get().Advance(0.61, 0.005f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"click0", "down", "up"}));
    // Five seconds leave ample time for further clicks, so a list that ends after the third shows
    // that the count stops it.
    Engine::Get().Advance(5, 0.005f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"click0", "down", "up", "click1", "down", "up", "click2", "down",
                                                    "up"}));
    EXPECT_EQ(click->autoIndex, 3);
    // The clicker lives until the engine is reset in TearDown, while rec ends with this test, so
    // the pointer is cleared first.
    click->iDelegate = nullptr;
}

TEST_F(DebugToolsTest, TileMapInspectorListsBoundsAndTiles) {
    auto* map = GameObject::Create("Map")->AddComponent<Tilemap>();
    // The tiles span x from -1 to 2 and y from 0 to 3. The upper bounds are exclusive, hence 3 and
    // 4 in the report.
    for (Vec3Int c : {Vec3Int{0, 0, 0}, Vec3Int{2, 1, 0}, Vec3Int{-1, 3, 0}}) map->SetTile(c, true);
    auto* check = GameObject::Create("Check")->AddComponent<CheckTileMap>();
    check->tilemap = map;
    // Tiles are listed by rising i, not in the order they were set.
    EXPECT_EQ(check->Report(),
              (std::vector<std::string>{"3", "tilemap.cellBounds.xMin:-1", "tilemap.cellBounds.xMax:3",
                                        "tilemap.cellBounds.yMin:0", "tilemap.cellBounds.yMax:4",
                                        "HasTile    i:-1   j:3", "HasTile    i:0   j:0", "HasTile    i:2   j:1"}));
    // One frame is enough for the component to log its report by itself.
    Engine::Get().Step(1.0f / 60);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "HasTile    i:2   j:1"), lines.end());
    // Without a tilemap the report is empty instead of failing.
    EXPECT_TRUE(CheckTileMap().Report().empty());
}

TEST_F(DebugToolsTest, PointerSpriteFollowsThePointerAndHidesTheSystemOne) {
    Screen::SetSize(200, 200);
    auto* camObj = GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    camObj->set_localPosition({0, 0, -10});
    camObj->AddComponent<Camera>()->orthographicSize = 1;
    auto* pointer = GameObject::Create("Pointer");
    pointer->AddComponent<SpriteRenderer>();
    auto* mouse = pointer->AddComponent<MouseCustom>();
    // Adding the component hides the system pointer at once, with no frame in between.
    EXPECT_FALSE(Input::cursorVisible());
    Input::PointerMove({150, 100});
    Engine::Get().Step(1.0f / 60);
    EXPECT_EQ(mouse->mouse.get(), pointer->GetComponent<SpriteRenderer>());
    Vec3 p = pointer->position();
    // An orthographic size of 1 makes half the 200 pixel screen one world unit. Pixel 150 is 50
    // right of the middle, so 0.5, and the sprite sits a further 0.4 to the right and 0.4 down.
    EXPECT_NEAR(p.x, 0.5f + 0.4f, 1e-4);
    EXPECT_NEAR(p.y, -0.4f, 1e-4);
    // The sprite stays in the plane z = 0 and does not take over the camera's -10.
    EXPECT_EQ(p.z, 0);
    engine::Destroy(pointer);
    EXPECT_TRUE(Input::cursorVisible());
}

TEST_F(DebugToolsTest, TweenTestScriptsMoveAfterTheirDelay) {
    auto* a = GameObject::Create("A");
    a->set_localPosition({5, 5, 0});
    a->AddComponent<TestMove>();
    auto* b = GameObject::Create("B");
    b->set_localPosition({1, 0, 0});
    b->AddComponent<TestMoveParent>();
    b->AddComponent<TestScript>();
    b->AddComponent<PEDestoryTimed>();
    // Just under a second neither object may have moved. By 1.65 seconds in total both moves must
    // be complete.
    Engine::Get().Advance(0.95, 1.0f / 60);
    EXPECT_EQ(a->localPosition(), (Vec3{5, 5, 0}));
    EXPECT_EQ(b->localPosition(), (Vec3{1, 0, 0}));
    Engine::Get().Advance(0.7, 1.0f / 60);
    auto near = [](Vec3 p, Vec3 q) { return std::abs(p.x - q.x) + std::abs(p.y - q.y) + std::abs(p.z - q.z) < 1e-4f; };
    EXPECT_TRUE(near(a->localPosition(), {0, 0, 0}));
    EXPECT_TRUE(near(b->localPosition(), {3, 0, 0}));
}

TEST_F(DebugToolsTest, LauncherStartsProgramsDirectlyAndFailsAtItsLimit) {
    EXPECT_TRUE(RunCmd::ExecuteProgram("true", "", ""));
    EXPECT_FALSE(RunCmd::ExecuteProgram("false", "", ""));
    EXPECT_FALSE(RunCmd::ExecuteProgram("no-such-program-here", "", ""));
    EXPECT_FALSE(RunCmd::ExecuteProgram("sleep", "30", "", 0.3));  // killed at its limit
    // No shell is involved: quotes only group words, and $HOME and the semicolon arrive as plain
    // text. printf repeats its format for each argument, so "a b" and $HOME;x each come out
    // followed by a semicolon.
    auto r = RunCmd::main().Run("printf", R"("%s;" "a b" $HOME;x)", "");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.out, "a b;$HOME;x;");
    EXPECT_EQ(RunCmd::FormatPath("a/b/c.png"), "a\\b\\c.png");
}

}  // namespace
