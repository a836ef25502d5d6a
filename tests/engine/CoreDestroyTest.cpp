// Deferred destroy and weak handles: a destroyed object leaves the hierarchy
// and every query at once, its handles read null, and its memory lives until
// the end of the frame so handlers still running on it keep working.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

// Flips a flag when its memory is freed, and runs hooks from its callbacks.
class Probe : public Component {
    ENGINE_COMPONENT(Probe)
public:
    // Points to a flag owned by the test, which must outlive the probe because the destructor
    // writes to it. Null when a test does not care about the memory.
    bool* freed = nullptr;
    int destroyCalls = 0;
    // Written after a destroy to prove that the memory can still be used.
    int counter = 0;
    // Hooks left empty are skipped, so a test sets just the callbacks it needs.
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onDestroy;
    ~Probe() override {
        if (freed) *freed = true;
    }
    void Awake() override {
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override {
        if (onEnable) onEnable(*this);
    }
    void Start() override {
        if (onStart) onStart(*this);
    }
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override {
        // Counted before the hook runs, so a destroy repeated from inside the hook would show up
        // as a second call.
        ++destroyCalls;
        if (onDestroy) onDestroy(*this);
    }
};

class DestroyTest : public coretest::CoreTest {};

// Runs a script that touches members of a destroyed object afterwards. Under
// ASan, any early free shows up as heap-use-after-free.
void TouchAfter(Probe& p) {
    p.counter += 1;
    EXPECT_FALSE(p.alive());
    EXPECT_EQ(p.gameObject()->name(), "victim");
}

}  // namespace

// The raw pointers stay usable between Destroy and Step, because only the end of the frame frees
// memory. The handles have to turn null before that, including the one converted to the base type.
TEST_F(DestroyTest, RefNullAtOnceQueriesForgetAtOnceMemoryFreedAtEndOfFrame) {
    auto* root = GameObject::Create("root");
    auto* victim = GameObject::Create("victim", root);
    bool freed = false;
    auto* probe = victim->AddComponent<Probe>();
    probe->freed = &freed;
    Ref<GameObject> goRef(victim);
    Ref<Probe> compRef(probe);
    Ref<Component> baseRef = compRef;

    Destroy(victim);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(baseRef);
    EXPECT_FALSE(victim->alive());
    EXPECT_EQ(eng().FindObject("victim"), nullptr);
    EXPECT_EQ(eng().FindObject("root/victim"), nullptr);
    EXPECT_EQ(root->Find("victim"), nullptr);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_TRUE(root->GetComponentsInChildren<Probe>(true).empty());
    EXPECT_TRUE(eng().FindObjectsOfType<Probe>(true).empty());
    EXPECT_FALSE(freed) << "memory must stay until the end of the frame";
    EXPECT_GT(eng().pendingFreeCount(), 0u);
    eng().Step(0.1f);
    EXPECT_TRUE(freed);
    EXPECT_EQ(eng().pendingFreeCount(), 0u);
}

namespace {
class OnlyDeclared;  // never defined: handles of it can still be read
struct HoldsDeclared {
    Ref<OnlyDeclared> ref;
    // Serves as a compile-time check: if reading a handle needed the complete type, for instance
    // to cast down from a base, this would not build.
    OnlyDeclared* get() const { return ref.get(); }
};
}  // namespace

TEST_F(DestroyTest, HandlesOfDeclaredOnlyTypesCanBeRead) {
    HoldsDeclared h;
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_FALSE(h.ref);
    // Copies between handle types follow the object's liveness.
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    Ref<Probe> typed(p);
    Ref<Object> base = typed;
    Ref<Component> viaBase = typed;
    EXPECT_EQ(base.get(), static_cast<Object*>(p));
    EXPECT_EQ(viaBase, p);
    Destroy(p);
    EXPECT_FALSE(base);
    EXPECT_FALSE(viaBase);
    // Converting a handle that is already dead must give null and not revive the old address.
    Ref<Component> late = typed;  // made after the destroy
    EXPECT_FALSE(late);
}

TEST_F(DestroyTest, DestroyComponentOnlyLeavesObject) {
    auto* go = GameObject::Create("a");
    bool freed = false;
    auto* p = go->AddComponent<Probe>();
    p->freed = &freed;
    Destroy(p);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(go->alive());
    // OnDestroy has already run inside Destroy, before any frame. Reading the probe here is valid
    // because it is freed only by the Step below.
    EXPECT_EQ(p->destroyCalls, 1);
    eng().Step(0.1f);
    EXPECT_TRUE(freed);
    EXPECT_TRUE(go->alive());
}

// Destroying itself from each callback: the rest of the handler still runs on
// valid memory, and the object is gone once the frame ends.
struct SelfDestroyCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* where;
    // Receives the probe and the kill function and puts the latter into the callback under test.
    std::function<void(Probe&, std::function<void(Probe&)>)> arm;
};

class SelfDestroy : public DestroyTest, public ::testing::WithParamInterface<SelfDestroyCase> {};

// Each case runs the same kill function from another callback. It copies the counter out because
// the probe is gone by the time of the final check. A value of 1 means that the handler got past
// its own Destroy and ran just once.
TEST_P(SelfDestroy, HandlerKeepsWorkingAndObjectIsFreedAtEndOfFrame) {
    bool freed = false;
    int touched = 0;
    auto kill = [&touched](Probe& p) {
        Destroy(p.gameObject());
        TouchAfter(p);
        touched = p.counter;
    };
    auto* go = GameObject::Create("victim");
    // Inactive while the probe is added, so Awake and OnEnable wait until the hooks are in place;
    // SetActive(true) then triggers them.
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->freed = &freed;
    GetParam().arm(*p, kill);
    go->SetActive(true);
    // Five frames of 0.1 s leave room for the slower cases, such as the timed call at 0.15 s,
    // which comes due in the second frame.
    for (int i = 0; i < 5 && !freed; ++i) eng().Step(0.1f);
    EXPECT_TRUE(freed);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(eng().FindObject("victim"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Core, SelfDestroy,
    ::testing::Values(SelfDestroyCase{"Awake", [](Probe& p, auto k) { p.onAwake = k; }},
                      SelfDestroyCase{"OnEnable", [](Probe& p, auto k) { p.onEnable = k; }},
                      SelfDestroyCase{"Start", [](Probe& p, auto k) { p.onStart = k; }},
                      SelfDestroyCase{"Update", [](Probe& p, auto k) { p.onUpdate = k; }},
                      SelfDestroyCase{"Routine",
                                      [](Probe& p, auto k) {
                                          p.onStart = [k](Probe& self) {
                                              // The probe and the kill function are passed as
                                              // parameters because a coroutine copies those into
                                              // its own frame. Captures would live in the
                                              // temporary lambda, which is gone when the routine
                                              // resumes.
                                              self.StartRoutine([](Probe* s, auto kill) -> Routine {
                                                  co_await NextFrame();
                                                  kill(*s);
                                                  s->counter += 0;  // still valid after the destroy
                                              }(&self, k));
                                          };
                                      }},
                      SelfDestroyCase{"TimedCall",
                                      [](Probe& p, auto k) {
                                          p.onAwake = [k](Probe& self) {
                                              // Invoke finds its target by name, so the method has
                                              // to be registered first.
                                              self.RegisterMethod("Die", [k, &self] { k(self); });
                                              self.Invoke("Die", 0.15f);
                                          };
                                      }},
                      SelfDestroyCase{"OnDestroyOfComponentDestroyingObject",
                                      [](Probe& p, auto k) {
                                          // Only the component is destroyed here. Its OnDestroy
                                          // then destroys the owning object, so one destroy is
                                          // started from inside another.
                                          p.onStart = [](Probe& self) { Destroy(&self); };
                                          p.onDestroy = k;
                                      }}),
    [](const ::testing::TestParamInfo<SelfDestroyCase>& info) { return std::string(info.param.where); });

TEST_F(DestroyTest, DestroyingParentDestroysChildren) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    auto* grandchild = GameObject::Create("grandchild", child);
    auto* pc = child->AddComponent<Probe>();
    auto* pg = grandchild->AddComponent<Probe>();
    bool childFreed = false, grandFreed = false;
    pc->freed = &childFreed;
    pg->freed = &grandFreed;
    Ref<GameObject> c(child), g(grandchild);
    Destroy(parent);
    EXPECT_FALSE(c);
    EXPECT_FALSE(g);
    // Each OnDestroy runs once and before Destroy returns, at every depth. The probes are read
    // through raw pointers, which is valid until the Step.
    EXPECT_EQ(pc->destroyCalls, 1);
    EXPECT_EQ(pg->destroyCalls, 1);
    EXPECT_EQ(eng().FindObject("grandchild"), nullptr);
    eng().Step(0.1f);
    EXPECT_TRUE(childFreed);
    EXPECT_TRUE(grandFreed);
}

// Repeats the destroy from inside OnDestroy, directly afterwards, through the component and with a
// delay. One OnDestroy call and no error line must result. The second Step runs after the memory
// was freed, so work left over from the repeats would be noticed there.
TEST_F(DestroyTest, DoubleDestroyIsHarmless) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    p->onDestroy = [](Probe& self) {
        Destroy(self.gameObject());  // again, from inside the first destroy
        Destroy(&self);
    };
    Destroy(go);
    Destroy(go);
    Destroy(p);
    Destroy(go, 1.0f);
    EXPECT_EQ(p->destroyCalls, 1);
    eng().Step(0.1f);
    eng().Step(0.1f);
    EXPECT_TRUE(errors.empty());
}

// Two frames bring the delay to 0.2 of 0.25 s. The ten frames at time scale 0 add nothing, though
// they would be 1 s unscaled. One more normal frame reaches 0.3 s and the object goes.
TEST_F(DestroyTest, DelayedDestroyFollowsScaledTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> r(go);
    Destroy(go, 0.25f);
    eng().Step(0.1f);
    eng().Step(0.1f);
    EXPECT_TRUE(r);
    eng().SetTimeScale(0);
    Frames(10);
    EXPECT_TRUE(r);
    eng().SetTimeScale(1);
    eng().Step(0.1f);
    EXPECT_FALSE(r);
}

// Nothing may bring a destroyed object back into a live hierarchy.
TEST_F(DestroyTest, DestroyedObjectsCannotRejoinTheHierarchy) {
    auto* live = GameObject::Create("live");
    auto* deadParent = GameObject::Create("deadParent");
    auto* deadChild = GameObject::Create("deadChild", deadParent);
    deadChild->AddComponent<Probe>();
    auto* orphan = GameObject::Create("orphan");
    Destroy(deadParent);

    // Refused: a dead object stays dead even when its new parent is alive.
    deadChild->SetParent(live);
    EXPECT_EQ(live->childCount(), 0);
    EXPECT_TRUE(live->GetComponentsInChildren<Probe>(true).empty());

    orphan->SetParent(deadParent);
    EXPECT_TRUE(orphan->alive());
    EXPECT_EQ(orphan->parent(), nullptr) << "a live object must not be parented under a destroyed one";
    EXPECT_NE(eng().FindObject("orphan"), nullptr);

    // Creation under a destroyed parent still gives a living object, but at the top of the
    // hierarchy.
    auto* later = GameObject::Create("later", deadParent);
    EXPECT_EQ(later->parent(), nullptr);
    EXPECT_TRUE(later->alive());
    // One error for each of the three refused attachments.
    EXPECT_EQ(errors.size(), 3u);

    // Frees the destroyed parent; the two objects that were refused as its children must not be
    // freed with it.
    eng().Step(0.1f);
    EXPECT_NE(eng().FindObject("orphan"), nullptr);
    EXPECT_NE(eng().FindObject("later"), nullptr);
}

TEST_F(DestroyTest, ComponentAddedToDestroyedObjectIsDeadAtOnce) {
    auto* go = GameObject::Create("a");
    Destroy(go);
    // Gives back a real object and not null, so a caller that uses the result at once does not
    // crash. It is dead from the start: handles read null and Awake never runs.
    auto* p = go->AddComponent<Probe>();
    Ref<Probe> r(p);
    EXPECT_FALSE(r);
    EXPECT_FALSE(p->awakened());
    EXPECT_FALSE(errors.empty());
    eng().Step(0.1f);
}

// Objects made by OnDestroy handlers of a subtree being destroyed do not
// stay half alive under it.
TEST_F(DestroyTest, ChildMadeDuringDestroyIsDestroyedToo) {
    auto* parent = GameObject::Create("parent");
    auto* p = parent->AddComponent<Probe>();
    GameObject* made = nullptr;
    // The parent is still in the middle of its destroy here, so the new child is taken along. Once
    // the destroy has finished, a child asked for under the dead object becomes a living root
    // instead, as the test above with "later" shows.
    p->onDestroy = [&made](Probe& self) { made = GameObject::Create("late", self.gameObject()); };
    Destroy(parent);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->alive());
    eng().Step(0.1f);
}

TEST_F(DestroyTest, FrameHookMayRemoveItselfAndOthers) {
    int a = 0, b = 0, c = 0;
    int idB = 0, idC = 0;
    // The ids are captured by reference because the hooks need values that are assigned only after
    // the lambdas are made. The first hook removes the third before its turn in the same frame, so
    // the 100 must never be added.
    int idA = eng().AddFrameHook([&] {
        ++a;
        eng().RemoveFrameHook(idA);
        eng().RemoveFrameHook(idC);
    });
    idB = eng().AddFrameHook([&] {
        ++b;
        eng().RemoveFrameHook(idB);
        // Added in the first frame but first run in the second, hence c ends at 1; running at once
        // would make it 2.
        eng().AddFrameHook([&] { ++c; }, -5);
    });
    idC = eng().AddFrameHook([&] { c += 100; });
    eng().Step(0.1f);
    eng().Step(0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1) << "a removed hook never runs; a hook added during a frame runs from the next one";
}

TEST_F(DestroyTest, PreFrameHooksRunEveryFrameUntilRemoved) {
    int runs = 0;
    int id = eng().AddPreFrameHook([&] { ++runs; });
    Frames(3);
    // The same call removes hooks of both kinds, so the id is all that is needed.
    eng().RemoveFrameHook(id);
    Frames(2);
    EXPECT_EQ(runs, 3);
}

// A deliberate use after free must be reported by the sanitizer build; this
// proves the ASan run would catch the engine freeing an object too early.
TEST_F(DestroyTest, SanitizerCatchesUseAfterFree) {
#if defined(__SANITIZE_ADDRESS__)
    // Runs the death test in a freshly started process instead of a plain fork, which is
    // unreliable when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, so its crash leaves this one intact. The test passes only
    // if the child dies and its error output contains the sanitizer's message.
    EXPECT_DEATH(
        {
            auto* go = GameObject::Create("gone");
            auto* p = go->AddComponent<Probe>();
            Destroy(go);
            Engine::Get().Step(0.1f);
            p->counter = 7;  // freed at the end of that frame
        },
        "heap-use-after-free");
#else
    // Without the sanitizer the write to freed memory is undefined and need not end the process,
    // so there would be nothing reliable to check.
    GTEST_SKIP() << "only meaningful in the sanitizer build";
#endif
}
