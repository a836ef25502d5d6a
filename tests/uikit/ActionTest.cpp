// Timed actions: the lifecycle of the action base (waking resets template
// values, a non-looping action ends and removes itself, a reversed one never
// ends, a looping one starts again), blinking and turning.
#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"

#include "UikitTestSupport.h"
#include "uikit/anim/ActionBase.h"
#include "uikit/anim/ActionBlink.h"
#include "uikit/anim/ActionRotation360.h"

using engine::Engine;
using engine::GameObject;
using uikittest::UikitTest;

using ActionTest = UikitTest;

TEST_F(ActionTest, WakingOverwritesTemplateValues) {
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* a = GameObject::Create("A", holder)->AddComponent<ActionBase>();
    // As a template would set them, before the object wakes.
    a->isLoop = true;
    a->isPaused = false;
    a->isUpdateByPercent = false;
    a->reverse = true;
    a->runningTime = 5;
    holder->SetActive(true);
    EXPECT_FALSE(a->isLoop);
    EXPECT_TRUE(a->isPaused);
    EXPECT_TRUE(a->isUpdateByPercent);
    EXPECT_FALSE(a->reverse);
    EXPECT_EQ(a->runningTime, 0);
    EXPECT_FALSE(a->isRunning());
}

TEST_F(ActionTest, NonLoopingActionEndsReportsItsObjectAndRemovesItself) {
    GameObject* go = GameObject::Create("Go");
    auto* a = go->AddComponent<ActionBase>();
    a->duration = 2;
    std::vector<GameObject*> reported;
    a->callbackComplete = [&](GameObject* o) { reported.push_back(o); };
    engine::Ref<ActionBase> ref = a;
    // Paused after waking: nothing moves until Run.
    Engine::Get().Advance(1, 0.1);
    EXPECT_EQ(a->percentage, 0);
    a->Run();
    Engine::Get().Advance(1.9, 0.1);
    ASSERT_TRUE(ref.get());
    EXPECT_TRUE(reported.empty());
    EXPECT_NEAR(a->percentage, 0.95, 1e-3);
    Engine::Get().Advance(0.2, 0.1);
    EXPECT_FALSE(ref.get());
    EXPECT_EQ(go->GetComponent<ActionBase>(), nullptr);
    EXPECT_EQ(reported, std::vector<GameObject*>{go});
}

TEST_F(ActionTest, ReversedActionNeverEndsAndLoopingOneStartsAgain) {
    auto* rev = GameObject::Create("Rev")->AddComponent<ActionBase>();
    rev->duration = 1;
    rev->reverse = true;
    rev->Run();
    auto* loop = GameObject::Create("Loop")->AddComponent<ActionBase>();
    loop->duration = 1;
    loop->isLoop = true;
    int ends = 0;
    loop->callbackComplete = [&](GameObject*) { ++ends; };
    loop->Run();
    engine::Ref<ActionBase> revRef = rev, loopRef = loop;
    Engine::Get().Advance(5, 0.1);
    ASSERT_TRUE(revRef.get());
    EXPECT_LT(rev->percentage, 1);
    ASSERT_TRUE(loopRef.get());
    EXPECT_EQ(ends, 0);
    // 5 s over a 1 s loop: the fifth pass has just ended and set it back.
    EXPECT_LT(loop->runningTime, 0.11);
}

TEST_F(ActionTest, BlinkShowsTheTargetOneFrameInCountThenStaysShown) {
    GameObject* target = GameObject::Create("Target");
    GameObject* host = GameObject::Create("Blink");
    auto* blink = host->AddComponent<ActionBlink>();
    blink->target = target;
    blink->count = 4;
    blink->duration = 1;
    blink->Run();
    std::vector<bool> shown;
    for (int i = 0; i < 8; i++) {
        Engine::Get().Step(0.01f);
        shown.push_back(target->activeSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false, true, false, false, false}));
    Engine::Get().Advance(1, 0.01);
    EXPECT_TRUE(target->activeSelf());
    // The finished action removed itself: only its object is left to ask.
    EXPECT_EQ(host->GetComponent<ActionBlink>(), nullptr);
}

TEST_F(ActionTest, RotationTurnsWithThePercentage) {
    GameObject* go = GameObject::Create("Spin");
    auto* r = go->AddComponent<ActionRotation360>();
    r->duration = 2;
    r->isLoop = true;
    r->Run();
    Engine::Get().Advance(0.5, 0.1);
    EXPECT_NEAR(go->localEulerAngles().z, 90, 0.5);
}

#include "engine/ui/RectTransform.h"
#include "uikit/anim/ActionHomeBtn.h"
#include "uikit/anim/AnimateCommon.h"

TEST_F(ActionTest, HomeButtonSlidesInFromBelowThenBobs) {
    GameObject* canvas = Element("Canvas", nullptr, {1080, 1920});
    canvas->AddComponent<engine::Canvas>();
    GameObject* btn = Element("Home", canvas, {200, 100}, {0, 300});
    auto* a = btn->AddComponent<ActionHomeBtn>();
    a->ptNormal = {0, 300};
    a->RunAction();
    // Just below the screen: half the canvas and its own height down.
    EXPECT_NEAR(PosOf(btn).y, -960 - 100, 1e-3);
    EXPECT_FALSE(a->isActionFinish);
    Engine::Get().Advance(0.31, 0.01);
    EXPECT_TRUE(a->isActionFinish);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 500; i++) {
        Engine::Get().Step(0.01f);
        lowest = std::min(lowest, btn->localPosition().y);
        highest = std::max(highest, btn->localPosition().y);
    }
    // Bobs a tenth of its height about its resting place.
    EXPECT_NEAR(highest, 310, 0.5);
    EXPECT_NEAR(lowest, 290, 0.5);
}

TEST_F(ActionTest, FlipTurnsTheFrontAwayThenTheBackIn) {
    auto* flipper = GameObject::Create("Root")->AddComponent<AnimateCommon>();
    EXPECT_EQ(AnimateCommon::main(), flipper);
    // A second one does not take the place of the first.
    GameObject::Create("Other")->AddComponent<AnimateCommon>();
    EXPECT_EQ(AnimateCommon::main(), flipper);
    GameObject* front = GameObject::Create("Front");
    GameObject* back = GameObject::Create("Back");
    back->set_localEulerAngles({0, 90, 0});
    flipper->RunFlipH(front, back, 0.5f);
    Engine::Get().Advance(0.45, 0.01);
    EXPECT_GT(front->localEulerAngles().y, 60);
    EXPECT_NEAR(back->localEulerAngles().y, 90, 1e-3);
    Engine::Get().Advance(1.2, 0.01);
    EXPECT_NEAR(front->localEulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(back->localEulerAngles().y, 0, 1e-3);
    EXPECT_TRUE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    engine::Destroy(flipper->gameObject());
    EXPECT_EQ(AnimateCommon::main(), nullptr);
}
