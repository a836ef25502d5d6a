/*
 * Checks the order in which components hear their lifecycle callbacks as objects are created,
 * switched, destroyed and stepped. Recorder components append tagged strings to the vector behind
 * g_events, which the fixture points at its own events member while a test runs, and most tests
 * compare that log with an exact list. Many scenarios are rows of one parameterised test, whose
 * scripts drive the engine and may write marker lines into the same log. The engine is one shared
 * instance, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {
// Not owned. Recorder writes through it without a null check, so a Recorder may only hear
// callbacks between the fixture's SetUp and the end of its reset in TearDown.
std::vector<std::string>* g_events = nullptr;

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    std::string tag = "r";
    // Hooks run after the callback's own log line, so whatever they cause is logged behind it. An
    // empty hook is skipped.
    std::function<void(Recorder&)> onStart, onUpdate;
    void Awake() override { g_events->push_back(tag + ".Awake"); }
    void OnEnable() override { g_events->push_back(tag + ".OnEnable"); }
    void Start() override {
        g_events->push_back(tag + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        g_events->push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { g_events->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_events->push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_events->push_back(tag + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { g_events->push_back(tag + (f ? ".Focus" : ".Blur")); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        g_events = &events;
    }
    void TearDown() override {
        // The reset comes while g_events still points at events: callbacks that it sets off in
        // leftover Recorders write to a live vector. With the pointer cleared first they would
        // write through null.
        Engine::Get().Reset();
        g_events = nullptr;
    }
    std::vector<std::string> events;
};

// Returns the component so that a case can set onStart or onUpdate before the first frame runs.
Recorder* AddRecorder(GameObject* go, const std::string& tag) {
    auto* r = go->AddComponent<Recorder>();
    r->tag = tag;
    return r;
}
}  // namespace

TEST_F(LifecycleTest, AwakeEnableStartUpdateOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Compared before any frame: Awake and OnEnable have run inside AddComponent, while Start
    // waits for the first Step.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Engine::Get().Step(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

// Each case drives one object through a script of steps; `F` is one frame.
// Recorder tags are set after AddComponent, so Awake/OnEnable that run at once
// are logged as "r.".
struct LifecycleCase {
    // Used as the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* name;
    // Gets the same vector the Recorders write to, so marks fall between callbacks in true order
    // and a script can clear the lines of its setup.
    std::function<void(std::vector<std::string>&)> script;
    std::vector<std::string> expected;
};

class LifecycleOrder : public LifecycleTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, CallbacksRunInOrder) {
    GetParam().script(events);
    EXPECT_EQ(events, GetParam().expected);
}

namespace {
// The cases depend on how many frames run, not on the 0.1 s each one lasts.
void F() { Engine::Get().Step(0.1f); }
void Mark(std::vector<std::string>& e, const char* m) { e.push_back(m); }
}  // namespace

// The lambda at the end names each row, which gives tests such as
// Core/LifecycleOrder.CallbacksRunInOrder/StartOnlyOnce.
INSTANTIATE_TEST_SUITE_P(
    Core, LifecycleOrder,
    ::testing::Values(
        LifecycleCase{"StartOnlyOnce",
                      [](auto& e) {
                          auto* go = GameObject::Create("a");
                          go->AddComponent<Recorder>();
                          F();
                          F();
                      },
                      {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}},
        LifecycleCase{"InactiveParentDefersAwakeUntilActivation",
                      [](auto& e) {
                          auto* parent = GameObject::Create("p");
                          // The child's own flag stays on, yet the inactive parent holds back its
                          // Awake. The expected log opens with the mark, so neither AddComponent
                          // nor the first frame may call anything.
                          parent->SetActive(false);
                          auto* child = GameObject::Create("c", parent);
                          child->AddComponent<Recorder>();
                          F();
                          Mark(e, "--activate");
                          parent->SetActive(true);
                          F();
                      },
                      {"--activate", "r.Awake", "r.OnEnable", "r.Start", "r.Update"}},
        LifecycleCase{"InactiveObjectNeverWokenIsDestroyedSilently",
                      [](auto& e) {
                          auto* go = GameObject::Create("a");
                          go->SetActive(false);
                          go->AddComponent<Recorder>();
                          // OnDestroy is owed only to a component that has been awake, so the
                          // expected log is empty.
                          Destroy(go);
                          F();
                      },
                      {}},
        LifecycleCase{"EnableDisableToggling",
                      [](auto& e) {
                          auto* go = GameObject::Create("a");
                          auto* r = go->AddComponent<Recorder>();
                          F();
                          r->set_enabled(false);
                          r->set_enabled(false);  // no second OnDisable
                          F();
                          Mark(e, "--enable");
                          // Enabling again brings OnEnable but no second Start, and the repeated
                          // call below adds nothing.
                          r->set_enabled(true);
                          r->set_enabled(true);
                          F();
                      },
                      {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable", "--enable", "r.OnEnable",
                       "r.Update"}},
        LifecycleCase{"DisabledBeforeFirstFrameStartsWhenEnabled",
                      [](auto& e) {
                          auto* go = GameObject::Create("a");
                          auto* r = go->AddComponent<Recorder>();
                          // Awake has already run here, but Start is still owed. It stays pending
                          // through the frame spent disabled and comes with the first frame after
                          // enabling.
                          r->set_enabled(false);
                          F();
                          Mark(e, "--enable");
                          r->set_enabled(true);
                          F();
                      },
                      {"r.Awake", "r.OnEnable", "r.OnDisable", "--enable", "r.OnEnable", "r.Start", "r.Update"}},
        LifecycleCase{"DeactivateReactivateObject",
                      [](auto& e) {
                          auto* go = GameObject::Create("a");
                          go->AddComponent<Recorder>();
                          F();
                          // Switching the object off reaches the component as OnDisable, though
                          // its own enabled flag is not touched. Coming back brings OnEnable
                          // alone, without another Awake or Start.
                          go->SetActive(false);
                          F();
                          go->SetActive(true);
                          F();
                      },
                      {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable", "r.OnEnable", "r.Update"}},
        LifecycleCase{"DestroyRunsDisableThenDestroy",
                      [](auto& e) {
                          auto* go = GameObject::Create("a");
                          go->AddComponent<Recorder>();
                          F();
                          Destroy(go);
                          F();
                      },
                      {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable", "r.OnDestroy"}},
        LifecycleCase{"ObjectMadeInStartStartsSameFrame",
                      [](auto& e) {
                          auto* go = GameObject::Create("a");
                          auto* a = AddRecorder(go, "a");
                          // The new object wakes inside a.Start, and its own Start still runs in
                          // this frame before any Update. The frame must therefore pick up
                          // components that are added while it is starting others.
                          a->onStart = [](Recorder&) { AddRecorder(GameObject::Create("b"), "b"); };
                          // Drops the first object's Awake and OnEnable, so the "r." lines that
                          // remain belong to the object made later.
                          e.clear();
                          F();
                          Mark(e, "--frame2");
                          F();
                      },
                      {"a.Start", "r.Awake", "r.OnEnable", "b.Start", "a.Update", "b.Update", "--frame2", "a.Update",
                       "b.Update"}},
        LifecycleCase{"ObjectMadeInUpdateStartsNextFrame",
                      [](auto& e) {
                          auto* go = GameObject::Create("a");
                          auto* a = AddRecorder(go, "a");
                          // The flag keeps the hook from making an object every frame. It sits
                          // behind a shared_ptr because a lambda that is not mutable can't change
                          // a bool captured by value.
                          a->onUpdate = [made = std::make_shared<bool>(false)](Recorder&) {
                              if (*made) return;
                              *made = true;
                              // Made during the update phase, so it wakes at once but misses this
                              // frame's starts. In frame 2 its Start comes before a.Update.
                              AddRecorder(GameObject::Create("b"), "b");
                          };
                          e.clear();
                          F();
                          Mark(e, "--frame2");
                          F();
                      },
                      {"a.Start", "a.Update", "r.Awake", "r.OnEnable", "--frame2", "b.Start", "a.Update",
                       "b.Update"}},
        LifecycleCase{"ApplicationPauseAndFocusReachActiveComponents",
                      [](auto& e) {
                          auto* go = GameObject::Create("a");
                          AddRecorder(go, "a");
                          auto* off = GameObject::Create("off");
                          off->SetActive(false);
                          AddRecorder(off, "off");
                          e.clear();
                          // These calls deliver at once, with no Step in between. The recorder on
                          // the inactive object must add no line.
                          Engine::Get().SendApplicationPause(true);
                          Engine::Get().SendApplicationFocus(false);
                          Engine::Get().SendApplicationFocus(true);
                          Engine::Get().SendApplicationPause(false);
                      },
                      {"a.Pause", "a.Blur", "a.Focus", "a.Resume"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

namespace {
// Counts its updates; made by a factory and attached without its static type.
class FactoryMade : public Component {
    ENGINE_COMPONENT(FactoryMade)
public:
    int updates = 0, lateUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};
}  // namespace

// Components added through AttachComponent (the registry's path) must get
// their per-frame steps like those added with AddComponent<T>.
TEST_F(LifecycleTest, AttachedComponentGetsPerFrameSteps) {
    auto* go = GameObject::Create("a");
    // Held as a plain Component, so AttachComponent can't learn from a template argument that
    // Update and LateUpdate are overridden.
    std::unique_ptr<Component> made = std::make_unique<FactoryMade>();
    // The downcast holds because the object was made as a FactoryMade just above. The returned
    // pointer is needed since made has been moved from.
    auto* c = static_cast<FactoryMade*>(go->AttachComponent(std::move(made)));
    Engine::Get().Step(0.1f);
    Engine::Get().Step(0.1f);
    EXPECT_EQ(c->updates, 2);
    EXPECT_EQ(c->lateUpdates, 2);
}

namespace {
// Adds a second component while waking: it wakes at once too.
class AddsInAwake : public Component {
public:
    void Awake() override {
        g_events->push_back("outer.Awake");
        // Changes the object's component list in the middle of its activation. The inner one wakes
        // inside this call, which puts r.Awake and r.OnEnable before outer.OnEnable, and the
        // activation must not wake it again.
        AddRecorder(gameObject(), "inner");
    }
    void OnEnable() override { g_events->push_back("outer.OnEnable"); }
};
}  // namespace

TEST_F(LifecycleTest, ComponentAddedDuringActivationWakesOnce) {
    auto* go = GameObject::Create("a");
    // Off before the component is added, so that Awake comes from SetActive and not from
    // AddComponent.
    go->SetActive(false);
    go->AddComponent<AddsInAwake>();
    go->SetActive(true);
    Engine::Get().Step(0.1f);
    // The inner recorder woke inside outer's Awake (tag set after), and started once.
    EXPECT_EQ(events, (std::vector<std::string>{"outer.Awake", "r.Awake", "r.OnEnable", "outer.OnEnable",
                                                "inner.Start", "inner.Update"}));
}

TEST_F(LifecycleTest, ActiveSelfAndActiveInHierarchy) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    auto* c = GameObject::Create("c", b);
    a->SetActive(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());
    // Changed while a is off, so it shows only once a returns: a is active again, b is held by its
    // own flag and c by b.
    b->SetActive(false);
    a->SetActive(true);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());
    // The flag of c was never touched; it becomes active because the whole chain above it is on.
    b->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
}
