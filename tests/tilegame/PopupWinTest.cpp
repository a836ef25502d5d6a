/*
 * Tests WinPopup2 from its template: the coins paid when it opens, the timed reveal of its parts,
 * the bonus slider, the chest stars and the ways out. ShowWinPopup pays for the stars at once,
 * then the stars, bonus button and action buttons appear over time, so tests step frames until the
 * part they need is up. Coins and stars live in ConfigTile and carry over between cases, which is
 * why tests compare with a balance read beforehand or use a fresh level. Some tests call the
 * handlers directly to get past a disabled button or to fix the slider value.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Slider.h"
#include "tests/tilegame/PopupTestSupport.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/WinPopup2.h"

using popuptest::PopupTest;

namespace {

class WinPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        win = MakePopup<WinPopup2>("Prefab/Popup/WinPopup2");
        ASSERT_TRUE(win);
        ASSERT_EQ(WinPopup2::instance.get(), win) << "reachable before it is first shown";
    }
    // Opens the popup and runs until the bonus button is up.
    void OpenAndShowBonus(int level, int stars) {
        win->ShowWinPopup(level, stars, 99);
        // Waits for the lock group to go as well, because a click under it would not reach the
        // button. TimeUntil gives up after 6 seconds without failing, hence the assertion that
        // follows.
        TimeUntil([&] { return Active(win->btnClaimxReward.get()) && !Active(win->lockGroup.get()); });
        ASSERT_TRUE(Active(win->btnClaimxReward.get()));
    }
    WinPopup2* win = nullptr;
};

TEST_F(WinPopupTest, PaysTheCoinsOfTheStarsAtOnceAndOnlyOnce) {
    struct Case {
        int stars, paid;
    } cases[] = {{1, 2}, {2, 3}, {3, 5}};
    int level = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const int before = ConfigTile::currCoin;
        win->ShowWinPopup(++level, c.stars, 1000);  // the play screen's coin value is not used
        // No frame has run since the call, so the coins are paid inside ShowWinPopup. The running
        // balance and the stored one must agree: with 3 stars both rise by 5.
        EXPECT_EQ(ConfigTile::currCoin, before + c.paid);
        EXPECT_EQ(ConfigTile::GetCoin(), before + c.paid);
        EXPECT_EQ(win->txtClaimCoin->text, "+" + std::to_string(c.paid));
        // The label starts at twice the base pay, for example "+10" for the 5 coins of three
        // stars.
        EXPECT_EQ(win->txtClaimxRewardCoin->text, "+" + std::to_string(c.paid * 2));
        Run(3);
        win->TouchClaim();  // the claim again (a second tap) pays nothing more
        Run(0.5);
        EXPECT_EQ(ConfigTile::currCoin, before + c.paid);
    }
}

TEST_F(WinPopupTest, ZeroStarsKeepThePreviousCoinValueAndShowNoStar) {
    const int before = ConfigTile::currCoin;
    win->ShowWinPopup(3, 0, 7);
    EXPECT_EQ(win->coinValue, 0);  // nothing before on the first show
    EXPECT_EQ(ConfigTile::currCoin, before);
    const double t = TimeUntil([&] { return Active(win->btnClaimxReward.get()); });
    EXPECT_NEAR(t, 0.6, 0.11);  // 0.1 s after the panel's 0.4 s wait
    EXPECT_EQ(sound->Count("PlaySound_WinStarPop"), 0);
    for (auto& star : win->listStars) EXPECT_FALSE(Active(star.get()));
}

TEST_F(WinPopupTest, RevealsTheStarsOneByOneWithASoundEach) {
    win->ShowWinPopup(4, 3, 0);
    std::vector<double> shownAt;
    double t = 0;
    // Samples every frame for 1.2 s. The number of times already noted is also the index of the
    // next star to look for, so stars are recorded in order and stars that appear together get the
    // same time.
    while (t < 1.2) {
        Frames(1);
        t += metatest::kDt;
        while (shownAt.size() < 3 && Active(win->listStars[shownAt.size()].get())) shownAt.push_back(t);
    }
    ASSERT_EQ(shownAt.size(), 3u);
    // The first star may come between 0.39 and 0.61 s. The gaps must lie between 0.04 and 0.16 s,
    // so two stars in the same frame would fail.
    EXPECT_NEAR(shownAt[0], 0.5, 0.11);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.1, 0.06);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 0.1, 0.06);
    EXPECT_EQ(sound->Count("PlaySound_WinStarPop"), 3);
}

TEST_F(WinPopupTest, ThePanelsPartsLieInBandsOfTheirOwn) {
    // The coin chip shows and hides (growing) while the stars and the bonus
    // labels stand; the stars, bonus button and action row pop in. No part
    // may reach another at any moment: each is taken at its largest.
    const auto largest = [](const KTUIViewBehavior& b) {
        if (!b.uIAnimationData) return 1.0f;
        const auto& sc = b.uIAnimationData->animation.scale;
        // Never below 1, since a part ends at its normal size even if its animation starts
        // smaller: a scale from 0 to 1 counts as 1.
        return sc.enabled ? std::max({sc.from.x, sc.to.x, 1.0f}) : 1.0f;
    };
    KTUIView* star = win->listStars[0]->GetComponent<KTUIView>();
    ASSERT_TRUE(star && win->popupReward && star->ShowBehavior.uIAnimationData);
    const float chip = largest(win->popupReward->HideBehavior);
    // As a star never grows past its normal size, the empty star slots can be checked below at
    // growth 1.
    EXPECT_LE(largest(star->ShowBehavior), 1.0f) << "a star pops in from small";
    std::vector<std::pair<std::string, float>> parts{
        {"Panel/Ribbon", 1}, {"Panel/Title", 1},      {"Panel/Reward", chip},         {"Panel/BonusTitle", 1},
        {"Panel/Slider", 1}, {"Panel/Slider/x5_3", 1}, {"Panel/BtnClaimxReward", 1}, {"Panel/Action", 1}};
    for (const char* s : {"Panel/StarsBg/Empty0", "Panel/StarsBg/Empty1", "Panel/StarsBg/Empty2"}) parts.push_back({s, 1});
    // Eight parts and three star slots make 55 pairs. The label x5_3 is a child of the slider, yet
    // it too must lie outside the slider's own rectangle.
    ExpectApart(win->gameObject(), parts);
}

TEST_F(WinPopupTest, TheSliderTableAtItsBoundaries) {
    struct Case {
        float v;
        int x;
    } cases[] = {{0.0f, 2},   {0.1139f, 2}, {0.114f, 3}, {0.2399f, 3}, {0.24f, 4},  {0.3999f, 4},
                 {0.4f, 5},   {0.5f, 5},    {0.5999f, 5}, {0.6f, 4},   {0.7599f, 4}, {0.76f, 3},
                 {0.8859f, 3}, {0.886f, 2}, {1.0f, 2}};
    // A boundary belongs to the band that starts there: 0.1139 still gives 2 while 0.114 gives 3.
    // The multipliers rise to 5 between 0.4 and 0.6 and fall back to 2 from 0.886 on.
    for (const Case& c : cases) EXPECT_EQ(WinPopup2::MultiplierAt(c.v), c.x) << c.v;
    win->ShowWinPopup(5, 3, 0);
    // 0.45 lies in the band of 5, and three stars are worth 5 coins, so the label shows 25.
    win->Slider_UpdateValue(0.45f);
    EXPECT_EQ(win->xReward, 5);
    EXPECT_EQ(win->txtClaimxRewardCoin->text, "+25");
}

TEST_F(WinPopupTest, TheBonusKeepsTheMultiplierOfTheTapAndIsTakenOnce) {
    OpenAndShowBonus(6, 2);  // 3 coins paid at open
    const int afterOpen = ConfigTile::currCoin;
    ASSERT_TRUE(win->sliderRunning());
    Run(0.37);  // the slider sweeps
    Click(win->btnClaimxReward.get());
    // Checked before any frame runs: the click itself must stop the slider, otherwise the
    // multiplier could change during the click animation.
    EXPECT_FALSE(win->sliderRunning());
    const float v = win->sliderReward->value();
    const int x = win->xReward;
    EXPECT_EQ(x, WinPopup2::MultiplierAt(v));
    Run(0.5);  // the click animation: the multiplier stays
    EXPECT_FLOAT_EQ(win->sliderReward->value(), v);
    // The bonus comes on top of the 3 coins paid at opening. With a multiplier of 4, for example,
    // 12 more are added and the win brings 15 in all.
    EXPECT_EQ(ConfigTile::currCoin, afterOpen + 3 * x);
    EXPECT_FALSE(win->btnClaimxReward->Interactable());
    EXPECT_FALSE(win->btnClaim->Interactable());
    // Direct calls go past the disabled buttons, so the handlers themselves must refuse to pay a
    // second time.
    win->TouchClaimxReward();
    win->TouchClaim();
    Run(1);
    EXPECT_EQ(ConfigTile::currCoin, afterOpen + 3 * x);
}

TEST_F(WinPopupTest, AfterTheBonusTheActionPanelAnswersAsAfterTheClaim) {
    // The bonus tapped as soon as it shows and long after Home came: either
    // way the blocker goes and Next Level and Home are there at their times.
    struct Case {
        double tapAfter;
        double homeBy;  // Home shown this long after the bonus is paid
    } cases[] = {{0.0, 2.2}, {3.0, 0.0}};
    int level = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapAfter);
        OpenAndShowBonus(++level, 3);
        Run(c.tapAfter);
        Click(win->btnClaimxReward.get());
        Run(0.6);  // the click animation, the video, the claim's 0.2 s
        ASSERT_TRUE(win->isBonusTaken);
        EXPECT_FALSE(Active(win->lockGroup.get()));
        EXPECT_TRUE(Active(win->btnNextLevel.get()));
        Run(c.homeBy);
        EXPECT_TRUE(Active(win->btnHome.get()));
        EXPECT_FALSE(Active(win->lockGroup.get()));
    }
}

TEST_F(WinPopupTest, BonusAtHalfPaysFiveTimesAndAtNineTenthsTwice) {
    struct Case {
        float v;
        int extra;
    } cases[] = {{0.5f, 5 * 5}, {0.9f, 2 * 5}};
    int level = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        OpenAndShowBonus(++level, 3);
        const int before = ConfigTile::currCoin;
        // No frame runs between these calls, so the slider cannot move away from the chosen value
        // before the bonus is paid. Three stars give 5 coins, so 0.5 adds 25 and 0.9 adds 10.
        win->TouchClaimxReward_Start();
        win->sliderReward->set_value(c.v);
        win->Slider_UpdateValue(c.v);
        win->TouchClaimxReward();
        EXPECT_EQ(ConfigTile::currCoin, before + c.extra);
        Run(3);
    }
}

TEST_F(WinPopupTest, ChestStarsCountOnlyNewStarsAndStopAt15) {
    struct Step {
        int level, stars, chest, best;
    } steps[] = {{7, 2, 2, 2}, {7, 3, 3, 3}, {7, 1, 3, 3}, {8, 3, 6, 3}};
    // Level 7 first brings 2 stars, then 1 more when its best rises from 2 to 3. A later result of
    // 1 adds nothing and keeps the best at 3. Level 8 is new and adds its full 3, which makes 6.
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "level " << s.level << " stars " << s.stars);
        win->ShowWinPopup(s.level, s.stars, 0);
        EXPECT_EQ(ConfigTile::GetChestCountStar(), s.chest);
        EXPECT_EQ(ConfigTile::LevelStar(s.level), s.best);
        Run(0.2);
    }
    // 14 and 3 new stars would be 17, but the chest stops at 15. addStar still reports the 3 stars
    // won.
    ConfigTile::SetChestCountStar(14);
    win->ShowWinPopup(9, 3, 0);
    EXPECT_EQ(win->addStar, 3);
    EXPECT_EQ(ConfigTile::GetChestCountStar(), 15);
    // The best stars survive a reload of the saved state.
    ConfigTile::GetLevelStar();
    EXPECT_EQ(ConfigTile::LevelStar(7), 3);
}

TEST_F(WinPopupTest, NextLevelAndHomeLeaveWithTheTimeScaleAt1) {
    struct Case {
        bool next;
        const char* scene;
    } cases[] = {{true, "Play"}, {false, "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        loaded.clear();
        win->ShowWinPopup(10, 3, 0);
        TimeUntil([&] { return Active(c.next ? win->btnNextLevel.get() : win->btnHome.get()); });
        engine::Engine::Get().SetTimeScale(0.5f);
        Click(c.next ? win->btnNextLevel.get() : win->btnHome.get());
        // Set again after the click, so the scale of 1 read later must come from the step that
        // leaves the scene and not from the click.
        engine::Engine::Get().SetTimeScale(0.5f);
        Run(0.5);
        EXPECT_EQ(engine::Engine::Get().timeScale(), 1.0f);
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(loaded.back(), c.scene);
        // The popup lived in the old scene: a new scene for the next case.
        Frames(1);
        // The scene load destroyed the old canvas and popup, so win has to point to a new one
        // before the next case.
        BuildScene(true);
        win = MakePopup<WinPopup2>("Prefab/Popup/WinPopup2");
        ASSERT_TRUE(win);
    }
}

TEST_F(WinPopupTest, TellsTheHostOfTheWinOnItsFirstFrameOnly) {
    std::vector<bool> results;
    // The hook refers to a local vector. The fixture clears the hook in TearDown, so it does not
    // stay behind for the next test.
    popup::HostGameFinish::hostGameFinish = [&](bool isWin) { results.push_back(isWin); };
    win->ShowWinPopup(11, 2, 0);
    EXPECT_TRUE(results.empty());  // not before its first frame
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    Run(3);
    win->gameObject()->SetActive(false);
    // Showing the same popup object again after it was hidden must not report a second win.
    win->ShowWinPopup(12, 2, 0);
    Frames(2);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(WinPopupTest, WithoutAHostTheEndOfGameCallIsOnlyCounted) {
    win->ShowWinPopup(11, 1, 0);
    Frames(2);
    // The fixture sets the counter to 0 and installs no hook, so the 1 comes from this win.
    EXPECT_EQ(popup::HostGameFinish::calls, 1);
}

}  // namespace
