/*
 * Tests for WinPopup, LosePopup and PausePopup, driven mostly by calling their handlers directly
 * instead of clicking buttons. The fixture assembles a WinPopup by hand with just the parts its
 * tests touch, while the lose and pause popups are built inside their own test. Results are read
 * from ConfigTile, the toast host, the play screen and the list of loaded scenes. The last test
 * instead loads six popup templates, these three and their "2" counterparts, and checks that their
 * references are filled.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/tilegame/PopupTestSupport.h"
#include "tilegame/meta/LosePopup.h"
#include "tilegame/meta/LosePopup2.h"
#include "tilegame/meta/PausePopup.h"
#include "tilegame/meta/PausePopup2.h"
#include "tilegame/meta/WinPopup.h"
#include "tilegame/meta/WinPopup2.h"

using popuptest::PopupTest;

namespace {

// Holds a hand-made WinPopup that stays inactive throughout. Its tests therefore also show that
// purchases and ad switches work on a popup that was never shown.
class OlderPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        auto* go = engine::GameObject::Create("WinPopup", canvas);
        go->SetActive(false);
        win = go->AddComponent<WinPopup>();
        win->lockGroup = engine::GameObject::Create("Lock", go);
        win->bgPopup = engine::GameObject::Create("Bg", go)->AddComponent<engine::Image>();
        win->itemShopRemoveAd = engine::GameObject::Create("RemoveAd", go);
        // BuyRemoveAd gets its answer through this object, and the tests choose that answer with
        // the static unconnectedAnswer.
        engine::GameObject::Create("Store")->AddComponent<PurchaserManager>();
    }
    WinPopup* win = nullptr;
};

TEST_F(OlderPopupTest, TheRemoveAdsPurchaseStoresTheFlagOnlyOnSuccessOfThatProduct) {
    ASSERT_EQ(WinPopup::instance.get(), win) << "the shop reaches it while inactive";
    // The order matters: the last case stores the remove-ads flag and nothing here clears it
    // again, so both cases that expect false must run first.
    struct Case {
        PurchaserManager::IAP_CALLBACK_STATE answer;
        IAP_ID product;
        bool removed;
        const char* toast;  // "" for none
    } cases[] = {{PurchaserManager::IAP_CALLBACK_STATE::FAIL, IAP_ID::removead, false, NotificationPopup::kBuyFail},
                 {PurchaserManager::IAP_CALLBACK_STATE::SUCCESS, IAP_ID::coin_150, false, ""},
                 {PurchaserManager::IAP_CALLBACK_STATE::SUCCESS, IAP_ID::removead, true, NotificationPopup::kRemoveAdSuccess}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.product));
        for (auto* child : toasts->gameObject()->children()) engine::Engine::Get().Destroy(child);
        // A frame passes after the old toasts are destroyed, so that Toasts() later lists just
        // those of this case.
        Frames(1);
        PurchaserManager::unconnectedAnswer = c.answer;
        ConfigPackData pack;
        pack.idPack = c.product;
        win->BuyRemoveAd(pack);
        EXPECT_TRUE(win->lockGroup->activeSelf());  // until the answer
        Frames(2);
        EXPECT_FALSE(win->lockGroup->activeSelf());
        EXPECT_EQ(ConfigTile::GetRemoveAd(), c.removed);
        EXPECT_EQ(win->itemShopRemoveAd->activeSelf(), !c.removed);
        auto shown = Toasts();
        // An empty string marks a case without a toast. Comparing the whole list also fails on a
        // second, unexpected toast.
        if (*c.toast) EXPECT_EQ(shown, std::vector<std::string>{c.toast});
        else EXPECT_TRUE(shown.empty());
    }
}

TEST_F(OlderPopupTest, TheNativeAdSwitchesSetWhetherTheBackgroundCatchesTaps) {
    win->SetEnableNativeAd();
    EXPECT_FALSE(win->bgPopup->raycastTarget);
    win->SetDisableNativeAd();
    EXPECT_TRUE(win->bgPopup->raycastTarget);
}

TEST_F(OlderPopupTest, TheOlderLoseAndPausePopupsCountAndLeaveWithTheTimeScaleAt1) {
    auto* loseObj = engine::GameObject::Create("LosePopup", canvas);
    loseObj->SetActive(false);
    auto* lose = loseObj->AddComponent<LosePopup>();
    ASSERT_EQ(LosePopup::instance.get(), lose);
    lose->ShowLosePopup(3, false);
    EXPECT_EQ(ConfigTile::interstitialAd_countLose, 1);
    EXPECT_EQ(sound->Count("PlaySound_GameOver"), 1);
    // No frame runs between the call and the checks, so the revive flag and the hiding must both
    // happen inside TouchRevive.
    lose->TouchRevive();
    EXPECT_TRUE(playScreen->isRevive);
    EXPECT_FALSE(loseObj->activeSelf());

    auto* pauseObj = engine::GameObject::Create("PausePopup", canvas);
    pauseObj->SetActive(false);
    auto* pause = pauseObj->AddComponent<PausePopup>();
    ASSERT_EQ(PausePopup::instance.get(), pause);
    pause->OpenPausePopup(4);
    EXPECT_EQ(ConfigTile::interstitialAd_countPause, 1);
    // Time is stopped as during a pause. TouchHome has to bring the scale back to 1 itself, or the
    // Menu scene would start frozen.
    engine::Engine::Get().SetTimeScale(0);
    pause->TouchHome();
    Frames(1);
    EXPECT_EQ(engine::Engine::Get().timeScale(), 1.0f);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "Menu");
}

TEST_F(OlderPopupTest, EveryPopupTemplateStartsInactiveWithItsPartsInPlace) {
    auto* w2 = MakePopup<WinPopup2>("Prefab/Popup/WinPopup2");
    auto* l2 = MakePopup<LosePopup2>("Prefab/Popup/LosePopup2");
    auto* p2 = MakePopup<PausePopup2>("Prefab/Popup/PausePopup2");
    auto* w = MakePopup<WinPopup>("Prefab/Popup/WinPopup");
    auto* l = MakePopup<LosePopup>("Prefab/Popup/LosePopup");
    auto* p = MakePopup<PausePopup>("Prefab/Popup/PausePopup");
    ASSERT_TRUE(w2 && l2 && p2 && w && l && p);
    EXPECT_EQ(w2->listStars.size(), 3u);
    for (auto& star : w2->listStars) EXPECT_TRUE(star);
    // One entry per template, in the order WinPopup2, LosePopup2, PausePopup2, WinPopup,
    // LosePopup, PausePopup. A failure at index 3 thus means some reference of WinPopup is null,
    // without telling which.
    const bool parts[] = {
        w2->popupReward && w2->sliderReward && w2->btnClaim && w2->txtClaimCoin && w2->btnClaimxReward &&
            w2->txtClaimxRewardCoin && w2->popupAction && w2->btnNextLevel && w2->btnHome && w2->lockGroup,
        l2->popupReward && l2->btnContinue_Video && l2->btnContinue_Coin && l2->btnNoThanks && l2->popupAction &&
            l2->btnRestart && l2->btnHome && l2->lockGroup,
        p2->popup && p2->btnMusic && p2->btnSound && p2->btnRate && p2->iconSound && p2->iconMusic && p2->soundOn &&
            p2->soundOff && p2->musicOn && p2->musicOff && p2->btnHome && p2->btnRestart && p2->btnClose && p2->lockGroup,
        w->lockGroup && w->bgPopup && w->itemShopRemoveAd,
        l->popup && l->btnRevive && l->btnReplay && l->txtLevel && l->lockGroup,
        p->popup && p->btnContinue && p->btnRestart && p->btnHome && p->btnLevelSelect && p->txtLevel && p->lockGroup};
    for (size_t i = 0; i < std::size(parts); ++i) EXPECT_TRUE(parts[i]) << "template " << i;
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
