// The prize popups from their templates under the play screen: the spin
// wheel, the reward popup, the help purchase and free-help popups, the piggy
// bank and the star-chest button.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "tests/tilegame/PopupTestSupport.h"
#include "tilegame/meta/BuyItemPopup.h"
#include "tilegame/meta/CountDownTimeGroup.h"
#include "tilegame/meta/FreeItemPopup.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/meta/PiggyBankPopup.h"
#include "tilegame/meta/PiggyBank_CoinGroup.h"
#include "tilegame/meta/PurchaserManager.h"
#include "tilegame/meta/RewardItem.h"
#include "tilegame/meta/RewardPopup.h"
#include "tilegame/meta/SpinButtonManager.h"
#include "tilegame/meta/SpinItem.h"
#include "tilegame/meta/SpinPopup.h"
#include "tilegame/meta/StarChestButton.h"

using popuptest::PopupTest;

namespace {

// Brings an angle into the range from 0 up to 360. fmod keeps the sign, so -315 stays -315 and
// then becomes 45, just as 765 does.
float Angle(engine::GameObject* go) {
    float a = std::fmod(go->localEulerAngles().z, 360.0f);
    return a < 0 ? a + 360 : a;
}

// Gives the prize tests a reward popup and a fixed clock. The reward popup is made here because
// the wheel, the piggy bank and direct calls all hand their prizes to it.
class PrizePopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The spin wait depends on the time of day and date, so time starts at a known moment
        // instead of the machine's clock.
        engine::Clock::SetVirtualIso("2026-03-01T12:00:00", 0);
        reward = MakePopup<RewardPopup>("Prefab/Popup/RewardPopup");
        ASSERT_TRUE(reward);
        ASSERT_EQ(RewardPopup::instance.get(), reward);
    }
    void TearDown() override {
        // The clock is global: without this reset, later tests in the same process would keep
        // running on virtual time.
        engine::Clock::UseSystem();
        PopupTest::TearDown();
    }
    static ConfigItemShopData Line(SHOPITEM kind, int count) {
        ConfigItemShopData l;
        l.shopItemType = kind;
        l.countItem = count;
        return l;
    }
    void SetCoins(int n) { ConfigTile::SetCoin(n); }
    // Runs until the reward popup's collect button is up.
    void UntilCollectable() {
        // The collect button can be active while the panel is still showing, so both conditions
        // are needed before a tap. The assertion catches the case where TimeUntil ran out of time.
        TimeUntil([&] { return Active(reward->btnClose.get()) && !reward->popup->showRunning(); });
        ASSERT_TRUE(Active(reward->btnClose.get()));
    }
    RewardPopup* reward = nullptr;
};

// ------------------------------------------------------------------ spin wheel

class SpinTest : public PrizePopupTest {
protected:
    void SetUp() override {
        PrizePopupTest::SetUp();
        spin = MakePopup<SpinPopup>("Prefab/Popup/SpinPopup");
        ASSERT_TRUE(spin);
        // The tests index these three lists with the same sector number, so a template with fewer
        // than eight entries has to stop them here.
        ASSERT_EQ(spin->listDatas.size(), 8u);
        ASSERT_EQ(spin->listPercents.size(), 8u);
        ASSERT_EQ(spin->listItemsPos.size(), 8u);
        // The reward popup above the wheel, as in the play scene.
        reward->gameObject()->SetAsLastSibling();
    }
    // Opens through the play screen, which also sets the game state, and waits 2.1 s for the coin
    // button to come up.
    void Open() {
        ASSERT_TRUE(playScreen->OpenSpinPopup());
        Run(2.1);
        ASSERT_TRUE(Active(spin->btnCoin.get()));
    }
    SpinPopup* spin = nullptr;
};

TEST_F(SpinTest, AFreshInstallSpinsFreeOnceAndTheVideoIsOffAfterAnySpin) {
    ASSERT_TRUE(ConfigTile::CheckSpinAvaiable());
    Open();
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::SHOP);
    EXPECT_TRUE(playScreen->IsBlockingPopupOpen());
    EXPECT_TRUE(spin->btnWatchAds->Interactable());
    Tap(spin->btnWatchAds.get());
    EXPECT_TRUE(spin->isSpin);
    // A spin takes a little over 5 s. The prize is already pending during that time, but the
    // reward popup opens only once the wheel has stopped.
    Run(5.2);
    EXPECT_FALSE(spin->isSpin);
    EXPECT_EQ(ConfigTile::GetSpinLastTime(), ConfigTile::GetTimeStamp());
    EXPECT_FALSE(ConfigTile::CheckSpinAvaiable());
    EXPECT_TRUE(Active(reward));
    EXPECT_TRUE(reward->isShowCollectx2);
    EXPECT_EQ(PendingReward::Lines().size(), 1u) << "the won prize is kept until collected";
    // Collected and closed: the wheel is still open, so play does not go on.
    UntilCollectable();
    Tap(reward->btnClose.get());
    Run(1);
    EXPECT_FALSE(Active(reward));
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::SHOP);
    EXPECT_TRUE(PendingReward::Lines().empty());
    Tap(spin->btnClose.get());
    Run(1);
    EXPECT_FALSE(Active(spin));
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    Open();
    // The free spin stored its time, and the clock has moved on by mere seconds, so the video
    // button is disabled on the next opening.
    EXPECT_FALSE(spin->btnWatchAds->Interactable());
}

TEST_F(SpinTest, APaidSpinNeedsTheFullPriceAndStoresThePrizeWithThePrice) {
    struct Case {
        int coins;
        bool spins;
        int after;
    } cases[] = {{149, false, 149}, {150, true, 0}};
    // The refused case runs first because it can close the wheel and go on. The paid case leaves
    // the reward popup open, so nothing could follow it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        SetCoins(c.coins);
        Open();
        Tap(spin->btnCoin.get());
        EXPECT_EQ(spin->isSpin, c.spins);
        EXPECT_EQ(ConfigTile::GetCoin(), c.after);
        // A toast appears exactly when the spin is refused. The toast of the 149 case must also
        // have vanished by the time the second case looks.
        EXPECT_EQ(Toasts().empty(), c.spins);
        if (!c.spins) {
            EXPECT_EQ(Toasts().back(), NotificationPopup::kNotEnoughCoin);
            EXPECT_FALSE(engine::Preferences::HasKey(PendingReward::kKey));
            EXPECT_FALSE(Active(reward));
            spin->TouchClose();
            Run(1);
            continue;
        }
        // The price and the prize reached the disk together, before the wheel stops.
        ASSERT_EQ(PendingReward::Lines().size(), 1u);
        Run(5.2);
        EXPECT_TRUE(Active(reward));
        ASSERT_EQ(reward->listDatas.size(), 1u);
        // indexResult names the sector in the shuffled list, so the prize handed out must be the
        // one drawn on that sector.
        EXPECT_EQ(reward->listDatas[0].countItem, spin->listSpinDatas[static_cast<size_t>(spin->indexResult)].countItem);
    }
}

TEST_F(SpinTest, TheWeightsPickTheSectorAndTheWheelRestsOnIt) {
    // All the weight lies on the first entry, which makes the result certain: indexResult becomes
    // 1 and the wheel stops at 45 degrees, one step of a circle split into eight sectors.
    spin->listPercents = {10, 0, 0, 0, 0, 0, 0, 0};
    SetCoins(1000);
    int expected = 1000;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Open();
        Tap(spin->btnCoin.get());
        const float start = spin->spinObj->localEulerAngles().z;
        // The turn is checked halfway, since both rounds end at the same angle and the end
        // position alone could not show that the wheel moved in the second round. The two waits
        // add up to 5.2 s.
        Run(2.5);
        EXPECT_GT(std::fabs(spin->spinObj->localEulerAngles().z - start), 45) << "the second spin turns too";
        Run(2.7);
        EXPECT_EQ(spin->indexResult, 1);
        EXPECT_NEAR(Angle(spin->spinObj.get()), 45, 0.01);
        // The sound count runs on over both rounds, so more than 8 are needed after the first and
        // more than 16 after the second.
        EXPECT_GT(sound->Count("PlaySound_Spin"), 8 * (round + 1));
        ASSERT_EQ(reward->listDatas.size(), 1u);
        EXPECT_EQ(reward->listDatas[0].countItem, spin->listSpinDatas[1].countItem);
        // Each round costs 150 coins, so 1000 becomes 700 after two. Every opening shuffles the
        // prizes, so sector 1 may or may not hold coins, and the sum follows whatever was won.
        expected -= ConfigTile::SPIN_PRICE;
        if (reward->listDatas[0].shopItemType == SHOPITEM::COIN) expected += reward->listDatas[0].countItem;
        UntilCollectable();
        Tap(reward->btnClose.get());
        Run(1);
        spin->TouchClose();
        Run(1);
    }
    EXPECT_EQ(ConfigTile::GetCoin(), expected);
}

TEST_F(SpinTest, EveryOpeningShufflesTheSamePrizes) {
    auto order = [&] {
        std::vector<int> v;
        // Packs kind and count into one number so that orders can be compared. Kind 2 with count 5
        // becomes 2005.
        for (auto& l : spin->listSpinDatas) v.push_back(static_cast<int>(l.shopItemType) * 1000 + l.countItem);
        return v;
    };
    Open();
    auto first = order();
    bool reshuffled = false;
    // A shuffle can by chance give the same order again, so up to six openings are tried before
    // the test decides that nothing was shuffled.
    for (int i = 0; i < 6 && !reshuffled; ++i) {
        spin->TouchClose();
        Run(1);
        Open();
        reshuffled = order() != first;
        auto a = order(), b = first;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        // Compared after sorting: the order may differ, but no prize may be lost, added or
        // changed.
        EXPECT_EQ(a, b);
    }
    EXPECT_TRUE(reshuffled);
    for (size_t k = 0; k < 8; ++k) {
        auto* item = spin->listItemsPos[k]->GetComponentInChildren<SpinItem>(true);
        ASSERT_TRUE(item) << k;
        // The label in each position must follow the shuffled data, or the wheel would show a
        // prize other than the one it pays.
        EXPECT_EQ(item->txtCountItem->text, "+" + std::to_string(spin->listSpinDatas[k].countItem));
    }
}

TEST_F(SpinTest, TheLevelFiveOfferOpensTheWheelOnce) {
    // The offer depends on the level and on a stored tutorial flag. The second start at the same
    // level finds the flag set and leaves the wheel closed.
    playScreen->level = 5;
    playScreen->SetStartPlayingGame();
    EXPECT_TRUE(Active(spin));
    EXPECT_TRUE(ConfigTile::GetTut_Finished(TUT::TUT_TOUCHSPIN_LEVEL5));
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::SHOP);
    Run(2.1);
    spin->TouchClose();
    Run(1);
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    playScreen->SetStartPlayingGame();
    EXPECT_FALSE(Active(spin));
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
}

TEST_F(SpinTest, TheSpinButtonCountsDownFromADayAfterASpinAndWobblesWhenDue) {
    auto* go = engine::GameObject::Create("BtnSpin", canvas);
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    go->AddComponent<KTUIButton>();
    auto* iconObj = engine::GameObject::Create("Icon", go);
    auto* countObj = engine::GameObject::Create("CountDown", go);
    auto* txt = engine::GameObject::Create("Text", countObj)->AddComponent<engine::Text>();
    auto* count = countObj->AddComponent<CountDownTimeGroup>();
    count->timeTxt = txt;
    auto* manager = go->AddComponent<SpinButtonManager>();
    manager->icon = iconObj->AddComponent<engine::Image>();
    manager->countDownTimeGroup = count;
    // A frame lets the new components start. With no spin stored yet the free spin is due, so the
    // icon wobbles and the countdown is hidden.
    Frames(1);
    EXPECT_TRUE(manager->isWobbling());
    EXPECT_FALSE(countObj->activeSelf());

    ConfigTile::SetSpin_LastTime();
    // No frame has passed since the spin time was stored, so storing it must itself update the
    // button.
    EXPECT_FALSE(manager->isWobbling());
    EXPECT_TRUE(countObj->activeSelf());
    EXPECT_EQ(txt->text, "24:00:00");
    // The countdown does not disable the button, so the wheel can still be opened for a paid spin.
    EXPECT_TRUE(manager->buttonSpin->Interactable());
    Run(1.2);
    // After 1.2 s, 86398.8 s are left, and the text rounds down to 23:59:58.
    EXPECT_EQ(txt->text, "23:59:58");
    // The app comes back an hour later: the countdown follows the clock.
    engine::Clock::SetVirtualIso("2026-03-01T13:00:02", 0);
    Frames(1);
    // One hour and 2 s after the spin, 86400 - 3602 = 82798 s remain, which is 22:59:58. The jump
    // shows that the rest is worked out from the clock and not by counting frames.
    EXPECT_EQ(txt->text, "22:59:58");
    // One second past the full day, so a single frame must end the countdown and bring the wobble
    // back.
    engine::Clock::SetVirtualIso("2026-03-02T12:00:01", 0);
    Frames(1);
    EXPECT_FALSE(count->isStartCountTime);
    EXPECT_TRUE(manager->isWobbling());
    EXPECT_FALSE(countObj->activeSelf());
}

TEST_F(SpinTest, ACountdownOfAnHourAndABitDrawsAndFillsDown) {
    auto* countObj = engine::GameObject::Create("CountDown", canvas);
    auto* txt = engine::GameObject::Create("Text", countObj)->AddComponent<engine::Text>();
    auto* count = countObj->AddComponent<CountDownTimeGroup>();
    count->timeTxt = txt;
    count->UseImage = true;
    count->timeImg = countObj->AddComponent<engine::Image>();
    int ends = 0;
    count->InitCallBack([&](COUNTDOWN_TIME_TYPE) { ++ends; });
    // 3725 s are 3600 + 120 + 5, hence 01:02:05. This countdown is set but not started, so the
    // image stays full and the callback is not called.
    count->InitCountDownTimeGroup(3725);
    EXPECT_EQ(txt->text, "01:02:05");
    EXPECT_FLOAT_EQ(count->timeImg->fillAmount(), 1);
    count->InitCountDownTimeGroup(2);
    count->StartCountDownTime();
    Run(1);
    // One of the 2 seconds has passed, so half the image is left. After 2.5 s in all, the fill and
    // the text must rest at zero, not go below it.
    EXPECT_NEAR(count->timeImg->fillAmount(), 0.5, 0.05);
    Run(1.5);
    // The frames that run after the end must not call the callback again.
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(count->timeImg->fillAmount(), 0);
    EXPECT_EQ(txt->text, "00:00:00");
}

// ------------------------------------------------------------------ reward popup

TEST_F(PrizePopupTest, ACollectCreditsOnceAndTheVideoDoubles) {
    // The line is worth 50 coins: the close button credits it as it stands, the video button
    // credits it twice.
    struct Case {
        bool video;
        int added;
    } cases[] = {{false, 50}, {true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video);
        SetCoins(0);
        std::vector<ConfigItemShopData> lines{Line(SHOPITEM::COIN, 50)};
        // The lines are stored as pending before the popup opens, as a purchase or spin would
        // leave them. Collecting must clear them, or the next start would credit them again.
        PendingReward::Add(lines);
        popup::OpenRewardPopup(lines, true);
        EXPECT_EQ(ConfigTile::gameState, GAME_STATE::WIN);
        UntilCollectable();
        ASSERT_TRUE(Active(reward->btnWatchAds.get()));
        ASSERT_EQ(reward->items.size(), 1u);
        EXPECT_EQ(reward->items[0]->txtCountItem->text, "+50");
        Tap(c.video ? reward->btnWatchAds.get() : reward->btnClose.get());
        reward->TouchClose();  // a second collect on the way out credits nothing
        reward->TouchWatchAds();
        Run(1);
        EXPECT_EQ(ConfigTile::GetCoin(), c.added);
        // The doubling must work on the popup's own copy: 100 coins are credited while the
        // caller's line still says 50.
        EXPECT_EQ(lines[0].countItem, 50) << "the caller's line keeps its count";
        EXPECT_FALSE(Active(reward));
        EXPECT_TRUE(PendingReward::Lines().empty());
        EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    }
}

TEST_F(PrizePopupTest, NoDoubleOfferUnlessAskedAndAnEmptyListCollectsNothing) {
    SetCoins(7);
    // With an empty list the popup still opens and can be closed, and the balance of 7 stays as it
    // was.
    popup::OpenRewardPopup({}, false);
    UntilCollectable();
    EXPECT_FALSE(Active(reward->btnWatchAds.get()));
    EXPECT_TRUE(reward->items.empty());
    Tap(reward->btnClose.get());
    Run(1);
    EXPECT_EQ(ConfigTile::GetCoin(), 7);
    EXPECT_FALSE(Active(reward));
}

TEST_F(PrizePopupTest, HelpLinesRaiseTheHelpCounts) {
    popup::OpenRewardPopup({Line(SHOPITEM::UNDO, 1), Line(SHOPITEM::SUGGEST, 2), Line(SHOPITEM::SHUFFLE, 3)}, false);
    UntilCollectable();
    ASSERT_EQ(reward->items.size(), 3u);
    Tap(reward->btnClose.get());
    // Each help starts at 3 in a fresh store, so lines of 1, 2 and 3 give 4, 5 and 6.
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), 4);
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST), 5);
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), 6);
}

// ------------------------------------------------------------------ help purchase

TEST_F(PrizePopupTest, BuyingAHelpTakesAHundredCoinsEachTime) {
    BuyItemPopup* buy = MakePopup<BuyItemPopup>("Prefab/Popup/BuyItemPopup");
    ASSERT_TRUE(buy);
    // A help costs 100 coins. With 250 coins and three taps, two purchases leave 50 and the third
    // is refused, so two helps are added and the last toast reports too few coins.
    struct Case {
        int coins, taps, coinsAfter, helpsAdded;
        bool notEnough;
    } cases[] = {{99, 1, 99, 0, true}, {100, 1, 0, 1, false}, {250, 2, 50, 2, false}, {250, 3, 50, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.taps << " taps");
        SetCoins(c.coins);
        ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE, 0);
        // Toasts of the previous case are removed, because the checks below look at the last one
        // shown.
        for (engine::GameObject* t : toasts->gameObject()->children()) engine::Engine::Get().Destroy(t);
        ConfigTile::gameState = GAME_STATE::PLAYING;
        playScreen->OpenBuyItemPopup(ITEMHELP_TYPE::SHUFFLE);
        EXPECT_EQ(ConfigTile::gameState, GAME_STATE::SHOP);
        EXPECT_TRUE(Active(buy));
        EXPECT_EQ(buy->icon->sprite, buy->sprite_Shuffle);
        EXPECT_EQ(buy->txtCount->text, "1");
        Run(1.3);
        // In this popup btnWatchAds is the button that buys for coins. It stays usable after a
        // purchase, which lets one opening serve several taps.
        for (int i = 0; i < c.taps; ++i) Tap(buy->btnWatchAds.get());
        EXPECT_EQ(ConfigTile::GetCoin(), c.coinsAfter);
        EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), c.helpsAdded);
        const auto shown = Toasts();
        // A successful purchase shows a toast as well, so the list must not be empty in any case.
        // What differs is whether the last toast is the refusal.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back() == NotificationPopup::kNotEnoughCoin, c.notEnough);
        EXPECT_TRUE(Active(buy)) << "the popup stays open for another purchase";
        Tap(buy->btnClose.get());
        Run(1);
        EXPECT_FALSE(Active(buy));
        EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    }
}

TEST_F(PrizePopupTest, TheFreeHelpComesOnlyWithTheVideo) {
    FreeItemPopup* free = MakePopup<FreeItemPopup>("Prefab/Popup/FreeItemPopup");
    ASSERT_TRUE(free);
    ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, 0);
    playScreen->OpenFreeItemPopup(ITEMHELP_TYPE::UNDO);
    EXPECT_TRUE(playScreen->IsBlockingPopupOpen());
    Run(1.3);
    // Leaving by the close button must give nothing, yet still return the game to play.
    Tap(free->btnClose.get());
    Run(1);
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), 0);
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    // Set to a value other than 0 so that the reset after the video can be seen.
    ConfigTile::countShowFreeItem = 2;
    playScreen->OpenFreeItemPopup(ITEMHELP_TYPE::UNDO);
    Run(1.3);
    Tap(free->btnWatchAds.get());
    Run(1);
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), 1);
    EXPECT_FALSE(Active(free));
    EXPECT_EQ(ConfigTile::countShowFreeItem, 0) << "SetFreeItem_Success ran";
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
}

// ------------------------------------------------------------------ piggy bank

class PiggyTest : public PrizePopupTest {
protected:
    void SetUp() override {
        PrizePopupTest::SetUp();
        auto* hook = engine::GameObject::Create("Store");
        hook->AddComponent<PurchaserManager>();
        piggy = MakePopup<PiggyBankPopup>("Prefab/Popup/PiggyBankPopup");
        ASSERT_TRUE(piggy);
        // The bought coins are handed out in the reward popup, which has to lie above the bank to
        // be tapped.
        reward->gameObject()->SetAsLastSibling();
    }
    // The bank is filled before the popup opens, so its texts, its progress and the state of the
    // buy button are built from this amount.
    void OpenWith(int bank) {
        ConfigTile::SetPiggyBank(bank);
        ASSERT_TRUE(playScreen->OpenPiggyBankPopup());
        Run(1.3);
    }
    PiggyBankPopup* piggy = nullptr;
};

TEST_F(PiggyTest, TheBankCanBeBoughtFromAThousandCoins) {
    struct Case {
        int bank;
        bool buyable;
        float fill;
    } cases[] = {{999, false, 0.4995f}, {1000, true, 0.5f}, {2500, true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        OpenWith(c.bank);
        // Below the minimum the buy button is still shown but cannot be pressed.
        EXPECT_TRUE(Active(piggy->btnBuy.get()));
        EXPECT_EQ(piggy->btnBuy->Interactable(), c.buyable);
        EXPECT_EQ(piggy->txtCurrBankCoin->text, std::to_string(c.bank));
        EXPECT_EQ(piggy->txtMinBankCoin->text, "1000");
        EXPECT_EQ(piggy->txtMaxBankCoin->text, "2000");
        EXPECT_NEAR(piggy->imgBankCoinProgress->fillAmount(), c.fill, 0.001);
        Tap(piggy->btnClose.get());
        Run(1);
        EXPECT_FALSE(Active(piggy));
        EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    }
}

TEST_F(PiggyTest, ABoughtBankOf1500CreditsItOnceAndAFailLeavesItAsItWas) {
    auto* counter = engine::GameObject::Create("Counter", canvas);
    auto* counterText = counter->AddComponent<engine::Text>();
    // A separate counter outside the popup, used to see that the displayed bank falls to 0 with
    // the purchase.
    counter->AddComponent<PiggyBank_CoinGroup>()->txtCoin = counterText;
    SetCoins(100);
    OpenWith(1500);
    Frames(1);
    EXPECT_EQ(counterText->text, "1500");

    Tap(piggy->btnBuy.get());  // FAIL
    Frames(2);
    EXPECT_EQ(ConfigTile::GetPiggyBank(), 1500);
    EXPECT_EQ(Toasts().back(), NotificationPopup::kBuyFail);
    // A failed answer must lift the blocker, or the player could neither try again nor close the
    // popup.
    EXPECT_FALSE(piggy->isLocked());
    EXPECT_TRUE(Active(piggy));
    EXPECT_FALSE(engine::Preferences::HasKey(PendingReward::kKey));

    PurchaserManager::unconnectedAnswer = PurchaserManager::IAP_CALLBACK_STATE::SUCCESS;
    Run(0.5);
    Tap(piggy->btnBuy.get());
    Frames(2);
    piggy->OnPurchaseAnswer("piggy_bank", PurchaserManager::IAP_CALLBACK_STATE::SUCCESS);  // a stray second answer
    EXPECT_FALSE(Active(piggy));
    // The bank is emptied as soon as the purchase succeeds, while the coins wait in the reward
    // popup until they are collected.
    EXPECT_EQ(ConfigTile::GetPiggyBank(), 0);
    EXPECT_EQ(counterText->text, "0");
    ASSERT_TRUE(Active(reward));
    ASSERT_EQ(reward->listDatas.size(), 1u);
    EXPECT_EQ(reward->listDatas[0].countItem, 1500);
    EXPECT_FALSE(reward->isShowCollectx2);
    UntilCollectable();
    EXPECT_FALSE(Active(reward->btnWatchAds.get()));
    Tap(reward->btnClose.get());
    reward->TouchClose();
    Run(1);
    // 100 coins plus the bank of 1500. Neither the second answer nor the second TouchClose may add
    // to it.
    EXPECT_EQ(ConfigTile::GetCoin(), 1600);
    EXPECT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
}

TEST_F(PiggyTest, ASuccessForAnotherProductOnlyLiftsTheBlocker) {
    OpenWith(1200);
    // The waiting state of a running purchase is set by hand, so that an answer for another
    // product can be delivered at exactly this point.
    piggy->isWaitingAnswer = true;
    piggy->SetLock(true);
    piggy->OnPurchaseAnswer("removead", PurchaserManager::IAP_CALLBACK_STATE::SUCCESS);
    EXPECT_FALSE(piggy->isLocked());
    EXPECT_TRUE(Active(piggy));
    EXPECT_EQ(ConfigTile::GetPiggyBank(), 1200);
    EXPECT_FALSE(Active(reward));
}

// ------------------------------------------------------------------ star chest button

TEST_F(PrizePopupTest, TheStarChestButtonIsStillBelowFifteenAndPulsesWhenFull) {
    // The chest is full at 15 stars, so 14 and 15 are the values on either side of the change.
    struct Case {
        int stars;
        const char* text;
        bool full;
    } cases[] = {{14, "14/15", false}, {15, "15/15", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        ConfigTile::SetChestCountStar(c.stars);
        auto* go = engine::GameObject::Create("BtnChest", canvas);
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        auto* btn = go->AddComponent<KTUIButton>();
        auto* chest = go->AddComponent<StarChestButton>();
        chest->btnChest = btn;
        chest->txtChest = engine::GameObject::Create("Text", go)->AddComponent<engine::Text>();
        chest->imgChest = engine::GameObject::Create("Fill", go)->AddComponent<engine::Image>();
        // The frame lets the new components start before SetAnimation is called on them.
        Frames(1);
        chest->SetAnimation();
        Run(0.5);
        EXPECT_EQ(chest->txtChest->text, c.text);
        // 14 of 15 stars fill about 0.933 of the image, 15 fill it completely.
        EXPECT_NEAR(chest->imgChest->fillAmount(), c.stars / 15.0f, 0.001);
        EXPECT_EQ(btn->Interactable(), c.full);
        EXPECT_EQ(chest->isPulsing(), c.full);
        // While pulsing, the scale has moved away from 1 at this moment. Below 15 stars it must be
        // exactly 1.
        EXPECT_EQ(go->localScale().x != 1.0f, c.full);
        engine::Engine::Get().Destroy(go);
    }
}

}  // namespace
