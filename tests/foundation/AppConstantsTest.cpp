// The framework's constant holders and the base scale of the screen.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "foundation/AppCommon.h"
#include "foundation/AppRes.h"
#include "foundation/AppSceneUtil.h"
#include "foundation/AppString.h"

namespace {

// Sets four screen sizes and checks the base scale for each, then pins constants as literals. A
// 1536 by 2048 screen gives 1 and one of half those sides 0.5; swapping the sides changes nothing.
TEST(AppConstants, BaseScaleByOrientationAndKeysTheOtherPartsStore) {
    const struct {
        int w, h;
        float scale;
    } cases[] = {{1536, 2048, 1.0f}, {768, 1024, 0.5f}, {2048, 1536, 1.0f}, {1024, 768, 0.5f}};
    for (auto& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(AppCommon::scaleBase(), c.scale) << c.w << "x" << c.h;
    }
    engine::Screen::Reset();
    EXPECT_STREQ(AppString::STR_KEY_BACKGROUND_MUSIC, "KEY_BACKGROUND_MUSIC");
    // This stored text keeps its STR_ prefix while the music key has none, so neither can be
    // derived from its constant's name.
    EXPECT_STREQ(AppString::STR_KEY_NOT_FIRST_RUN, "STR_KEY_NOT_FIRST_RUN");
    EXPECT_EQ(AppRes::GOLD_INIT_VALUE, 10);
    EXPECT_EQ(AppRes::colorTitle, engine::Color::Bytes(248, 136, 22));
    EXPECT_FALSE(AppSceneUtil::isNeedLayout || AppSceneUtil::isNeedUpdateLanguage);
}

}  // namespace
