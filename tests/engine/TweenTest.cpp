/*
 * Steps tweens through frames of 0.1 s, unless a test passes its own step, and checks the driven
 * value, the callbacks and the state of the Tween handle. One table of tween kinds feeds the tests
 * for end states and time scale; later tests pin down when in a frame tweens advance, how the
 * options combine and how loops continue. Tweens live in a process-wide registry, so the fixture
 * empties it around each test. Expected values follow from elapsed time divided by duration, which
 * is why most tests set a linear ease.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

class TweenTest : public coretest::CoreTest {
protected:
    // The base fixture comes up first; clearing the registry after it means no tween from an
    // earlier test can advance in this one or write to its objects.
    void SetUp() override {
        CoreTest::SetUp();
        tween::KillAll();
    }
    // Tweens go before the base fixture is taken down, because their setters and callbacks hold
    // raw object pointers and references to locals of the test.
    void TearDown() override {
        tween::KillAll();
        CoreTest::TearDown();
    }
};

// ---------------------------------------------------------------- end states

struct KindCase {
    const char* name;
    std::function<Tween(GameObject*)> make;           // a 0.5 s tween on the object
    // Flattens whatever the tween drives into floats, so that positions, scales, angles and
    // colours can all be compared with one ==.
    std::function<std::vector<float>(GameObject*)> read;
    // What read returns right after make, and once the tween has completed. Both are compared
    // without tolerance, so a new row needs values that the tween reproduces exactly.
    std::vector<float> start, end;
};

std::vector<float> Xyz(Vec3 v) { return {v.x, v.y, v.z}; }

// The table is built on the first call and shared by reference, so its lambdas must keep no state
// between cases; each works only on the object it is handed.
const std::vector<KindCase>& KindCases() {
    static const std::vector<KindCase> cases = {
        {"LocalMove", [](GameObject* o) { return tween::LocalMove(o, {4, 5, 6}, 0.5f); },
         [](GameObject* o) { return Xyz(o->localPosition()); }, {0, 0, 0}, {4, 5, 6}},
        {"LocalMoveY", [](GameObject* o) { return tween::LocalMoveY(o, 7, 0.5f); },
         [](GameObject* o) { return Xyz(o->localPosition()); }, {0, 0, 0}, {0, 7, 0}},
        {"Move", [](GameObject* o) { return tween::Move(o, {10, 0, 0}, 0.5f); },
         [](GameObject* o) { return Xyz(o->position()); }, {0, 0, 0}, {10, 0, 0}},
        {"ScaleUniform", [](GameObject* o) { return tween::Scale(o, 2.0f, 0.5f); },
         [](GameObject* o) { return Xyz(o->localScale()); }, {1, 1, 1}, {2, 2, 2}},
        {"ScaleVector", [](GameObject* o) { return tween::Scale(o, Vec3{0, 3, 1}, 0.5f); },
         [](GameObject* o) { return Xyz(o->localScale()); }, {1, 1, 1}, {0, 3, 1}},
        {"LocalRotateZ", [](GameObject* o) { return tween::LocalRotateZ(o, 90, 0.5f); },
         [](GameObject* o) { return Xyz(o->localEulerAngles()); }, {0, 0, 0}, {0, 0, 90}},
        {"LocalRotate", [](GameObject* o) { return tween::LocalRotate(o, {10, 20, 30}, 0.5f); },
         [](GameObject* o) { return Xyz(o->localEulerAngles()); }, {0, 0, 0}, {10, 20, 30}},
        {"ToColor",
         [](GameObject* o) {
             // The local position serves as storage for the red, green and blue channels. The
             // getter supplies alpha 1 and the setter drops alpha, so the target alpha of 0 is
             // never observed.
             return tween::To(
                 o, [o] { return Color{o->localPosition().x, o->localPosition().y, o->localPosition().z, 1}; },
                 [o](Color c) { o->set_localPosition({c.r, c.g, c.b}); }, Color{0.5f, 0.25f, 1, 0}, 0.5f);
         },
         [](GameObject* o) { return Xyz(o->localPosition()); }, {0, 0, 0}, {0.5f, 0.25f, 1}},
        {"ToVec2",
         [](GameObject* o) {
             // The setter writes z as 1, which matches the scale a new object starts with, so only
             // x and y differ between start and end.
             return tween::To(o, [o] { return o->localScale().xy(); },
                              [o](Vec2 v) { o->set_localScale({v.x, v.y, 1}); }, Vec2{3, 4}, 0.5f);
         },
         [](GameObject* o) { return Xyz(o->localScale()); }, {1, 1, 1}, {3, 4, 1}},
        {"Value",
         [](GameObject* o) {
             // Value is given no object to read a start from, so the position is put at 2 by hand;
             // otherwise the check before the first frame would read 0.
             o->set_localPosition({2, 0, 0});
             return tween::Value(2, 8, 0.5f, [o](float v) { o->set_localPosition({v, 0, 0}); });
         },
         [](GameObject* o) { return Xyz(o->localPosition()); }, {2, 0, 0}, {8, 0, 0}},
    };
    return cases;
}

TEST_F(TweenTest, EachKindReachesItsEndOnTimeAtScaleOne) {
    for (const auto& c : KindCases()) {
        SCOPED_TRACE(c.name);
        tween::KillAll();
        // A new object for each case keeps the position, scale and angles left by the previous
        // kind out of the start check.
        auto* obj = GameObject::Create(c.name);
        int completed = 0;
        Tween t = c.make(obj).OnComplete([&] { ++completed; });
        EXPECT_EQ(c.read(obj), c.start);  // nothing happens before the first frame
        Frames(4);                        // 0.4 s of 0.5 s
        EXPECT_TRUE(t.IsActive());
        // At 0.4 of 0.5 s the default ease is at 1 - (1 - 0.8)² = 0.96, so LocalMoveY reads about
        // 6.72 here, close to 7 but not on it.
        EXPECT_NE(c.read(obj), c.end);
        EXPECT_EQ(completed, 0);
        Frames(1);
        EXPECT_EQ(c.read(obj), c.end);  // exactly the end value
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(t.IsActive());
        // Further frames after the end must not fire the completion callback again.
        Frames(3);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesDoNot) {
    for (const auto& c : KindCases()) {
        SCOPED_TRACE(c.name);
        tween::KillAll();
        auto* frozen = GameObject::Create("frozen");
        auto* free = GameObject::Create("free");
        // Set before either tween is made, so neither gets a scaled frame. Only the one with
        // SetUpdate(true) counts real frame time, and its ten frames make 1.0 s, twice what it
        // needs.
        eng().SetTimeScale(0);
        Tween a = c.make(frozen);
        Tween b = c.make(free).SetUpdate(true);
        Frames(10);
        EXPECT_EQ(c.read(free), c.end);
        EXPECT_FALSE(b.IsActive());
        EXPECT_EQ(c.read(frozen), c.start);
        EXPECT_TRUE(a.IsActive());
        EXPECT_FLOAT_EQ(a.Elapsed(), 0);
        // The frozen tween kept an elapsed time of 0, so it still needs its whole 0.5 s, which is
        // five frames at scale 1.
        eng().SetTimeScale(1);
        Frames(5);
        EXPECT_EQ(c.read(frozen), c.end);
        eng().SetTimeScale(1);
    }
}

TEST_F(TweenTest, HalfTimeScaleTakesTwiceAsLong) {
    auto* o = GameObject::Create("o");
    eng().SetTimeScale(0.5f);
    tween::LocalMoveX(o, 1, 0.5f).SetEase(Ease::Linear);
    // Five frames of 0.1 s at half scale count as 0.25 s, half of the 0.5 s duration.
    Frames(5);
    EXPECT_NEAR(o->localPosition().x, 0.5f, 1e-5f);
    Frames(5);
    EXPECT_EQ(o->localPosition().x, 1.0f);
}

// ---------------------------------------------------------------- frame order

class Spawner : public Component {
    ENGINE_COMPONENT(Spawner)
public:
    std::function<void()> onFirstUpdate;
    void Update() override {
        // The member is emptied before the function it held is called, so the function runs in one
        // Update only, even though Update is called each frame.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
};

TEST_F(TweenTest, TweenMadeInAFrameStartsCountingInTheNextFrame) {
    auto* o = GameObject::Create("o");
    Tween t;
    // The lambda assigns the handle from inside Update, so t stays inactive until the first frame
    // has run.
    o->AddComponent<Spawner>()->onFirstUpdate = [&] { t = tween::LocalMoveX(o, 1, 0.4f).SetEase(Ease::Linear); };
    Frames(1);  // made in this frame's Update
    ASSERT_TRUE(t.IsActive());
    EXPECT_EQ(o->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);
    Frames(1);
    // The first frame that counts adds 0.1 s of 0.4 s, a quarter of the way. Had the creating
    // frame counted as well, this would read 0.5.
    EXPECT_NEAR(o->localPosition().x, 0.25f, 1e-5f);
    Frames(3);
    EXPECT_EQ(o->localPosition().x, 1.0f);
}

TEST_F(TweenTest, TweensAdvanceAfterLateUpdate) {
    // Update sees the value of the previous frame; the frame hooks after it
    // see this frame's.
    auto* o = GameObject::Create("o");
    tween::LocalMoveX(o, 1, 1.0f).SetEase(Ease::Linear);
    std::vector<float> seenInUpdate, seenAfter;
    // Both pointers are filled in after AddComponent and are read in Update, so they must be set
    // before the next frame is stepped.
    struct Probe : Component {
        std::vector<float>* seen;
        GameObject* o;
        void Update() override { seen->push_back(o->localPosition().x); }
    };
    auto* p = o->AddComponent<Probe>();
    p->seen = &seenInUpdate;
    p->o = o;
    eng().AddFrameHook([&] { seenAfter.push_back(o->localPosition().x); }, 0);
    Frames(2);
    ASSERT_EQ(seenInUpdate.size(), 2u);
    ASSERT_EQ(seenAfter.size(), 2u);
    // With 0.1 added per frame, Update reads 0 and then 0.1 while the hook reads 0.1 and then 0.2.
    // The one-step gap shows that tweens advance between the two.
    EXPECT_NEAR(seenInUpdate[0], 0.0f, 1e-5f);
    EXPECT_NEAR(seenInUpdate[1], 0.1f, 1e-5f);
    EXPECT_NEAR(seenAfter[0], 0.1f, 1e-5f);
    EXPECT_NEAR(seenAfter[1], 0.2f, 1e-5f);
}

TEST_F(TweenTest, TweenMadeInACompletionCallbackStartsNextFrame) {
    auto* o = GameObject::Create("o");
    Tween second;
    tween::LocalMoveX(o, 1, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
        second = tween::LocalMoveX(o, 0, 0.2f).SetEase(Ease::Linear);
    });
    // The first tween completes in the second frame, and its callback creates the next tween while
    // tweens are being advanced. The new one must not move in that same pass, so x is still
    // exactly 1.
    Frames(2);
    EXPECT_EQ(o->localPosition().x, 1.0f);
    ASSERT_TRUE(second.IsActive());
    Frames(1);
    EXPECT_NEAR(o->localPosition().x, 0.5f, 1e-5f);
    Frames(1);
    EXPECT_EQ(o->localPosition().x, 0.0f);
}

// ---------------------------------------------------------------- options

TEST_F(TweenTest, DelayDefersStartAndCallbacksRunInOrder) {
    auto* o = GameObject::Create("o");
    std::vector<std::string> log;
    Tween t = tween::LocalMoveX(o, 1, 0.3f)
                  .SetDelay(0.2f)
                  .SetEase(Ease::Linear)
                  .OnStart([&] { log.push_back("start@" + std::to_string(eng().frameCount())); })
                  .OnUpdate([&] { log.push_back("update"); })
                  .OnComplete([&] { log.push_back("complete@" + std::to_string(eng().frameCount())); })
                  .OnKill([&] { log.push_back("kill"); });
    EXPECT_FLOAT_EQ(t.Delay(), 0.2f);
    // The duration leaves the delay out, so the tween ends at 0.2 + 0.3 = 0.5 s, in the fifth
    // frame.
    EXPECT_FLOAT_EQ(t.Duration(), 0.3f);
    Frames(1);
    EXPECT_TRUE(log.empty());
    Frames(4);
    EXPECT_EQ(o->localPosition().x, 1.0f);
    // The delay runs out at 0.2 s, in frame 2, which already counts as an update. Frames 2 to 5
    // give four updates, and the last one also completes and then kills the tween. The numbers
    // rely on the frame count being 0 when the test begins.
    EXPECT_EQ(log, (std::vector<std::string>{"start@2", "update", "update", "update", "update", "complete@5", "kill"}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    auto* o = GameObject::Create("o");
    tween::LocalMoveX(o, 1, 1.0f);
    Frames(5);
    // Halfway through, OutQuad gives 1 - (1 - 0.5)² = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(o->localPosition().x, 0.75f, 1e-5f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheValueAtStart) {
    auto* o = GameObject::Create("o");
    tween::LocalMove(o, {2, 0, 0}, 0.2f).SetRelative().SetDelay(0.2f);
    o->set_localPosition({5, 1, 0});  // moved before the tween starts
    Frames(1);
    o->set_localPosition({10, 1, 0});  // still in its delay
    // The delay ends in the second frame, where x = 10 is taken as the start, so the end is 10 + 2
    // = 12. The third frame is halfway and the fourth arrives.
    Frames(2);
    EXPECT_NE(o->localPosition(), (Vec3{12, 1, 0}));
    Frames(1);
    EXPECT_EQ(o->localPosition(), (Vec3{12, 1, 0}));
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndReturns) {
    auto* o = GameObject::Create("o");
    o->set_localScale({1, 1, 1});
    // The given value becomes the start, and the scale held at the time of the call becomes the
    // end, so the tween runs from 0 to 1.
    tween::Scale(o, 0.0f, 0.2f).From();
    EXPECT_EQ(o->localScale(), (Vec3{0, 0, 0}));  // at once
    Frames(2);
    EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));

    o->set_localPosition({1, 0, 0});
    // With true the given value is an offset from the current one: the start is (1, 0, 0) + (0, 3,
    // 0), and the tween returns to (1, 0, 0).
    tween::LocalMove(o, {0, 3, 0}, 0.2f).From(true);
    EXPECT_EQ(o->localPosition(), (Vec3{1, 3, 0}));
    Frames(2);
    EXPECT_EQ(o->localPosition(), (Vec3{1, 0, 0}));
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    auto* o = GameObject::Create("o");
    Tween t = tween::LocalMoveX(o, 1, 0.4f).SetEase(Ease::Linear);
    Frames(1);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Five frames would be enough to finish a 0.4 s tween, so staying at 0.25 shows that paused
    // time is not counted.
    Frames(5);
    EXPECT_NEAR(o->localPosition().x, 0.25f, 1e-5f);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    Frames(3);
    EXPECT_EQ(o->localPosition().x, 1.0f);
}

TEST_F(TweenTest, ElapsedAndDurationCountLoops) {
    auto* o = GameObject::Create("o");
    Tween t = tween::LocalMoveX(o, 1, 0.4f).SetLoops(3);
    EXPECT_FLOAT_EQ(t.Duration(), 1.2f);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.4f);
    // 0.5 s in total is one whole loop of 0.4 s plus 0.1 s of the second; passing false asks for
    // the time within the current loop.
    Frames(5);
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5f);
    EXPECT_NEAR(t.Elapsed(false), 0.1f, 1e-5f);
    Tween endless = tween::LocalMoveY(o, 1, 0.4f).SetLoops(-1);
    EXPECT_TRUE(std::isinf(endless.Duration()));
}

TEST_F(TweenTest, ZeroDurationJumpsOnFirstUpdate) {
    auto* o = GameObject::Create("o");
    int done = 0;
    // A duration of 0 still waits for a frame: neither the value nor the callback is touched at
    // creation.
    tween::LocalMoveX(o, 3, 0).OnComplete([&] { ++done; });
    EXPECT_EQ(o->localPosition().x, 0.0f);
    Frames(1);
    EXPECT_EQ(o->localPosition().x, 3.0f);
    EXPECT_EQ(done, 1);
}

// ---------------------------------------------------------------- loops

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> values;  // after each 0.25 s frame; 0 -> 1 linear over 0.5 s
    // Also decides the expected completions: one for a finite loop count, none for an endless
    // tween.
    bool activeAfter;
};

TEST_F(TweenTest, LoopKinds) {
    // A loop takes two frames. A frame that lands on a loop's end shows that end and not the next
    // loop's start, so Restart reads 1 in frame 2. An even number of yoyo loops finishes back on
    // 0.
    const std::vector<LoopCase> cases = {
        {"Restart", 3, LoopType::Restart, {0.5f, 1, 0.5f, 1, 0.5f, 1, 1, 1}, false},
        {"Yoyo", 3, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1, 1}, false},
        {"YoyoEven", 2, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0, 0, 0, 0}, false},
        {"Incremental", 3, LoopType::Incremental, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3, 3}, false},
        {"EndlessRestart", -1, LoopType::Restart, {0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1}, true},
        {"EndlessYoyo", -1, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}, true},
        {"EndlessIncremental", -1, LoopType::Incremental, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -1, so a setter that is never called shows up as a failure.
        float v = -1;
        int completes = 0;
        Tween t = tween::Value(0, 1, 0.5f, [&](float x) { v = x; })
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { ++completes; });
        for (size_t i = 0; i < c.values.size(); ++i) {
            Frames(1, 0.25f);
            EXPECT_NEAR(v, c.values[i], 1e-5f) << "frame " << i + 1;
        }
        EXPECT_EQ(t.IsActive(), c.activeAfter);
        EXPECT_EQ(completes, c.activeAfter ? 0 : 1);
        // Endless tweens are still running here, and their callbacks refer to v and completes,
        // which go out of scope with this iteration.
        t.Kill();
    }
}

TEST_F(TweenTest, RelativeIncrementalRotationKeepsTurning) {
    // -90 degrees a second, each turn continuing from the last.
    auto* light = GameObject::Create("light");
    tween::LocalRotate(light, {0, 0, -90}, 1.0f).SetRelative().SetEase(Ease::Linear).SetLoops(-1,
                                                                                               LoopType::Incremental);
    // 25 frames of 0.2 s are 5 s, which is five loops of -90 degrees. The angle is stored raw, so
    // it reads -450 and not -90.
    Frames(25, 0.2f);
    EXPECT_NEAR(light->localEulerAngles().z, -450.0f, 1e-3f);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    float v = -1;
    int completes = 0;
    Tween t = tween::Value(0, 1, 1.0f, [&](float x) { v = x; }).SetLoops(-1, LoopType::Incremental).OnComplete([&] {
        ++completes;
    });
    // At 1.3 s the second loop is running from 1 to 2, so Complete has to jump to 2 even though
    // the tween as a whole has no end.
    Frames(13);  // in the second loop
    t.Complete();
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(v, 2.0f, 1e-5f);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
