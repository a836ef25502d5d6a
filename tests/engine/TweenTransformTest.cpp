/*
 * Checks tweens that act on an object's transform: which way and how far rotations turn, moves
 * given in world space or per axis, and punches that swing out and come back. Angles are compared
 * as raw, unwrapped values, since the turning direction and the number of turns are what matter.
 * Punches are sampled frame by frame and projected onto their punch vector, which measures each
 * swing as a fraction of the full punch. The fixture clears the process-wide tween registry around
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

class TweenTransformTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        tween::KillAll();
    }
    // Kills the tweens while the base fixture is still up, since they hold raw pointers to objects
    // made in the test.
    void TearDown() override {
        tween::KillAll();
        CoreTest::TearDown();
    }
};

// ---------------------------------------------------------------- rotation

struct RotateCase {
    const char* name;
    float start, target;
    RotateMode mode;
    float end;  // the raw angle the tween ends on
};

TEST_F(TweenTransformTest, RotateModes) {
    // In Fast mode a change of more than 180 degrees is corrected by one full turn only. For
    // FastWheel the target is -1665, and the change from 30 is -1695, which becomes -1335, so the
    // tween ends on -1305. The correction is measured from the start reduced to [0, 360) but is
    // added to the raw start, so a start of -1440 ends on -2790.
    const std::vector<RotateCase> cases = {
        {"FastShort", 0, 90, RotateMode::Fast, 90},
        {"FastBackToZero", 12, 0, RotateMode::Fast, 0},
        {"FastAcrossZero", 350, 10, RotateMode::Fast, 370},      // +20, not -340
        {"FastNegativeStart", -10, 0, RotateMode::Fast, 0},      // read as 350: +10
        {"FastTargetAbove360", 0, 370, RotateMode::Fast, 10},    // reduced modulo 360
        {"FastLongWayRound", 0, 270, RotateMode::Fast, -90},     // change of 270 becomes -90
        // The wheel: target 45 k - 1800 from s in [0, 360) turns by 45 k - 1440 - s.
        {"FastWheel", 30, 45 * 3 - 1800, RotateMode::Fast, 30 + (45 * 3 - 1440 - 30)},
        {"FastWheelAfterSpins", -1440, 45 * 2 - 1800, RotateMode::Fast, -1440 + (45 * 2 - 1440)},
        {"Beyond360", 0, 720, RotateMode::FastBeyond360, 720},
        {"Beyond360Negative", 30, -400, RotateMode::FastBeyond360, -400},
        {"LocalAxisAdd", 30, 90, RotateMode::LocalAxisAdd, 120},
        {"LocalAxisAddNegative", 30, -1000, RotateMode::LocalAxisAdd, -970},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* o = GameObject::Create(c.name);
        // The x angle of 5 is there to be disturbed: a tween that rewrote all the axes from zero
        // would be caught by the check below.
        o->set_localEulerAngles({5, 0, c.start});
        tween::LocalRotateZ(o, c.target, 0.5f, c.mode);
        Frames(5);
        EXPECT_NEAR(o->localEulerAngles().z, c.end, 1e-3f);
        EXPECT_EQ(o->localEulerAngles().x, 5.0f);  // other axes untouched
    }
}

TEST_F(TweenTransformTest, WheelTurnsThreeToFiveTimesAndRestsOnItsSector) {
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        auto* wheel = GameObject::Create("wheel");
        // Since 3 and 8 share no factor, k * 3 % 8 visits each of the eight sectors once. For k =
        // 1 the wheel rests at 3 * 45 + 7 = 142 degrees.
        float s = 45.0f * ((k * 3) % 8) + 7;  // some resting angle in [0, 360)
        wheel->set_localEulerAngles({0, 0, s});
        tween::LocalRotateZ(wheel, 45.0f * k - 1800, 5.0f).SetEase(Ease::InOutExpo);
        float last = s;
        // 50 frames of 0.1 s cover the whole 5 s spin.
        for (int i = 0; i < 50; ++i) {
            Frames(1);
            float z = wheel->localEulerAngles().z;
            EXPECT_LE(z, last + 1e-3f);  // always turning the same way
            last = z;
        }
        float turned = s - wheel->localEulerAngles().z;
        // The wheel turns by 1440 + s - 45 k degrees. With s in [0, 360) and k up to 7 that lies
        // between 1440 - 315 = 1125 and 1440 + 360 = 1800; k = 1 from 142 gives 1537.
        EXPECT_GE(turned, 1125 - 1e-2f);
        EXPECT_LE(turned, 1800 + 1e-2f);
        // fmod keeps the sign of its first argument, and the wheel ends on a negative angle: -1395
        // gives -315, which the next line lifts to 45.
        float rest = std::fmod(wheel->localEulerAngles().z, 360.0f);
        if (rest < 0) rest += 360;
        EXPECT_NEAR(rest, std::fmod(45.0f * k, 360.0f), 1e-2f);
    }
}

TEST_F(TweenTransformTest, EulerRotationAppliesTheModePerAxis) {
    auto* o = GameObject::Create("o");
    o->set_localEulerAngles({350, 0, 100});
    // Each axis picks its own direction: x goes up by 20 to 370, y turns a change of 200 into
    // -160, and z simply falls by 100 to 0.
    tween::LocalRotate(o, {10, 200, 0}, 0.2f);
    Frames(2);
    EXPECT_NEAR(o->localEulerAngles().x, 370, 1e-3f);
    EXPECT_NEAR(o->localEulerAngles().y, -160, 1e-3f);
    EXPECT_NEAR(o->localEulerAngles().z, 0, 1e-3f);
}

// ---------------------------------------------------------------- moves

TEST_F(TweenTransformTest, WorldMoveUnderAScaledMovedParent) {
    auto* parent = GameObject::Create("parent");
    parent->set_localPosition({10, 0, 0});
    parent->set_localScale({2, 2, 2});
    auto* child = GameObject::Create("child", parent);
    tween::Move(child, {0, 4, 0}, 0.3f);
    Frames(3);
    EXPECT_NEAR(child->position().x, 0, 1e-4f);
    EXPECT_NEAR(child->position().y, 4, 1e-4f);
    // The parent sits at 10 with scale 2, so world x = 0 is (0 - 10) / 2 = -5 in the child's own
    // space.
    EXPECT_NEAR(child->localPosition().x, -5, 1e-4f);
}

TEST_F(TweenTransformTest, PerAxisMovesRunSideBySide) {
    auto* o = GameObject::Create("o");
    // The x tween ends after two frames while y runs for four. Each must write its own axis only,
    // or the longer one would undo the shorter.
    tween::LocalMoveX(o, 2, 0.2f);
    tween::LocalMoveY(o, 3, 0.4f);
    Frames(4);
    EXPECT_EQ(o->localPosition(), (Vec3{2, 3, 0}));
}

TEST_F(TweenTransformTest, NullOrDestroyedObjectGivesAnInactiveTween) {
    EXPECT_FALSE(tween::LocalMove(nullptr, {1, 1, 1}, 1).IsActive());
    EXPECT_TRUE(ErrorContains("tween::LocalMove: no object"));
    auto* o = GameObject::Create("o");
    Destroy(o);
    // Options can still be chained onto the inactive handle, so callers need no check between
    // creating a tween and configuring it.
    EXPECT_FALSE(tween::PunchScale(o, {1, 1, 1}, 1).SetLoops(2).IsActive());
    EXPECT_TRUE(ErrorContains("tween::PunchScale: the object is destroyed"));
    EXPECT_EQ(tween::Count(), 0);
}

// ---------------------------------------------------------------- punches

TEST(TweenPunchShapeTest, SwingsOutBackAndDecaysToZero) {
    using detail::PunchTween;
    EXPECT_EQ(PunchTween::Shape(0, 4, 1), 0.0f);
    EXPECT_EQ(PunchTween::Shape(1, 4, 1), 0.0f);
    // With four swings the turning points fall on the quarters, and their sizes shrink by a third
    // each time: 1, 2/3, 1/3 and finally 0.
    EXPECT_FLOAT_EQ(PunchTween::Shape(0.25f, 4, 1), 1.0f);       // full punch first
    EXPECT_FLOAT_EQ(PunchTween::Shape(0.5f, 4, 1), -2.0f / 3);   // back past the start
    EXPECT_FLOAT_EQ(PunchTween::Shape(0.75f, 4, 1), 1.0f / 3);   // smaller
    // The last argument scales only the swings past the start: half of 2/3 is 1/3. At 0, as in the
    // loop below, the shape never goes negative.
    EXPECT_FLOAT_EQ(PunchTween::Shape(0.5f, 4, 0.5f), -1.0f / 3);
    for (int i = 0; i <= 100; ++i) EXPECT_GE(PunchTween::Shape(i / 100.0f, 6, 0), 0.0f);
}

struct PunchCase {
    const char* name;
    std::function<Tween(GameObject*)> make;
    std::function<Vec3(GameObject*)> read;
    Vec3 punch;
    bool swingsBack;  // more than two swings
};

TEST_F(TweenTransformTest, PunchesShakeAndEndExactlyAtTheStart) {
    const std::vector<PunchCase> cases = {
        {"Position", [](GameObject* o) { return tween::PunchPosition(o, {10, 10, 10}, 2, 10, 3).SetEase(Ease::InQuart); },
         [](GameObject* o) { return o->localPosition(); }, {10, 10, 10}, true},
        {"Rotation", [](GameObject* o) { return tween::PunchRotation(o, {0, 0, 20}, 1, 6, 2).SetEase(Ease::OutQuart); },
         [](GameObject* o) { return o->localEulerAngles(); }, {0, 0, 20}, true},
        {"Scale", [](GameObject* o) { return tween::PunchScale(o, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2).SetEase(
                                              Ease::InOutBack).SetLoops(3); },
         [](GameObject* o) { return o->localScale(); }, {0.3f, 0.3f, 0.3f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* o = GameObject::Create(c.name);
        // Fractions that floats cannot hold exactly, so a punch that returned by adding and
        // subtracting could miss the exact comparison at the end.
        o->set_localPosition({0.1f, 0.2f, 0.3f});
        o->set_localEulerAngles({1, 2, 3});
        o->set_localScale({1.1f, 1.2f, 1.3f});
        Vec3 start = c.read(o);
        int done = 0;
        Tween t = c.make(o).OnComplete([&] { ++done; });
        float most = 0, least = 0;
        // Runs until the tween ends by itself, so a new case must have a finite number of loops.
        // Steps of 1/60 s are needed to catch the swings of a 0.2 s punch.
        while (t.IsActive()) {
            Frames(1, 1.0f / 60);
            Vec3 d = c.read(o) - start;
            // Along the punch vector only.
            float along = (d.x * c.punch.x + d.y * c.punch.y + d.z * c.punch.z) /
                          (c.punch.x * c.punch.x + c.punch.y * c.punch.y + c.punch.z * c.punch.z);
            // The projection d·p / |p|² is 1 at the full punch: an offset of 10 degrees against a
            // punch of 20 gives 200 / 400 = 0.5. What remains after taking it away is sideways
            // motion, which must be nearly zero.
            EXPECT_NEAR((c.punch * along - d).Length(), 0, 1e-3f);
            most = std::max(most, along);
            least = std::min(least, along);
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(c.read(o), start);  // exactly
        EXPECT_GT(most, 0.5f);
        EXPECT_LE(most, 1.0f + 1e-4f);
        if (c.swingsBack) EXPECT_LT(least, 0.0f);  // back past the start
        else EXPECT_EQ(least, 0.0f);
        // The cases pass 3 and 2 as their last argument, yet a swing back may not exceed the size
        // of the punch itself.
        EXPECT_GE(least, -1.0f - 1e-4f);
    }
}

TEST_F(TweenTransformTest, PunchStartsFromTheValueAtItsStart) {
    auto* o = GameObject::Create("o");
    tween::PunchScale(o, {0.2f, 0.2f, 0.2f}, 0.5f).SetDelay(0.2f);
    Frames(1);
    // Changed at 0.1 s, inside the 0.2 s delay. A punch that had recorded its base at creation
    // would end on 1.
    o->set_localScale({2, 2, 2});
    Frames(10);
    EXPECT_EQ(o->localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTransformTest, RepunchAfterKillStartsFromTheReset) {
    // A counter: kill its tweens, reset its scale to 1, punch again.
    auto* text = GameObject::Create("coins");
    // The order matters: a tween still alive would write over the reset, and the new punch takes
    // the scale it finds as its base, so without the reset it would settle on a half-punched size.
    auto punch = [&] {
        tween::Kill(text);
        text->set_localScale({1, 1, 1});
        tween::PunchScale(text, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2).SetEase(Ease::InOutBack).SetRelative().SetLoops(3);
    };
    punch();
    Frames(2, 0.05f);
    EXPECT_NE(text->localScale(), (Vec3{1, 1, 1}));
    punch();
    EXPECT_EQ(tween::Count(), 1);
    // One second in all, more than the three loops of 0.2 s need.
    Frames(20, 0.05f);
    EXPECT_EQ(text->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(tween::Count(), 0);
}

}  // namespace
