/*
 * Checks the easing function against a table of reference values, at its two ends and outside its
 * range. One shared table drives both the quarter-point comparison and the end checks, so a new
 * row is covered by both without further code. The last test looks at the overshoot of OutBack,
 * whose peak falls between the quarter points and so is not seen by the table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// One row of the table. Values may leave the range 0 to 1 between the ends, as the Back and
// Elastic curves do.
struct EaseCase {
    Ease ease;
    // For InQuad, which is t squared, the entry at 0.25 is 0.0625 and the one at 0.75 is 0.5625.
    std::vector<float> at;  // progress at t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values from the original (time, begin, change, duration) forms of
// the curves, evaluated with duration 2, begin 3 and change 5 and normalised.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, {0.0f, 0.250000000f, 0.500000000f, 0.750000000f, 1.000000000f}},
    {Ease::InSine, {0.0f, 0.076120467f, 0.292893219f, 0.617316568f, 1.000000000f}},
    {Ease::OutSine, {0.0f, 0.382683432f, 0.707106781f, 0.923879533f, 1.000000000f}},
    {Ease::InOutSine, {0.0f, 0.146446609f, 0.500000000f, 0.853553391f, 1.000000000f}},
    {Ease::InQuad, {0.0f, 0.062500000f, 0.250000000f, 0.562500000f, 1.000000000f}},
    {Ease::OutQuad, {0.0f, 0.437500000f, 0.750000000f, 0.937500000f, 1.000000000f}},
    {Ease::InOutQuad, {0.0f, 0.125000000f, 0.500000000f, 0.875000000f, 1.000000000f}},
    {Ease::InCubic, {0.0f, 0.015625000f, 0.125000000f, 0.421875000f, 1.000000000f}},
    {Ease::OutCubic, {0.0f, 0.578125000f, 0.875000000f, 0.984375000f, 1.000000000f}},
    {Ease::InOutCubic, {0.0f, 0.062500000f, 0.500000000f, 0.937500000f, 1.000000000f}},
    {Ease::InQuart, {0.0f, 0.003906250f, 0.062500000f, 0.316406250f, 1.000000000f}},
    {Ease::OutQuart, {0.0f, 0.683593750f, 0.937500000f, 0.996093750f, 1.000000000f}},
    {Ease::InOutQuart, {0.0f, 0.031250000f, 0.500000000f, 0.968750000f, 1.000000000f}},
    {Ease::InQuint, {0.0f, 0.000976562f, 0.031250000f, 0.237304688f, 1.000000000f}},
    {Ease::OutQuint, {0.0f, 0.762695312f, 0.968750000f, 0.999023438f, 1.000000000f}},
    {Ease::InOutQuint, {0.0f, 0.015625000f, 0.500000000f, 0.984375000f, 1.000000000f}},
    {Ease::InExpo, {0.0f, 0.005524272f, 0.031250000f, 0.176776695f, 1.000000000f}},
    {Ease::OutExpo, {0.0f, 0.823223305f, 0.968750000f, 0.994475728f, 1.000000000f}},
    {Ease::InOutExpo, {0.0f, 0.015625000f, 0.500000000f, 0.984375000f, 1.000000000f}},
    {Ease::InCirc, {0.0f, 0.031754163f, 0.133974596f, 0.338562172f, 1.000000000f}},
    {Ease::OutCirc, {0.0f, 0.661437828f, 0.866025404f, 0.968245837f, 1.000000000f}},
    {Ease::InOutCirc, {0.0f, 0.066987298f, 0.500000000f, 0.933012702f, 1.000000000f}},
    {Ease::InBack, {0.0f, -0.064136562f, -0.087697500f, 0.182590312f, 1.000000000f}},
    {Ease::OutBack, {0.0f, 0.817409687f, 1.087697500f, 1.064136562f, 1.000000000f}},
    {Ease::InOutBack, {0.0f, -0.099681844f, 0.500000000f, 1.099681844f, 1.000000000f}},
    {Ease::InElastic, {0.0f, -0.005524272f, -0.015625000f, 0.088388348f, 1.000000000f}},
    {Ease::OutElastic, {0.0f, 0.911611652f, 1.015625000f, 1.005524272f, 1.000000000f}},
    {Ease::InOutElastic, {0.0f, 0.011969444f, 0.500000000f, 0.988030556f, 1.000000000f}},
    {Ease::InBounce, {0.0f, 0.027343750f, 0.234375000f, 0.527343750f, 1.000000000f}},
    {Ease::OutBounce, {0.0f, 0.472656250f, 0.765625000f, 0.972656250f, 1.000000000f}},
    {Ease::InOutBounce, {0.0f, 0.117187500f, 0.500000000f, 0.882812500f, 1.000000000f}},
};

TEST(TweenEaseTest, MatchesStandardCurvesAtQuarterPoints) {
    // The count is written by hand: a curve added to the enum needs a row above and a new number
    // here.
    ASSERT_EQ(kCases.size(), 31u);  // every curve of the enum
    // Quarters are exact in binary floating point, so the inputs add no rounding error. The
    // tolerance below only has to absorb the rounded table and the float arithmetic of the curve.
    const float ts[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const auto& c : kCases)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(EaseValue(c.ease, ts[i]), c.at[i], 2e-6f) << EaseName(c.ease) << " at " << ts[i];
}

TEST(TweenEaseTest, EndsAreExactAndInputIsClamped) {
    for (const auto& c : kCases) {
        // Compared exactly, because a finished tween should rest on its target and not just near
        // it. The raw InExpo formula, 2^(10(t-1)), would give about 0.00098 at 0, so the ends
        // can't be left to the formulas alone.
        EXPECT_EQ(EaseValue(c.ease, 0), 0.0f) << EaseName(c.ease);
        EXPECT_EQ(EaseValue(c.ease, 1), 1.0f) << EaseName(c.ease);
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << EaseName(c.ease);
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f) << EaseName(c.ease);
        // NaN fails every ordered comparison and can slip through a plain clamp, so it needs its
        // own check. It must come out as the start value.
        EXPECT_EQ(EaseValue(c.ease, NAN), 0.0f) << EaseName(c.ease);
    }
}

TEST(TweenEaseTest, BackOvershootUsesStandardConstant) {
    // OutBack peaks at 1 + 0.1 for the overshoot 1.70158 (the "10 %" curve).
    float peak = 0;
    // The peak lies near t = 0.58, between two table points; at t = 0.5 the curve has only reached
    // 1.0877. Steps of 0.001 come close enough to it for the tolerance below.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    EXPECT_FLOAT_EQ(kBackOvershoot, 1.70158f);
}

}  // namespace
