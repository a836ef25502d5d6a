/*
 * Checks sequences: where their parts are placed in time, in which frame callbacks fire, how loops
 * replay them, and what ends a sequence early. Most tests build a sequence, step the engine by
 * frames of 0.1 s and compare a log of entries that carry the frame number, so timing and order
 * are checked together. Parts must be added before the sequence starts, and from then on the
 * nested tweens are driven by the sequence alone. The lifetime tests destroy targets or linked
 * owners midway and expect the sequence to stop without running its remaining callbacks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

class TweenSequenceTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        tween::KillAll();
    }
    void TearDown() override {
        // Callbacks made by Mark use the fixture's log, so the sequences have to go before the
        // fixture does.
        tween::KillAll();
        CoreTest::TearDown();
    }
    // Appends "name@frame" to the log.
    std::function<void()> Mark(const std::string& name) {
        // The frame number is read when the callback fires, not when it is made. The name is
        // copied because the callback outlives the argument.
        return [this, name] { log.push_back(name + "@" + std::to_string(eng().frameCount())); };
    }
    std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, InsertedCallbacksFireOnceWhenTheirTimeIsPassed) {
    // Times in no particular order, as a staggered show inserts them. With
    // frames of 0.1 s, a callback at t fires in the frame whose time reaches t.
    struct At {
        float t;
        const char* name;
        int frame;
    };
    // The frame is the first whose time reaches t: 0.45 is passed at 0.5, in frame 5. Time 0 has
    // to wait for the first update, so it shares frame 1 with 0.1.
    const std::vector<At> table = {
        {0.75f, "e", 8}, {0.0f, "a", 1}, {0.1f, "b", 1}, {0.45f, "d", 5}, {0.3f, "c", 3}, {1.0f, "end", 10},
    };
    auto seq = tween::NewSequence();
    for (auto& a : table) seq.InsertCallback(a.t, Mark(a.name));
    seq.OnComplete(Mark("complete"));
    // A callback extends the sequence just as a tween does; the latest one, at 1.0, sets the
    // length.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Frames(15);
    // The sequence's own OnComplete comes after a callback placed exactly at its end. The five
    // spare frames show that nothing fires twice.
    std::vector<std::string> expected = {"a@1", "b@1", "c@3", "d@5", "e@8", "end@10", "complete@10"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, CallbacksAtTheSameTimeFireInInsertionOrder) {
    tween::NewSequence()
        .InsertCallback(0.2f, Mark("first"))
        .InsertCallback(0.1f, Mark("early"))
        .InsertCallback(0.2f, Mark("second"))
        .AppendCallback(Mark("appended"));
    Frames(3);
    // The appended callback goes to the current end, 0.2, and so shares its time with two others.
    // It comes last because it was added last.
    EXPECT_EQ(log, (std::vector<std::string>{"early@1", "first@2", "second@2", "appended@2"}));
}

TEST_F(TweenSequenceTest, OnlyCallbackAtZeroFiresOnTheFirstUpdateEvenWithTimeFrozen) {
    eng().SetTimeScale(0);
    tween::NewSequence().InsertCallback(0, Mark("zero")).InsertCallback(0.1f, Mark("later"));
    Frames(3);
    // No time passes while frozen, but the sequence is still updated, and position 0 is already
    // reached.
    EXPECT_EQ(log, (std::vector<std::string>{"zero@1"}));
    eng().SetTimeScale(1);
    Frames(1);
    // Frames are counted while time is frozen, so the first 0.1 s of scaled time ends in frame 4.
    EXPECT_EQ(log, (std::vector<std::string>{"zero@1", "later@4"}));
}

TEST_F(TweenSequenceTest, UnscaledSequenceRunsAtTimeScaleZero) {
    eng().SetTimeScale(0);
    // The switch to unscaled time applies to the whole sequence, also to the callback inserted
    // before it.
    tween::NewSequence().InsertCallback(0.3f, Mark("c")).SetUpdate(true);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"c@3"}));
}

TEST_F(TweenSequenceTest, PlacementOfAppendJoinInsertPrependAndIntervals) {
    auto* o = GameObject::Create("o");
    std::map<std::string, float> startedAt;
    // Records the engine time at which the tween starts. The sequence is made before the first
    // frame, so engine time and sequence time agree.
    auto track = [&](const std::string& n, Tween t) {
        return t.SetEase(Ease::Linear).OnStart([&, n] { startedAt[n] = static_cast<float>(eng().time()); });
    };
    auto seq = tween::NewSequence();
    seq.Append(track("a", tween::LocalMoveX(o, 1, 0.2f)))       // 0.0 .. 0.2
        .Join(track("joined", tween::LocalMoveY(o, 1, 0.4f)))   // 0.0 .. 0.4
        .AppendInterval(0.1f)                                   // .. 0.5
        .Append(track("b", tween::LocalMoveZ(o, 1, 0.2f).SetDelay(0.1f)))  // 0.6 .. 0.8
        .Insert(0.3f, track("inserted", tween::Scale(o, 2.0f, 0.1f)))      // 0.3 .. 0.4
        .Prepend(track("pre", tween::LocalRotateZ(o, 10, 0.1f)));          // everything 0.1 later
    // Append continues from the end of the longest part so far: joined ends at 0.4, not a at 0.2.
    // With the interval, the delay of b and its 0.2 s that makes 0.8, and the prepended tween adds
    // 0.1.
    EXPECT_NEAR(seq.Duration(), 0.9f, 1e-5f);
    Frames(10);
    // It is placed at 0, but the first update comes at 0.1, so it records the same time as a.
    EXPECT_NEAR(startedAt["pre"], 0.1f, 1e-4f);
    EXPECT_NEAR(startedAt["a"], 0.1f, 1e-4f);  // started on reaching 0.1
    EXPECT_NEAR(startedAt["joined"], 0.1f, 1e-4f);
    EXPECT_NEAR(startedAt["inserted"], 0.4f, 1e-4f);
    // Appended at 0.5, plus its own delay of 0.1, plus the shift of 0.1 from the prepended tween.
    EXPECT_NEAR(startedAt["b"], 0.7f, 1e-4f);
    EXPECT_EQ(o->localPosition(), (Vec3{1, 1, 1}));
    EXPECT_EQ(o->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(o->localEulerAngles().z, 10.0f);
}

TEST_F(TweenSequenceTest, TweensOfOneTargetChainTheirStartValues) {
    // Scale up to 1.1 in 0.1 s, then back to 1 in 0.2 s; move over the whole 0.3 s.
    auto* tile = GameObject::Create("tile");
    // A child of the tile, so scaling and turning the group doesn't disturb the tile's own move.
    auto* group = GameObject::Create("group", tile);
    tile->set_localPosition({3, 0, 0});
    int done = 0;
    tween::NewSequence()
        .Insert(0, tween::Scale(group, 1.1f, 0.1f).SetEase(Ease::OutQuad))
        .Insert(0, tween::LocalRotateZ(group, 12, 0.1f))
        .Insert(0.1f, tween::Scale(group, 1.0f, 0.2f).SetEase(Ease::InQuad))
        .Insert(0.1f, tween::LocalRotateZ(group, 0, 0.2f).SetEase(Ease::InQuad))
        .Insert(0, tween::LocalMove(tile, {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad))
        .OnComplete([&] { ++done; });
    Frames(1);
    // The second scale begins at this very moment and must take 1.1 as its start. Had it read the
    // scale when it was created, it would run from 1 to 1 and the next check would see 1.
    EXPECT_NEAR(group->localScale().x, 1.1f, 1e-5f);
    EXPECT_NEAR(group->localEulerAngles().z, 12.0f, 1e-4f);
    Frames(1);
    // Half-way down with InQuad from 1.1: 1.1 - 0.1 * 0.25.
    EXPECT_NEAR(group->localScale().x, 1.075f, 1e-4f);
    Frames(1);
    EXPECT_EQ(group->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(group->localEulerAngles().z, 0.0f);
    EXPECT_EQ(tile->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenSequenceTest, SequenceDelayAndNestedCallbacks) {
    auto* o = GameObject::Create("o");
    tween::NewSequence()
        .SetDelay(0.2f)
        .OnStart(Mark("seqStart"))
        .InsertCallback(0, Mark("zero"))
        .Append(tween::LocalMoveX(o, 1, 0.2f).OnStart(Mark("tStart")).OnComplete(Mark("tDone")))
        .OnComplete(Mark("seqDone"));
    Frames(6);
    // The delay of 0.2 s runs out in frame 2, where the sequence starts at its own time 0 and
    // begins the move at once. The move then takes two more frames.
    EXPECT_EQ(log, (std::vector<std::string>{"seqStart@2", "zero@2", "tStart@2", "tDone@4", "seqDone@4"}));
}

// ---------------------------------------------------------------- loops

TEST_F(TweenSequenceTest, RestartLoopsReplayCallbacksAndValues) {
    auto* o = GameObject::Create("o");
    auto seq = tween::NewSequence();
    seq.InsertCallback(0, Mark("start"))
        .Append(tween::LocalMoveX(o, 1, 0.2f).SetEase(Ease::Linear))
        .AppendCallback(Mark("end"))
        .SetLoops(2)
        .OnComplete(Mark("done"));
    Frames(1);
    EXPECT_NEAR(o->localPosition().x, 0.5f, 1e-5f);
    Frames(1);
    // The first loop ends exactly on this frame. The end value is shown, and the jump back to the
    // start waits for the next frame.
    EXPECT_EQ(o->localPosition().x, 1.0f);
    Frames(1);  // second loop: back at the start value and moving again
    EXPECT_NEAR(o->localPosition().x, 0.5f, 1e-5f);
    Frames(3);
    EXPECT_EQ(o->localPosition().x, 1.0f);
    // Callbacks are replayed in each loop, while OnComplete runs once, after the second. The two
    // frames after frame 4 add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "end@2", "start@3", "end@4", "done@4"}));
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayBackwardsAndFireTurningPointsOnce) {
    auto* o = GameObject::Create("o");
    tween::NewSequence()
        .InsertCallback(0, Mark("zero"))
        .Append(tween::LocalMoveX(o, 1, 0.4f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, Mark("early"))
        .AppendCallback(Mark("end"))
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete(Mark("done"));
    std::vector<float> xs;
    for (int i = 0; i < 13; ++i) {
        Frames(1);
        xs.push_back(o->localPosition().x);
    }
    // Frames 4, 8 and 12 are the turning points and the end, at 0.4 s per pass. The 13th value
    // shows that the object stays put once the sequence is done.
    const std::vector<float> expected = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 1};
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-5f) << i;
    // At a turning point two passes meet, yet its callback fires once: end in frame 4, zero in
    // frame 8. On the way back, early is passed at 0.7 s, which is position 0.1.
    EXPECT_EQ(log, (std::vector<std::string>{"zero@1", "early@1", "end@4", "early@7", "zero@8", "early@9", "end@12",
                                             "done@12"}));
}

TEST_F(TweenSequenceTest, EndlessYoyoWithPunchesAndANestedLoop) {
    // A wobble: punches at 0 and a looping scale at 2 s; the whole sequence
    // loops forever back and forth.
    auto* icon = GameObject::Create("icon");
    auto seq = tween::NewSequence();
    seq.Insert(0, tween::PunchPosition(icon, {5, 5, 0.1f}, 1.5f, 5, 1).SetEase(Ease::InBounce))
        .Insert(0, tween::PunchRotation(icon, {0, 0, 10}, 1.2f, 5, 1).SetEase(Ease::InOutBack))
        .Insert(0, tween::PunchScale(icon, {0.1f, 0.1f, 0.1f}, 1.8f, 5, 1).SetEase(Ease::InBounce))
        .Insert(2, tween::Scale(icon, 1.1f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo))
        .SetLoops(-1, LoopType::Yoyo);
    // The length of one pass, without the sequence's own endless loop. The nested loops do count:
    // 2 + 2 * 0.5 = 3.
    EXPECT_NEAR(seq.Duration(false), 3.0f, 1e-5f);
    Frames(30);  // the forward pass ends at 3 s
    // The punches are over by now and must leave no offset behind.
    EXPECT_EQ(icon->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(icon->localEulerAngles(), (Vec3{0, 0, 0}));
    EXPECT_EQ(icon->localScale(), (Vec3{1, 1, 1}));
    // Position 2.5, the point where the nested scale turns round at its largest value.
    Frames(5);  // backwards, inside the scale loop again
    EXPECT_GT(icon->localScale().x, 1.0f);
    Frames(25);  // back at 0
    EXPECT_EQ(icon->localScale(), (Vec3{1, 1, 1}));
    // Ten more passes; the sequence must not run out.
    Frames(300);
    EXPECT_TRUE(seq.IsActive());
    seq.Kill();
    EXPECT_EQ(tween::Count(), 0);
}

// ---------------------------------------------------------------- lifetime

class Screen : public Component {
    ENGINE_COMPONENT(Screen)
public:
    // Must be set before the first Step, which writes through it without a check.
    std::vector<std::string>* log = nullptr;
    // Reads the names of the component and its object, so a call after either was freed would
    // touch dead memory. That makes it a probe for late callbacks.
    void Step(const std::string& s) { log->push_back(name() + ":" + s + ":" + gameObject()->name()); }
};

TEST_F(TweenSequenceTest, CallbackSequenceLinkedToItsOwnerDiesWithIt) {
    auto* root = GameObject::Create("menu");
    auto* screen = root->AddComponent<Screen>();
    screen->log = &log;
    int completes = 0, kills = 0;
    auto seq = tween::NewSequence();
    // The callbacks hold a plain pointer to the screen. The link set below is what keeps the last
    // two from using it once the screen is gone.
    for (float t : {0.1f, 0.3f, 0.5f, 0.75f}) seq.InsertCallback(t, [screen, t] { screen->Step(std::to_string(t)); });
    seq.SetLink(screen).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frames(3);
    // Three frames reach 0.3 s, so the callbacks at 0.1 and 0.3 have run.
    EXPECT_EQ(log.size(), 2u);
    // The link is to the component, which goes down with its object.
    Destroy(root);
    Frames(10);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(completes, 0);
    // Losing the linked owner is silent: neither OnComplete nor OnKill runs.
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenSequenceTest, SceneChangeMidSequenceNeverCallsIntoTheOldScreen) {
    int calls = 0;
    // The sequence is built inside the scene function, so it belongs to a screen that the next
    // scene change removes.
    eng().RegisterScene("Menu", 0, [&] {
        auto* s = GameObject::Create("screen")->AddComponent<Screen>();
        s->log = &log;
        auto seq = tween::NewSequence().SetLink(s);
        seq.InsertCallback(0.2f, [s, &calls] {
            ++calls;
            s->Step("shown");
        });
        seq.InsertCallback(0.6f, [s, &calls] {
            ++calls;
            s->Step("late");
        });
    });
    eng().RegisterScene("Play", 1, [] {});
    eng().LoadSceneNow("Menu");
    Frames(3);
    EXPECT_EQ(calls, 1);
    eng().LoadScene("Play");  // outside a frame: at once
    // Goes well past 0.6 s, when the second callback would have run.
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenSequenceTest, SequenceDiesWhenANestedTweensTargetIsDestroyed) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int completes = 0;
    auto seq = tween::NewSequence()
                   .Append(tween::LocalMoveX(a, 1, 0.2f))
                   .Append(tween::LocalMoveX(b, 1, 0.2f))
                   .AppendCallback(Mark("late"))
                   .OnComplete([&] { ++completes; });
    Frames(1);
    // The tween on b hasn't started yet, but losing its target ends the whole sequence, including
    // the callback that has nothing to do with b.
    Destroy(b);
    Frames(6);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenSequenceTest, CallbackDestroyingALaterTargetStopsTheSequenceSafely) {
    auto* a = GameObject::Create("a");
    auto seq = tween::NewSequence();
    // Inserted before the move at the same time, so it runs first. The sequence has to notice in
    // the middle of its update that the target of the next part is gone.
    seq.InsertCallback(0.1f, [a] { Destroy(a); })
        .Insert(0.1f, tween::LocalMoveX(a, 1, 0.2f))
        .InsertCallback(0.2f, Mark("late"));
    Frames(5);  // a is freed at the end of frame 1; nothing may touch it after
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------- control

TEST_F(TweenSequenceTest, KillWithCompleteJumpsNestedTweensToTheEndWithoutInnerCallbacks) {
    auto* o = GameObject::Create("o");
    auto seq = tween::NewSequence();
    seq.Append(tween::LocalMoveX(o, 1, 0.5f))
        .InsertCallback(0.4f, Mark("inner"))
        .Append(tween::Scale(o, 3.0f, 0.5f))
        .OnComplete(Mark("complete"))
        .OnKill(Mark("kill"));
    Frames(2);
    seq.Kill(true);
    EXPECT_EQ(o->localPosition().x, 1.0f);
    EXPECT_EQ(o->localScale(), (Vec3{3, 3, 3}));
    // The jump reaches the scale too, although it had not started. The callback at 0.4 is skipped;
    // only the sequence's own callbacks run, complete before kill.
    EXPECT_EQ(log, (std::vector<std::string>{"complete@2", "kill@2"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, KillWithoutCompleteLeavesValuesWhereTheyAre) {
    auto* o = GameObject::Create("o");
    auto seq = tween::NewSequence().Append(tween::LocalMoveX(o, 1, 0.4f).SetEase(Ease::Linear)).OnComplete(
        Mark("complete"));
    Frames(2);
    seq.Kill();
    Frames(5);
    // Two of four frames done: 0.2 / 0.4 = 0.5.
    EXPECT_NEAR(o->localPosition().x, 0.5f, 1e-5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequenceTest, RefusesTweensThatAreRunningNestedOrAddedLate) {
    auto* o = GameObject::Create("o");
    Tween running = tween::LocalMoveX(o, 1, 1.0f);
    Frames(1);
    auto seq = tween::NewSequence();
    seq.Append(running);
    EXPECT_TRUE(ErrorContains("Sequence::Append"));
    // Cleared so that the next check sees only errors from the second Append.
    errors.clear();

    Tween inner = tween::LocalMoveY(o, 1, 0.5f);
    seq.Append(inner);
    EXPECT_TRUE(errors.empty());
    auto other = tween::NewSequence();
    other.Append(inner);  // already in seq
    EXPECT_TRUE(ErrorContains("Sequence::Append"));

    // A nested tween is driven by its sequence only.
    inner.Kill();
    inner.Complete();
    EXPECT_TRUE(inner.IsActive());
    // One warning for each of the two refused calls.
    EXPECT_EQ(warnings.size(), 2u);

    Frames(1);  // seq has started
    errors.clear();
    seq.AppendCallback(Mark("late"));
    // The message names InsertCallback although AppendCallback was called.
    EXPECT_TRUE(ErrorContains("Sequence::InsertCallback"));
    // Only inner counts. The refused tween of 1 s and the late callback have left the length
    // alone.
    EXPECT_NEAR(seq.Duration(), 0.5f, 1e-5f);
}

TEST_F(TweenSequenceTest, NestedSequencesAndEndlessChildren) {
    auto* o = GameObject::Create("o");
    auto inner = tween::NewSequence();
    // The callback already extends the empty sequence to 0.1, so the move runs from 0.1 to 0.3.
    inner.InsertCallback(0.1f, Mark("inner")).Append(tween::LocalMoveX(o, 1, 0.2f));
    Tween endless = tween::LocalMoveY(o, 1, 0.1f).SetLoops(-1);
    auto outer = tween::NewSequence();
    outer.Append(inner).Append(endless).AppendCallback(Mark("outer"));
    EXPECT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings[0]);  // an endless tween plays once
    // 0.3 for the inner sequence plus a single pass of 0.1 for the endless tween.
    EXPECT_NEAR(outer.Duration(), 0.4f, 1e-5f);
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"inner@1", "outer@4"}));
    EXPECT_EQ(o->localPosition(), (Vec3{1, 1, 0}));
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, CallbackCanKillItsOwnSequence) {
    auto seq = tween::NewSequence();
    seq.InsertCallback(0.1f, [&] {
           log.push_back("a");
           seq.Kill();
       })
        .InsertCallback(0.1f, Mark("b"))
        .InsertCallback(0.2f, Mark("c"));
    Frames(4);
    // The callback b was due at the same time in the same frame, but the kill takes effect at once
    // and stops it as well.
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

}  // namespace
