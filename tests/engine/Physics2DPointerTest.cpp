// Per-collider pointer events: the smallest-z target, skipped colliders, up to
// the pressed collider, up-as-button on the same one, enter and exit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/MouseHandler2D.h"
#include "engine/physics2d/Physics2D.h"

using namespace engine;

namespace {

// Not owned. The fixture sets it for the length of a test; while it is null, probes stay silent.
std::vector<std::string>* gLog = nullptr;

class MouseProbe : public Component, public MouseHandler2D {
public:
    // Runs between the up and the click, which lets a test change the collider at just that point.
    std::function<void()> onUp;
    // Stays -1 until an enter arrives, so a missing enter can't pass for one with no touches.
    int touchesAtEnter = -1;
    void Say(const char* what) {
        if (gLog) gLog->push_back(gameObject()->name() + ":" + what);
    }
    void OnMouseEnter() override {
        touchesAtEnter = Input::touchCount();
        Say("enter");
    }
    void OnMouseExit() override { Say("exit"); }
    void OnMouseDown() override { Say("down"); }
    void OnMouseUp() override {
        Say("up");
        if (onUp) onUp();
    }
    void OnMouseUpAsButton() override { Say("click"); }
};

// 100 screen pixels per world unit, origin shared.
constexpr float kPx = 100;
// The inverse of the conversion set in SetUp: world 0.3 becomes pixel 30, which is turned back
// into 0.3.
Vec2 Screen(float wx, float wy) { return {wx * kPx, wy * kPx}; }

class PointerTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Input::Reset();
        Physics2D::Reset();
        // Must follow Physics2D::Reset, which drops the conversion; without one no collider is
        // ever hit.
        Physics2D::SetScreenToWorld([](Vec2 s) { return Vec3{s.x / kPx, s.y / kPx, -10}; });
        gLog = &log;
    }
    void TearDown() override {
        // Cleared before the base fixture takes the objects down, so their last events are not
        // logged.
        gLog = nullptr;
        CoreTest::TearDown();
        Input::Reset();
        Physics2D::Reset();
    }
    GameObject* Box(const std::string& name, Vec3 pos, Vec2 size = {1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->set_localPosition(pos);
        go->AddComponent<BoxCollider2D>()->size = size;
        go->AddComponent<MouseProbe>();
        return go;
    }
    std::vector<std::string> Take() {
        // A vector that was moved from has unspecified contents, so it is cleared before it
        // collects again.
        auto out = std::move(log);
        log.clear();
        return out;
    }
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

TEST_F(PointerTest, PressGoesToTheNearestColliderThatCanTakeIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject* front)> spoil;  // what keeps the front box from taking it
        const char* expected;
    } cases[] = {
        {"nearest (smallest z) wins", [](GameObject*) {}, "Front"},
        {"trigger skipped", [](GameObject* f) { f->GetComponent<BoxCollider2D>()->isTrigger = true; }, "Middle"},
        {"disabled collider skipped", [](GameObject* f) { f->GetComponent<BoxCollider2D>()->set_enabled(false); },
         "Middle"},
        {"inactive object skipped", [](GameObject* f) { f->SetActive(false); }, "Middle"},
        {"destroyed object skipped", [](GameObject* f) { Destroy(f); }, "Middle"},
        {"moved away", [](GameObject* f) { f->set_localPosition({5, 5, -1}); }, "Middle"},
    };
    for (auto& c : cases) {
        // Each row builds its own world. The physics reset also drops the conversion, which is why
        // it is set again here.
        eng().Reset();
        Input::Reset();
        Physics2D::Reset();
        Physics2D::SetScreenToWorld([](Vec2 s) { return Vec3{s.x / kPx, s.y / kPx, 0}; });
        // Creation order differs from depth order on purpose. The press at (0.1, 0.1) lies inside
        // all three boxes: Front spans x -0.3 to 0.7 and Middle y -0.3 to 0.7. With Front out of
        // the way, Middle at z 10 must beat Back at z 30.
        Box("Back", {0, 0, 30});
        GameObject* front = Box("Front", {0.2f, 0, -1});
        Box("Middle", {0, 0.2f, 10});
        c.spoil(front);
        // Discards whatever the spoiling step logged, so the two lines counted below come from the
        // press alone.
        Take();
        Input::PointerDown(Screen(0.1f, 0.1f));
        Strings got = Take();
        ASSERT_EQ(got.size(), 2u) << c.name;
        EXPECT_EQ(got[0], std::string(c.expected) + ":enter") << c.name;
        EXPECT_EQ(got[1], std::string(c.expected) + ":down") << c.name;
        Input::PointerUp(Screen(0.1f, 0.1f));
    }
}

TEST_F(PointerTest, ReleaseOnTheSameColliderIsAClick) {
    Box("A", {0, 0, 0});
    Input::PointerDown(Screen(0, 0));
    // The box reaches 0.5 from its centre, so this is still on A although the pointer went 30
    // pixels each way.
    Input::PointerUp(Screen(0.3f, 0.3f));
    EXPECT_EQ(Take(), (Strings{"A:enter", "A:down", "A:up", "A:click"}));
    EXPECT_EQ(Physics2D::pressedCollider(), nullptr);
}

TEST_F(PointerTest, ReleaseElsewhereGoesToThePressedColliderWithoutAClick) {
    Box("A", {0, 0, 0});
    Box("B", {3, 0, 0});
    Input::PointerDown(Screen(0, 0));
    // Hover follows the pointer even during a press, so A hears exit and B enter. The release
    // still belongs to A, and B hears nothing of it.
    Input::PointerMove(Screen(3, 0));
    Input::PointerUp(Screen(3, 0));
    EXPECT_EQ(Take(), (Strings{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));

    // The pointer already rests on B after the last release, so no second enter comes before the
    // down.
    Input::PointerDown(Screen(3, 0));
    // The release position updates the hover first, which puts the exit before the up.
    Input::PointerUp(Screen(9, 9));  // over nothing
    EXPECT_EQ(Take(), (Strings{"B:down", "B:exit", "B:up"}));
}

TEST_F(PointerTest, AFingerLandingOnAColliderEntersItWhileAlreadyCountedAsATouch) {
    // Tiles only take a hover while a finger is on the screen.
    auto* probe = Box("A", {0, 0, 0})->GetComponent<MouseProbe>();
    Input::PointerDown(Screen(0, 0));
    EXPECT_EQ(probe->touchesAtEnter, 1);
    EXPECT_EQ(Take(), (Strings{"A:enter", "A:down"}));
    Input::PointerUp(Screen(0, 0));
}

TEST_F(PointerTest, PressOnNothingSendsNothingOnRelease) {
    Box("A", {0, 0, 0});
    Input::PointerDown(Screen(5, 5));
    // Arriving on A with the finger down gives an enter. The press did not begin there, so A gets
    // neither up nor click.
    Input::PointerMove(Screen(0, 0));
    Input::PointerUp(Screen(0, 0));
    EXPECT_EQ(Take(), (Strings{"A:enter"}));
}

TEST_F(PointerTest, EnterAndExitFollowThePointer) {
    Box("A", {0, 0, 0});
    Box("B", {1.5f, 0, 0});
    Input::PointerMove(Screen(-3, 0));
    Input::PointerMove(Screen(0, 0));
    Input::PointerMove(Screen(0.2f, 0.2f));  // still on A: nothing new
    Input::PointerMove(Screen(1.5f, 0));
    Input::PointerMove(Screen(4, 0));
    EXPECT_EQ(Take(), (Strings{"A:enter", "A:exit", "B:enter", "B:exit"}));
    EXPECT_EQ(Input::touchCount(), 0);  // hovering is not touching
}

TEST_F(PointerTest, CollidersMovingUnderARestingPointerGetEnterAndExitEachFrame) {
    GameObject* a = Box("A", {3, 0, 0});
    Input::PointerDown(Screen(0, 0));
    // No pointer sample arrives here; the frame itself tests the resting pointer against the
    // colliders again.
    Frames(1);
    EXPECT_TRUE(Take().empty());
    a->set_localPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"A:enter"}));
    a->GetComponent<BoxCollider2D>()->set_enabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"A:exit"}));
    Input::PointerUp(Screen(0, 0));
}

TEST_F(PointerTest, ColliderSwitchedOffByItsOwnReleaseStillGetsTheClick) {
    // A tile takes itself off the board on release; the click that follows
    // finds it changed and must still arrive, on the same collider.
    GameObject* a = Box("A", {0, 0, 0});
    auto* col = a->GetComponent<BoxCollider2D>();
    // Disabled colliders are skipped by hit tests, so the click can't depend on a fresh test made
    // after the up.
    a->GetComponent<MouseProbe>()->onUp = [col] { col->set_enabled(false); };
    Input::PointerDown(Screen(0, 0));
    Input::PointerUp(Screen(0, 0));
    EXPECT_EQ(Take(), (Strings{"A:enter", "A:down", "A:up", "A:click"}));
}

TEST_F(PointerTest, PressedObjectDeactivatedOrDestroyedBeforeReleaseHearsNothing) {
    GameObject* a = Box("A", {0, 0, 0});
    GameObject* b = Box("B", {3, 0, 0});
    Input::PointerDown(Screen(0, 0));
    // With its object off, A hears neither exit nor up. The next press on B shows that no stale
    // press is left behind.
    a->SetActive(false);
    Input::PointerUp(Screen(0, 0));
    Input::PointerDown(Screen(3, 0));
    Destroy(b);
    Input::PointerUp(Screen(3, 0));
    EXPECT_EQ(Take(), (Strings{"A:enter", "A:down", "B:enter", "B:down"}));
}

TEST_F(PointerTest, OnlyThePrimaryPointerDrivesColliderEvents) {
    Box("A", {0, 0, 0});
    // Pointer id 1 is not the primary one, so even the enter is missing although it lands on the
    // box.
    Input::PointerDown(Screen(0, 0), 1);
    Input::PointerUp(Screen(0, 0), 1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerTest, WithoutAScreenToWorldConversionNothingIsHitAndOneWarningIsLogged) {
    // Drops the conversion that SetUp installed. Both the press and the release then find none,
    // but only the first may warn.
    Physics2D::Reset();
    Box("A", {0, 0, 0});
    Input::PointerDown(Screen(0, 0));
    Input::PointerUp(Screen(0, 0));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PointerTest, UiRouterAndColliderRouterBothSeeEverySample) {
    Box("A", {0, 0, 0});
    int uiSamples = 0;
    // The lambda holds uiSamples by reference, so the router has to be removed before this test
    // returns. The id is what RemoveRouter needs.
    int ui = Input::AddRouter([&](const PointerSample&) { ++uiSamples; });  // stands in for the UI event system
    Input::PointerDown(Screen(0, 0));
    Input::PointerUp(Screen(0, 0));
    Input::RemoveRouter(ui);
    EXPECT_EQ(uiSamples, 2);
    EXPECT_EQ(Take(), (Strings{"A:enter", "A:down", "A:up", "A:click"}));
}

TEST_F(PointerTest, HitTestIncludesEdgesAndPicksTheFirstOnEqualDepth) {
    Box("First", {0, 0, 5});
    Box("Second", {0, 0, 5});
    // Edges count for pointer hits: the box spans -0.5 to 0.5, so this corner hits and 0.51 below
    // misses. Both boxes lie at z 5, and the one created first wins.
    BoxCollider2D* hit = Physics2D::PointerTargetAt({0.5f, -0.5f});  // a corner
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), "First");
    EXPECT_EQ(Physics2D::PointerTargetAt({0.51f, 0}), nullptr);
}

}  // namespace
