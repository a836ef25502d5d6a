/*
 * Checks the ways a tween can end: killed by handle or by target, dropped with all others, lost
 * with its target, or ended by an engine reset. The tests build tweens on fresh objects, advance
 * the engine by frames of 0.1 s, and then compare positions, the number of live tweens and a log
 * written by the callbacks. The log shows both which callbacks ran and in what order. A second
 * group ends tweens or destroys objects from inside callbacks, while the tween system is in the
 * middle of its update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

// Tweens are kept globally, not in the fixture, so they are cleared on both sides of a test. Many
// callbacks hold references to the log or to locals of the test and must not run after it.
class TweenKillTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        tween::KillAll();
    }
    void TearDown() override {
        // Comes before the base teardown, so no tween is left while the engine side is taken down.
        tween::KillAll();
        CoreTest::TearDown();
    }
    std::vector<std::string> log;
};

// One way of killing the tween, with the position and the callbacks expected from it.
struct KillCase {
    const char* name;
    bool viaTarget;  // tween::Kill(target) or the handle's Kill
    bool complete;
    // Without complete it stays where one frame left it: 2 * 0.1 / 0.4 = 0.5. With complete it
    // jumps to the target, 2.
    float x;         // where the move ends up
    std::vector<std::string> log;
};

TEST_F(TweenKillTest, KillWithAndWithoutComplete) {
    const std::vector<KillCase> cases = {
        {"Handle", false, false, 0.5f, {"kill"}},
        {"HandleComplete", false, true, 2.0f, {"complete", "kill"}},
        {"Target", true, false, 0.5f, {"kill"}},
        {"TargetComplete", true, true, 2.0f, {"complete", "kill"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // SetUp runs once for the whole table, so each case clears up for itself.
        tween::KillAll();
        auto* o = GameObject::Create("o");
        auto* other = GameObject::Create("other");
        Tween t = tween::LocalMoveX(o, 2, 0.4f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { log.push_back("complete"); })
                      .OnKill([&] { log.push_back("kill"); });
        tween::Scale(o, 3.0f, 0.4f);
        Tween keep = tween::LocalMoveX(other, 1, 0.4f);
        Frames(1);
        // Two tweens on o and one on the other object.
        EXPECT_EQ(tween::Count(), 3);
        if (c.viaTarget) {
            // The return value is the number of tweens killed, here the move and the scale.
            EXPECT_EQ(tween::Kill(o, c.complete), 2);
        } else {
            t.Kill(c.complete);
        }
        EXPECT_FALSE(t.IsActive());
        // Long enough for a tween that was still alive to move on, and for the 0.4 s tween on the
        // other object to finish.
        Frames(5);
        EXPECT_NEAR(o->localPosition().x, c.x, 1e-5f);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(other->localPosition().x, 1.0f);  // another target's tween goes on
        if (c.viaTarget) {
            // The target's other tween went the same way.
            if (c.complete) EXPECT_EQ(o->localScale(), (Vec3{3, 3, 3}));
            else EXPECT_LT(o->localScale().x, 3.0f);
        }
        EXPECT_EQ(tween::Count(), 0);
        t.Kill();  // a dead handle is harmless
        t.Complete();
        // The setters must also accept a dead handle and return something that can be chained.
        t.SetLoops(3).SetDelay(1).Pause();
        Destroy(o);
        Destroy(other);
    }
}

TEST_F(TweenKillTest, KillByTargetAlsoStopsSequencesLinkedToIt) {
    auto* tile = GameObject::Create("tile");
    // The sequence has no nested tween on the tile; the link alone makes it match.
    auto seq = tween::NewSequence().SetLink(tile).InsertCallback(0.2f, [&] { log.push_back("late"); });
    Frames(1);
    EXPECT_EQ(tween::Kill(tile), 1);
    Frames(3);
    EXPECT_TRUE(log.empty());
    // A null target is accepted and kills nothing.
    EXPECT_EQ(tween::Kill(nullptr), 0);
}

TEST_F(TweenKillTest, KillAllDropsEverythingWithoutCallbacks) {
    auto* o = GameObject::Create("o");
    tween::LocalMoveX(o, 1, 1).OnKill([&] { log.push_back("kill"); });
    // A value tween without a setter is allowed and is counted like the others.
    tween::Value(0, 1, 1, nullptr).OnComplete([&] { log.push_back("complete"); });
    tween::NewSequence().InsertCallback(0.5f, [&] { log.push_back("cb"); });
    EXPECT_EQ(tween::Count(), 3);
    tween::KillAll();
    EXPECT_EQ(tween::Count(), 0);
    // Two seconds, past the end of all three, so a survivor would have written to the log.
    Frames(20);
    EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------- destroyed targets

TEST_F(TweenKillTest, DestroyedTargetKillsItsTweensSilently) {
    auto* o = GameObject::Create("o");
    Tween t = tween::LocalMove(o, {1, 1, 1}, 0.5f)
                  .OnUpdate([&] { log.push_back("update"); })
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    Frames(2);
    // Drops the updates of the first two frames; from here on the log must stay empty.
    log.clear();
    Destroy(o);  // freed at the end of the next frame
    Frames(10);
    EXPECT_FALSE(t.IsActive());
    // The object is still in memory during the next frame, yet no update reaches it, and neither
    // OnComplete nor OnKill runs.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenKillTest, TargetDestroyedFromInsideItsOwnCallbacks) {
    // Each callback kind destroys the tween's own target; nothing may touch
    // the object afterwards (the sanitizer build checks the memory).
    for (const char* when : {"start", "update", "complete", "kill"}) {
        SCOPED_TRACE(when);
        log.clear();
        auto* o = GameObject::Create("o");
        std::string w = when;
        // Takes o and w by value, and the callbacks below copy this lambda in turn, so none of
        // them refers to a local of the loop body.
        auto destroy = [&, o, w](const char* now) {
            log.push_back(now);
            if (w == now) Destroy(o);
        };
        Tween t = tween::LocalMoveX(o, 1, 0.3f)
                      .OnStart([=] { destroy("start"); })
                      .OnUpdate([=] { destroy("update"); })
                      .OnComplete([=] { destroy("complete"); })
                      .OnKill([=] { destroy("kill"); });
        Frames(6);
        EXPECT_FALSE(t.IsActive());
        std::vector<std::string> expected;
        // Destroying the target in OnStart already suppresses the update of that same frame.
        if (w == "start") expected = {"start"};
        if (w == "update") expected = {"start", "update"};
        if (w == "complete") expected = {"start", "update", "update", "update", "complete"};
        // The full life of the tween: 0.3 s gives three updates, then complete, then kill. The
        // cases above are this list cut off at the callback that destroys the target.
        if (w == "kill") expected = {"start", "update", "update", "update", "complete", "kill"};
        EXPECT_EQ(log, expected);
    }
}

TEST_F(TweenKillTest, ComponentTargetAndLink) {
    struct Gauge : Component {
        float fill = 0;
    };
    auto* o = GameObject::Create("o");
    auto* g = o->AddComponent<Gauge>();
    Tween t = tween::To(g, [g] { return g->fill; }, [g](float f) { g->fill = f; }, 1.0f, 0.5f);
    Tween linked = tween::Value(0, 1, 0.5f, [&](float) { log.push_back("v"); }).SetLink(o);
    Frames(2);
    // Ends the tween whose target is the component. The one linked to the object must go on.
    Destroy(g);  // the component alone
    Frames(5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(linked.IsActive() == false);  // finished normally: the object lived
    // One call per frame over 0.5 s: two before the component was destroyed and three after it.
    EXPECT_EQ(log.size(), 5u);

    Tween t2 = tween::Value(0, 1, 0.5f, [&](float) { log.push_back("w"); }).SetLink(o);
    Frames(1);
    Destroy(o);
    Frames(5);
    EXPECT_FALSE(t2.IsActive());
    // One more than before: the single frame that ran before the object was destroyed.
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(TweenKillTest, DeadTargetGivenToToIsRefused) {
    auto* o = GameObject::Create("o");
    Ref<Object> r(o);
    Destroy(o);
    // The object has only been marked as destroyed and no frame has run yet, but that is enough.
    // The caller gets an inactive handle and an error is logged.
    EXPECT_FALSE(tween::To(r, [] { return 0.0f; }, [](float) {}, 1.0f, 1).IsActive());
    EXPECT_TRUE(ErrorContains("tween::To: the target object is destroyed"));
    // No target at all is allowed.
    float v = 0;
    tween::To(nullptr, [&] { return v; }, [&](float f) { v = f; }, 1.0f, 0.2f);
    Frames(2);
    EXPECT_EQ(v, 1.0f);
}

// ---------------------------------------------------------------- callbacks changing the world

TEST_F(TweenKillTest, CompletionCallbackMayKillOthersAndStartNewTweens) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    Tween other = tween::LocalMoveX(b, 5, 1.0f).OnKill([&] { log.push_back("other killed"); });
    Tween next;
    tween::LocalMoveX(a, 1, 0.2f).OnComplete([&] {
        log.push_back("a done");
        tween::Kill(b);
        tween::Kill(a);  // nothing left on a: the finishing tween is no longer counted
        // Has to come after the kill on a, which would otherwise take this new tween with it.
        next = tween::LocalMoveY(a, 1, 0.2f);
    });
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "other killed"}));
    EXPECT_FALSE(other.IsActive());
    EXPECT_TRUE(next.IsActive());
    // Only the tween started in the callback is left; it then needs its own two frames.
    EXPECT_EQ(tween::Count(), 1);
    Frames(2);
    EXPECT_EQ(a->localPosition(), (Vec3{1, 1, 0}));
}

TEST_F(TweenKillTest, TweenKillingOrCompletingItselfFromItsUpdate) {
    auto* o = GameObject::Create("o");
    Tween self;
    int updates = 0, completes = 0;
    // The callback refers to the variable, not to a copy of the handle. That works because the
    // assignment is done before the first frame runs the callback.
    self = tween::LocalMoveX(o, 1, 1.0f).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    self.OnComplete([&] { ++completes; });
    Frames(5);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);

    Tween other;
    // Completing from inside the update must finish the tween once, without completing again when
    // the update returns. At 1 s long it can't reach its end in one frame by itself.
    other = tween::LocalMoveY(o, 4, 1.0f).OnUpdate([&] { other.Complete(); }).OnComplete([&] { ++completes; });
    Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(o->localPosition().y, 4.0f);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenKillTest, EngineResetDropsTweensAndTheDriverComesBack) {
    auto* o = GameObject::Create("o");
    float v = 0;
    tween::Value(0, 1, 1.0f, [&](float f) { v = f; }).OnComplete([&] { log.push_back("stale"); });
    tween::LocalMoveX(o, 1, 1.0f);
    Frames(2);
    eng().Reset();
    EXPECT_EQ(tween::Count(), 0);
    float w = 0;
    tween::Value(0, 1, 0.2f, [&](float f) { w = f; });
    // Two seconds: enough for the new tween to finish, which shows that updates run again after
    // the reset, and for the old ones to betray themselves had they survived.
    Frames(20);
    EXPECT_EQ(w, 1.0f);
    EXPECT_LT(v, 1.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenKillTest, ManyTweensMadeAndKilledInsideOneFrame) {
    std::vector<GameObject*> objs;
    for (int i = 0; i < 50; ++i) objs.push_back(GameObject::Create("o" + std::to_string(i)));
    for (auto* o : objs)
        tween::LocalMoveX(o, 1, 0.1f).OnComplete([o, &objs] {
            // Every completion makes a tween on the next object and destroys this one.
            Destroy(o);
            // Objects destroyed earlier in the same frame are still in memory, so their alive flag
            // can be read; they get no new tween.
            for (auto* p : objs)
                if (p != o && p->alive()) tween::Scale(p, 2.0f, 0.1f);
        });
    Frames(5);
    // Each object is destroyed by its own completion, so the scale tweens made along the way lose
    // their targets too.
    EXPECT_EQ(tween::Count(), 0);
}

}  // namespace
