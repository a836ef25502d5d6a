// Timed actions: the lifecycle of the action base (waking resets template
// values, a non-looping action ends and removes itself, a reversed one never
// ends, a looping one starts again), blinking and turning.
#include <vector>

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
    auto* blink = GameObject::Create("Blink")->AddComponent<ActionBlink>();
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
    EXPECT_EQ(blink->gameObject()->GetComponent<ActionBlink>(), nullptr);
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
