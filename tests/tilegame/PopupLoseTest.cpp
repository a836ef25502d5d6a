/*
 * Plays the lose popup through simulated frames and checks when its buttons appear, what a revive
 * costs, how the panel is laid out and how the player leaves it. Tests present a loss through
 * Lose, step time with Frames, Run or TimeUntil until the wanted button is active, then tap it or
 * call its handler. Results are read from ConfigTile, playScreen and the active flags of the
 * popup's objects. That state is shared between passes, so a loop that shows the popup repeatedly
 * hides it or rebuilds the scene before the next loss.
 */
#include <gtest/gtest.h>

#include "tests/tilegame/PopupTestSupport.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/LosePopup2.h"

using popuptest::PopupTest;

namespace {

class LosePopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        lose = MakePopup<LosePopup2>("Prefab/Popup/LosePopup2");
        ASSERT_TRUE(lose);
        // A fatal failure here keeps the test body from running, so no test goes on with a popup
        // other than the one the static instance points to.
        ASSERT_EQ(LosePopup2::instance.get(), lose);
    }
    // The loss as the play screen hands it over.
    void Lose(int level, bool revived) {
        // Set on each call, because a revive in an earlier pass leaves PLAYING behind and the
        // refused revive is checked to stay at LOSE.
        ConfigTile::gameState = GAME_STATE::LOSE;
        lose->ShowLosePopup(level, revived);
    }
    void WaitForCoinButton() {
        TimeUntil([&] { return Active(lose->btnContinue_Coin.get()); });
        Run(0.3);  // its show animation
    }
    LosePopup2* lose = nullptr;
};

TEST_F(LosePopupTest, TheReviveOfferComesAtItsTimes) {
    Lose(8, false);
    EXPECT_EQ(sound->Count("PlaySound_GameOver"), 1);
    EXPECT_TRUE(Active(lose->lockGroup.get()));
    struct Seen {
        // -1 means not seen yet. A button that never shows keeps it and fails the range checks
        // below, as -1 is far from 0.2.
        double video = -1, coin = -1, noThanks = -1, unlocked = -1;
    } seen;
    double t = 0;
    // The last event is due at about 0.2 + 0.1 + 2.5 = 2.8 s, so 3.5 s leaves room for the
    // tolerances.
    while (t < 3.5) {
        Frames(1);
        t += metatest::kDt;
        auto mark = [&](double& at, bool now) {
            // Keeps only the first frame on which the condition holds.
            if (at < 0 && now) at = t;
        };
        mark(seen.video, Active(lose->btnContinue_Video.get()));
        mark(seen.coin, Active(lose->btnContinue_Coin.get()));
        mark(seen.noThanks, Active(lose->btnNoThanks.get()));
        // Counts as an unlock only because the lock was checked to be active before the first
        // frame.
        mark(seen.unlocked, !Active(lose->lockGroup.get()));
    }
    EXPECT_NEAR(seen.video, 0.2, 0.11);
    EXPECT_NEAR(seen.coin - seen.video, 0.1, 0.06);
    EXPECT_NEAR(seen.unlocked, seen.coin, 0.01);
    EXPECT_NEAR(seen.noThanks - seen.coin, 2.5, 0.06);  // not before
    EXPECT_FALSE(Active(lose->popupAction.get()));
}

TEST_F(LosePopupTest, ACoinReviveNeeds100Coins) {
    struct Case {
        int coins, left;
        // 99 is one coin short and must stay untouched; exactly 100 is enough and leaves 0.
        bool revives;
    } cases[] = {{99, 99, false}, {100, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        ConfigTile::SetCoin(c.coins);
        playScreen->isRevive = false;
        Lose(9, false);
        WaitForCoinButton();
        Tap(lose->btnContinue_Coin.get());
        Run(1);
        EXPECT_EQ(ConfigTile::currCoin, c.left);
        EXPECT_EQ(ConfigTile::GetCoin(), c.left);
        EXPECT_EQ(playScreen->isRevive, c.revives);
        EXPECT_EQ(ConfigTile::gameState, c.revives ? GAME_STATE::PLAYING : GAME_STATE::LOSE);
        // Revived, the popup has closed; short of coins the offer stays.
        EXPECT_EQ(Active(lose), !c.revives);
        EXPECT_EQ(Active(lose->popupReward.get()), !c.revives);
        // After the refusal at 99 coins the popup is still open, so it is hidden before the next
        // loss is shown.
        lose->gameObject()->SetActive(false);
    }
}

TEST_F(LosePopupTest, ASecondTapBeforeThePanelHidesNeitherChargesNorRevivesAgain) {
    ConfigTile::SetCoin(250);
    Lose(9, false);
    WaitForCoinButton();
    // The handlers are called directly with no frame between them, so all three run before the
    // panel can hide. One charge leaves 250 - 100 = 150, a second would leave 50; the balance is
    // read again after a second to catch a late charge.
    lose->TouchContinue_Coin();
    lose->TouchContinue_Coin();  // the panel is still hiding
    lose->TouchContinue_Video();
    EXPECT_EQ(ConfigTile::currCoin, 150);
    Run(1);
    EXPECT_EQ(ConfigTile::currCoin, 150);
    EXPECT_FALSE(Active(lose));
}

TEST_F(LosePopupTest, ALossOnARevivedBoardGoesStraightToRestartAndHome) {
    Lose(10, true);
    double restartAt = -1, homeAt = -1, t = 0;
    while (t < 2.6) {
        Frames(1);
        t += metatest::kDt;
        if (restartAt < 0 && Active(lose->btnRestart.get())) restartAt = t;
        if (homeAt < 0 && Active(lose->btnHome.get())) homeAt = t;
        // Checked on every frame, so even a brief flash of the revive offer fails.
        EXPECT_FALSE(Active(lose->popupReward.get()));
    }
    EXPECT_NEAR(restartAt, 0.1, 0.06);
    EXPECT_NEAR(homeAt - restartAt, 2.0, 0.06);
}

TEST_F(LosePopupTest, NoThanksLeadsToTheActionPanel) {
    Lose(10, false);
    TimeUntil([&] { return Active(lose->btnNoThanks.get()); });
    Run(0.3);
    Tap(lose->btnNoThanks.get());
    TimeUntil([&] { return Active(lose->btnRestart.get()); });
    EXPECT_FALSE(Active(lose->popupReward.get()));
    EXPECT_TRUE(Active(lose->popupAction.get()));
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::LOSE);
}

TEST_F(LosePopupTest, ThePanelClosesUpAroundRestartAndHome) {
    // Declined, or lost again on a revived board: the panel ends a margin
    // below Home, with no band left where the revive offer was, and its top
    // stays where it was.
    ASSERT_TRUE(lose->panel);
    for (bool revived : {false, true}) {
        SCOPED_TRACE(revived ? "revived board" : "declined");
        Lose(10, revived);
        // Read before any frame runs, as the baseline for the top edge once the panel has closed
        // up.
        const float top = BoxOf(lose->panel->gameObject()).y1;
        if (!revived) {
            TimeUntil([&] { return Active(lose->btnNoThanks.get()); });
            Run(0.3);
            Tap(lose->btnNoThanks.get());
        }
        TimeUntil([&] { return Active(lose->btnHome.get()); });
        Run(0.5);
        const Box panel = BoxOf(lose->panel->gameObject());
        const Box home = BoxOf(lose->btnHome->gameObject());
        const Box heart = BoxOf(lose->panel->gameObject()->Find("Heart"));
        const Box restart = BoxOf(lose->btnRestart->gameObject());
        EXPECT_FLOAT_EQ(panel.y1, top);
        // y grows upwards, so this is the margin under Home: a panel bottom at 100 and a Home
        // bottom at 170 give 70, within 40 to 110.
        EXPECT_GT(home.y0 - panel.y0, 40);  // inside the panel's body, with room
        EXPECT_LT(home.y0 - panel.y0, 110);
        // A band left over from the revive offer would widen this gap between the heart and
        // Restart.
        EXPECT_LT(heart.y0 - restart.y1, 110);
        lose->gameObject()->SetActive(false);
    }
}

TEST_F(LosePopupTest, TheCoinRevivesLabelIsCentredOnItsButtonInEveryLanguage) {
    Lose(12, false);
    WaitForCoinButton();
    engine::GameObject* row = lose->btnContinue_Coin->gameObject()->Find("Label");
    ASSERT_TRUE(row);
    auto* label = row->Find("Text")->GetComponent<engine::Text>();
    const Box button = BoxOf(lose->btnContinue_Coin->gameObject());
    for (const char* text : {"Revive", "\u590d\u6d3b", "Weiterspielen", "Revive and shuffle the whole board now"}) {
        SCOPED_TRACE(text);
        label->text = text;
        // The row is measured only after a frame has passed with the new text.
        Frames(1);
        const Box first = BoxOf(row->Find("Text")), last = BoxOf(row->Find("Price"));
        const float mid = (button.x0 + button.x1) / 2;
        // The group runs from the text's left edge to the price's right edge: 180 to 420 has its
        // middle at 300, matching a button from 100 to 500.
        EXPECT_NEAR((first.x0 + last.x1) / 2, mid, 1.0f);  // centred as a group
        EXPECT_GE(first.x0, button.x0 + 24);               // clear of the rounded ends
        EXPECT_LE(last.x1, button.x1 - 24);
        EXPECT_LT(first.x1, BoxOf(row->Find("Coin")).x0);  // in order, apart
        EXPECT_LT(BoxOf(row->Find("Coin")).x1, last.x0);
    }
}

TEST_F(LosePopupTest, TheVideoButtonChangesNothingUntilAWatchedVideoIsReported) {
    Lose(11, false);
    WaitForCoinButton();
    const int coins = ConfigTile::currCoin;
    Tap(lose->btnContinue_Video.get());
    // The tap only raises this flag; the revive waits for the ad report, which also clears it.
    EXPECT_TRUE(lose->is_continue);
    Run(1);
    EXPECT_TRUE(Active(lose->popupReward.get()));
    EXPECT_TRUE(Active(lose->btnContinue_Coin.get()));
    EXPECT_FALSE(playScreen->isRevive);
    EXPECT_EQ(ConfigTile::currCoin, coins);
    // The second ad hook reports a watched video: the video revive runs.
    Ad_Manager::instance->Check_Rewarded_Ads();
    Run(1);
    EXPECT_FALSE(lose->is_continue);
    EXPECT_TRUE(playScreen->isRevive);
    EXPECT_EQ(ConfigTile::currCoin, coins);
    EXPECT_FALSE(Active(lose));
}

TEST_F(LosePopupTest, RestartAndHomeLeaveWithTheTimeScaleAt1) {
    struct Case {
        bool restart;
        const char* scene;
    } cases[] = {{true, "Play"}, {false, "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        loaded.clear();
        // Passing a revived board brings up Restart and Home without declining an offer first.
        Lose(12, true);
        KTUIButton* b = c.restart ? lose->btnRestart.get() : lose->btnHome.get();
        TimeUntil([&] { return Active(b); });
        Run(0.3);
        Click(b);
        // Changed after the click, so the 1.0 expected below has to be set while leaving and
        // cannot be just the value from before.
        engine::Engine::Get().SetTimeScale(0.25f);
        Run(0.5);
        EXPECT_EQ(engine::Engine::Get().timeScale(), 1.0f);
        // Must be fatal, since back() on an empty vector is undefined.
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(loaded.back(), c.scene);
        // The popup lived in the old scene: a new scene for the next case.
        Frames(1);
        BuildScene(true);
        lose = MakePopup<LosePopup2>("Prefab/Popup/LosePopup2");
        ASSERT_TRUE(lose);
    }
}

TEST_F(LosePopupTest, TellsTheHostOfTheLossOnItsFirstFrame) {
    std::vector<bool> results;
    popup::HostGameFinish::hostGameFinish = [&](bool isWin) { results.push_back(isWin); };
    Lose(13, false);
    Frames(1);
    // Comparing the whole vector demands exactly one report: a missing one gives an empty vector,
    // a repeated one two entries.
    EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
