// How long a frame loop may sleep when its frames show nothing new: the
// engine's next work, in real seconds, for each kind of waiting work.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Sets up one kind of waiting work at a time and compares what SecondsUntilWork returns with the
// real seconds a frame loop could sleep. Waiter supplies the work: a method that can be called by
// name after a delay, and routines that wait for time, a frame or a condition. Tweens and posted
// actions are cleared through their own calls beside the engine's Reset, so that one case cannot
// shorten the wait of the next. Further tests cover waking the loop from a post and which owner
// receives typed text.
class Waiter : public Component {
    ENGINE_COMPONENT(Waiter)
public:
    void Awake() override {
        // Invoke refers to the method by name, so it has to be registered first; it does nothing
        // because only its due time matters.
        RegisterMethod("Ping", [] {});
    }
    Routine Seconds(double s) { co_await WaitSeconds(s); }
    Routine RealSeconds(double s) { co_await WaitRealSeconds(s); }
    Routine Frame() { co_await NextFrame(); }
    // The condition never holds, so the routine has to be asked again each frame and leaves no
    // time to sleep.
    Routine Until() { co_await WaitUntil([] { return false; }); }
};

class IdleTest : public coretest::CoreTest {
protected:
    // Leftover tweens and posted actions go before the base class tears down, so they do not count
    // as work in a later test.
    void TearDown() override {
        tween::KillAll();
        MainThread::Clear();
        coretest::CoreTest::TearDown();
    }
};

constexpr double kNever = std::numeric_limits<double>::infinity();

TEST_F(IdleTest, SecondsUntilWorkFollowsTheEarliestWaitingWork) {
    struct Case {
        const char* what;
        float timeScale;
        std::function<void(Waiter&)> make;
        double want;  // real seconds; kNever: nothing will come due
    };
    // Waits in game time are divided by the time scale: 2 s at half speed are 2 / 0.5 = 4 real
    // seconds, and at scale 0 they never come due. Waits in real time ignore the scale. Work that
    // needs a look at each frame, such as a running tween, gives 0.
    const Case cases[] = {
        {"nothing waits", 1, [](Waiter&) {}, kNever},
        {"a timed call in 2 s", 1, [](Waiter& w) { w.Invoke("Ping", 2); }, 2},
        {"a timed call in 2 s at half speed", 0.5f, [](Waiter& w) { w.Invoke("Ping", 2); }, 4},
        {"a timed call while time stands still", 0, [](Waiter& w) { w.Invoke("Ping", 2); }, kNever},
        {"the earliest of two timed calls", 1,
         [](Waiter& w) {
             w.Invoke("Ping", 3);
             w.InvokeRepeating("Ping", 1.5f, 1);
         },
         1.5},
        {"a routine waiting 1.5 s", 1, [](Waiter& w) { w.StartRoutine(w.Seconds(1.5)); }, 1.5},
        {"a routine waiting 1.5 s while time stands still", 0, [](Waiter& w) { w.StartRoutine(w.Seconds(1.5)); },
         kNever},
        {"a routine waiting 0.7 real seconds while time stands still", 0,
         [](Waiter& w) { w.StartRoutine(w.RealSeconds(0.7)); }, 0.7},
        {"a routine waiting for the next frame", 1, [](Waiter& w) { w.StartRoutine(w.Frame()); }, 0},
        {"a routine waiting for a condition", 1, [](Waiter& w) { w.StartRoutine(w.Until()); }, 0},
        {"a delayed destroy in 2.5 s", 1, [](Waiter& w) { Engine::Get().Destroy(w.gameObject(), 2.5f); }, 2.5},
        {"an action posted for the main thread", 1, [](Waiter&) { MainThread::Post([] {}); }, 0},
        {"a running tween", 1, [](Waiter& w) { tween::LocalMove(w.gameObject(), {1, 0, 0}, 5); }, 0},
        {"a paused tween", 1, [](Waiter& w) { tween::LocalMove(w.gameObject(), {1, 0, 0}, 5).Pause(); }, kNever},
        {"a tween while time stands still", 0, [](Waiter& w) { tween::LocalMove(w.gameObject(), {1, 0, 0}, 5); },
         kNever},
        {"a tween on real time while time stands still", 0,
         [](Waiter& w) { tween::LocalMove(w.gameObject(), {1, 0, 0}, 5).SetUpdate(true); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng().Reset();
        tween::KillAll();
        // The previous case may have left time standing still.
        eng().SetTimeScale(1);
        auto* w = GameObject::Create("w")->AddComponent<Waiter>();
        Frames(1);  // Start has run: nothing is waiting for it
        c.make(*w);
        // Set after the work exists, so the answer has to follow the current scale and not the one
        // in force when the wait began.
        eng().SetTimeScale(c.timeScale);
        const double got = eng().SecondsUntilWork();
        // Infinity needs its own check, since infinity minus infinity is not a number and would
        // fail a comparison by distance.
        if (std::isinf(c.want)) {
            EXPECT_TRUE(std::isinf(got)) << got;
        } else {
            EXPECT_NEAR(got, c.want, 1e-4);
        }
        // Time moving on brings the work nearer.
        if (!std::isinf(c.want) && c.want > 0 && c.timeScale > 0) {
            // The step is in real seconds: at half speed 0.5 s moves game time by 0.25, leaving
            // 1.75 / 0.5 = 3.5 of the 4.
            Frames(1, 0.5f);
            EXPECT_NEAR(eng().SecondsUntilWork(), c.want - 0.5, 1e-3);
        }
        // The case that posts an action never runs a frame afterwards, so its action is still
        // queued here.
        MainThread::Clear();
    }
    eng().SetTimeScale(1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(IdleTest, PostingWakesASleepingLoop) {
    int wakes = 0;
    MainThread::SetWakeHandler([&] { ++wakes; });
    MainThread::Post([] {});
    MainThread::Post([] {});
    // Each post calls the handler, even while an earlier action is still waiting.
    EXPECT_EQ(wakes, 2);
    // The handler refers to a local counter, so it must be gone before the test returns; posting
    // works without one.
    MainThread::SetWakeHandler(nullptr);
    MainThread::Post([] {});
    EXPECT_EQ(wakes, 2);
}

// Typing reaches the focused entry; an entry that lost the focus to another
// cannot take it away by blurring.
TEST_F(IdleTest, TextEntryGoesToTheFocusedOwner) {
    std::string a, b;
    int ended = 0;
    // Owners are told apart by address, so the equal values do not matter.
    const int ownerA = 0, ownerB = 0;
    EXPECT_FALSE(Input::TypeText("x")) << "no entry";
    Input::FocusTextEntry(&ownerA, {[&](const std::string& t) { a += t; }, [&] { a.pop_back(); }, [&] { ++ended; }});
    EXPECT_TRUE(Input::TypeText("hi"));
    EXPECT_TRUE(Input::TextBackspace());
    Input::FocusTextEntry(&ownerB, {[&](const std::string& t) { b += t; }, nullptr, nullptr});
    // A no longer holds the focus, so its blur must leave B's entry in place.
    Input::BlurTextEntry(&ownerA);
    EXPECT_TRUE(Input::textEntryFocused());
    Input::TypeText("yo");
    EXPECT_TRUE(Input::TextBackspace()) << "an entry without backspace ignores it";
    EXPECT_TRUE(Input::EndTextEntry());
    Input::BlurTextEntry(&ownerB);
    EXPECT_FALSE(Input::textEntryFocused());
    EXPECT_EQ(a, "h");
    EXPECT_EQ(b, "yo");
    // Moving the focus from A to B does not run A's end callback, and ending B's entry does not
    // reach back to A.
    EXPECT_EQ(ended, 0);
}

}  // namespace
