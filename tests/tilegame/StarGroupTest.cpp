// The star bar: the drain after the grace time, stars at the thresholds, the
// gains of a match and what stops the clock.
#include "BarTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace bartest;

namespace {

// Each test gets a fresh star bar under its own canvas. PLAYING is set last, since the bar's clock
// stands still in the other states tried below.
class StarGroupTest : public BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        MakeScene(10);
        auto tmpl = engine::Template::Load(kStarGroupTemplate);
        ASSERT_TRUE(tmpl);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        stars = tmpl->InstantiateAs<StarGroup>(canvas);
        ASSERT_TRUE(stars);
        stars->InitStarGroup(ConfigLevelGame{});
        ConfigTile::gameState = GAME_STATE::PLAYING;
    }
};

}  // namespace

TEST_F(StarGroupTest, WithTheDefaultValuesStarsGoAt31_56And81SecondsAndTheBarEmptiesAt105) {
    struct Step {
        double at;
        int stars;
    };
    // The score is 105 minus the time, held at 100 for the first five seconds. A star goes when
    // the score rounded up falls under 75, 50 or 25: at 30.9 s it is 74.1, ceiling 75, still three
    // stars; at 31.1 s it is 73.9, ceiling 74, so two.
    const Step steps[] = {{4.9, 3}, {30.9, 3}, {31.1, 2}, {55.9, 2}, {56.1, 1}, {80.9, 1}, {81.1, 0}, {104.9, 0}};
    double now = 0;
    for (const Step& s : steps) {
        Run(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(stars->GetCurrStar(), s.stars);
        EXPECT_NEAR(stars->score, std::min(100.0, 105.0 - s.at), 0.05);
        EXPECT_NEAR(stars->imgProgress->fillAmount(), stars->score / 100, 1e-4);
    }
    EXPECT_TRUE(stars->isCountDownTime);
    // 104.9 s plus 0.2 passes 105, where the score must stop at exactly 0.
    Run(0.2);
    EXPECT_EQ(stars->score, 0);
    EXPECT_FALSE(stars->isCountDownTime);
    // Once the score is gone a match adds nothing.
    stars->AddScore();
    EXPECT_EQ(stars->score, 0);
}

TEST_F(StarGroupTest, TheStarsSitAtTheirThresholdsAndALostOneTurnsDark) {
    const float xs[] = {-143.25f, 0, 143.25f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(stars->listStars[static_cast<size_t>(i)]->rectTransform()->anchoredPosition().x, xs[i], 1e-3);
    auto dark = stars->spriteStar_Dark;
    ASSERT_TRUE(dark);
    // The score is now 73.95, so the count has dropped while the third image still shows its old
    // sprite. The dark one must be there 0.1 s later, with scale and rotation back at rest by
    // 31.55 s.
    Run(31.05);
    EXPECT_EQ(stars->GetCurrStar(), 2);
    engine::Image* third = stars->listStars[2].get();
    EXPECT_NE(third->sprite, dark);
    Run(0.1);
    EXPECT_EQ(third->sprite, dark);
    Run(0.4);
    EXPECT_NEAR(third->gameObject()->localScale().x, 1, 1e-3);
    EXPECT_NEAR(third->gameObject()->localEulerAngles().z, 0, 1e-3);
    EXPECT_NE(stars->listStars[1]->sprite, dark);
}

TEST_F(StarGroupTest, AMatchAddsThreeButNeverBringsALostStarBack) {
    struct Case {
        float score;
        int held;
        float after;
        int heldAfter;
    };
    // A gain stops just under the threshold of a lost star: 73 + 3 = 76 would pass 75 with two
    // stars held, so it ends at 74.99. With three held, 98 stops at 100.
    const Case cases[] = {{73, 2, 74.99f, 2}, {98, 3, 100, 3}, {60, 3, 63, 3}, {48, 1, 49.99f, 1}, {10, 0, 13, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        stars->score = c.score;
        stars->currStar = c.held;
        stars->countDownTimeA = 4;
        stars->AddScore();
        EXPECT_NEAR(stars->score, c.after, 1e-4);
        EXPECT_EQ(stars->currStar, c.heldAfter);
        EXPECT_EQ(stars->countDownTimeA, 0);
    }
    // The grace time starts again with each match; the fill follows in 0.2 s.
    stars->score = 50;
    stars->currStar = 3;
    stars->AddScore();
    Run(0.25);
    EXPECT_NEAR(stars->imgProgress->fillAmount(), 0.53f, 1e-3);
    // 4.85 s after the match is still inside the five-second grace, so 53 has not moved.
    Run(4.6);
    EXPECT_NEAR(stars->score, 53, 1e-3);
}

TEST_F(StarGroupTest, ACeilingAtTheThresholdKeepsTheStar) {
    // Past the grace time, so the next frame drains. The added kDt cancels that frame's loss at
    // one point per second and lands the score on 74.2 or 74.0.
    stars->countDownTimeA = 10;
    stars->score = 74.2f + kDt;
    Frames(1);
    EXPECT_EQ(stars->currStar, 3);  // 74.2, ceiling 75
    stars->score = 74.0f + kDt;
    Frames(1);
    EXPECT_EQ(stars->currStar, 2);  // 74.0
}

TEST_F(StarGroupTest, PausesPopupsAndDueTutorialsStopTheClock) {
    for (GAME_STATE s : {GAME_STATE::START, GAME_STATE::PAUSE, GAME_STATE::SHOP, GAME_STATE::WIN, GAME_STATE::LOSE}) {
        ConfigTile::gameState = s;
        Run(20);
    }
    EXPECT_EQ(stars->countDownTimeA, 0);
    EXPECT_EQ(stars->score, 100);
    ConfigTile::gameState = GAME_STATE::PLAYING;
    // Level 3 with its tutorial not done: the suggest tutorial is due.
    play->level = 3;
    engine::Preferences::SetInt(ConfigTile::TUT_3, 0);
    Run(20);
    EXPECT_EQ(stars->score, 100);
    ConfigTile::SetTut_3_Finished();
    // Five seconds of grace and one of drain give 99, so the 20 s under the due tutorial used up
    // no grace.
    Run(6);
    EXPECT_NEAR(stars->score, 99, 0.05);
}
