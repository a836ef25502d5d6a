// Frame time, timed calls of named methods and per-frame routines, under time
// scales 0 and 1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

// Timed calls find their target by the name given to RegisterMethod, so Ping exists only once
// Awake has run. Each call notes its frame, so tests can check when it fired and not just how
// often.
class Timer : public Component {
    ENGINE_COMPONENT(Timer)
public:
    int pings = 0;
    std::vector<long long> pingFrames;
    std::vector<std::string> trace;
    void Awake() override {
        RegisterMethod("Ping", [this] {
            ++pings;
            pingFrames.push_back(Time::frameCount());
        });
    }
};

class TimeTest : public coretest::CoreTest {
protected:
    Timer* MakeTimer(const std::string& name = "t") { return GameObject::Create(name)->AddComponent<Timer>(); }
};

// Sets `flag` when the routine's frame is destroyed (its locals go away).
struct FrameGuard {
    // Points at a variable of the test, which outlives the routine. The owner is dereferenced in
    // the destructor, so a frame freed after its owner would touch dead memory.
    bool* flag;
    Timer* owner;
    ~FrameGuard() {
        *flag = true;
        owner->trace.push_back("frame freed");  // the owner must still be in memory
    }
};

}  // namespace

// Scaled time adds up as 0.1 + 0.05 = 0.15 while unscaled and real time reach 0.2. The third step,
// at scale 0, moves only the latter two.
TEST_F(TimeTest, FrameTimeFollowsScaleWhileUnscaledAndRealDoNot) {
    eng().Step(0.1f);
    eng().SetTimeScale(0.5f);
    eng().Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::time(), 0.15, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.2, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2, 1e-6);
    EXPECT_EQ(Time::frameCount(), 2);
    eng().SetTimeScale(0);
    eng().Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::time(), 0.15, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.3, 1e-6);
}

TEST_F(TimeTest, BadTimeInputsAreSanitised) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float s : {-1.0f, nan}) {
        eng().SetTimeScale(s);
        EXPECT_EQ(eng().timeScale(), 0.0f) << s;
    }
    eng().SetTimeScale(1);
    // A negative, NaN or infinite step counts as a step of length zero, so one bad value cannot
    // spoil the running totals.
    for (float dt : {-0.5f, nan, inf}) {
        eng().Step(dt);
        EXPECT_TRUE(std::isfinite(Time::time())) << dt;
        EXPECT_EQ(Time::unscaledDeltaTime(), 0.0f) << dt;
    }
    // Advance with a step that never moves time must not hang.
    eng().Advance(1.0, 0.0f);
    eng().Advance(1.0, nan);
    EXPECT_FALSE(errors.empty());
    eng().Advance(0.5, 0.1f);
    EXPECT_NEAR(Time::unscaledTime(), 0.5, 1e-6);
}

TEST_F(TimeTest, InvokeFiresAfterScaledDelay) {
    // dt 0.1: a delay d fires in the first frame whose scaled time reaches d.
    struct Case {
        float delay;
        long long frame;
    } cases[] = {{0.0f, 1}, {0.05f, 1}, {0.1f, 1}, {0.25f, 3}, {1.0f, 10}, {-3.0f, 1}};
    // With frames ending at 0.1, 0.2 and 0.3, a delay of 0.25 fires in frame 3. Zero and negative
    // delays wait for frame 1 and do not fire inside Invoke, so IsInvoking is still true right
    // after the call.
    for (auto c : cases) {
        eng().Reset();
        auto* t = MakeTimer();
        t->Invoke("Ping", c.delay);
        EXPECT_TRUE(t->IsInvoking("Ping"));
        Frames(12);
        EXPECT_EQ(t->pingFrames, (std::vector<long long>{c.frame})) << "delay " << c.delay;
        EXPECT_FALSE(t->IsInvoking("Ping"));
    }
}

TEST_F(TimeTest, InvokeNeverFiresWhileTimeScaleIsZero) {
    auto* t = MakeTimer();
    eng().SetTimeScale(0);
    t->Invoke("Ping", 0.0f);
    t->Invoke("Ping", 0.3f);
    t->InvokeRepeating("Ping", 0.0f, 0.1f);
    Frames(50);
    EXPECT_EQ(t->pings, 0);
    EXPECT_TRUE(t->IsInvoking("Ping"));
    eng().SetTimeScale(1);
    eng().Step(0.1f);
    // Scaled time is only 0.1 here, so the call with delay 0.3 is still waiting.
    EXPECT_EQ(t->pings, 2);  // the immediate call and the first repeat
}

TEST_F(TimeTest, RepeatCancelAndPending) {
    auto* t = MakeTimer();
    EXPECT_FALSE(t->IsInvoking());
    t->InvokeRepeating("Ping", 0.2f, 0.3f);
    EXPECT_TRUE(t->IsInvoking());
    EXPECT_TRUE(t->IsInvoking("Ping"));
    EXPECT_FALSE(t->IsInvoking("Other"));
    Frames(12);  // time 1.2: fires at 0.2, 0.5, 0.8, 1.1
    EXPECT_EQ(t->pingFrames, (std::vector<long long>{2, 5, 8, 11}));
    t->CancelInvoke("Ping");
    EXPECT_FALSE(t->IsInvoking("Ping"));
    Frames(10);
    EXPECT_EQ(t->pings, 4);

    // Cancel everything of one component leaves another's calls alone.
    auto* other = MakeTimer("other");
    t->Invoke("Ping", 0.1f);
    other->Invoke("Ping", 0.1f);
    t->CancelInvoke();
    Frames(2);
    EXPECT_EQ(t->pings, 4);
    EXPECT_EQ(other->pings, 1);
}

TEST_F(TimeTest, BadTimedCallsAreRefusedWithAnError) {
    auto* t = MakeTimer();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"unknown method", [t] { t->Invoke("Nope", 0.1f); }},
        {"unknown repeating", [t] { t->InvokeRepeating("Nope", 0.1f, 0.1f); }},
        {"zero rate", [t] { t->InvokeRepeating("Ping", 0.1f, 0.0f); }},
        {"NaN rate", [t, nan] { t->InvokeRepeating("Ping", 0.1f, nan); }},
        {"NaN delay", [t, nan] { t->Invoke("Ping", nan); }},
    };
    for (auto& c : cases) {
        // Cleared per case, so that a line left by an earlier case cannot satisfy the check.
        errors.clear();
        c.call();
        EXPECT_FALSE(errors.empty()) << c.what;
        EXPECT_FALSE(t->IsInvoking()) << c.what;
    }
    Frames(5);
    EXPECT_EQ(t->pings, 0);
}

TEST_F(TimeTest, TimedCallsDieWithTheirComponent) {
    auto* t = MakeTimer();
    t->Invoke("Ping", 0.2f);
    t->InvokeRepeating("Ping", 0.1f, 0.1f);
    eng().Step(0.1f);
    EXPECT_EQ(t->pings, 1);
    // Pending calls are gone as soon as Destroy is called, before a frame has run. The pointer is
    // not used after the next frames, since the component may have been freed by then.
    Destroy(t);
    EXPECT_FALSE(t->IsInvoking());
    Frames(5);
    // Also when the whole object goes.
    auto* u = MakeTimer("u");
    u->InvokeRepeating("Ping", 0.1f, 0.1f);
    Destroy(u->gameObject());
    Frames(5);
    SUCCEED();
}

TEST_F(TimeTest, TimedCallMayScheduleAndCancelFromInsideItself) {
    auto* t = MakeTimer();
    int chained = 0;
    // Chain runs at 0.1, 0.2 and 0.3 and books itself again on the first two runs only. Its first
    // run cancels Ping, which was due at 0.5, so calls are added and removed while one is being
    // fired.
    t->RegisterMethod("Chain", [t, &chained] {
        if (++chained < 3) t->Invoke("Chain", 0.1f);
        t->CancelInvoke("Ping");
    });
    t->Invoke("Chain", 0.1f);
    t->InvokeRepeating("Ping", 0.5f, 0.1f);
    Frames(10);
    EXPECT_EQ(chained, 3);
    EXPECT_EQ(t->pings, 0);
}

// ---------------------------------------------------------------- routines

TEST_F(TimeTest, RoutineWaitsFramesAndSeconds) {
    auto* t = MakeTimer();
    // The timer is passed as a parameter and not captured: parameters are copied into the
    // routine's frame, while captures stay in the temporary lambda, which is gone after this
    // statement although the routine still runs.
    t->StartRoutine([](Timer* s) -> Routine {
        s->trace.push_back("start@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        s->trace.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitFrames(3);
        s->trace.push_back("frames@" + std::to_string(Time::frameCount()));
        co_await WaitSeconds(0.5);
        s->trace.push_back("seconds@" + std::to_string(Time::frameCount()));
        co_await WaitUntil([s] { return s->pings > 0; });
        s->trace.push_back("until@" + std::to_string(Time::frameCount()));
    }(t));
    Frames(12);
    t->pings = 1;
    eng().Step(0.1f);
    // The body runs up to its first wait inside StartRoutine, hence frame 0. Then 1 + 3 gives
    // frame 4, and 0.5 seconds at 0.1 per frame gives 9. pings is set after frame 12, so WaitUntil
    // first sees it in frame 13.
    EXPECT_EQ(t->trace, (std::vector<std::string>{"start@0", "next@1", "frames@4", "seconds@9", "until@13"}));
}

TEST_F(TimeTest, ScaledWaitHoldsAtScaleZeroWhileRealWaitCompletes) {
    auto* t = MakeTimer();
    eng().SetTimeScale(0);
    t->StartRoutine([](Timer* s) -> Routine {
        co_await WaitSeconds(0.3);
        s->trace.push_back("scaled");
    }(t));
    t->StartRoutine([](Timer* s) -> Routine {
        co_await WaitRealSeconds(0.3);
        s->trace.push_back("real@" + std::to_string(Time::frameCount()));
    }(t));
    // Real time follows the raw step even at scale 0, so 0.3 seconds end in frame 3. The scaled
    // wait has used up none of its time and needs three more frames at scale 1.
    Frames(20);
    EXPECT_EQ(t->trace, (std::vector<std::string>{"real@3"}));
    eng().SetTimeScale(1);
    Frames(3);
    EXPECT_EQ(t->trace, (std::vector<std::string>{"real@3", "scaled"}));
}

// However a routine is started, every wait lasts into a later frame.
TEST_F(TimeTest, WaitsAlwaysEndInALaterFrame) {
    for (bool fromUpdate : {false, true}) {
        eng().Reset();
        auto* t = MakeTimer();
        auto start = [t] {
            t->StartRoutine([](Timer* s) -> Routine {
                long long f = Time::frameCount();
                // Neither wait has anything left to wait for: the condition holds and the delay
                // below is zero. Both must still hand control back, so a loop over such waits
                // cannot spin within one frame.
                co_await WaitUntil([] { return true; });
                s->trace.push_back(Time::frameCount() > f ? "later" : "same");
                f = Time::frameCount();
                co_await WaitSeconds(0);
                s->trace.push_back(Time::frameCount() > f ? "later" : "same");
            }(t));
        };
        if (fromUpdate) {
            // Starts the routine in the middle of a frame, where a wait could otherwise end later
            // in that same frame. std::exchange empties fn before calling it, so the start happens
            // once.
            struct Starter : Component {
                std::function<void()> fn;
                void Update() override {
                    if (fn) std::exchange(fn, nullptr)();
                }
            };
            t->gameObject()->AddComponent<Starter>()->fn = start;
        } else {
            start();
        }
        Frames(4);
        EXPECT_EQ(t->trace, (std::vector<std::string>{"later", "later"})) << "from update: " << fromUpdate;
    }
}

TEST_F(TimeTest, RoutineStoppedOnDeactivateIsNotResumedOnReactivate) {
    auto* t = MakeTimer();
    t->StartRoutine([](Timer* s) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++s->pings;
        }
    }(t));
    Frames(3);
    EXPECT_EQ(t->pings, 3);
    // Deactivating ends the routine for good rather than pausing it, so the count stays at 3 once
    // the object is active again.
    t->gameObject()->SetActive(false);
    Frames(3);
    t->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(t->pings, 3);
}

TEST_F(TimeTest, RoutineStoppedWhenParentIsDeactivated) {
    auto* parent = GameObject::Create("parent");
    auto* t = GameObject::Create("child", parent)->AddComponent<Timer>();
    t->StartRoutine([](Timer* s) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++s->pings;
        }
    }(t));
    eng().Step(0.1f);
    // Off and on again with no frame between, so a check of the active state at the next frame
    // would miss it. The child's routine has to be stopped by the deactivation itself.
    parent->SetActive(false);
    parent->SetActive(true);
    Frames(3);
    EXPECT_EQ(t->pings, 1);
}

TEST_F(TimeTest, RoutineRefusedOnInactiveObject) {
    auto* t = MakeTimer();
    t->gameObject()->SetActive(false);
    bool ran = false;
    // Creating the routine does not run its body, so ran stays false when StartRoutine refuses it.
    // The refusal is final: reactivating the object does not start it later.
    auto h = t->StartRoutine([](bool* r) -> Routine {
        *r = true;
        co_return;
    }(&ran));
    EXPECT_FALSE(h);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(ErrorContains("inactive"));
    t->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_FALSE(ran);
}

TEST_F(TimeTest, StopRoutineByHandleAndStopAll) {
    auto* t = MakeTimer();
    auto counter = [](Timer* s, int* n) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++*n;
        }
    };
    int a = 0, b = 0, c = 0;
    auto ha = t->StartRoutine(counter(t, &a));
    auto hb = t->StartRoutine(counter(t, &b));
    ASSERT_TRUE(ha);
    eng().Step(0.1f);
    t->StopRoutine(ha);
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_FALSE(ha) << "the handle of a stopped routine reads null once it is freed";
    t->StartRoutine(counter(t, &c));
    // The third counter is still in its first NextFrame, so it never reaches the increment.
    t->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 0);
    // A routine that ends at once gives a null handle.
    auto done = t->StartRoutine([]() -> Routine { co_return; }());
    EXPECT_FALSE(done);
}

TEST_F(TimeTest, RoutineMayStopItself) {
    auto* t = MakeTimer();
    // The routine needs its own handle, which exists only once StartRoutine has returned. It
    // therefore gets the address of self and reads it after the first wait, when the handle has
    // been stored.
    Ref<Object> self;
    self = t->StartRoutine([](Timer* s, Ref<Object>* h) -> Routine {
        co_await NextFrame();
        // Stopping from inside does not cut the running code short: it goes on to its next
        // co_await and is not resumed from there.
        s->StopRoutine(*h);
        s->trace.push_back("after stop");
        co_await NextFrame();
        s->trace.push_back("never");
    }(t, &self));
    Frames(3);
    EXPECT_EQ(t->trace, (std::vector<std::string>{"after stop"}));
}

// The routine's frame (and its locals) is freed before its owner's memory.
TEST_F(TimeTest, RoutineFrameFreedBeforeItsDestroyedOwner) {
    struct Case {
        const char* how;
        std::function<void(Timer*)> kill;
    } cases[] = {
        {"destroy component", [](Timer* t) { Destroy(t); }},
        {"destroy object", [](Timer* t) { Destroy(t->gameObject()); }},
        {"scene change", [](Timer*) {
             Engine::Get().RegisterScene("Other", 3, nullptr);
             Engine::Get().LoadScene("Other");
         }},
    };
    for (auto& c : cases) {
        eng().Reset();
        auto* t = MakeTimer();
        bool freed = false;
        t->StartRoutine([](Timer* s, bool* f) -> Routine {
            // Lives in the routine's frame, and since the loop below does not end, its destructor
            // runs only when that frame is destroyed.
            FrameGuard guard{f, s};
            for (;;) co_await NextFrame();
        }(t, &freed));
        eng().Step(0.1f);
        struct Killer : Component {
            std::function<void()> fn;
            void Update() override {
                if (fn) std::exchange(fn, nullptr)();
            }
        };
        // The kill happens in another object's Update, in the middle of a frame. The case is
        // captured by reference, which holds because the frames run inside this loop pass.
        GameObject::Create("killer")->AddComponent<Killer>()->fn = [&c, t] { c.kill(t); };
        Frames(3);
        EXPECT_TRUE(freed) << c.how;
    }
}

TEST_F(TimeTest, RoutineExceptionIsLoggedAndEndsTheRoutine) {
    auto* t = MakeTimer();
    t->StartRoutine([]() -> Routine {
        // The wait moves the throw into a later frame, so it is raised while the engine resumes
        // the routine and not inside StartRoutine. It must not leave Step, or the test would end
        // in Frames.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    Frames(3);
    EXPECT_TRUE(ErrorContains("boom"));
}
