#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenLoop.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

class TweenLoopTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        tween::KillAll();
    }
    void TearDown() override {
        eng().SetTimeScale(1);
        tween::KillAll();
        CoreTest::TearDown();
    }
    // An object at (1, 2, 0) with a loop of 0.5 s each way, moving by (-1, 1).
    GameObject* MakeLooper(bool ignoreTimeScale) {
        GameObject* o = GameObject::Create("hand");
        o->set_localPosition({1, 2, 0});
        o->SetActive(false);  // set up before it wakes, as a template would
        auto* loop = o->AddComponent<TweenLoop>();
        loop->moveBy = {-1, 1, 0};
        loop->scaleBy = 0.5f;
        loop->halfPeriod = 0.5f;
        loop->ignoreTimeScale = ignoreTimeScale;
        o->SetActive(true);
        return o;
    }
};

// Out and back, over and over; a paused game stops only a scaled loop.
TEST_F(TweenLoopTest, GoesOutAndBackForeverAndHonoursItsTimeMode) {
    struct Case {
        const char* what;
        bool ignoreTimeScale;
        float timeScale;
        bool moves;
    } cases[] = {
        {"unscaled at normal speed", true, 1, true},
        {"unscaled while paused", true, 0, true},
        {"scaled while paused", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng().Reset();
        tween::KillAll();
        eng().SetTimeScale(c.timeScale);
        GameObject* o = MakeLooper(c.ignoreTimeScale);
        Frames(5);  // half a period: at the far end
        if (c.moves) {
            EXPECT_NEAR(o->localPosition().x, 0, 1e-3);
            EXPECT_NEAR(o->localPosition().y, 3, 1e-3);
            EXPECT_NEAR(o->localScale().x, 0.5, 1e-3);
            Frames(5);  // back at rest
            EXPECT_NEAR(o->localPosition().x, 1, 1e-3);
            Frames(100 + 5);  // still going ten seconds on
            EXPECT_NEAR(o->localPosition().x, 0, 1e-3);
        } else {
            EXPECT_NEAR(o->localPosition().x, 1, 1e-6);
            EXPECT_NEAR(o->localScale().x, 1, 1e-6);
        }
    }
}

// Switching the object off mid-motion puts it back at rest; on again, it
// loops from there, not from where it was stopped.
TEST_F(TweenLoopTest, OffRestoresTheRestPlaceAndOnRestartsFromIt) {
    GameObject* o = MakeLooper(true);
    Frames(2);
    ASSERT_NE(o->localPosition().x, 1);
    o->SetActive(false);
    EXPECT_EQ(o->localPosition().x, 1);
    EXPECT_EQ(o->localPosition().y, 2);
    EXPECT_EQ(o->localScale().x, 1);
    Frames(3);
    EXPECT_EQ(o->localPosition().x, 1);
    o->SetActive(true);
    Frames(5);
    EXPECT_NEAR(o->localPosition().x, 0, 1e-3);
    EXPECT_NEAR(o->localPosition().y, 3, 1e-3);
}

TEST_F(TweenLoopTest, AZeroPeriodIsReportedAndTheObjectStaysStill) {
    GameObject* o = GameObject::Create("hand");
    o->SetActive(false);
    auto* loop = o->AddComponent<TweenLoop>();
    loop->moveBy = {1, 0, 0};
    loop->halfPeriod = 0;
    o->SetActive(true);
    Frames(5);
    EXPECT_EQ(o->localPosition().x, 0);
    EXPECT_TRUE(ErrorContains("halfPeriod"));
}

}  // namespace
