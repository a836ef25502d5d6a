/*
 * Plays show, hide, punch and state animations on a small panel in a 200 x 400 canvas and checks
 * positions, alpha and the times of the start and done events. UIAnimBase records a panel's start
 * values when it wakes, and UIAnimator builds tweens from a UIAnimation relative to those values,
 * so a panel has to be laid out before it wakes or be recorded again. Time scale, the
 * ignoreTimeScale switch and the tween registry are process-wide, so the fixture sets them up and
 * restores them. Other tests cover resets, templates, waits in routines and animation data read
 * from JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/Routine.h"
#include "engine/serial/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/uianim/UIAnimBase.h"
#include "engine/uianim/UIAnimSettings.h"
#include "engine/uianim/UIAnimationData.h"
#include "engine/uianim/UIAnimator.h"

using namespace engine;
using namespace engine::uianim;

namespace {

class UIAnimKitTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Makes unscaled time advance by the step passed to Step and not by the wall clock;
        // without it the event times could not be checked to within 1e-6.
        Engine::Get().SetFixedStepRealTime(true);
        tween::KillAll();
        UIAnimSettings::ignoreTimeScale = true;
        // The expected edge positions are computed from this size, so it is set before the canvas
        // is made.
        Screen::SetSize(200, 400);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Puts the global switches back even when a test stopped halfway at time scale 0, since a
    // failed ASSERT skips the rest of the test body.
    void TearDown() override {
        tween::KillAll();
        UIAnimSettings::ignoreTimeScale = true;
        Engine::Get().SetTimeScale(1);
        RenderTest::TearDown();
        Engine::Get().SetFixedStepRealTime(false);
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Engine::Get().Step(dt);
    }
    // Unscaled, so that it goes on counting while the time scale is 0.
    double Now() const { return Engine::Get().unscaledTime(); }
    // A 50 x 20 panel in the middle of the 200 x 400 canvas, woken (start values recorded).
    UIAnimBase* Panel(Vec2 at = {}) {
        auto* go = GameObject::Create("Panel", canvas);
        auto* rt = go->AddComponent<RectTransform>();
        rt->set_sizeDelta({50, 20});
        rt->set_anchoredPosition(at);
        return go->AddComponent<UIAnimBase>();
    }
    static float Alpha(UIAnimBase* b) { return UIAnimBase::AlphaOf(b->gameObject()); }
    static Vec3 Pos(UIAnimBase* b) { return b->rectTransform()->anchoredPosition3D(); }

    GameObject* canvas = nullptr;
};

// Show: rises from below the screen (0.2 s delay, 0.3 s) and fades in (0.3 s
// delay, 0.2 s): start event at 0.2 s, completed at 0.5 s.
UIAnimation ShowAnim() {
    // The move's destination is left at its default, which brings the panel to its recorded start
    // position.
    UIAnimation a;
    a.move.enabled = true;
    a.move.from.anchor = MoveAnchor::BottomEdge;
    a.move.startDelay = 0.2f;
    a.move.duration = 0.3f;
    a.fade.enabled = true;
    a.fade.from = 0;
    a.fade.to = 1;
    a.fade.startDelay = 0.3f;
    a.fade.duration = 0.2f;
    return a;
}
// Hide: leaves to the left and fades out, 0.4 s, no delay.
UIAnimation HideAnim() {
    // No from values are given: the panel leaves from where it rests.
    UIAnimation a;
    a.move.enabled = true;
    a.move.to.anchor = MoveAnchor::LeftEdge;
    a.move.duration = 0.4f;
    a.fade.enabled = true;
    a.fade.to = 0;
    a.fade.duration = 0.4f;
    return a;
}

TEST_F(UIAnimKitTest, DescriptionTimesComeFromTheEnabledParts) {
    UIAnimation a;
    EXPECT_FALSE(a.enabled());
    EXPECT_FLOAT_EQ(a.totalDuration(), 0);
    a = ShowAnim();
    EXPECT_TRUE(a.enabled());
    // The smallest delay among the enabled parts: 0.2 for the move against 0.3 for the fade.
    EXPECT_FLOAT_EQ(a.startDelay(), 0.2f);
    // The latest end among the enabled parts. Here both end together, 0.2 + 0.3 and 0.3 + 0.2.
    EXPECT_FLOAT_EQ(a.totalDuration(), 0.5f);
    a.scale.startDelay = 5;  // disabled parts do not count
    a.scale.duration = 5;
    EXPECT_FLOAT_EQ(a.totalDuration(), 0.5f);
    UIAnimation copy = a;  // a value copy is independent
    copy.move.duration = 2;
    EXPECT_FLOAT_EQ(a.totalDuration(), 0.5f);
    // The longer move now ends at 0.2 + 2 = 2.2 s, well after the fade.
    EXPECT_FLOAT_EQ(copy.totalDuration(), 2.2f);
}

struct TimingCase {
    const char* name;
    float timeScale;
    bool ignoreTimeScale;
    // False only when the time scale is 0 and the animation follows scaled time.
    bool runs;  // whether the animation plays in real time
};

TEST_F(UIAnimKitTest, ShowAndHideEndStatesAndEventTimes) {
    const TimingCase cases[] = {
        {"scale 1, real time", 1, true, true},
        {"scale 1, scaled time", 1, false, true},
        {"scale 0, real time", 0, true, true},
        {"scale 0, scaled time", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tween::KillAll();
        // Both switches are set before Play, so the animation is built and started under the
        // conditions of its case.
        UIAnimSettings::ignoreTimeScale = c.ignoreTimeScale;
        Engine::Get().SetTimeScale(c.timeScale);
        UIAnimBase* p = Panel({0, 30});
        std::vector<std::pair<std::string, double>> events;
        double t0 = Now();
        // The returned callback refers to t0 and events, so moving t0 later changes the times of
        // events still to come. The text is kept as a pointer, which is fine for the string
        // literals passed here.
        auto mark = [&](const char* what) { return [&events, &t0, what, this] { events.push_back({what, Now() - t0}); }; };

        // Scaled time at time scale 0 holds everything until the scale returns
        // (only a start delay of 0 has passed); event times are then counted
        // from that moment.
        auto holdIfScaled = [&] {
            if (c.runs) return;
            Frames(10);
            // Only done events are ruled out, because an animation with no start delay reports its
            // start even while time stands still.
            for (auto& e : events) EXPECT_EQ(e.first.find("done"), std::string::npos) << e.first;
            Engine::Get().SetTimeScale(1);
            t0 = Now();
        };

        // The bottom edge is 200 below the centre, and half the panel's height of 20 is added to
        // hide it completely, which gives -210.
        UIAnimator::Play(p, ShowAnim(), AnimationType::Show, mark("show start"), mark("show done"));
        // The from values apply at once: below the bottom edge, transparent.
        EXPECT_NEAR(Pos(p).y, -200 - 10, 1e-4f);
        EXPECT_FLOAT_EQ(Alpha(p), 0);
        holdIfScaled();
        EXPECT_NEAR(Pos(p).y, -210, 1e-4f);
        // Six frames are 0.6 s, one more than the 0.5 s animation needs.
        Frames(6);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].first, "show start");
        EXPECT_NEAR(events[0].second, 0.2, 1e-6);
        EXPECT_EQ(events[1].first, "show done");
        EXPECT_NEAR(events[1].second, 0.5, 1e-6);
        EXPECT_EQ(Pos(p), (Vec3{0, 30, 0}));
        EXPECT_FLOAT_EQ(Alpha(p), 1);

        // The hold above left the scale at 1, so the case's own scale is set again before the hide
        // is played.
        Engine::Get().SetTimeScale(c.timeScale);
        events.clear();
        t0 = Now();
        UIAnimator::Play(p, HideAnim(), AnimationType::Hide, mark("hide start"), mark("hide done"));
        holdIfScaled();
        EXPECT_EQ(Pos(p), (Vec3{0, 30, 0}));
        Frames(6);
        ASSERT_EQ(events.size(), 2u);
        // In the held case this event fired during the hold and was timed against the first t0,
        // while the done event below is timed against the t0 set when the scale came back.
        EXPECT_NEAR(events[0].second, 0.1, 1e-6) << "a start delay of 0 fires in the first frame";
        EXPECT_NEAR(events[1].second, 0.4, 1e-6);
        // Half the canvas width of 200 plus half the panel width of 50.
        EXPECT_NEAR(Pos(p).x, -100 - 25, 1e-4f) << "just outside the left edge";
        EXPECT_NEAR(Pos(p).y, 30, 1e-4f);
        EXPECT_FLOAT_EQ(Alpha(p), 0);
        Engine::Get().SetTimeScale(1);
        Engine::Get().Destroy(p->gameObject());
        // One step after Destroy, so that the next case starts without this panel.
        Frames(1);
    }
}

TEST_F(UIAnimKitTest, ScreenEdgesAndOffsets) {
    UIAnimBase* p = Panel();
    struct EdgeCase {
        MoveAnchor anchor;
        Vec3 want;
    };
    // Edges are half the canvas plus half the panel: 100 + 25 = 125 across and 200 + 10 = 210 up
    // or down. With StartPosition the offset is added to the start, which is zero here.
    const EdgeCase cases[] = {
        {MoveAnchor::StartPosition, {5, 7, 0}}, {MoveAnchor::LeftEdge, {-125, 0, 0}},
        {MoveAnchor::RightEdge, {125, 0, 0}},   {MoveAnchor::TopEdge, {0, 210, 0}},
        {MoveAnchor::BottomEdge, {0, -210, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        MovePoint pt{c.anchor, c.anchor == MoveAnchor::StartPosition ? Vec3{5, 7, 0} : Vec3{}};
        Vec3 got = UIAnimator::ResolvePosition(p->rectTransform(), pt, {0, 0, 0});
        EXPECT_NEAR(got.x, c.want.x, 1e-4f);
        EXPECT_NEAR(got.y, c.want.y, 1e-4f);
    }
    // An offset adds to an edge; the start position's other axis is kept.
    Vec3 got = UIAnimator::ResolvePosition(p->rectTransform(), {MoveAnchor::TopEdge, {3, 4, 0}}, {10, -50, 0});
    // Across the edge's own axis the start counts: 10 + 3 = 13.
    EXPECT_NEAR(got.x, 13, 1e-4f);
    // Along it the start's -50 is dropped, leaving the edge plus the offset.
    EXPECT_NEAR(got.y, 210 + 4, 1e-4f);
}

TEST_F(UIAnimKitTest, StoppingOneKindLeavesTheOthersRunning) {
    UIAnimBase* p = Panel();
    UIAnimation show;
    show.move.enabled = true;
    show.move.from = {MoveAnchor::StartPosition, {0, -100, 0}};
    show.move.duration = 1;
    show.move.ease = Ease::Linear;
    UIAnimation punch;
    punch.rotate.enabled = true;
    punch.rotate.to = {0, 0, 15};
    punch.rotate.duration = 0.5f;
    int showDone = 0, punchDone = 0;
    UIAnimator::Play(p, show, AnimationType::Show, {}, [&] { ++showDone; });
    UIAnimator::Play(p, punch, AnimationType::Punch, {}, [&] { ++punchDone; });
    RectTransform* rt = p->rectTransform();
    EXPECT_EQ(UIAnimator::RunningCount(rt, AnimationType::Show), 2) << "the move and the event timeline";
    EXPECT_EQ(UIAnimator::RunningCount(rt, AnimationType::Punch), 2);
    Frames(3);
    float y = Pos(p).y;
    // The linear move covers 100 units in 1 s, so three frames bring it from -100 to -70.
    EXPECT_NEAR(y, -70, 1e-3f);
    // Returns the number of tweens stopped, the same two that were counted above; a kind with
    // nothing running gives 0.
    EXPECT_EQ(UIAnimator::StopAnimations(rt, AnimationType::Show), 2);
    EXPECT_EQ(UIAnimator::StopAnimations(rt, AnimationType::Hide), 0);
    // Long enough for the stopped move to have finished and for the 0.5 s punch to complete, so
    // both outcomes show.
    Frames(10);
    EXPECT_EQ(Pos(p).y, y) << "a stopped move stays where it was";
    EXPECT_EQ(showDone, 0) << "a stopped animation reports nothing";
    EXPECT_EQ(punchDone, 1);
    EXPECT_NEAR(p->gameObject()->localEulerAngles().z, 0, 1e-4f) << "the punch came back";

    // Playing a kind again stops its running animation first.
    int first = 0, second = 0;
    UIAnimator::Play(p, show, AnimationType::Show, {}, [&] { ++first; });
    Frames(2);
    UIAnimator::Play(p, show, AnimationType::Show, {}, [&] { ++second; });
    // 1.2 s after the restart, past the end of both runs, so a first animation that had survived
    // would have reported by now.
    Frames(12);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(UIAnimator::RunningCount(rt, AnimationType::Show), 0);
}

TEST_F(UIAnimKitTest, PunchAndStateVariants) {
    struct VariantCase {
        const char* name;
        AnimationType type;
        bool back;
        Vec3 wantPos, wantScale;
        float wantAlpha;
    };
    // State values build on the start: position 10 + 20 = 30, scale 2 x 1.5 = 3, alpha 0.5 x 0.5 =
    // 0.25. A punch or a state that returns must end on the start values themselves.
    const VariantCase cases[] = {
        {"punch ends on the start", AnimationType::Punch, false, {10, 10, 0}, {2, 2, 1}, 0.5f},
        {"state stays at the state", AnimationType::State, false, {30, 10, 0}, {3, 3, 1}, 0.25f},
        {"state and back", AnimationType::State, true, {10, 10, 0}, {2, 2, 1}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIAnimBase* p = Panel({10, 10});
        p->gameObject()->set_localScale({2, 2, 1});
        p->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
        // Panel has already recorded scale 1, before the scale and the CanvasGroup were set, so
        // the start values are taken again here.
        p->RecordStartValues();
        UIAnimation a;
        a.move.enabled = a.scale.enabled = a.fade.enabled = true;
        a.move.to.offset = {20, 0, 0};
        a.scale.to = {1.5f, 1.5f, 1};
        a.fade.to = 0.5f;
        // The timing fields sit in the base type shared by the parts, which lets one loop set them
        // for all three.
        for (PartTiming* t : {static_cast<PartTiming*>(&a.move), static_cast<PartTiming*>(&a.scale),
                              static_cast<PartTiming*>(&a.fade)}) {
            t->duration = 0.4f;
            t->returnToStart = c.back;
        }
        bool midMoved = false;
        UIAnimator::Play(p, a, c.type);
        Frames(1);
        // Two of the cases end where they began, so an animation that did nothing would pass the
        // final checks; this catches it in mid-flight.
        midMoved = Pos(p).x != 10;
        // Six frames in total make 0.6 s. The way back must fit in by then, so it cannot follow as
        // a second 0.4 s.
        Frames(5);
        EXPECT_TRUE(midMoved);
        EXPECT_NEAR(Pos(p).x, c.wantPos.x, 1e-3f);
        EXPECT_NEAR(p->gameObject()->localScale().x, c.wantScale.x, 1e-3f);
        EXPECT_NEAR(Alpha(p), c.wantAlpha, 1e-4f) << "fade does not punch";
        Engine::Get().Destroy(p->gameObject());
        Frames(1);
    }
}

TEST_F(UIAnimKitTest, DisabledPartsAreResetAndAnEmptyAnimationPlaysNothing) {
    UIAnimBase* p = Panel({4, 4});
    p->gameObject()->set_localScale({3, 3, 3});  // moved after the start values were recorded
    UIAnimation fadeOnly;
    fadeOnly.fade.enabled = true;
    fadeOnly.fade.from = 0;
    UIAnimator::Play(p, fadeOnly, AnimationType::Show);
    EXPECT_EQ(p->gameObject()->localScale(), (Vec3{1, 1, 1})) << "a disabled scale part goes back to the start";

    int events = 0;
    // Nothing is enabled, so no sequence is started and neither callback ever runs. Code that
    // waits for the done event must check for an empty animation first.
    Sequence s = UIAnimator::Play(p, UIAnimation{}, AnimationType::Show, [&] { ++events; }, [&] { ++events; });
    EXPECT_FALSE(s.IsActive());
    Frames(3);
    EXPECT_EQ(events, 0);
}

TEST_F(UIAnimKitTest, ResetsPutBackEachRecordedValue) {
    struct ResetCase {
        const char* name;
        // A pointer to the reset method, so that each row runs the same steps with a different
        // call.
        void (UIAnimBase::*reset)();
        bool pos, rot, scale, alpha;  // which values come back
    };
    const ResetCase cases[] = {
        {"position", &UIAnimBase::ResetPosition, true, false, false, false},
        {"rotation", &UIAnimBase::ResetRotation, false, true, false, false},
        {"scale", &UIAnimBase::ResetScale, false, false, true, false},
        {"alpha", &UIAnimBase::ResetAlpha, false, false, false, true},
        {"all", &UIAnimBase::ResetAll, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create("Item", canvas);
        go->AddComponent<RectTransform>()->set_anchoredPosition({7, 8});
        go->set_localEulerAngles({0, 0, 30});
        go->set_localScale({2, 2, 2});
        go->AddComponent<CanvasGroup>()->alpha = 0.6f;
        auto* b = go->AddComponent<UIAnimBase>();  // wakes: records
        EXPECT_EQ(b->startValues().position, (Vec3{7, 8, 0}));
        // All four values are moved off the recorded ones, so the comparisons work both ways: the
        // chosen value must return and the others must stay changed.
        b->rectTransform()->set_anchoredPosition({0, 0});
        go->set_localEulerAngles({});
        go->set_localScale({1, 1, 1});
        go->GetComponent<CanvasGroup>()->alpha = 0;
        (b->*c.reset)();
        EXPECT_EQ(Pos(b) == (Vec3{7, 8, 0}), c.pos);
        EXPECT_EQ(go->localEulerAngles().z == 30, c.rot);
        EXPECT_EQ(go->localScale().x == 2, c.scale);
        EXPECT_EQ(Alpha(b) == 0.6f, c.alpha);
    }
}

TEST_F(UIAnimKitTest, StartValuesComeFromTheTemplateAtWake) {
    auto t = Template::Parse(R"({"name": "Btn", "position": [0, 0, 0], "rotation": [0, 0, 12], "scale": [1.5, 1.5, 1],
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}},
                       {"type": "CanvasGroup", "fields": {"alpha": 0.75}},
                       {"type": "UIAnimBase"}]})");
    ASSERT_TRUE(t);
    GameObject* go = t->Instantiate(canvas);
    auto* b = go->GetComponent<UIAnimBase>();
    ASSERT_TRUE(b);
    // These match the template only if its transform and the CanvasGroup field are applied before
    // UIAnimBase wakes; otherwise it would have recorded defaults.
    EXPECT_FLOAT_EQ(b->startValues().rotation.z, 12);
    EXPECT_FLOAT_EQ(b->startValues().scale.x, 1.5f);
    EXPECT_FLOAT_EQ(b->startValues().alpha, 0.75f);
}

TEST_F(UIAnimKitTest, DestroyingTheTargetMidAnimationIsSafe) {
    for (AnimationType type : {AnimationType::Show, AnimationType::Punch, AnimationType::State}) {
        SCOPED_TRACE(static_cast<int>(type));
        UIAnimBase* p = Panel();
        UIAnimation a = ShowAnim();
        a.scale.enabled = a.rotate.enabled = true;
        a.rotate.to = {0, 0, 20};
        a.scale.to = {0.5f, 0.5f, 1};
        // Keeps the earliest delay at 0.2 s. With a part starting at 0 the start event would fire
        // in the single frame before the destruction, and the count would not stay 0.
        a.rotate.startDelay = a.scale.startDelay = 0.2f;
        int events = 0;
        UIAnimator::Play(p, a, type, [&] { ++events; }, [&] { ++events; });
        Frames(1);
        Engine::Get().Destroy(p->gameObject());
        // 0.8 s, longer than the 0.5 s of the move and fade, so a callback that outlived its
        // target would have had time to fire.
        Frames(8);
        EXPECT_EQ(events, 0);
        EXPECT_EQ(tween::Count(), 0) << "every tween died with the rectangle";
    }
}

TEST_F(UIAnimKitTest, WaitsFollowTheGlobalSwitch) {
    struct Waiter : Component {
        // Stays at -1 until the wait is over, which tells a wait still pending from one that took
        // no time.
        double waited = -1;
        Routine Run(double s) {
            // Timed in unscaled time, so the measurement includes any time spent held at scale 0.
            double t0 = Engine::Get().unscaledTime();
            co_await WaitAnim(s);
            waited = Engine::Get().unscaledTime() - t0;
        }
    };
    for (bool ignore : {true, false}) {
        SCOPED_TRACE(ignore);
        UIAnimSettings::ignoreTimeScale = ignore;
        Engine::Get().SetTimeScale(0);
        auto* w = GameObject::Create("w")->AddComponent<Waiter>();
        w->StartRoutine(w->Run(0.3));
        Frames(5);
        if (ignore) {
            EXPECT_NEAR(w->waited, 0.3, 1e-6);
        } else {
            EXPECT_EQ(w->waited, -1) << "a scaled wait holds at time scale 0";
            Engine::Get().SetTimeScale(1);
            Frames(3);
            // The wait measures more than 0.3 s because the five held frames add 0.5 s of real
            // time to it.
            EXPECT_GT(w->waited, 0.3);
        }
        Engine::Get().SetTimeScale(1);
    }
}

TEST_F(UIAnimKitTest, AnimationDataFromJson) {
    auto d = UIAnimationData::Parse(R"({"move": {"enabled": true, "from": {"anchor": 4}, "duration": 0.25,
        "startDelay": 0.1, "ease": 23}, "fade": {"enabled": true, "from": 0, "to": 1}})",
                                    "Test/Show");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->resourcePath, "Test/Show");
    // Anchors and eases are stored as enum numbers, 4 and 23 here, so reordering either enum would
    // change the meaning of existing data.
    EXPECT_EQ(d->animation.move.from.anchor, MoveAnchor::BottomEdge);
    EXPECT_EQ(d->animation.move.ease, Ease::OutBack);
    // The fade has no delay of its own, so the smallest delay is 0 and not the move's 0.1.
    EXPECT_FLOAT_EQ(d->animation.startDelay(), 0);
    // The move ends at 0.1 + 0.25 = 0.35 s, so the fade decides the total.
    EXPECT_FLOAT_EQ(d->animation.totalDuration(), 0.5f) << "fade keeps its default 0.5 s";

    // Text that does not parse gives an empty result and reports an error, whereas a single field
    // of the wrong type, as below, costs only that field.
    EXPECT_FALSE(UIAnimationData::Parse("{not json", "Bad"));
    EXPECT_FALSE(errors.empty());
    auto wrongType = UIAnimationData::Parse(R"({"move": {"duration": "long"}})", "Odd");
    ASSERT_TRUE(wrongType) << "a field of the wrong type keeps its default";
    EXPECT_FLOAT_EQ(wrongType->animation.move.duration, 0.5f);
}

}  // namespace
