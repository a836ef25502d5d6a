// The shop on the real menu scene: free coins once a day, ten video coins a
// day, help bundles for coins, store packs (a failed answer, coin packs
// through the reward popup, both remove-ad packs), load-more, and a run that
// ends between a purchase and its collect.
#include "tests/tilegame/TileSceneSupport.h"

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/ItemShopIAP_Item.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/meta/ShopPopup2.h"

using namespace tilescenes;
using engine::Engine;
using engine::Preferences;

namespace {

// Plays the shop as a user would: the tests load the menu, tap objects by their scene path, let
// time run and then read back texts, toasts and stored preferences. The clock is virtual, so daily
// limits are tested by moving it, and the store's answer is chosen by the test before it taps a
// pack. A bought pack with contents passes from the shop to a pending record, then to the reward
// popup, and reaches the player's balance at the collect or at the next start. A new store begins
// with 100 coins and 3 of each help checked here, which the expected sums build on.
constexpr const char* kShop = "/Canvas/ShopPopup2/Panel/Scroll/Content/";

class ShopPopupsTest : public TileSceneTest {
protected:
    void SetUp() override {
        TileSceneTest::SetUp();
        // A fixed morning keeps the daily offers independent of the real date and leaves room to
        // move later within the same day.
        engine::Clock::SetVirtualIso("2026-03-10T09:00:00", 0);
    }
    // Waits up to 4 s for the menu to exist, then lets it settle before the first tap. On a
    // timeout the result is null, so callers assert on it.
    MenuManager* Menu() {
        Engine::Get().LoadScene(kTileFirstSceneIndex);
        RunUntil([] { return MenuManager::instance.get() != nullptr; }, 4.0);
        Run(1.2);
        return MenuManager::instance.get();
    }
    static engine::GameObject* Find(const std::string& path) { return Engine::Get().FindObject(path); }
    // A failed assertion here ends this helper but not the test that called it, so later failures
    // may just follow from a missed tap.
    void Press(const std::string& path) {
        ASSERT_TRUE(Tap(path)) << path << " is not shown";
        Run(0.4);
    }
    void OpenShop() {
        Press("/Canvas/Safe/BtnShop");
        Run(0.6);
        ASSERT_TRUE(Find("/Canvas/ShopPopup2/Panel/BtnClose"));
    }
    void CloseShop() {
        Press("/Canvas/ShopPopup2/Panel/BtnClose");
        Run(0.8);
        ASSERT_FALSE(Find("/Canvas/ShopPopup2"));
    }
    // Scrolls the shop's list to its end (0) or its top (1).
    void ScrollShop(float to) {
        Find("/Canvas/ShopPopup2/Panel/Scroll")->GetComponent<engine::ScrollRect>()->set_verticalNormalizedPosition(to);
        // Gives the list time to take its new position before something in it is tapped.
        Frames(2);
    }
    // Scrolls twice because uncovering the other entries makes the list longer, so the old end is
    // no longer the end.
    void LoadMore() {
        ScrollShop(0);
        Press(std::string(kShop) + "LoadMore");
        ScrollShop(0);
    }
    // A missing row also answers false, so a false result alone does not tell a disabled button
    // from an absent one.
    bool Interactable(const std::string& row) {
        auto* go = Find(kShop + row + "/BtnBuy");
        return go && go->GetComponent<engine::Button>()->interactable;
    }
    // The placeholder makes a missing label fail as a readable text mismatch instead of a null
    // access.
    std::string Text(const std::string& path) {
        auto* go = Find(path);
        return go ? go->GetComponent<engine::Text>()->text : "<missing>";
    }
    // Several toasts can be up at once, so all their texts are gathered and a test looks for its
    // own among them.
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        if (auto* host = Find("/Canvas/NotificationPopup"))
            for (auto* child : host->children())
                if (auto* t = child->GetComponentInChildren<engine::Text>(true)) out.push_back(t->text);
        return out;
    }
    bool Toasted(const char* text) {
        for (auto& t : Toasts())
            if (t == text) return true;
        return false;
    }
    // The answer has to be set before the buy button is pressed. Without this call the purchase
    // fails, which the failure test relies on.
    void Answer(PurchaserManager::IAP_CALLBACK_STATE s) { PurchaserManager::unconnectedAnswer = s; }
};

TEST_F(ShopPopupsTest, FreeCoinsOncePerLocalDay) {
    ASSERT_TRUE(Menu());
    OpenShop();
    ASSERT_TRUE(Interactable("FreeCoin"));
    EXPECT_EQ(Text(std::string(kShop) + "FreeCoin/Count"), "50");
    Press(std::string(kShop) + "FreeCoin/BtnBuy");
    // The starting 100 coins plus 50. The running value and the stored one are both checked,
    // because a credit that only reached memory would be lost at the next start.
    EXPECT_EQ(ConfigTile::currCoin, 150);
    EXPECT_EQ(Preferences::GetInt(ConfigTile::COIN), 150);
    EXPECT_EQ(Preferences::GetInt(ConfigTile::DAILY_FREECOIN), ConfigTile::GetCurrDayTime());
    EXPECT_FALSE(Interactable("FreeCoin"));
    // Later the same day, and the next day.
    CloseShop();
    // The clock moves while the shop is closed, so the reopening is what has to look at the day
    // again. The limit follows the calendar and not 24 hours: at 23:59 the coins are still taken,
    // and two minutes later they are back.
    engine::Clock::SetVirtualIso("2026-03-10T23:59:00", 0);
    OpenShop();
    EXPECT_FALSE(Interactable("FreeCoin"));
    CloseShop();
    engine::Clock::SetVirtualIso("2026-03-11T00:01:00", 0);
    OpenShop();
    EXPECT_TRUE(Interactable("FreeCoin"));
}

TEST_F(ShopPopupsTest, VideoCoinsCountDownFromTenAndComeBackTheNextDay) {
    ASSERT_TRUE(Menu());
    OpenShop();
    const std::string left = std::string(kShop) + "VideoCoin/BtnBuy/Left";
    EXPECT_EQ(Text(left), "10");
    // The loop variable is the number left after the press, so ten presses run from 9 down to 0
    // and the button must still work before each of them.
    for (int n = 9; n >= 0; --n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Interactable("VideoCoin"));
        Press(std::string(kShop) + "VideoCoin/BtnBuy");
        Run(0.2);
        EXPECT_EQ(Text(left), std::to_string(n));
        // The default of -1 tells a missing key from a stored 0 at the last press.
        EXPECT_EQ(Preferences::GetInt(ConfigTile::DAILY_VIDEOCOIN_COUNT, -1), n);
    }
    EXPECT_FALSE(Interactable("VideoCoin"));
    EXPECT_EQ(ConfigTile::currCoin, 100 + 10 * 40);
    CloseShop();
    OpenShop();
    // Opening again on the same day must read the stored 0 and not refill the offer.
    EXPECT_EQ(Text(left), "0");
    CloseShop();
    engine::Clock::SetVirtualIso("2026-03-11T08:00:00", 0);
    OpenShop();
    EXPECT_EQ(Text(left), "10");
    EXPECT_TRUE(Interactable("VideoCoin"));
}

TEST_F(ShopPopupsTest, HelpBundleNeedsItsCoins) {
    // One coin short of the price and exactly the price: 299 leaves coins and undos as they were,
    // while 300 is enough, ends at 0 coins and adds 3 undos to the 3 at hand.
    struct Case {
        int coins;
        int coinsAfter, undoAfter;
        const char* toast;
    } cases[] = {{299, 299, 3, NotificationPopup::kNotEnoughCoin}, {300, 0, 6, NotificationPopup::kBuySuccess}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.coins);
        // The framework sets a test up once, so each case rebuilds the fixture by hand to start
        // from a new store.
        TearDown();
        SetUp();
        // Stored before the menu loads, so that the whole visit works with this amount.
        Preferences::SetInt(ConfigTile::COIN, c.coins);
        ASSERT_TRUE(Menu());
        OpenShop();
        LoadMore();
        // LoadMore leaves the list at its end, so it is moved back until the undo row can be
        // tapped.
        ScrollShop(0.4f);
        EXPECT_EQ(Text(std::string(kShop) + "Undo3/Count"), "x3");
        EXPECT_EQ(Text(std::string(kShop) + "Undo3/BtnBuy/Price"), "300");
        Press(std::string(kShop) + "Undo3/BtnBuy");
        EXPECT_EQ(Preferences::GetInt(ConfigTile::COIN), c.coinsAfter);
        EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), c.undoAfter);
        EXPECT_TRUE(Toasted(c.toast));
    }
}

TEST_F(ShopPopupsTest, LoadMoreUncoversTheRestAndKeepsTheRemoveAdPackOffWithoutAds) {
    struct Case {
        bool adsRemoved;
    } cases[] = {{false}, {true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.adsRemoved);
        TearDown();
        SetUp();
        // Has to come before the menu and shop are built, since the pack is expected to be absent
        // from the first opening.
        if (c.adsRemoved) ConfigTile::SetRemoveAd();
        ASSERT_TRUE(Menu());
        OpenShop();
        EXPECT_EQ(Find(std::string(kShop) + "RemoveAd") != nullptr, !c.adsRemoved);
        EXPECT_FALSE(Find(std::string(kShop) + "Mega"));
        LoadMore();
        EXPECT_TRUE(Find(std::string(kShop) + "Mega"));
        EXPECT_FALSE(Find(std::string(kShop) + "LoadMore"));
        // Checked again because uncovering the rest must not bring the unwanted pack back with it.
        EXPECT_EQ(Find(std::string(kShop) + "RemoveAd") != nullptr, !c.adsRemoved);
        // Opening again hides the uncovered entries.
        CloseShop();
        OpenShop();
        EXPECT_FALSE(Find(std::string(kShop) + "Mega"));
        EXPECT_TRUE(Find(std::string(kShop) + "LoadMore"));
    }
}

TEST_F(ShopPopupsTest, FailedPurchaseGrantsNothing) {
    ASSERT_TRUE(Menu());
    OpenShop();
    ScrollShop(0);
    Press(std::string(kShop) + "Coin500/BtnBuy");
    Frames(2);
    EXPECT_TRUE(Toasted(NotificationPopup::kBuyFail));
    // After a failure the lock must be gone and the panel still there, so the player can try
    // again.
    EXPECT_FALSE(Find("/Canvas/ShopPopup2/Lock"));
    EXPECT_TRUE(Find("/Canvas/ShopPopup2/Panel"));
    EXPECT_FALSE(Find("/Canvas/RewardPopup"));
    // The default equals the starting coins, so this holds whether or not the key has been written
    // yet.
    EXPECT_EQ(Preferences::GetInt(ConfigTile::COIN, 100), 100);
    EXPECT_TRUE(PendingReward::Lines().empty());
}

TEST_F(ShopPopupsTest, CoinPackIsCreditedOnceThroughTheRewardPopup) {
    Answer(PurchaserManager::IAP_CALLBACK_STATE::SUCCESS);
    ASSERT_TRUE(Menu());
    OpenShop();
    EXPECT_EQ(Text(std::string(kShop) + "Coin500/CoinCount"), "x500");
    EXPECT_EQ(Text(std::string(kShop) + "Coin500/BtnBuy/Price"), "$2.99");
    ScrollShop(0);
    Press(std::string(kShop) + "Coin500/BtnBuy");
    Frames(2);
    EXPECT_FALSE(Find("/Canvas/ShopPopup2")) << "the shop closes at once";
    ASSERT_TRUE(RunUntil([&] { return Find("/Canvas/RewardPopup/Panel/BtnCollect") != nullptr; }, 3.0));
    // The purchase is on record while the balance is still 100; paying at this point as well as at
    // the collect would credit it twice.
    EXPECT_EQ(PendingReward::Lines().size(), 1u) << "kept pending until the collect";
    EXPECT_EQ(Preferences::GetInt(ConfigTile::COIN, 100), 100);
    Run(0.5);
    Press("/Canvas/RewardPopup/Panel/BtnCollect");
    Run(1.5);
    EXPECT_EQ(Preferences::GetInt(ConfigTile::COIN), 600);
    EXPECT_TRUE(PendingReward::Lines().empty());
    // An ordinary coin pack must not switch off the ads.
    EXPECT_FALSE(Preferences::HasKey(ConfigTile::REMOVE_AD));
}

TEST_F(ShopPopupsTest, RunEndingBeforeTheCollectLosesNothing) {
    Answer(PurchaserManager::IAP_CALLBACK_STATE::SUCCESS);
    ASSERT_TRUE(Menu());
    OpenShop();
    ScrollShop(0);
    Press(std::string(kShop) + "Coin1000/BtnBuy");
    ASSERT_TRUE(RunUntil([&] { return Find("/Canvas/RewardPopup") != nullptr; }, 3.0));
    // The process ends here: only what reached the disk counts.
    const auto store = dir_ / "prefs.json";
    Engine::Get().Reset();
    Preferences::Close();
    ConfigTile::ResetRunState();
    RegisterTileScenes();
    Preferences::Open(store.string());
    ASSERT_TRUE(Menu());
    // Loading the menu credits the leftover pack, 100 + 1000, without a reward popup being tapped.
    // The record must then be empty, or the next start would pay again.
    EXPECT_EQ(ConfigTile::currCoin, 1100);
    EXPECT_EQ(Preferences::GetInt(ConfigTile::COIN), 1100);
    EXPECT_TRUE(PendingReward::Lines().empty());
}

TEST_F(ShopPopupsTest, BothRemoveAdPacksRemoveTheAdsAndTheComboAlsoGrantsItsLines) {
    struct Case {
        const char* row;
        const char* product;
        bool reward;
    } cases[] = {{"RemoveAd", "removead", false}, {"RemoveAdCombo", "removead_and_combo10", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.product);
        TearDown();
        SetUp();
        Answer(PurchaserManager::IAP_CALLBACK_STATE::SUCCESS);
        ASSERT_TRUE(Menu());
        // The button has to be there beforehand, or its absence at the end would prove nothing.
        ASSERT_TRUE(Find("/Canvas/Safe/BtnRemoveAd"));
        OpenShop();
        Press(std::string(kShop) + c.row + "/BtnBuy");
        Frames(2);
        EXPECT_EQ(Preferences::GetInt(ConfigTile::REMOVE_AD), 1);
        // Each product is also marked as bought under its own key, made of a shared prefix and the
        // product name.
        EXPECT_EQ(Preferences::GetInt(std::string(ConfigTile::IAP) + c.product), 1);
        EXPECT_TRUE(Toasted(NotificationPopup::kRemoveAdSuccess));
        EXPECT_EQ(Find("/Canvas/RewardPopup") != nullptr, c.reward);
        if (c.reward) {
            EXPECT_FALSE(Find("/Canvas/ShopPopup2"));
            Run(1.0);
            Press("/Canvas/RewardPopup/Panel/BtnCollect");
            Run(1.5);
            // The combo adds 1000 coins to 100 and 10 shuffles to 3, on top of removing the ads.
            EXPECT_EQ(Preferences::GetInt(ConfigTile::COIN), 1100);
            EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), 13);
            // The reward closed the shop, so it is opened again; otherwise the row below would be
            // missing merely because the shop is.
            OpenShop();
        }
        EXPECT_FALSE(Find(std::string(kShop) + "RemoveAd")) << "the remove-ad pack is hidden";
        // The next visit of the menu leaves its remove-ad button hidden.
        Engine::Get().LoadScene("Menu");
        Run(1.5);
        EXPECT_TRUE(Find("/Canvas/Safe/BtnShop"));
        EXPECT_FALSE(Find("/Canvas/Safe/BtnRemoveAd"));
    }
}

TEST_F(ShopPopupsTest, PackCountShowsTheFirstLineOfAKind) {
    auto* go = engine::GameObject::Create("Pack");
    auto* count = engine::GameObject::Create("Count", go)->AddComponent<engine::Text>();
    auto* item = go->AddComponent<ItemShopIAP_Item>();
    // The undo line comes first and two coin lines follow, so x100 shows that the label looks for
    // its kind, takes the first match and does not add them up to 300.
    item->configPackData.configItemShopDatas = {{SHOPITEM::UNDO, 4, 0}, {SHOPITEM::COIN, 100, 0}, {SHOPITEM::COIN, 200, 0}};
    item->HasItemCoin = true;
    item->txtCount_ItemCoin = count;
    // The label is filled in once a frame runs, after the fields above are set.
    Frames(1);
    EXPECT_EQ(count->text, "x100");
}

}  // namespace
